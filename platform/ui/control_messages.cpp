#include "platform/ui/control_messages.h"

#include "platform/win/win.h"

namespace plat {

void notifyParent(HWND control, UINT code) {
  const HWND parent = GetParent(control);
  if (!parent) return;
  const auto id = static_cast<unsigned>(GetWindowLongPtr(control, GWLP_ID));
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(id, code), static_cast<LPARAM>(control));
}

namespace ui_detail {

std::optional<LRESULT> reflectNotification(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_COMMAND && msg != WM_HSCROLL && msg != WM_VSCROLL) return std::nullopt;
  const auto control = static_cast<HWND>(lParam);
  if (!control || control == h || !IsWindow(control) || GetParent(control) != h)
    return std::nullopt;
  return SendMessage(control, OCM_BASE + msg, wParam, lParam);
}

}  // namespace ui_detail
}  // namespace plat
