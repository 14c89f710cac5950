// The device driver of the model Kestrel R2 (deliverable VXRHCRV00005600E20301): its identity
// and the content blocks of drivers/kestrelr2/ assembled into one driver record, registered in
// the order variables, commands, menus, edit displays (none), methods, relations, arrays,
// collections.
//
// Contract:
// - The record's dispatch tables are complete once the driver is prepared (prepared(kDriver),
//   which its classes do before their first use): each table holds the model's own bindings
//   and its entries shared with the Vireo 3x R2, resolved in the Vireo's blocks, in catalogue
//   order. Preparing raises while a shared entry resolves to nothing.
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV00005600E20301 {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV00005600E20301
