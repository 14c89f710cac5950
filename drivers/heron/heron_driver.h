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
// - Every variable's attributes and validity, every command, relation, array and collection is
//   bound, and every menu but status_history_menu (kMenuStillToCome), which comes with the
//   history methods; every method's attributes and validity are bound, its bodies partly
//   (kPendingKinds: the consistency sweep takes those tables as partial ones).
// - tableFindings answers the faults of that assembly (empty for a sound driver), for the
//   tests' sweep.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "drivers/common/driver_frame.h"

namespace VXRHCRV56E40101 {

extern DriverFramework::Driver kDriver;

inline constexpr std::array<VXRHartTypes::enumDDObjectKind, 2> kPendingKinds = {
    VXRHartTypes::ddoKMenuDef, VXRHartTypes::ddoKMethodDef};
inline constexpr std::string_view kMenuStillToCome = "status_history_menu";

std::vector<std::string> tableFindings();

}  // namespace VXRHCRV56E40101
