// The control library's App object: its own folder, file name, version and instance handle.
#pragma once

#include "platform/ui/app_object.h"

namespace VXRHCRVH__000Ctrl {

// Made on first use from an address inside the library and its row of the version table.
const plat::AppObject& App();

}  // namespace VXRHCRVH__000Ctrl
