#include "platform/automation/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/base/ascii.h"

namespace plat {

char32_t nextCodePoint(std::string_view s, std::size_t* pos) noexcept {
  std::size_t i = *pos;
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    *pos = i + 1;
    return c;
  }
  int n = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 ? (c <= 0xEF ? 2 : 0) : c >= 0xC2 ? 1 : 0;
  if (n == 0 || i + static_cast<std::size_t>(n) >= s.size()) {
    *pos = i + 1;
    return c;
  }
  char32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((d & 0xC0) != 0x80) {
      *pos = i + 1;
      return c;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are ill-formed.
  if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF)) {
    *pos = i + 1;
    return c;
  }
  *pos = i + 1 + static_cast<std::size_t>(n);
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isValidUtf8(std::string_view s) noexcept {
  std::size_t i = 0;
  while (i < s.size()) {
    // Runs of ASCII pass eight bytes at a time; only the other characters are decoded.
    while (i + 8 <= s.size()) {
      std::uint64_t w;
      std::memcpy(&w, s.data() + i, 8);
      if (w & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i == s.size()) break;
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    std::size_t before = i;
    char32_t cp = nextCodePoint(s, &i);
    if (i == before + 1 && cp >= 0x80) return false;
  }
  return true;
}

char32_t toLowerCp(char32_t c) noexcept {
  if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + 32 : c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F) {
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? c : c + 1;
  }
  if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c + 1 : c;
    if (c == 0x4C0) return 0x4CF;
    return (c & 1) ? c : c + 1;
  }
  return c;
}

char32_t toUpperCp(char32_t c) noexcept {
  if (c < 0x80) return c >= 'a' && c <= 'z' ? c - 32 : c;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    return (c & 1) ? c - 1 : c;
  }
  if (c >= 0x3B1 && c <= 0x3CB && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  if (c >= 0x460 && c <= 0x4FF && c != 0x482 && !(c >= 0x483 && c <= 0x489)) {
    if (c >= 0x4C1 && c <= 0x4CE) return (c & 1) ? c : c - 1;
    if (c == 0x4CF) return 0x4C0;
    return (c & 1) ? c - 1 : c;
  }
  return c;
}

namespace {

// Byte offset of character index k (0-based), clamped to the end.
std::size_t byteOffset(std::string_view s, std::size_t k) {
  std::size_t i = 0;
  while (k > 0 && i < s.size()) {
    nextCodePoint(s, &i);
    --k;
  }
  return i;
}

std::vector<char32_t> codePoints(std::string_view s, bool fold) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    char32_t c = nextCodePoint(s, &i);
    out.push_back(fold ? toLowerCp(c) : c);
  }
  return out;
}

// Byte offsets of each character start, plus the end.
std::vector<std::size_t> offsets(std::string_view s) {
  std::vector<std::size_t> out;
  out.reserve(s.size() + 1);
  std::size_t i = 0;
  while (i < s.size()) {
    out.push_back(i);
    nextCodePoint(s, &i);
  }
  out.push_back(s.size());
  return out;
}

[[noreturn]] void invalidCall() { raiseError(rt::InvalidCall); }

std::string mapCase(std::string_view s, bool upper) {
  // The result starts as a copy: ASCII letters map in place, and so does a character whose
  // mapping takes as many bytes (every mapping of the tables does); an ill-formed byte and a
  // character without a mapping stay as they are.
  std::string out(s);
  const char from = upper ? 'a' : 'A';
  std::size_t i = 0;
  while (i < s.size()) {
    const char b = s[i];
    if (static_cast<unsigned char>(b) < 0x80) {
      if (b >= from && b <= from + 25) out[i] = static_cast<char>(b ^ 0x20);
      ++i;
      continue;
    }
    const std::size_t before = i;
    const char32_t c = nextCodePoint(s, &i);
    if (i == before + 1 && c >= 0x80) continue;  // an ill-formed byte stays as it is
    const char32_t mapped = upper ? toUpperCp(c) : toLowerCp(c);
    if (mapped == c) continue;
    std::string bytes;
    appendUtf8(bytes, mapped);
    if (bytes.size() == i - before) {
      out.replace(before, bytes.size(), bytes);
      continue;
    }
    // A mapping of another length: the rest is built character by character.
    out.resize(before);
    out += bytes;
    while (i < s.size()) {
      const std::size_t at = i;
      const char32_t d = nextCodePoint(s, &i);
      if (i == at + 1 && d >= 0x80) {
        out += s[at];
        continue;
      }
      appendUtf8(out, upper ? toUpperCp(d) : toLowerCp(d));
    }
    return out;
  }
  return out;
}

