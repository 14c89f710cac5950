// What the static display's tests and fuzz entry read of its windows, state and header look,
// which the control itself never asks for.
#pragma once

#include <cstdint>

#include "guifw/staticdisplay/src/static_display_ctrl.h"

namespace CRVH__000DtmStaticDisplayCtrl {

struct StaticDisplayProbe {
  static plat::HWND valueWindow(const CStaticDisplayCtrl& m) { return m.valueWnd_; }
  static std::int32_t shownState(const CStaticDisplayCtrl& m) { return m.m_stateIcon.GetState(); }
  static std::int32_t storedState(const CStaticDisplayCtrl& m) { return m.storedState_; }
  static bool invalid(const CStaticDisplayCtrl& m) { return m.invalid_; }
  static const HeaderSettings& headerSettings(const CStaticDisplayCtrl& m) { return m.header_; }
  static plat::HGDIOBJ headerBrush(const CStaticDisplayCtrl& m) { return m.headerBrush_; }
  static plat::HGDIOBJ headerLabelFont(const CStaticDisplayCtrl& m) { return m.headerLabelFont_; }
  static std::int32_t headerValueCap(const CStaticDisplayCtrl& m) { return m.headerCap_; }
  static GuiFrameworkBase::CLabelLink& labelLink(CStaticDisplayCtrl& m) { return m.label_; }
  static GuiFrameworkBase::CLabelLink& unitLink(CStaticDisplayCtrl& m) { return m.unit_; }
};

}  // namespace CRVH__000DtmStaticDisplayCtrl
