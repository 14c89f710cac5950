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

std::string encodeImage(std::span<const std::uint8_t> image) {
  std::u16string text;
  text.reserve(image.size() + 1);
  text.push_back(kImageLead);
  for (std::uint8_t b : image) text.push_back(encodeByte(b));
  return plat::utf16ToUtf8(text);
}

std::vector<std::uint8_t> decodeImage(const std::u16string& text) {
  std::vector<std::uint8_t> image;
  if (text.size() > 1) image.reserve(text.size() - 1);
  for (std::size_t i = 1; i < text.size(); ++i) image.push_back(decodeCharacter(text[i]));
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
  std::u16string units = plat::utf8ToUtf16(*text);
  units.push_back(u'\0');
  std::vector<std::uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t c : units) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(static_cast<std::uint8_t>(c >> 8));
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
