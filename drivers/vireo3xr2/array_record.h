// The item arrays of this model are the toolkit's (drivers/common/item_array.h).
#pragma once

#include "drivers/common/item_array.h"

namespace Vireo3xR2 {

using ArrayRecord = DriverFramework::ItemArrayRecord;
using DriverFramework::ElementText;
using DriverFramework::itemArray;
inline constexpr auto& fillVireoArray = DriverFramework::fillItemArray;

}  // namespace Vireo3xR2
