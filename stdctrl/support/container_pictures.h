// The pictures of a function window's status area, drawn from constant tables (four-bit
// bitmaps of the standard palette).
//
// Contract:
// - statusIconStrip: 32 x 80 pixels, five icons of 32 x 16 one under the other in the order
//   of the connection states: a computer (offline), a grey connector apart (not connected), a
//   red connector apart (connection error), a green connector joined (connected), a yellow
//   connector joined on red (communication error). The icon's box is 20 pixels high, so each
//   icon keeps its top four rows to the face colour (silver), which show below the icon above.
// - busyMarkerPicture: 32 x 32 pixels; the upper half a marker whose head lies at the right
//   edge and which fades towards the left, the lower half the same marker mirrored.
// - smallIndicatorStrip: 64 x 128 pixels, 4 columns by 8 rows of 16-pixel cells: column 0 the
//   idle lamp, column 1 the lit lamp, column 2 the evaluation animation (a hand going round
//   in eight steps), column 3 the communication animation (a packet running between two
//   ends in eight steps); every frame of an animation differs from the others of its column.
// - barCommandPicture: the picture of a bar command by the button's name, 32 x 32 for the big
//   bar's, 16 x 16 for the small bar's twins (the same picture halved): a device with an
//   arrow up (upload, green), down (download, blue; write, red), a sheet with a seal (default
//   values), a plug and socket with an arrow (reconnect), two arrows round a circle (refresh),
//   a printer, a question mark (help); null for any other name. The face colour (silver) is
//   the background of every picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/picture.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::int32_t kStatusIconWidth = 32, kStatusIconHeight = 16, kStatusIcons = 5;
inline constexpr std::int32_t kBusyMarkerSide = 32;
inline constexpr std::int32_t kIndicatorCell = 16, kIndicatorColumns = 4, kIndicatorRows = 8;
inline constexpr std::int32_t kBarPictureSide = 32;

plat::ComPtr<plat::IPicture> statusIconStrip();
plat::ComPtr<plat::IPicture> busyMarkerPicture();
plat::ComPtr<plat::IPicture> smallIndicatorStrip();
plat::ComPtr<plat::IPicture> barCommandPicture(std::string_view button);

}  // namespace VXRHCRVH__000Ctrl
