// What the enumeration display's tests and fuzz entry read of its state icon, shown value and
// links and option buttons, which the control itself never asks for.
#pragma once

#include <memory>
#include <vector>

#include "guifw/enumdisplay/src/enum_display_ctrl.h"

namespace CRVH__000DtmEnumDisplayCtrl {

struct EnumDisplayProbe {
  static std::int32_t shownState(const CEnumDisplayCtrl& m) { return m.m_stateIcon.GetState(); }
  static std::int32_t shownValue(const CEnumDisplayCtrl& m) { return m.shown_; }
  static bool modified(const CEnumDisplayCtrl& m) { return m.modified_; }
  static GuiFrameworkBase::CEnumParameterInfo& info(CEnumDisplayCtrl& m) { return m.m_info; }
  static GuiFrameworkBase::CLabelLink& labelLink(CEnumDisplayCtrl& m) { return m.label_; }
  // The option buttons of the radio style, in the items' order.
  static const std::vector<std::unique_ptr<GuiFrameworkBase::CDtmRadioCtrlT>>& buttons(
      const CEnumDisplayCtrl& m) {
    return m.buttons_;
  }
};

}  // namespace CRVH__000DtmEnumDisplayCtrl
