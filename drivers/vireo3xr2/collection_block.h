// The relations and collections of the model Vireo 3x R2 (their blocks are in content.h): 29
// unit, 9 refresh and 21 write-as-one relations and 11 collections, each bound to its record in
// DD order; a few entries are run-time references, resolved each time their item is filled.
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
#include "drivers/vireo3xr2/item_chains.h"

namespace Vireo3xR2 {

// The items the collections' fixed members name (their blocks are in content.h).
std::vector<DriverFramework::Ref> collectionItems();

}  // namespace Vireo3xR2
