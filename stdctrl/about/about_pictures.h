// The about page's two fixed pictures, drawn from constant tables (four-bit bitmaps of the
// standard palette), each 64 x 64 pixels on white.
//
// Contract:
// - libraryMarkPicture: the DTM library's mark: a navy device case with a display showing a
//   green wave, a teal connector below it and "DTM" in white letters on the case.
// - makerMarkPicture: the maker's mark: a red disc with a white "V" in its middle.
#pragma once

#include <cstdint>

#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::int32_t kAboutPictureSide = 64;

plat::ComPtr<plat::IPicture> libraryMarkPicture();
plat::ComPtr<plat::IPicture> makerMarkPicture();

}  // namespace VXRHCRVH__000Ctrl
