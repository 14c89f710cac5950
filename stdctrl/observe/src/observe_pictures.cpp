#include "stdctrl/observe/src/observe_pictures.h"

#include <array>
#include <cstdint>

#include "stdctrl/art/pixel_art.h"
#include "stdctrl/art/pixel_text.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr PixelArt<kSliderButtonWidth, kSliderButtonHeight> buttonShape() {
  PixelArt<kSliderButtonWidth, kSliderButtonHeight> p;
  p.fill(kInkWhite);
  // The value window holds the text box (rows 4 to 22) with a frame of 3 pixels.
  for (int y = 0; y <= 26; ++y)
    for (int x = 0; x < kSliderButtonWidth; ++x) p.set(x, y, kInkBlack);
  // The pointer's body holds the countdown digit (columns 26 to 35, rows 20 to 35); its tip
  // meets the slider's axis at row 40.
  for (int y = 27; y <= 36; ++y)
    for (int x = 24; x <= 36; ++x) p.set(x, y, kInkBlack);
  for (int y = 37; y <= 40; ++y)
    for (int x = 30 - (40 - y); x <= 30 + (40 - y); ++x) p.set(x, y, kInkBlack);
  for (int y = 41; y < kSliderButtonHeight; ++y) p.set(30, y, kInkBlack);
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

// Three bars of a stack, red, green and blue, on silver.
constexpr PixelArt<kConfigButtonSide, kConfigButtonSide> configButton() {
  PixelArt<kConfigButtonSide, kConfigButtonSide> p;
  p.fill(kInkSilver);
  constexpr std::uint8_t kBars[] = {kInkRed, kInkLime, kInkBlue};
  for (int i = 0; i < 3; ++i)
    for (int y = 2 + 4 * i; y <= 4 + 4 * i; ++y)
      for (int x = 2; x <= 13 - 3 * i; ++x) p.set(x, y, y == 4 + 4 * i ? kInkGrey : kBars[i]);
  return p;
}
constexpr auto kConfigButton = configButton();

// A bent arrow pointing back to the left, black on silver.
constexpr PixelArt<kResetButtonSide, kResetButtonSide> resetButton() {
  PixelArt<kResetButtonSide, kResetButtonSide> p;
  p.fill(kInkSilver);
  for (int x = 5; x <= 13; ++x) p.set(x, 11, kInkBlack);
  for (int y = 4; y <= 11; ++y) p.set(13, y, kInkBlack);
  for (int d = 0; d <= 3; ++d) {
    p.set(5 + d, 11 - d, kInkBlack);
    p.set(5 + d, 11 + d, kInkBlack);
  }
  return p;
}
constexpr auto kResetButton = resetButton();

// The simulation switch: columns without and with the focus frame; rows off (dark green, the
// word dim), pressed (checkered, no word), on (bright green, the word white).
constexpr std::string_view kSwitchWord = "Simulation";
constexpr PixelArt<2 * kSwitchCellWidth, 3 * kSwitchCellHeight> switchPicture() {
  PixelArt<2 * kSwitchCellWidth, 3 * kSwitchCellHeight> p;
  p.fill(kInkWhite);
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 3; ++row) {
      const int x0 = column * kSwitchCellWidth, y0 = row * kSwitchCellHeight;
      for (int y = 2; y < kSwitchCellHeight - 2; ++y)
        for (int x = 2; x < kSwitchCellWidth - 2; ++x) {
          std::uint8_t ink = row == 2 ? kInkLime : kInkGreen;
          if (row == 1 && (x + y) % 2 == 1) ink = kInkBlack;
          p.set(x0 + x, y0 + y, ink);
        }
      if (row != 1)
        writeText(p, x0 + (kSwitchCellWidth - textWidth(kSwitchWord)) / 2,
                  y0 + (kSwitchCellHeight - kLetterHeight) / 2, kSwitchWord,
                  row == 2 ? kInkWhite : kInkGrey);
      if (column == 1)  // the dotted focus frame
        for (int x = 1; x < kSwitchCellWidth - 1; x += 2) {
          p.set(x0 + x, y0 + 1, kInkBlack);
          p.set(x0 + x, y0 + kSwitchCellHeight - 2, kInkBlack);
        }
    }
  return p;
}
constexpr auto kSwitch = switchPicture();

// The fixed-current lamp: unlit (dark red), lit (red with the words in yellow).
constexpr std::string_view kLampWords = "Current Fixed";
constexpr PixelArt<kLampWidth, 2 * kLampCellHeight> lampPicture() {
  PixelArt<kLampWidth, 2 * kLampCellHeight> p;
  p.fill(kInkSilver);
  for (int row = 0; row < 2; ++row)
    for (int y = 2; y < kLampCellHeight - 2; ++y)
      for (int x = 2; x < kLampWidth - 2; ++x)
        p.set(x, row * kLampCellHeight + y, row == 1 ? kInkRed : kInkMaroon);
  writeText(p, (kLampWidth - textWidth(kLampWords)) / 2,
            kLampCellHeight + (kLampCellHeight - kLetterHeight) / 2, kLampWords, kInkYellow);
  return p;
}
constexpr auto kLamp = lampPicture();

}  // namespace

plat::ComPtr<plat::IPicture> sliderButtonPicture() { return pictureOf(kButtonShape); }

plat::ComPtr<plat::IPicture> simulationSwitchPicture() { return pictureOf(kSwitch); }

plat::ComPtr<plat::IPicture> fixedCurrentLampPicture() { return pictureOf(kLamp); }

plat::ComPtr<plat::IPicture> configButtonPicture() { return pictureOf(kConfigButton); }

plat::ComPtr<plat::IPicture> resetButtonPicture() { return pictureOf(kResetButton); }

plat::ComPtr<plat::IPicture> markerPicture(int index) {
  return pictureOf(kMarkers.at(static_cast<std::size_t>(index - 1)));
}

}  // namespace VXRHCRVH__000Ctrl
