// The large code tables of the HART common tables this model carries: engineering units,
// manufacturers and materials, each an enumerated variable of its own.
#pragma once

#include "drivers/vireo3xr2/variable_record.h"

namespace Vireo3xR2 {

extern const VarRecord kUnitsCode;
extern const VarRecord kCompanyIdentificationCode;
extern const VarRecord kMaterialCode;

}  // namespace Vireo3xR2
