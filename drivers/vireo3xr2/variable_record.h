// The variable records of this model are the toolkit's (drivers/common/var_record.h), under the
// names the model's tables use.
#pragma once

#include "drivers/common/var_record.h"
#include "drivers/vireo3xr2/names.h"

namespace Vireo3xR2 {

using DriverFramework::bindEach;
using DriverFramework::BitStatus;
using DriverFramework::EnumRow;
using DriverFramework::equalsCode;
using DriverFramework::FormatRule;
using DriverFramework::Handling;
using DriverFramework::OutputClass;
using DriverFramework::readValue;
using DriverFramework::validWhen;
using DriverFramework::validWhenEither;
using DriverFramework::var;
using DriverFramework::VarRecord;
inline constexpr auto& fillVireoVariable = DriverFramework::fillVarRecord;

}  // namespace Vireo3xR2
