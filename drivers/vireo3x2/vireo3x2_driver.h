// The device driver of the model Vireo 3x 2 (deliverable VXRHCRV56E50101A): its identity and the
// content blocks of drivers/vireo3x2/ assembled into one driver record, registered in the order
// variables, commands, menus, edit displays (none), methods, relations, arrays, collections.
//
// Contract:
// - The record's dispatch tables are complete once the driver is prepared (prepared(kDriver),
//   which its classes do before their first use): each table holds the model's own bindings
//   and its entries shared with the Vireo 3x R2, the Kestrel R2, the Heron and the Kestrel,
//   resolved in those models' blocks, in catalogue order, found through the framework's name
//   index. Preparing raises while a shared entry resolves to nothing.
// - Every item is bound: its own procedure or another model's.
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E50101A {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E50101A
