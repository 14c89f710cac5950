// The raster target: a 32-bit image (a cairo image surface) that executes a canvas's
// operations pixel for pixel.
//
// Contract:
// - Pixels are 0x00RRGGBB, rows top-down, width x height, white when made.
// - Every operation paints only inside its clip and the image. Shapes are not anti-aliased: a
//   pixel is painted when the shape covers its centre, and every pen raster operation (copy,
//   merge = OR, mask = AND, XOR, not, ...) combines with the pixels already there, one pixel at
//   a time, on lines, rectangles, ellipses and polylines alike.
// - Text is drawn with the thread's metric at execution time: under the deterministic metric
//   one outlined cell per character (the cell's advance less one pixel wide, the line height
//   high; nothing for a space), with the background filled first when the mode is opaque.
// - Images are stretched by the nearest source pixel; with SRCCOPY a pixel of alpha below 128
//   leaves the destination as it was (the mask of an icon); SRCAND, SRCPAINT and SRCINVERT
//   combine with the destination.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/draw/canvas.h"

namespace plat {

class PLAT_API RasterTarget final : public CanvasTarget {
 public:
  RasterTarget(std::int32_t width, std::int32_t height, COLORREF background = 0xFFFFFF);
  ~RasterTarget() override;
  RasterTarget(const RasterTarget&) = delete;
  RasterTarget& operator=(const RasterTarget&) = delete;

  void execute(const DrawOp& op) override;
  COLORREF pixel(POINT p) const override;

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  // 0x00RRGGBB per pixel, rows top-down.
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  std::vector<std::uint32_t>& pixels() { return pixels_; }
  // The image as a picture's pixels (alpha 255).
  Pixmap snapshot() const;
  void clear(COLORREF color);

 private:
  std::int32_t width_;
  std::int32_t height_;
  std::vector<std::uint32_t> pixels_;
};

// Colour conversions between COLORREF (0x00BBGGRR) and pixels (0x00RRGGBB).
constexpr std::uint32_t pixelOf(COLORREF c) {
  return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}
constexpr COLORREF colorOfPixel(std::uint32_t p) {
  return (p >> 16 & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
}

}  // namespace plat
