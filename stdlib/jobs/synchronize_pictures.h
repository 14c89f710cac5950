// The synchronize form's button pictures, drawn from constant tables (four-bit bitmaps of the
// standard palette), 32 x 32 pixels each on the mask colour (fuchsia), which the buttons hide.
//
// Contract:
// - syncUploadPicture: a device case with a green arrow pointing up out of it.
// - syncDownloadPicture: a blue arrow pointing down into a device case.
// - syncWritePicture: a red arrow pointing down into a device case with a pencil beside it.
// - kSyncMaskColor is the colour the buttons hide (RGB order of the form runtime).
#pragma once

#include <cstdint>

#include "platform/win/picture.h"

namespace VXRHCRVH__000Vav {

inline constexpr std::int32_t kSyncPictureSide = 32;
inline constexpr std::uint32_t kSyncMaskColor = 0xFF00FF;

plat::ComPtr<plat::IPicture> syncUploadPicture();
plat::ComPtr<plat::IPicture> syncDownloadPicture();
plat::ComPtr<plat::IPicture> syncWritePicture();

}  // namespace VXRHCRVH__000Vav
