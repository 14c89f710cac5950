// What the configuration dialog's tests read of it, which its page never asks for: the tab shown.
#pragma once

#include <cstdint>

#include "stdctrl/observe/src/config_form.h"

namespace VXRHCRVH__000Ctrl {

struct ConfigFormProbe {
  static std::int32_t currentTab(const frmConfig& f) { return f.current_; }
};

}  // namespace VXRHCRVH__000Ctrl
