// The picture of the flow meter that the Plover 2x R2 and its earlier revision, the Plover 2x,
// show as their device icon: one 32 x 32, 16-colour image.
#pragma once

#include "platform/win/picture.h"

namespace Plover2xR2 {

extern const plat::PictureImage kDeviceIcon;

}  // namespace Plover2xR2
