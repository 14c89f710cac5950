// What the status control's tests read of it, which its container never asks for: where the
// running marker of an unknown progress stands (below 0 while none runs).
#pragma once

#include "stdctrl/support/dtm_status.h"

namespace VXRHCRVH__000Ctrl {

struct DtmStatusProbe {
  static double AutoProgressPosition(const ctrlDTMStatus& s) { return s.autoProgress_; }
};

}  // namespace VXRHCRVH__000Ctrl
