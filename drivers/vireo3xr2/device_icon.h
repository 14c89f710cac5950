// The picture of the guided-wave radar that the Vireo 3x R2 and its earlier revision show as
// their device icon: one 32 x 32, 16-colour image.
#pragma once

#include "platform/win/picture.h"

namespace Vireo3xR2 {

extern const plat::PictureImage kDeviceIcon;

}  // namespace Vireo3xR2
