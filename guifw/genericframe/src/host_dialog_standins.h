// The display area's dialogs (the display host's and the navigation bar's) and the pictures of
// the navigation buttons, until the library's own resource table holds them: the instance to
// make them from is the library's when its table has them, else that of a small table of
// stand-ins registered beside it.
#pragma once

#include "platform/win/types.h"

namespace CRVH__000GenericDtmFrame {

plat::HINSTANCE DisplayAreaResourceInstance();

}  // namespace CRVH__000GenericDtmFrame
