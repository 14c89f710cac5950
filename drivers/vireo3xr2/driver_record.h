// The device driver of the model Vireo 3x R2 (deliverable VXRHCRV56E50202): its identity and
// the content blocks of drivers/vireo3xr2/ assembled into one driver record, registered in
// the order variables, commands, menus, edit displays (none), methods, relations, arrays,
// collections.
#pragma once

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E50202 {

extern const DriverFramework::Driver kDriver;

}  // namespace VXRHCRV56E50202
