#include "stdctrl/trend/src/trend_pictures.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "stdctrl/art/pixel_art.h"

namespace VXRHCRVH__000Ctrl {
namespace {

// Indexes of the standard palette.
constexpr std::uint8_t kBlack = 0, kNavy = 4, kGreen = 2, kFace = 7, kRed = 9, kBlue = 12,
                       kYellow = 11, kWhite = 15, kDark = 8;

constexpr int kSide = kTrendToolSide;
using Icon = PixelArt<kSide, kSide>;

constexpr Icon blank() {
  Icon p;
  p.box(0, 0, kSide - 1, kSide - 1, kFace);
  return p;
}

// A small chart: axes and a zigzag curve.
constexpr void curve(Icon& p, std::uint8_t colour) {
  p.line(1, 1, 1, 14, kBlack);
  p.line(1, 14, 14, 14, kBlack);
  p.line(2, 11, 5, 6, colour);
  p.line(5, 6, 8, 9, colour);
  p.line(8, 9, 13, 3, colour);
}

// A magnifier with a plus or a minus and one or two marks for the factor (2 or 5).
constexpr Icon magnifier(bool plus, bool five) {
  Icon p = blank();
  p.frame(1, 1, 9, 9, kBlack);
  p.box(2, 2, 8, 8, kWhite);
  p.line(3, 5, 7, 5, kNavy);
  if (plus) p.line(5, 3, 5, 7, kNavy);
  p.line(9, 9, 14, 14, kBlack);
  p.line(10, 9, 14, 13, kBlack);
  p.box(12, 1, 13, 2, kRed);
  if (five) p.box(12, 4, 13, 5, kRed);
  return p;
}

// Arrows to the edges: across (time), up and down (values) or both.
constexpr Icon fit(bool across, bool upDown, bool curves) {
  Icon p = blank();
  curve(p, curves ? kRed : kBlue);
  if (across) {
    p.line(2, 0, 13, 0, kGreen);
    p.set(3, 1, kGreen), p.set(12, 1, kGreen);
  }
  if (upDown) {
    p.line(15, 2, 15, 13, kGreen);
    p.set(14, 3, kGreen), p.set(14, 12, kGreen);
  }
  return p;
}

// A disk with a curve on its label: the data saved.
constexpr Icon disk() {
  Icon p = blank();
  p.box(1, 1, 14, 14, kNavy);
  p.box(4, 1, 11, 6, kWhite);
  p.box(4, 9, 11, 14, kDark);
  p.line(5, 12, 10, 10, kRed);
  return p;
}

constexpr Icon folder() {
  Icon p = blank();
  p.box(1, 4, 14, 13, kYellow);
  p.box(1, 2, 6, 4, kYellow);
  p.frame(1, 4, 14, 13, kBlack);
  p.line(4, 10, 11, 7, kRed);
  return p;
}

constexpr Icon gear() {
  Icon p = blank();
  p.box(4, 4, 11, 11, kDark);
  p.box(7, 1, 8, 14, kDark);
  p.box(1, 7, 14, 8, kDark);
  p.box(6, 6, 9, 9, kWhite);
  p.frame(4, 4, 11, 11, kBlack);
  return p;
}

constexpr Icon assign() {
  Icon p = blank();
  for (int i = 0; i < 3; ++i) {
    p.box(1, 2 + 5 * i, 4, 4 + 5 * i, kWhite);
    p.line(6, 3 + 5 * i, 14, 3 + 5 * i, i == 0 ? kRed : i == 1 ? kGreen : kBlue);
  }
  return p;
}

constexpr Icon camera() {
  Icon p = blank();
  curve(p, kBlue);
  p.frame(0, 0, 15, 15, kNavy);
  p.box(10, 10, 14, 14, kNavy);
  return p;
}

constexpr Icon loop() {
  Icon p = blank();
  p.frame(1, 1, 10, 8, kBlack);
  p.frame(6, 6, 14, 14, kRed);
  p.box(7, 7, 13, 13, kWhite);
  p.line(8, 11, 12, 9, kBlue);
  return p;
}

constexpr std::array<Icon, kTrendToolCount> kIcons = {
    gear(),
    assign(),
    camera(),
    disk(),
    folder(),
    fit(false, true, true),
    fit(false, true, false),
    fit(true, true, false),
    fit(true, false, false),
    magnifier(false, true),
    magnifier(false, false),
    loop(),
    magnifier(true, false),
    magnifier(true, true),
};

}  // namespace

plat::ComPtr<plat::IPicture> trendToolPicture(TrendTool tool) {
  return pictureOf(kIcons.at(static_cast<std::size_t>(tool)));
}

}  // namespace VXRHCRVH__000Ctrl
