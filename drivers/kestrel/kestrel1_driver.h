// The device driver of the model Kestrel (deliverable VXRHCRV56E20101): its identity and the
// content blocks of drivers/kestrel/ assembled into one driver record, registered in the order
// variables, commands, menus, edit displays (none), methods, relations, arrays, collections.
//
// Contract:
// - The record's dispatch tables are complete once the driver is prepared (prepared(kDriver),
//   which its classes do before their first use): each table holds the model's own bindings
//   and its entries shared with the Kestrel R2, the Vireo 3x R2 and the Heron, resolved in
//   those models' blocks, in catalogue order. Preparing raises while a shared entry resolves to
//   nothing.
// - Every variable, command, menu, method, relation, array and collection is bound (commands 15,
//   44 and 51 are the Heron's): the consistency sweep takes every table as a complete one.
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E20101 {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E20101
