// What the tank view's tests and benchmark read of its mode, level, configuration, observers and
// scroll bars, which the view never hands out.
#pragma once

#include "sdkmodules/tankview/src/tank_view.h"

namespace CRVTankView_E4 {

struct TankViewProbe {
  static std::int32_t Mode(const ctlTankView& m) { return m.m_lMode; }
  static double Percent(const ctlTankView& m) { return m.m_vPercent; }
  static const clsConfiguration& Configuration(const ctlTankView& m) { return m.m_config; }
  static const std::optional<std::vector<plat::ComPtr<clsVariableObserver>>>& Observers(
      const ctlTankView& m) {
    return m.m_colObservers;
  }
  static SdkModuleSupport::cStdScrollBar* ScrollBars(ctlTankView& m) { return m.m_oVScroll.get(); }
};

}  // namespace CRVTankView_E4
