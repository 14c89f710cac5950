// Pictures a library draws at compile time: a constant table of W x H pixels of four bits each
// (indexes of the standard palette), two to a byte, and the picture object that shows it.
//
// Contract:
// - A new table is black (index 0); set ignores a pixel outside the picture.
// - box fills a rectangle given by its inclusive corners, frame draws its outline, line joins
//   two pixels; disc the pixels whose centres lie
//   within the circle; ring those whose centres lie between two radii; art sets the pixels a
//   row of letter art marks with 'x'; halfOf keeps of each 2 x 2 block the first pixel that
//   differs from the background.
// - pictureOf makes a 4-bit bitmap of the table without a mask; the table must outlive the
//   picture (callers hand static constant tables).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/win/picture.h"

namespace plat {

// Indexes of the standard palette.
inline constexpr std::uint8_t kInkBlack = 0, kInkMaroon = 1, kInkGreen = 2, kInkNavy = 4,
                              kInkTeal = 6, kInkSilver = 7, kInkGrey = 8, kInkRed = 9,
                              kInkLime = 10, kInkYellow = 11, kInkBlue = 12, kInkFuchsia = 13,
                              kInkCyan = 14, kInkWhite = 15;

template <int W, int H>
struct PixelArt {
  static constexpr int kWidth = W, kHeight = H;
  static constexpr std::size_t kRow = (W * 4 + 7) / 8;
  std::array<std::uint8_t, kRow * H> bytes{};

  constexpr void set(int x, int y, std::uint8_t c) {
    if (x < 0 || x >= W || y < 0 || y >= H) return;
    std::uint8_t& b = bytes[static_cast<std::size_t>(y) * kRow + static_cast<std::size_t>(x / 2)];
    b = x % 2 == 0 ? static_cast<std::uint8_t>((b & 0x0F) | (c << 4))
                   : static_cast<std::uint8_t>((b & 0xF0) | c);
  }
  constexpr std::uint8_t at(int x, int y) const {
    const std::uint8_t b =
        bytes[static_cast<std::size_t>(y) * kRow + static_cast<std::size_t>(x / 2)];
    return x % 2 == 0 ? static_cast<std::uint8_t>(b >> 4) : static_cast<std::uint8_t>(b & 0x0F);
  }
  constexpr void fill(std::uint8_t c) {
    const auto pair = static_cast<std::uint8_t>((c << 4) | c);
    for (std::uint8_t& b : bytes) b = pair;
  }
  constexpr void box(int l, int t, int r, int b, std::uint8_t c) {
    for (int y = t; y <= b; ++y)
      for (int x = l; x <= r; ++x) set(x, y, c);
  }
  // The outline of a rectangle given by its inclusive corners.
  constexpr void frame(int l, int t, int r, int b, std::uint8_t c) {
    for (int x = l; x <= r; ++x) set(x, t, c), set(x, b, c);
    for (int y = t; y <= b; ++y) set(l, y, c), set(r, y, c);
  }
  // A line from one pixel to another, both included, one pixel a step along the longer axis.
  constexpr void line(int x0, int y0, int x1, int y1, std::uint8_t c) {
    const int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
    const int steps = dx > dy ? dx : dy;
    for (int i = 0; i <= steps; ++i)
      set(x0 + (steps ? (x1 - x0) * i / steps : 0), y0 + (steps ? (y1 - y0) * i / steps : 0), c);
  }
  // Centre and radii in pixels; the circle is looked at within its bounding square only.
  constexpr void ring(double cx, double cy, double inner, double outer, std::uint8_t c) {
    for (int y = static_cast<int>(cy - outer) - 1; y <= static_cast<int>(cy + outer) + 1; ++y)
      for (int x = static_cast<int>(cx - outer) - 1; x <= static_cast<int>(cx + outer) + 1; ++x) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = dx * dx + dy * dy;
        if (d <= outer * outer && d >= inner * inner) set(x, y, c);
      }
  }
  constexpr void disc(double cx, double cy, double r, std::uint8_t c) { ring(cx, cy, 0, r, c); }
  // Letter art: one text per row from (left, top); 'x' sets the pixel, any other letter leaves
  // it as it is.
  constexpr void art(int left, int top, std::initializer_list<std::string_view> rows,
                     std::uint8_t c) {
    int y = top;
    for (std::string_view row : rows) {
      for (std::size_t x = 0; x < row.size(); ++x)
        if (row[x] == 'x') set(left + static_cast<int>(x), y, c);
      ++y;
    }
  }
};

// A picture at half the size: each pixel the first of its 2 x 2 block that differs from the
// background, so lines one pixel wide survive.
template <int W, int H>
constexpr PixelArt<W / 2, H / 2> halfOf(const PixelArt<W, H>& p, std::uint8_t background) {
  PixelArt<W / 2, H / 2> out;
  for (int y = 0; y < H / 2; ++y)
    for (int x = 0; x < W / 2; ++x) {
      std::uint8_t c = p.at(2 * x, 2 * y);
      for (int k = 1; k < 4 && c == background; ++k) c = p.at(2 * x + k % 2, 2 * y + k / 2);
      out.set(x, y, c);
    }
  return out;
}

template <int W, int H>
ComPtr<IPicture> pictureOf(const PixelArt<W, H>& p) {
  PictureImage image;
  image.width = W;
  image.height = H;
  image.bitsPerPixel = 4;
  image.palette = kStandardPalette;
  image.pixels = p.bytes;
  return makePicture(PictureType::Bitmap, image);
}

}  // namespace plat
