// The control library's pictures drawn at compile time: the platform's pixel tables
// (platform/win/pixel_table.h) and the palette's inks under the library's names.
#pragma once

#include "platform/win/pixel_table.h"

namespace VXRHCRVH__000Ctrl {

using plat::halfOf;
using plat::pictureOf;
using plat::PixelArt;

using plat::kInkBlack;
using plat::kInkBlue;
using plat::kInkCyan;
using plat::kInkFuchsia;
using plat::kInkGreen;
using plat::kInkGrey;
using plat::kInkLime;
using plat::kInkMaroon;
using plat::kInkNavy;
using plat::kInkRed;
using plat::kInkSilver;
using plat::kInkTeal;
using plat::kInkWhite;
using plat::kInkYellow;

}  // namespace VXRHCRVH__000Ctrl
