// What the tests of the hover tooltips and of the display rows, and the row benchmark, read of a
// tooltip's state, which the rows themselves never ask for: whether it shows, how many ticks the
// pointer has rested and which timer runs (0: none).
#pragma once

#include <cstdint>

#include "guifw/base/display_tooltips.h"

namespace GuiFrameworkBase {

struct HoverToolTipProbe {
  static bool shown(const CHoverToolTip& t) { return t.m_bShown != 0; }
  static std::int32_t restCount(const CHoverToolTip& t) { return t.m_nRestCount; }
  static plat::UINT_PTR runningTimer(const CHoverToolTip& t) { return t.m_nRunningTimer; }
};

}  // namespace GuiFrameworkBase