// Character index (0-based) of the first match of f in h at or after `from`, or -1.
std::int64_t findChars(const std::vector<char32_t>& h, const std::vector<char32_t>& f,
                       std::size_t from) {
  if (f.size() > h.size()) return -1;
  for (std::size_t i = from; i + f.size() <= h.size(); ++i) {
    if (std::equal(f.begin(), f.end(), h.begin() + static_cast<std::ptrdiff_t>(i)))
      return static_cast<std::int64_t>(i);
  }
  return -1;
}

}  // namespace

std::size_t Len(std::string_view s) noexcept {
  std::size_t n = 0, i = 0;
  while (i < s.size()) {
    nextCodePoint(s, &i);
    ++n;
  }
  return n;
}

std::string Left(std::string_view s, std::int64_t n) {
  if (n < 0) invalidCall();
  return std::string(s.substr(0, byteOffset(s, static_cast<std::size_t>(n))));
}

std::string Right(std::string_view s, std::int64_t n) {
  if (n < 0) invalidCall();
  std::size_t len = Len(s);
  if (static_cast<std::size_t>(n) >= len) return std::string(s);
  return std::string(s.substr(byteOffset(s, len - static_cast<std::size_t>(n))));
}

std::string Mid(std::string_view s, std::int64_t start, std::int64_t length) {
  if (start < 1 || length < -1) invalidCall();
  std::size_t b = byteOffset(s, static_cast<std::size_t>(start - 1));
  if (length < 0) return std::string(s.substr(b));
  std::string_view rest = s.substr(b);
  return std::string(rest.substr(0, byteOffset(rest, static_cast<std::size_t>(length))));
}

void MidReplace(std::string& target, std::int64_t start, std::int64_t length,
                std::string_view replacement) {
  if (start < 1 || length < -1) invalidCall();
  auto off = offsets(target);
  std::size_t chars = off.size() - 1;
  if (static_cast<std::size_t>(start) > chars) invalidCall();
  std::size_t first = static_cast<std::size_t>(start - 1);
  std::size_t n = Len(replacement);
  if (length >= 0) n = std::min<std::size_t>(n, static_cast<std::size_t>(length));
  n = std::min(n, chars - first);
  std::string_view rep = std::string_view(replacement).substr(0, byteOffset(replacement, n));
  target.replace(off[first], off[first + n] - off[first], rep);
}

std::size_t InStr(std::int64_t start, std::string_view s, std::string_view find, CompareMethod m) {
  if (start < 1) invalidCall();
  bool fold = m == CompareMethod::Text;
  auto h = codePoints(s, fold);
  if (static_cast<std::size_t>(start) > h.size()) return 0;
  if (find.empty()) return static_cast<std::size_t>(start);
  auto f = codePoints(find, fold);
  std::int64_t k = findChars(h, f, static_cast<std::size_t>(start - 1));
  return k < 0 ? 0 : static_cast<std::size_t>(k + 1);
}

std::size_t InStr(std::string_view s, std::string_view find, CompareMethod m) {
  if (s.empty()) return 0;
  return InStr(1, s, find, m);
}

std::size_t InStrRev(std::string_view s, std::string_view find, std::int64_t start,
                     CompareMethod m) {
  if (start == 0 || start < -1) invalidCall();
  bool fold = m == CompareMethod::Text;
  auto h = codePoints(s, fold);
  if (start == -1) start = static_cast<std::int64_t>(h.size());
  if (static_cast<std::size_t>(start) > h.size()) return 0;
  if (find.empty()) return static_cast<std::size_t>(start);
  auto f = codePoints(find, fold);
  if (f.size() > static_cast<std::size_t>(start)) return 0;
  for (std::int64_t i = start - static_cast<std::int64_t>(f.size()); i >= 0; --i) {
    if (std::equal(f.begin(), f.end(), h.begin() + i)) return static_cast<std::size_t>(i + 1);
  }
  return 0;
}

