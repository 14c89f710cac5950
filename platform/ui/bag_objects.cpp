// Font and picture objects in a control's property bag, kept as byte images.
#include <cmath>
#include <cstring>

#include "platform/draw/font_object.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/ui/control_properties.h"

namespace plat {
namespace {

constexpr std::string_view kFontImageMagic = "VXFN";
constexpr std::uint16_t kFontImageVersion = 1;
constexpr std::size_t kFontImageHeader = 16;
constexpr std::uint8_t kFontFlagsKnown = 0b111;

void putLe(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t getLe(std::span<const std::uint8_t> in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
  return v;
}

[[noreturn]] void badFontImage(std::string_view why) {
  raiseError(321, "PropertyBag", "Invalid file format: the font image " + std::string(why));
}

// The bytes of a byte-array value; 13 for any other value.
std::span<const std::uint8_t> bytesOf(const Variant& v) {
  if (v.vt() != (VT_ARRAY | VT_UI1)) raiseError(13, "PropertyBag", "Type mismatch");
  const SafeArray& a = v.array();
  if (a.dims() != 1) raiseError(13, "PropertyBag", "Type mismatch");
  return {a.bytes(), a.size()};
}

}  // namespace

std::vector<std::uint8_t> fontImage(const FontSpec& font) {
  std::vector<std::uint8_t> out(kFontImageMagic.begin(), kFontImageMagic.end());
  putLe(out, kFontImageVersion, 2);
  putLe(out, static_cast<std::uint32_t>(std::llround(font.sizePoints * 10000)), 4);
  putLe(out, static_cast<std::uint32_t>(font.weight), 2);
  out.push_back(font.charset);
  out.push_back(static_cast<std::uint8_t>((font.italic ? 1 : 0) | (font.underline ? 2 : 0) |
                                          (font.strikeOut ? 4 : 0)));
  const std::size_t n = std::min<std::size_t>(font.name.size(), 255);
  putLe(out, static_cast<std::uint32_t>(n), 2);
  out.insert(out.end(), font.name.begin(), font.name.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

FontSpec fontFromImage(std::span<const std::uint8_t> image) {
  if (image.size() < kFontImageHeader) badFontImage("is cut short");
  if (std::memcmp(image.data(), kFontImageMagic.data(), 4) != 0)
    badFontImage("does not start with its magic");
  if (getLe(image, 4, 2) != kFontImageVersion) badFontImage("is of another version");
  const std::uint32_t size = getLe(image, 6, 4);
  const std::uint32_t weight = getLe(image, 10, 2);
  const std::uint8_t flags = image[13];
  const std::size_t n = getLe(image, 14, 2);
  if (size == 0 || size > 2160u * 10000u) badFontImage("has a size out of range");
  if (weight > 1000) badFontImage("has a weight out of range");
  if (flags & ~kFontFlagsKnown) badFontImage("has unknown flags");
  if (n == 0 || n > 255) badFontImage("has no name or one too long");
  if (image.size() != kFontImageHeader + n) badFontImage("has a length that disagrees");
  FontSpec f;
  f.sizePoints = size / 10000.0;
  f.weight = static_cast<std::int32_t>(weight);
  f.charset = image[12];
  f.italic = flags & 1;
  f.underline = flags & 2;
  f.strikeOut = flags & 4;
  f.name.assign(reinterpret_cast<const char*>(image.data()) + kFontImageHeader, n);
  return f;
}

void ControlPropertyBag::writeFont(std::string_view name, IFontObject* font,
                                   const FontSpec& defaultFont) {
  if (!font) return;
  const FontSpec spec = font->spec();
  if (spec == defaultFont) return;
  const std::vector<std::uint8_t> image = fontImage(spec);
  WriteProperty(name, Variant::bytes(image.data(), image.size()));
}

ComPtr<IFontObject> ControlPropertyBag::readFont(std::string_view name,
                                                 const FontSpec& defaultFont) const {
  const Variant v = ReadProperty(name, Variant::missing());
  if (v.isMissing()) return makeFont(defaultFont);
  return makeFont(fontFromImage(bytesOf(v)));
}

void ControlPropertyBag::writePicture(std::string_view name, IPicture* picture) {
  const auto pixels = picture ? picturePixels(picture) : nullptr;
  if (!pixels) return;
  const std::vector<std::uint8_t> image =
      picture->Type() == PictureType::Icon ? writeIco(*pixels) : writePng(*pixels);
  WriteProperty(name, Variant::bytes(image.data(), image.size()));
}

ComPtr<IPicture> ControlPropertyBag::readPicture(std::string_view name) const {
  const Variant v = ReadProperty(name, Variant::missing());
  if (v.isMissing()) return nullptr;
  const std::span<const std::uint8_t> bytes = bytesOf(v);
  return loadPictureBytes(bytes);
}

}  // namespace plat
