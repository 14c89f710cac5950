// The pictures the observe part draws with, made from constant tables: the slider button's
// shape and the four markers of the bar graph.
//
// Contract:
// - sliderButtonPicture: 61 x 51 pixels, white (the mask colour) around a black value window
//   across the top (rows 0 to 26, the text box's) and a black pointer below it at the centre
//   (columns 24 to 36 down to row 36, the countdown digit's) whose tip (row 40, the slider's
//   axis) and needle lie at x = 30 (the needle down to the last row).
// - markerPicture(i), i from 1 to 4: 13 x 13 pixels on red (the mask colour), a triangle
//   pointing down with its tip at (6, 6): cyan with a minus, cyan with a plus, yellow with a
//   minus, yellow with a plus.
// - configButtonPicture: 16 x 16 pixels, three stacked bars on silver (the observe page's
//   configuration button); resetButtonPicture: 18 x 18, an arrow bent back to the left.
// - simulationSwitchPicture: 2 columns of 93 pixels (without, with a dotted focus frame) by 3
//   rows of 25 (off: dark green with the word "Simulation" dim; pressed: checkered; on: bright
//   green with the word white). fixedCurrentLampPicture: 120 pixels by 2 rows of 25 (unlit dark
//   red; lit red with the words "Current Fixed" in yellow). The words in the letters of
//   stdctrl/art/pixel_text.h, centred in their cells.
#pragma once

#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::int32_t kSliderButtonWidth = 61, kSliderButtonHeight = 51;
inline constexpr std::int32_t kMarkerSide = 13;
inline constexpr std::int32_t kConfigButtonSide = 16, kResetButtonSide = 18;
inline constexpr std::int32_t kSwitchCellWidth = 93, kSwitchCellHeight = 25;
inline constexpr std::int32_t kLampWidth = 120, kLampCellHeight = 25;

plat::ComPtr<plat::IPicture> sliderButtonPicture();
plat::ComPtr<plat::IPicture> markerPicture(int index);
plat::ComPtr<plat::IPicture> configButtonPicture();
plat::ComPtr<plat::IPicture> resetButtonPicture();
plat::ComPtr<plat::IPicture> simulationSwitchPicture();
plat::ComPtr<plat::IPicture> fixedCurrentLampPicture();

}  // namespace VXRHCRVH__000Ctrl
