// What the trend page's tests and benchmark read of it, which the page itself never hands out:
// the variables of its curves, the start menu it read, whether trend data was loaded and whether
// its dialogs are enabled.
#pragma once

#include <string>

#include "stdctrl/trend/src/std_trend.h"

namespace VXRHCRVH__000Ctrl {

struct TrendPageProbe {
  static const ctrlStdTrend::CurveVariables& curveVariables(const ctrlStdTrend& p) {
    return p.curveVar_;
  }
  static const std::string& startMenu(const ctrlStdTrend& p) { return p.startMenu_; }
  static bool dataLoaded(const ctrlStdTrend& p) { return p.dataLoaded_; }
  static bool dialogsEnabled(const ctrlStdTrend& p) { return p.dialogsEnabled_; }
};

}  // namespace VXRHCRVH__000Ctrl
