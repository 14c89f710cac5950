// The picture of the radar level transmitter that the Kestrel R2 and its earlier revision, the
// Kestrel, show as their device icon: one 32 x 32, 16-colour image.
#pragma once

#include "platform/win/picture.h"

namespace KestrelR2 {

extern const plat::PictureImage kDeviceIcon;

}  // namespace KestrelR2
