// The name lists of this model's tables are the toolkit's (drivers/common/name_lists.h).
#pragma once

#include "drivers/common/name_lists.h"

namespace Vireo3xR2 {

using DriverFramework::digitsOf;
using DriverFramework::inCatalogueOrder;
using DriverFramework::interleave;
using DriverFramework::join;
using DriverFramework::kRun;
using DriverFramework::Literal;
using DriverFramework::names;

}  // namespace Vireo3xR2
