// The byte forms of the entry object's persisted data: the persisted-data text of the
// business object's image, numbers and counted texts on a stream.
#include "fdtmain/src/internal.h"
#include "platform/automation/codepage.h"

namespace VXRHCRVFDT12Main {
namespace {

constexpr char16_t encodeByte(std::uint8_t b) {
  return static_cast<char16_t>(kImageLead | (b & 0xF0) | ((b & 0x0F) << 8));
}
constexpr std::uint8_t decodeCharacter(char16_t c) {
  return static_cast<std::uint8_t>((c & 0xF0) | ((c >> 8) & 0x0F));
}
static_assert(encodeByte(0x00) == 0x4004 && encodeByte(0xA5) == 0x45A4 &&
              encodeByte(0xFF) == 0x4FF4 && encodeByte(0x12) == 0x4214);
static_assert(decodeCharacter(0x45A4) == 0xA5 && decodeCharacter(0x4434) == 0x34 &&
              decodeCharacter(0x1234) == 0x32);

}  // namespace

// Every character of the text lies in U+4004..U+4FF4: three bytes of UTF-8 each, written
// straight from the image's bytes.
std::string encodeImage(std::span<const std::uint8_t> image) {
  std::string text((image.size() + 1) * 3, '\0');
  char* o = text.data();
  auto put = [&o](char16_t c) {
    o[0] = static_cast<char>(0xE0 | (c >> 12));
    o[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    o[2] = static_cast<char>(0x80 | (c & 0x3F));
    o += 3;
  };
  static_assert(kImageLead >= 0x800 && (kImageLead & 0xF000) == 0x4000);
  put(kImageLead);
  for (std::uint8_t b : image) put(encodeByte(b));
  return text;
}

std::vector<std::uint8_t> decodeImage(const std::u16string& text) {
  std::vector<std::uint8_t> image(text.size() > 1 ? text.size() - 1 : 0);
  for (std::size_t i = 1; i < text.size(); ++i) image[i - 1] = decodeCharacter(text[i]);
  return image;
}

HRESULT writeNumber(plat::IStream* stream, std::uint32_t n) {
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                             static_cast<std::uint8_t>(n >> 16),
                             static_cast<std::uint8_t>(n >> 24)};
  return stream->Write(b, 4, nullptr);
}

HRESULT readExactly(plat::IStream* stream, void* buffer, std::uint32_t count) {
  std::uint32_t got = 0;
  const HRESULT h = stream->Read(buffer, count, &got);
  if (h != plat::S_OK) return plat::failed(h) ? h : plat::E_FAIL;
  return got == count ? plat::S_OK : plat::E_FAIL;
}

HRESULT readNumber(plat::IStream* stream, std::uint32_t* n) {
  std::uint8_t b[4];
  if (const HRESULT h = readExactly(stream, b, 4); h != plat::S_OK) return h;
  *n = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
       std::uint32_t{b[3]} << 24;
  return plat::S_OK;
}

HRESULT writeCountedText(plat::IStream* stream, const OptionalText& text) {
  if (!text) return writeNumber(stream, 0);
  const std::u16string units = plat::utf8ToUtf16(*text);
  // The units little-endian and a terminating zero unit.
  std::vector<std::uint8_t> bytes(units.size() * 2 + 2, 0);
  std::uint8_t* o = bytes.data();
  for (char16_t c : units) {
    *o++ = static_cast<std::uint8_t>(c);
    *o++ = static_cast<std::uint8_t>(c >> 8);
  }
  const auto count = static_cast<std::uint32_t>(bytes.size());
  if (const HRESULT h = writeNumber(stream, count); h != plat::S_OK) return h;
  return stream->Write(bytes.data(), count, nullptr);
}

HRESULT writeImageText(plat::IStream* stream, std::span<const std::uint8_t> image) {
  // The lead, a character a byte and the terminating zero, each unit little-endian.
  std::vector<std::uint8_t> bytes(image.size() * 2 + 4, 0);
  std::uint8_t* o = bytes.data();
  *o++ = static_cast<std::uint8_t>(kImageLead);
  *o++ = static_cast<std::uint8_t>(kImageLead >> 8);
  for (std::uint8_t b : image) {
    const char16_t c = encodeByte(b);
    *o++ = static_cast<std::uint8_t>(c);
    *o++ = static_cast<std::uint8_t>(c >> 8);
  }
  const auto count = static_cast<std::uint32_t>(bytes.size());
  if (const HRESULT h = writeNumber(stream, count); h != plat::S_OK) return h;
  return stream->Write(bytes.data(), count, nullptr);
}

HRESULT readCountedText(plat::IStream* stream, OptionalText* text) {
  std::uint32_t count = 0;
  if (const HRESULT h = readNumber(stream, &count); h != plat::S_OK) return h;
  if (count == 0) {
    *text = std::nullopt;
    return plat::S_OK;
  }
  if (count < 2 || count % 2 != 0 || count > plat::bytesLeft(stream)) return plat::E_FAIL;
  std::vector<std::uint8_t> bytes(count);
  if (const HRESULT h = readExactly(stream, bytes.data(), count); h != plat::S_OK) return h;
  std::u16string units(count / 2 - 1, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  *text = plat::utf16ToUtf8(units);
  return plat::S_OK;
}

}  // namespace VXRHCRVFDT12Main
