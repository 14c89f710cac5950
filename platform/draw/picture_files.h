// Reading and writing picture files: BMP, ICO and PNG. Every reader takes the whole file in
// memory and answers either the image or the fault that stopped it; nothing is half-made.
//
// Contract:
// - Images are Pixmaps (0xAARRGGBB, rows top-down); a pixel an icon's mask hides has alpha 0.
// - BMP read: 1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up and top-down rows, the core
//   (12-byte), info (40) and later (52, 56, 108, 124) headers, bit-field masks for 16 and 32
//   bits (alpha only where the header names an alpha mask); run-length and embedded forms are
//   refused. BMP write: 24 bits, bottom-up, 96 pixels an inch.
// - ICO read: the entry whose width is the size asked for, else the first; entries in DIB form
//   (1, 4, 8, 24 or 32 bits with their AND mask; 32-bit alpha where any pixel has some, else
//   the mask) or PNG. ICO write: one 32-bit entry with its AND mask (up to 256 a side).
// - PNG read: every colour type and depth libpng reads (16-bit channels reduced to 8). PNG
//   write: RGB, or RGBA when a pixel is not opaque.
// - Limits: 16,384 pixels a side and 64 million pixels; beyond them, TooLarge.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"

namespace plat {

enum class PictureFault : std::uint8_t {
  None,
  Truncated,     // the file ends before what its headers announce
  WrongMagic,    // not the format's signature
  OutOfFile,     // an offset or size points outside the file
  PaletteIndex,  // a pixel names a colour beyond the palette
  TooLarge,      // beyond the size limits
  Unsupported,   // a form not read (compression, bit depth, header)
  Corrupt,       // anything else the decoder refuses
};

inline constexpr std::int32_t kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 64ll * 1024 * 1024;

struct PictureRead {
  Pixmap image;
  PictureFault fault = PictureFault::None;
  bool ok() const { return fault == PictureFault::None; }
};

enum class PictureFormat : std::uint8_t { Unknown, Bmp, Ico, Png };

PLAT_API std::string_view faultText(PictureFault fault);
// The format of a file by its first bytes.
PLAT_API PictureFormat sniffPictureFormat(std::span<const std::uint8_t> bytes);

PLAT_API PictureRead readBmp(std::span<const std::uint8_t> bytes);
PLAT_API PictureRead readIco(std::span<const std::uint8_t> bytes,
                             std::optional<std::int32_t> size = std::nullopt);
PLAT_API PictureRead readPng(std::span<const std::uint8_t> bytes);

PLAT_API std::vector<std::uint8_t> writeBmp(const Pixmap& image);
PLAT_API std::vector<std::uint8_t> writeIco(const Pixmap& image);
PLAT_API std::vector<std::uint8_t> writePng(const Pixmap& image);

}  // namespace plat