int StrComp(std::string_view a, std::string_view b, CompareMethod m) {
  // The same bytes are the same characters either way: no decoding to find that out.
  if (a == b) return 0;
  bool fold = m == CompareMethod::Text;
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    char32_t x = nextCodePoint(a, &i), y = nextCodePoint(b, &j);
    if (fold) {
      x = toLowerCp(x);
      y = toLowerCp(y);
    }
    if (x != y) return x < y ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

std::string UCase(std::string_view s) { return mapCase(s, true); }
std::string LCase(std::string_view s) { return mapCase(s, false); }

namespace {
// Whether one of the eight bytes of w is a lead byte of two (its top bits 110: C0..DF).
bool holdsLeadOfTwo(std::uint64_t w) noexcept {
  using ascii_words::kOnes;
  const std::uint64_t v = (w & (0xE0 * kOnes)) ^ (0xC0 * kOnes);  // a zero byte for each
  return ((v - kOnes) & ~v & (0x80 * kOnes)) != 0;
}

// Whether LCase changes no character of the text but ASCII letters. Every character the case
// tables map lies below U+0800, so only a lead byte of two (C2..DF, never a continuation) is
// decoded; a longer sequence or an ill-formed byte stays as it is.
bool lowerCaseBeyondAscii(std::string_view s) noexcept {
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Eight bytes without a lead byte of two are passed over at once.
    if (i % 8 == 0) {
      while (i + 8 <= s.size()) {
        std::uint64_t w = 0;
        std::memcpy(&w, s.data() + i, 8);
        if (holdsLeadOfTwo(w)) break;
        i += 8;
      }
      if (i >= s.size()) break;
    }
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0xC2 || b > 0xDF) continue;
    std::size_t next = i;
    const char32_t c = nextCodePoint(s, &next);
    if (next == i + 2 && toLowerCp(c) != c) return false;
  }
  return true;
}
}  // namespace

std::size_t LCaseHash::operator()(std::string_view s) const {
  // Such a text's LCase is its ASCII folding, which the ASCII hash ignores as it goes; the
  // hash's own pass says whether the text is ASCII, and only a text that is not is looked at.
  bool ascii = false;
  const std::size_t folded = AsciiFoldHash::hash(s, ascii);
  if (ascii || lowerCaseBeyondAscii(s)) return folded;
  return AsciiFoldHash{}(LCase(s));
}

bool LCaseEqual::operator()(std::string_view a, std::string_view b) const {
  if (AsciiFoldEqual{}(a, b)) return true;
  if (isAsciiText(a) && isAsciiText(b)) return false;
  return LCase(a) == LCase(b);
}

std::string LTrim(std::string_view s) {
  std::size_t b = s.find_first_not_of(' ');
  return b == std::string_view::npos ? std::string() : std::string(s.substr(b));
}
std::string RTrim(std::string_view s) {
  std::size_t e = s.find_last_not_of(' ');
  return e == std::string_view::npos ? std::string() : std::string(s.substr(0, e + 1));
}
std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string Space(std::int64_t n) {
  if (n < 0) invalidCall();
  return std::string(static_cast<std::size_t>(n), ' ');
}

std::string Replace(std::string_view s, std::string_view find, std::string_view with,
                    std::int64_t start, std::int64_t count, CompareMethod m) {
  if (start < 1 || count < -1) invalidCall();
  auto off = offsets(s);
  std::size_t chars = off.size() - 1;
  if (static_cast<std::size_t>(start) > chars) return {};
  std::string_view rest = s.substr(off[static_cast<std::size_t>(start - 1)]);
  if (find.empty() || count == 0) return std::string(rest);
  bool fold = m == CompareMethod::Text;
  auto h = codePoints(rest, fold);
  auto f = codePoints(find, fold);
  auto roff = offsets(rest);
  std::string out;
  std::size_t pos = 0;
  std::int64_t done = 0;
  while (count < 0 || done < count) {
    std::int64_t k = findChars(h, f, pos);
    if (k < 0) break;
    out.append(rest.substr(roff[pos], roff[static_cast<std::size_t>(k)] - roff[pos]));
    out.append(with);
    pos = static_cast<std::size_t>(k) + f.size();
    ++done;
  }
  out.append(rest.substr(roff[pos]));
  return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter, std::int64_t limit,
                               CompareMethod m) {
  if (limit < -1) invalidCall();
  std::vector<std::string> out;
  if (s.empty() || limit == 0) return out;
  if (delimiter.empty()) {
    out.emplace_back(s);
    return out;
  }
  bool fold = m == CompareMethod::Text;
  auto h = codePoints(s, fold);
  auto f = codePoints(delimiter, fold);
  auto off = offsets(s);
  std::size_t pos = 0;
  for (;;) {
    if (limit > 0 && static_cast<std::int64_t>(out.size()) == limit - 1) break;
    std::int64_t k = findChars(h, f, pos);
    if (k < 0) break;
    out.emplace_back(s.substr(off[pos], off[static_cast<std::size_t>(k)] - off[pos]));
    pos = static_cast<std::size_t>(k) + f.size();
  }
  out.emplace_back(s.substr(off[pos]));
  return out;
}

