#include "guifw/base/subclassed_window.h"

namespace GuiFrameworkBase {

SubclassedWindow::~SubclassedWindow() {
  if (m_hWnd && plat::IsWindow(m_hWnd))
    plat::RemoveWindowSubclass(m_hWnd, &procedure, reinterpret_cast<plat::UINT_PTR>(this));
}

bool SubclassedWindow::SubclassWindow(plat::HWND h) {
  if (m_hWnd || !plat::IsWindow(h)) return false;
  if (!plat::SetWindowSubclass(h, &procedure, reinterpret_cast<plat::UINT_PTR>(this), 0))
    return false;
  m_hWnd = h;
  return true;
}

plat::LRESULT SubclassedWindow::CallPrevious(plat::UINT msg, plat::WPARAM wParam,
                                             plat::LPARAM lParam) const {
  return plat::DefSubclassProc(m_hWnd, msg, wParam, lParam);
}

// Each object's subclass is told apart by the object's address as its identifier.
plat::LRESULT SubclassedWindow::procedure(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                          plat::LPARAM lParam, plat::UINT_PTR id, plat::DWORD_PTR) {
  auto* self = reinterpret_cast<SubclassedWindow*>(id);
  if (msg == plat::WM_NCDESTROY) {  // the window goes: the object stays without it
    const plat::LRESULT result = plat::DefSubclassProc(h, msg, wParam, lParam);
    self->m_hWnd = 0;
    plat::RemoveWindowSubclass(h, &procedure, id);
    return result;
  }
  plat::LRESULT result = 0;
  if (self->ProcessWindowMessage(msg, wParam, lParam, result)) return result;
  return plat::DefSubclassProc(h, msg, wParam, lParam);
}

}  // namespace GuiFrameworkBase
