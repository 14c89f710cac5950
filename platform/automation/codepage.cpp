#include "platform/automation/codepage.h"

#include "platform/automation/locale.h"
#include "platform/automation/text.h"

namespace plat {

namespace {

// Bytes 0x80..0xFF of Windows-1252; the five bytes it leaves undefined keep U+0081, U+008D,
// U+008F, U+0090 and U+009D.
constexpr char16_t cp1252High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

// Bytes 0x80..0xFF of Windows-1251; the one byte it leaves undefined (0x98) keeps U+0098.
constexpr char16_t cp1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

const char16_t* highTable(std::uint32_t cp) {
  switch (cp) {
    case CP_WINDOWS_1252: return cp1252High;
    case CP_WINDOWS_1251: return cp1251High;
    default: return nullptr;
  }
}

[[noreturn]] void unknownCodePage() { raiseError(rt::InvalidCall, {}, "Unknown code page"); }

}  // namespace

char32_t byteToUnicode(std::uint8_t b, std::uint32_t cp) {
  if (b < 0x80 || cp == CP_LATIN1) return b;
  const char16_t* t = highTable(cp);
  if (!t) unknownCodePage();
  return t[b - 0x80];
}

// Both conversions write into a buffer sized for the longest result and cut it to the length
// written: a UTF-8 text never has fewer bytes than UTF-16 units, and a UTF-16 unit never takes
// more than three bytes (a pair, two units, takes four).
std::u16string utf8ToUtf16(std::string_view text) {
  std::u16string out(text.size(), u'\0');
  char16_t* o = out.data();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      *o++ = b;
      ++i;
      continue;
    }
    char32_t c = nextCodePoint(text, &i);
    if (c >= 0x10000) {
      c -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (c >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(c);
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::string utf16ToUtf8(std::u16string_view s) {
  std::string out(s.size() * 3, '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    if (c < 0x80) {
      *o++ = static_cast<char>(c);
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    if (c < 0x800) {
      *o++ = static_cast<char>(0xC0 | (c >> 6));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (c >> 12));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (c >> 18));
      *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

std::string toUtf8(std::string_view bytes, std::uint32_t cp) {
  switch (cp) {
    case CP_UTF8: return std::string(bytes);
    case CP_UTF16LE: {
      std::u16string units;
      units.reserve(bytes.size() / 2);
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                       (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
      std::string out = utf16ToUtf8(units);
      if (bytes.size() % 2) appendUtf8(out, 0xFFFD);
      return out;
    }
    case CP_LATIN1:
    case CP_WINDOWS_1251:
    case CP_WINDOWS_1252: {
      std::string out;
      out.reserve(bytes.size());
      for (char b : bytes) appendUtf8(out, byteToUnicode(static_cast<std::uint8_t>(b), cp));
      return out;
    }
    default: unknownCodePage();
  }
}

std::string fromUtf8(std::string_view text, std::uint32_t cp) {
  switch (cp) {
    case CP_UTF8: return std::string(text);
    case CP_UTF16LE: {
      std::u16string units = utf8ToUtf16(text);
      std::string out;
      out.reserve(units.size() * 2);
      for (char16_t u : units) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
      }
      return out;
    }
    case CP_LATIN1:
    case CP_WINDOWS_1251:
    case CP_WINDOWS_1252: {
      const char16_t* t = highTable(cp);
      std::string out;
      out.reserve(text.size());
      std::size_t i = 0;
      while (i < text.size()) {
        char32_t c = nextCodePoint(text, &i);
        if (c < 0x80) {
          out += static_cast<char>(c);
          continue;
        }
        int found = -1;
        if (!t) {
          if (c <= 0xFF) found = static_cast<int>(c);
        } else {
          for (int k = 0; k < 128; ++k) {
            if (t[k] == c) {
              found = 0x80 + k;
              break;
            }
          }
        }
        out += found < 0 ? '?' : static_cast<char>(found);
      }
      return out;
    }
    default: unknownCodePage();
  }
}

std::string ansiToUtf8(std::string_view bytes) {
  return toUtf8(bytes, Locale::current().ansiCodePage);
}
std::string utf8ToAnsi(std::string_view text) {
  return fromUtf8(text, Locale::current().ansiCodePage);
}

}  // namespace plat
