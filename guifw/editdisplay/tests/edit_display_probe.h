// What the edit display's tests read of its state icon, last value text, write state and links,
// which the control itself never asks for.
#pragma once

#include "guifw/editdisplay/src/edit_display_ctrl.h"

namespace CRVH__000DtmEditDisplayCtrl {

struct EditDisplayProbe {
  static std::int32_t shownState(const CEditDisplayCtrl& m) { return m.m_stateIcon.GetState(); }
  static std::int32_t baseState(const CEditDisplayCtrl& m) { return m.state_.baseState; }
  static const std::string& lastValueText(const CEditDisplayCtrl& m) { return m.lastText_; }
  static std::int32_t busy(const CEditDisplayCtrl& m) { return m.busy_; }
  static bool writing(const CEditDisplayCtrl& m) { return m.writing_; }
  static GuiFrameworkBase::CLabelLink& labelLink(CEditDisplayCtrl& m) { return m.label_; }
  static GuiFrameworkBase::CLabelLink& unitLink(CEditDisplayCtrl& m) { return m.unit_; }
};

}  // namespace CRVH__000DtmEditDisplayCtrl
