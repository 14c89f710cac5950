// The large code tables of the HART common tables the Vireo 3x R2 carries: engineering units,
// manufacturers and materials, each an enumerated variable of its own. The Heron's manufacturer
// table takes its names from this one.
#pragma once

#include "drivers/common/var_record.h"

namespace SharedContent::Vireo3xR2CodeTables {

extern const DriverFramework::VarRecord kUnitsCode;
extern const DriverFramework::VarRecord kCompanyIdentificationCode;
extern const DriverFramework::VarRecord kMaterialCode;

}  // namespace SharedContent::Vireo3xR2CodeTables
