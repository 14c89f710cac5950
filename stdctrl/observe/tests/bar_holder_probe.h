// What the observation tests read of a bar holder, which its page never asks for: its bar graph.
#pragma once

#include "stdctrl/observe/src/bar_holder.h"

namespace VXRHCRVH__000Ctrl {

struct BarHolderProbe {
  static _ctrlBarGraph* barGraph(const ctrlBarHolder& h) { return h.graph_.get(); }
};

}  // namespace VXRHCRVH__000Ctrl
