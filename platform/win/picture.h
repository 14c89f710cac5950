// Picture objects: an image held as its own bits, with no window-system handle behind it. A
// picture answers what its callers read of it: its type, its size in pixels and the image.
//
// Contract:
// - An image is width x height pixels of bitsPerPixel bits (1, 4 or 8), rows top-down, each
//   row packed from the high bits and padded to whole bytes; palette holds one 0x00RRGGBB
//   colour per pixel value (2 to the bitsPerPixel); mask is empty or one bit per pixel (1:
//   transparent), rows padded to whole bytes.
// - makePicture refuses an image whose sizes do not agree, and the type None (E_INVALIDARG),
//   and creates nothing then. The picture refers to the image, which must outlive it (drivers hand
//   constant tables).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/errors/errors.h"
#include "platform/objects/unknown.h"

namespace plat {

// The picture types callers compare with.
enum class PictureType : std::int16_t {
  None = 0,
  Bitmap = 1,
  Metafile = 2,
  Icon = 3,
  EnhancedMetafile = 4
};

struct PictureImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int16_t bitsPerPixel = 0;
  std::span<const std::uint32_t> palette = {};
  std::span<const std::uint8_t> pixels = {};
  std::span<const std::uint8_t> mask = {};
};

// The standard 16 colours of 4-bit images, by pixel value.
inline constexpr std::array<std::uint32_t, 16> kStandardPalette{
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// The bytes of one packed row of Width pixels of Bits bits.
constexpr std::size_t pictureRowBytes(std::int32_t width, std::int16_t bits) {
  return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 7) / 8;
}
// Whether the sizes of an image agree (as makePicture checks them).
constexpr bool pictureImageFits(const PictureImage& i) {
  if (i.width <= 0 || i.height <= 0) return false;
  if (i.bitsPerPixel != 1 && i.bitsPerPixel != 4 && i.bitsPerPixel != 8) return false;
  const auto rows = static_cast<std::size_t>(i.height);
  return i.palette.size() == (std::size_t{1} << i.bitsPerPixel) &&
         i.pixels.size() == pictureRowBytes(i.width, i.bitsPerPixel) * rows &&
         (i.mask.empty() || i.mask.size() == pictureRowBytes(i.width, 1) * rows);
}

struct IPicture : Unknown {
  PLAT_INTERFACE(Unknown, "{7E3B2A10-5C4D-4F6E-8A9B-0C1D2E3F4A51}");
  virtual PictureType Type() = 0;
  virtual std::int32_t Width() = 0;  // pixels
  virtual std::int32_t Height() = 0;
  virtual const PictureImage& Image() = 0;
};

PLAT_API ComPtr<IPicture> makePicture(PictureType type, const PictureImage& image);

}  // namespace plat
