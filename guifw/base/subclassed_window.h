// A window-implementation object over the window layer's subclass chain: attached to an
// existing window, it sees the window's messages first and hands what it leaves to the
// procedures the window had before (the previous procedure).
//
// - SubclassWindow attaches the object to a window once (false for no window, or when the
//   object is attached already); the subclass goes when the window is destroyed or the object
//   goes first.
// - ProcessWindowMessage answers true for a message it handled, with its answer in result;
//   CallPrevious passes a message on from inside it.
// Everything runs on the window's thread.
#pragma once

#include "platform/win/win.h"

namespace GuiFrameworkBase {

class SubclassedWindow {
 public:
  SubclassedWindow() = default;
  SubclassedWindow(const SubclassedWindow&) = delete;
  SubclassedWindow& operator=(const SubclassedWindow&) = delete;
  virtual ~SubclassedWindow();

  bool SubclassWindow(plat::HWND h);
  // The window (0 before SubclassWindow and after the window went).
  plat::HWND m_hWnd = 0;

 protected:
  virtual bool ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                    plat::LRESULT& result) = 0;
  plat::LRESULT CallPrevious(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) const;

 private:
  static plat::LRESULT procedure(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                 plat::LPARAM lParam, plat::UINT_PTR id, plat::DWORD_PTR refData);
};

}  // namespace GuiFrameworkBase
