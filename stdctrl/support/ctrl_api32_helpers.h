// Small window-system helpers of the control library: opening a file with the desktop's
// program, a new identifier text, keeping a window on top, temporary file names, white
// rectangles and pictures of bitmaps.
//
// Contract:
// - ShellOpen starts the desktop's document opener with the path as its one argument (never
//   through a shell); True when the opener started.
// - NewGuidHex writes a new GUID as its four 32-bit words (the first field; the second and
//   third fields as one word, the third in the high half; the last eight bytes as two words, each
//   read least significant byte first) in upper-case hexadecimal without leading zeros, joined
//   by "-"; GuidHex writes a given GUID so.
// - SetTopMost sets or clears the window's topmost state, place and size unchanged; it answers
//   the window call's result when setting and 0 when clearing.
// - GetTempDir answers the temporary folder; GetTempFile a new unique name in the folder with
//   the prefix "VXR" (the empty file the name stands for is created) whose extension is
//   replaced by the given one; a folder that does not exist gives "." and the extension.
// - FillWhiteRect fills (left, top) to (left + width, top + height) with the white stock brush.
// - BitmapToPicture answers a bitmap picture of the bitmap's pixels and takes the bitmap over
//   (it is deleted); null for a handle that names no bitmap. The palette is not used: bitmaps
//   hold true colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/draw/gdi.h"
#include "platform/objects/guid.h"
#include "platform/win/picture.h"
#include "platform/win/types.h"

namespace VXRHCRVH__000Ctrl {

namespace API32Helpers {
bool ShellOpen(std::string_view path);
std::string NewGuidHex();
std::string GuidHex(const plat::Guid& guid);
std::int32_t SetTopMost(plat::HWND hwnd, bool topMost);
}  // namespace API32Helpers

namespace modBitmapSup {
std::string GetTempDir();
std::string GetTempFile(std::string_view folder, std::string_view extension);
void FillWhiteRect(plat::HDC dc, std::int32_t left, std::int32_t top, std::int32_t width,
                   std::int32_t height);
plat::ComPtr<plat::IPicture> BitmapToPicture(plat::HBITMAP bitmap, std::int32_t palette);
}  // namespace modBitmapSup

}  // namespace VXRHCRVH__000Ctrl
