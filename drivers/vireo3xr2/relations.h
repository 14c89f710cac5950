// The relations and collections of the model Vireo 3x R2: 29 unit, 9 refresh and 21
// write-as-one relations and 11 collections, each bound to its record in DD order; a few
// entries are run-time references, resolved each time their item is filled (references.h).
//
// Contract:
// - A relation or collection fill replaces its sets and lists by new ones: a second fill
//   gives the same content, never doubled.
// - A unit relation whose unit reference fails keeps the unit variable it had; a refresh
//   relation leaves the failed entry out; a collection keeps the member with the undefined
//   definition of a new member.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/references.h"

namespace VXRHCRV56E50202 {

std::span<const DriverFramework::Binding<VXRHartTypes::_CCollection>> collectionBindings();
std::span<const std::string_view> collectionNames();
// The items the fixed members name.
std::vector<DriverFramework::Ref> collectionItems();

// The relations in registration order, kinds interleaved.
std::span<const DriverFramework::Item> relationItems();
std::span<const DriverFramework::Binding<VXRHartTypes::_CUnit>> unitBindings();
std::span<const DriverFramework::Binding<VXRHartTypes::_CRefresh>> refreshBindings();
std::span<const DriverFramework::Binding<VXRHartTypes::_CWriteAsOne>> writeAsOneBindings();

}  // namespace VXRHCRV56E50202
