// The device driver of the model Plover 2x R2 (deliverable VXRHCRV56E10201): its identity and
// the content blocks of drivers/plover2xr2/ assembled into one driver record, registered in the
// order variables, commands, menus, edit displays (none), methods, relations, arrays,
// collections.
//
// Contract:
// - The record's dispatch tables are complete once the driver is prepared (prepared(kDriver),
//   which its classes do before their first use): each table holds the model's own bindings
//   and its entries shared with the Vireo 3x R2 and the Kestrel R2, resolved in their blocks,
//   in catalogue order. Preparing raises while a shared entry resolves to nothing.
// - Every variable has its attribute and its validity procedure, in both tables in catalogue
//   order, every command its procedure, every menu its procedure and every method its attribute,
//   validity and body procedures.
// - Its fills read variable values only through the kernel (fillsReadThroughKernel): the kernel
//   keeps its filled commands, arrays and collections while the values they read hold.
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E10201 {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E10201
