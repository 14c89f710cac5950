// The picture of the level transmitter that the Heron shows as its device icon: one 32 x 32,
// 16-colour image.
#pragma once

#include "platform/win/picture.h"

namespace Heron {

extern const plat::PictureImage kDeviceIcon;

}  // namespace Heron
