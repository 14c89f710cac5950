// The edit display control's value field: the dialog's edit item, subclassed, so that focus
// changes and the keys that decide about writing reach the control's dialog (its notify
// window) before the field's own handling.
//
// - WM_SETFOCUS and WM_KILLFOCUS send 1229 and 1237 with the same parameters to the notify
//   window, then go to the field.
// - WM_GETDLGCODE adds DLGC_WANTALLKEYS to the field's answer.
// - Tab, Enter and Escape go to the notify window first (WM_CHAR with the same parameters).
// - WM_LBUTTONDOWN: the field takes the focus, handles the press, then 1570 with the same
//   parameters goes to the field's parent.
// - EM_GETMODIFY and EM_SETMODIFY answer and set the field's modify flag, kept here (the window
//   layer's edit keeps none): the control sets it for every change it did not make itself.
#pragma once

#include <cstdint>

#include "guifw/base/subclassed_window.h"

namespace CRVH__000DtmEditDisplayCtrl {

inline constexpr plat::UINT WM_KW_SETFOCUS = 1229;
inline constexpr plat::UINT WM_KW_KILLFOCUS = 1237;
inline constexpr plat::UINT WM_CTRL_CLICKED = 1570;

class CEditEnterAsTabT final : public GuiFrameworkBase::SubclassedWindow {
 public:
  std::int32_t m_nCtrlId = 0;
  plat::HWND m_hWndNotify = 0;
  bool m_bModified = false;

 protected:
  bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                            plat::LRESULT& result) override;
};

}  // namespace CRVH__000DtmEditDisplayCtrl
