// The device driver of the model Vireo 3x R2 (deliverable VXRHCRV56E50202): its identity and
// the content blocks of drivers/vireo3xr2/ assembled into one driver record, registered in
// the order variables, commands, menus, edit displays (none), methods, relations, arrays,
// collections.
//
// Contract:
// - The record's dispatch tables are complete once the driver is prepared (prepared(kDriver),
//   which its classes do before their first use): each table holds the model's own bindings and
//   its items kept in the shared content (those other models bind), resolved there, in
//   catalogue order. Preparing raises while a shared entry resolves to nothing.
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E50202 {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E50202
