// The pictures of a function window's status area, drawn from constant tables (four-bit
// bitmaps of the standard palette).
//
// Contract:
// - statusIconStrip: 32 x 80 pixels, five icons of 32 x 16 one under the other in the order
//   of the connection states: a computer (offline), a grey connector apart (not connected), a
//   red connector apart (connection error), a green connector joined (connected), a yellow
//   connector joined on red (communication error).
// - busyMarkerPicture: 32 x 32 pixels; the upper half a marker whose head lies at the right
//   edge and which fades towards the left, the lower half the same marker mirrored.
// - smallIndicatorStrip: 64 x 128 pixels, 4 columns by 8 rows of 16-pixel cells: column 0 the
//   idle lamp, column 1 the lit lamp, column 2 the evaluation animation (a hand going round
//   in eight steps), column 3 the communication animation (a packet running between two
//   ends in eight steps); every frame of an animation differs from the others of its column.
#pragma once

#include <cstdint>

#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::int32_t kStatusIconWidth = 32, kStatusIconHeight = 16, kStatusIcons = 5;
inline constexpr std::int32_t kBusyMarkerSide = 32;
inline constexpr std::int32_t kIndicatorCell = 16, kIndicatorColumns = 4, kIndicatorRows = 8;

plat::ComPtr<plat::IPicture> statusIconStrip();
plat::ComPtr<plat::IPicture> busyMarkerPicture();
plat::ComPtr<plat::IPicture> smallIndicatorStrip();

}  // namespace VXRHCRVH__000Ctrl
