// What the button display's tests read of its label and method links,
// which the control itself never asks for.
#pragma once

#include "guifw/buttondisplay/src/button_display_ctrl.h"

namespace CRVH__000DtmButtonDisplayCtrl {

struct ButtonDisplayProbe {
  static GuiFrameworkBase::CLabelLink& labelLink(CButtonDisplayCtrl& m) { return m.label_; }
  static GuiFrameworkBase::CParameterInfo& methodLink(CButtonDisplayCtrl& m) { return m.m_info; }
};

}  // namespace CRVH__000DtmButtonDisplayCtrl
