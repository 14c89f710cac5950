// Drawing the pictures of the GUI descriptions, pixel by pixel.
#include "testing/gui_descriptions/description_pictures.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support::gui_descriptions {

namespace {

constexpr std::uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kNavy = 0xFF000080,
                        kYellow = 0xFFFFD24A, kBrown = 0xFF806000, kGreen = 0xFF008000,
                        kGrey = 0xFF808080, kRed = 0xFFC00000, kLight = 0xFFFFF0B0;

class Painter {
 public:
  Painter(std::int32_t width, std::int32_t height, std::uint32_t background) {
    image_.width = width;
    image_.height = height;
    image_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                         background);
  }
  void pixel(std::int32_t x, std::int32_t y, std::uint32_t colour) {
    x += originX_;
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width) +
                  static_cast<std::size_t>(x)] = colour;
  }
  // The rectangle from (x, y), w wide and h high, filled, framed in frame when given.
  void box(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::uint32_t fill,
           std::uint32_t frame = 0) {
    for (std::int32_t j = 0; j < h; ++j)
      for (std::int32_t i = 0; i < w; ++i) {
        const bool edge = i == 0 || j == 0 || i == w - 1 || j == h - 1;
        pixel(x + i, y + j, frame && edge ? frame : fill);
      }
  }
  void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
            std::uint32_t colour) {
    const std::int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const std::int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    std::int32_t error = dx + dy;
    for (;;) {
      pixel(x0, y0, colour);
      if (x0 == x1 && y0 == y1) return;
      const std::int32_t twice = 2 * error;
      if (twice >= dy) error += dy, x0 += sx;
      if (twice <= dx) error += dx, y0 += sy;
    }
  }
  // An image scaled by a whole factor at (x, y).
  void scaled(const plat::Pixmap& from, std::int32_t factor, std::int32_t x, std::int32_t y) {
    for (std::int32_t j = 0; j < from.height * factor; ++j)
      for (std::int32_t i = 0; i < from.width * factor; ++i)
        pixel(x + i, y + j, from.at(i / factor, j / factor) | 0xFF000000);
  }
  // Later drawing in the cell of number n, 16 pixels wide.
  void cell(std::int32_t n) { originX_ = 16 * n; }
  plat::Pixmap take() { return std::move(image_); }

 private:
  plat::Pixmap image_;
  std::int32_t originX_ = 0;
};

void book(Painter& p) {
  p.box(3, 2, 9, 12, kNavy, kBlack);
  p.box(11, 3, 3, 11, kWhite, kBlack);
}
void folder(Painter& p, std::uint32_t front) {
  p.box(2, 3, 6, 3, kYellow, kBrown);
  p.box(2, 5, 13, 9, front, kBrown);
}
void field(Painter& p) { p.box(1, 4, 14, 8, kWhite, kBlack); }

}  // namespace

plat::Pixmap vendorLogo(const plat::Pixmap& familyIcon) {
  const std::uint32_t field = familyIcon.width > 0 ? familyIcon.at(0, 0) | 0xFF000000 : kNavy;
  // The plate inside a margin of the transparent colour: the header draws every pixel of the
  // corners' colour as its background, so the plate keeps its own.
  Painter p(193, 73, kImageListBackground);
  p.box(2, 2, 189, 69, field);
  if (familyIcon.width > 0) p.scaled(familyIcon, 2, 4, (73 - 2 * familyIcon.height) / 2);
  // The maker's band beside the ring.
  p.box(80, 30, 104, 6, kWhite);
  p.box(80, 40, 64, 3, kWhite);
  return p.take();
}

plat::Pixmap devicePicture(const plat::Pixmap& deviceIcon) {
  Painter p(2 * std::max(deviceIcon.width, 1), 2 * std::max(deviceIcon.height, 1), kWhite);
  if (deviceIcon.width > 0) p.scaled(deviceIcon, 2, 0, 0);
  return p.take();
}

plat::Pixmap treeImages() {
  Painter p(8 * 16, 16, kImageListBackground);
  p.cell(0);  // root menu: a closed book
  book(p);
  p.cell(1);  // menu: a closed folder
  folder(p, kYellow);
  p.cell(2);  // variable: a field holding a value
  field(p);
  p.box(3, 7, 7, 2, kNavy);
  p.cell(3);  // method: a green arrow to run it
  for (std::int32_t y = 3; y <= 12; ++y) {
    const std::int32_t half = std::min(y - 3, 12 - y);
    p.box(4, y, 1 + 2 * half, 1, kGreen);
  }
  p.cell(4);  // module: a block of four parts
  p.box(2, 2, 12, 12, kGrey, kBlack);
  for (std::int32_t k = 0; k < 4; ++k) p.box(4 + 5 * (k % 2), 4 + 5 * (k / 2), 3, 3, kWhite);
  p.cell(5);  // edit display: a field with a pen across it
  field(p);
  p.line(4, 13, 13, 2, kRed);
  p.cell(6);  // expanded root menu: an open book
  p.box(1, 4, 7, 9, kWhite, kNavy);
  p.box(8, 4, 7, 9, kWhite, kNavy);
  p.line(3, 7, 5, 7, kNavy);
  p.line(10, 7, 12, 7, kNavy);
  p.cell(7);  // expanded menu: an open folder
  folder(p, kLight);
  p.line(3, 13, 5, 8, kBrown);
  return p.take();
}

plat::Pixmap toolbarImages() {
  Painter p(2 * 16, 16, kImageListBackground);
  p.cell(0);  // parameter: a list of values
  p.box(1, 1, 14, 14, kWhite, kBlack);
  for (std::int32_t row = 0; row < 3; ++row) {
    p.box(3, 4 + 3 * row, 2, 2, kNavy);
    p.box(6, 4 + 3 * row, 7, 2, kGrey);
  }
  p.cell(1);  // diagnosis: a pulse
  p.box(1, 1, 14, 14, kWhite, kBlack);
  p.line(2, 8, 5, 8, kRed);
  p.line(5, 8, 7, 3, kRed);
  p.line(7, 3, 9, 12, kRed);
  p.line(9, 12, 11, 8, kRed);
  p.line(11, 8, 13, 8, kRed);
  return p.take();
}

}  // namespace testing_support::gui_descriptions
