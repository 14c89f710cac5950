// The device driver of the model Plover 2x (deliverable VXRHCRV56E10101), device revision 1 of
// the Plover 2x flow meter: its identity and its content (plover1_content.h), the Plover 2x R2's
// less the items this revision lacks, with its own items in their places, registered in the
// order variables, commands, menus, edit displays (none), methods, relations, arrays,
// collections.
//
// Contract:
// - The record's catalogue lists of variables, commands and methods and all its dispatch
//   tables are complete once the driver is prepared (prepared(kDriver), which its classes do
//   before their first use); preparing raises while the derivation has a finding.
// - Its evaluation errors name this revision's DD source, each line moved by the region of the
//   Plover 2x R2's source it lies in, and its history source (the same lines).
// - tableFindings answers the faults of the derivation (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E10101 {

extern DriverFramework::Driver kDriver;

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E10101
