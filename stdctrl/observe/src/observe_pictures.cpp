#include "stdctrl/observe/src/observe_pictures.h"

#include <array>
#include <cstdint>

#include "stdctrl/art/pixel_art.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr PixelArt<kSliderButtonWidth, kSliderButtonHeight> buttonShape() {
  PixelArt<kSliderButtonWidth, kSliderButtonHeight> p;
  p.fill(kInkWhite);
  for (int y = 0; y <= 37; ++y)
    for (int x = 0; x < kSliderButtonWidth; ++x) p.set(x, y, kInkBlack);
  for (int y = 38; y <= 44; ++y)
    for (int x = 30 - (44 - y); x <= 30 + (44 - y); ++x) p.set(x, y, kInkBlack);
  for (int y = 45; y < kSliderButtonHeight; ++y) p.set(30, y, kInkBlack);
  return p;
}
constexpr auto kButtonShape = buttonShape();

constexpr PixelArt<kMarkerSide, kMarkerSide> marker(std::uint8_t colour, bool plus) {
  PixelArt<kMarkerSide, kMarkerSide> p;
  p.fill(kInkRed);
  for (int y = 0; y <= 6; ++y)
    for (int x = y; x <= 12 - y; ++x) p.set(x, y, colour);
  for (int x = 4; x <= 8; ++x) p.set(x, 2, kInkBlack);
  if (plus)
    for (int y = 0; y <= 4; ++y) p.set(6, y, kInkBlack);
  return p;
}
constexpr std::array kMarkers = {marker(kInkCyan, false), marker(kInkCyan, true),
                                 marker(kInkYellow, false), marker(kInkYellow, true)};

}  // namespace

plat::ComPtr<plat::IPicture> sliderButtonPicture() { return pictureOf(kButtonShape); }

plat::ComPtr<plat::IPicture> markerPicture(int index) {
  return pictureOf(kMarkers.at(static_cast<std::size_t>(index - 1)));
}

}  // namespace VXRHCRVH__000Ctrl