std::string Join(const std::vector<std::string>& items, std::string_view delimiter) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out.append(delimiter);
    out.append(items[i]);
  }
  return out;
}

namespace {

bool likeAt(const std::vector<char32_t>& s, std::size_t si, const std::vector<char32_t>& p,
            std::size_t pi, bool fold) {
  while (pi < p.size()) {
    char32_t pc = p[pi];
    if (pc == '*') {
      while (pi < p.size() && p[pi] == '*') ++pi;
      if (pi == p.size()) return true;
      for (std::size_t k = si; k <= s.size(); ++k)
        if (likeAt(s, k, p, pi, fold)) return true;
      return false;
    }
    if (si == s.size()) return false;
    char32_t c = s[si];
    if (pc == '?') {
      ++si;
      ++pi;
    } else if (pc == '#') {
      if (c < '0' || c > '9') return false;
      ++si;
      ++pi;
    } else if (pc == '[') {
      std::size_t close = pi + 1;
      while (close < p.size() && p[close] != ']') ++close;
      if (close == p.size()) raiseError(rt::InvalidCall);  // a '[' without its ']'
      std::size_t k = pi + 1;
      bool negate = k < close && p[k] == '!';
      if (negate) ++k;
      bool in = false;
      char32_t cc = fold ? toLowerCp(c) : c;
      while (k < close) {
        char32_t lo = p[k];
        char32_t hi = lo;
        if (k + 2 < close && p[k + 1] == '-') {
          hi = p[k + 2];
          k += 3;
        } else {
          ++k;
        }
        if (fold) {
          lo = toLowerCp(lo);
          hi = toLowerCp(hi);
        }
        if (cc >= lo && cc <= hi) in = true;
      }
      // "[]" matches the empty string in the runtime: nothing consumed.
      if (close == pi + 1) {
        pi = close + 1;
        continue;
      }
      if (in == negate) return false;
      ++si;
      pi = close + 1;
    } else {
      if (fold ? toLowerCp(pc) != toLowerCp(c) : pc != c) return false;
      ++si;
      ++pi;
    }
  }
  return si == s.size();
}

}  // namespace

bool Like(std::string_view s, std::string_view pattern, CompareMethod m) {
  auto sc = codePoints(s, false);
  auto pc = codePoints(pattern, false);
  return likeAt(sc, 0, pc, 0, m == CompareMethod::Text);
}

std::string StrReverse(std::string_view s) {
  auto off = offsets(s);
  std::string out;
  out.reserve(s.size());
  for (std::size_t k = off.size() - 1; k > 0; --k)
    out.append(s.substr(off[k - 1], off[k] - off[k - 1]));
  return out;
}

bool TextLines::next(std::string_view& line) {
  if (at_ >= text_.size()) return false;
  const std::size_t cr = text_.find('\r', at_);
  const std::size_t end = cr == std::string_view::npos ? text_.size() : cr;
  line = text_.substr(at_, end - at_);
  at_ = end + 1;
  if (cr != std::string_view::npos && at_ < text_.size() && text_[at_] == '\n') ++at_;
  return true;
}

std::size_t TextLines::left() const {
  TextLines rest = *this;
  std::string_view line;
  std::size_t n = 0;
  while (rest.next(line)) ++n;
  return n;
}

}  // namespace plat
