// The frame control's windows for a panel manager, as the tests and benchmarks make them: a
// visible popup parent with the control window inside it. The control window hands its
// messages to the panel manager bound to the thread (those it handles), the rest to the default
// procedure; whoever destroys a bound panel manager unbinds it first.
#pragma once

#include <utility>

#include "guifw/genericframe/src/panel_manager.h"
#include "platform/ui/ax_host.h"
#include "platform/win/win.h"

namespace frame_testing {

// The panel manager the control windows of this thread hand their messages to; none at first.
inline CRVH__000GenericDtmFrame::CGuiPanelManager*& boundPanels() {
  static thread_local CRVH__000GenericDtmFrame::CGuiPanelManager* panels = nullptr;
  return panels;
}

inline plat::LRESULT panelWindowProc(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                     plat::LPARAM lParam) {
  plat::LRESULT result = 0;
  if (CRVH__000GenericDtmFrame::CGuiPanelManager* p = boundPanels())
    if (p->ProcessWindowMessage(h, msg, wParam, lParam, result)) return result;
  return plat::DefWindowProc(h, msg, wParam, lParam);
}

// A window of that size whose messages go as the control window's do: a visible popup without
// a parent, else a visible child at the parent's top left.
inline plat::HWND makePanelWindow(int width, int height, plat::HWND parent = 0) {
  plat::ui::registerAxHostClass();
  static const plat::ATOM atom = plat::RegisterClass({"PanelControlWindow", &panelWindowProc});
  (void)atom;
  return plat::CreateWindowEx(0, "PanelControlWindow", "",
                              (parent ? plat::WS_CHILD : plat::WS_POPUP) | plat::WS_VISIBLE, 0, 0,
                              width, height, parent);
}

// The parent (its size given) and the control window at its top left (its size given).
inline std::pair<plat::HWND, plat::HWND> makePanelWindows(int parentWidth, int parentHeight,
                                                          int width, int height) {
  const plat::HWND parent = makePanelWindow(parentWidth, parentHeight);
  return {parent, makePanelWindow(width, height, parent)};
}

}  // namespace frame_testing
