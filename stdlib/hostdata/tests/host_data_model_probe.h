// What the host data model's tests read of it, which the kernel never asks for: the definitions
// the driver owns.
#pragma once

#include "stdlib/hostdata/fdt_data_model.h"

namespace VXRHCRVH__000Vav {

struct HostDataModelProbe {
  static VXRHartTypes::_CDefinitionSet* DriverOwned(const CFDTDataModel& m) {
    return m.driverOwned_.get();
  }
};

}  // namespace VXRHCRVH__000Vav
