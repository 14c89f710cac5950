#include "guifw/editdisplay/src/edit_field.h"

#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/input_router.h"

namespace CRVH__000DtmEditDisplayCtrl {

bool CEditEnterAsTabT::ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam,
                                            plat::LPARAM lParam, plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_SETFOCUS:
    case plat::WM_KILLFOCUS:
      if (m_hWndNotify)
        plat::SendMessage(m_hWndNotify, msg == plat::WM_SETFOCUS ? WM_KW_SETFOCUS : WM_KW_KILLFOCUS,
                          wParam, lParam);
      return false;
    case plat::WM_GETDLGCODE:
      result = CallPrevious(msg, wParam, lParam) | plat::DLGC_WANTALLKEYS;
      return true;
    case plat::WM_CHAR:
      if (m_hWndNotify && (wParam == 9 || wParam == 13 || wParam == 27))
        plat::SendMessage(m_hWndNotify, plat::WM_CHAR, wParam, lParam);
      return false;
    case plat::EM_GETMODIFY: result = m_bModified ? 1 : 0; return true;
    case plat::EM_SETMODIFY:
      m_bModified = wParam != 0;
      result = 0;
      return true;
    case plat::WM_LBUTTONDOWN: {
      const plat::HWND self = m_hWnd;
      plat::SetFocus(self);
      result = CallPrevious(msg, wParam, lParam);
      if (plat::IsWindow(self))
        plat::SendMessage(plat::GetParent(self), WM_CTRL_CLICKED, wParam, lParam);
      return true;
    }
    default: return false;
  }
}

}  // namespace CRVH__000DtmEditDisplayCtrl
