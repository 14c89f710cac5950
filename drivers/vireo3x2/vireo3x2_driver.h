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
// - Every variable, command, relation, array and collection is bound; the menus and methods are
//   registered, those shared with the other models bound, and the model's own procedures still
//   to come (kPendingKinds: the consistency sweep takes their tables as partial ones).
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E50101A {

extern DriverFramework::Driver kDriver;

inline constexpr std::array<VXRHartTypes::enumDDObjectKind, 2> kPendingKinds = {
    VXRHartTypes::ddoKMenuDef, VXRHartTypes::ddoKMethodDef};

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E50101A
