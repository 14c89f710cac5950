#include "platform/ui/control_messages.h"

#include "platform/ui/internal.h"
#include "platform/win/win.h"

namespace plat {

void notifyParent(HWND control, UINT code) {
  const HWND parent = GetParent(control);
  if (!parent) return;
  const auto id = static_cast<unsigned>(GetWindowLongPtr(control, GWLP_ID));
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), static_cast<LPARAM>(control));
}

namespace ui_detail {

std::optional<LRESULT> controlWindowMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam,
                                            UINT setFocusCode, UINT killFocusCode) {
  switch (msg) {
    case WM_SIZE: InvalidateRect(h, nullptr); return 0;
    case WM_ENABLE: InvalidateRect(h, nullptr); return controlInput(h, msg, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      InvalidateRect(h, nullptr);
      notifyParent(h, msg == WM_SETFOCUS ? setFocusCode : killFocusCode);
      return 0;
    default: return std::nullopt;
  }
}

void applyBorderStyle(HWND h, int borderStyle, int appearance) {
  if (!h) return;
  auto style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE)) & ~WS_BORDER;
  auto exStyle = static_cast<DWORD>(GetWindowLongPtr(h, GWL_EXSTYLE)) & ~WS_EX_CLIENTEDGE;
  if (borderStyle == 1) {
    if (appearance == 1)
      exStyle |= WS_EX_CLIENTEDGE;
    else
      style |= WS_BORDER;
  }
  SetWindowLongPtr(h, GWL_STYLE, static_cast<LONG_PTR>(style));
  SetWindowLongPtr(h, GWL_EXSTYLE, static_cast<LONG_PTR>(exStyle));
  InvalidateRect(h, nullptr);
}

std::optional<LRESULT> reflectNotification(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_COMMAND && msg != WM_HSCROLL && msg != WM_VSCROLL && msg != WM_NOTIFY)
    return std::nullopt;
  // WM_NOTIFY names its sender in the header lParam points at (its first field).
  const auto control = msg == WM_NOTIFY ? (lParam ? *reinterpret_cast<const HWND*>(lParam) : 0)
                                        : static_cast<HWND>(lParam);
  if (!control || control == h || !IsWindow(control) || GetParent(control) != h)
    return std::nullopt;
  return SendMessage(control, OCM_BASE + msg, wParam, lParam);
}

}  // namespace ui_detail
}  // namespace plat
