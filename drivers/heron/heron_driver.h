// The device driver of the model Heron (deliverable VXRHCRV56E40101): its identity and
// the content blocks of drivers/heron/ assembled into one driver record, registered in the
// order variables, commands, menus, edit displays (none), methods, relations, arrays,
// collections.
//
// Contract:
// - The record's dispatch tables are complete once the driver is prepared (prepared(kDriver),
//   which its classes do before their first use): each table holds the model's own bindings
//   and its entries shared with the Vireo 3x R2, the Kestrel R2 and the Plover 2x R2, resolved
//   in those models' blocks, in catalogue order. Preparing raises while a shared entry resolves
//   to nothing.
// - Every item of the catalogue is bound: every variable's attributes and validity, every
//   command, menu, relation, array and collection, and every method's attributes, validity and
//   body.
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E40101 {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E40101
