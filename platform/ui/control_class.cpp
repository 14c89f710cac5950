#include "platform/ui/control_class.h"

namespace plat::ui_detail {

LRESULT controlClassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam, StateMaker make,
                         std::optional<COLORREF> back, ClassHandler handler) {
  if (msg == WM_NCCREATE) {
    WindowData* d = windowData(h);
    if (!d) return 0;
    if (back) d->backColor = resolveColor(*back);
    d->control = make();
    return DefWindowProc(h, msg, wParam, lParam);
  }
  const WindowData* d = findWindowData(h);
  if (!d || !d->control) return DefWindowProc(h, msg, wParam, lParam);
  if (auto r = handler(h, *d->control, msg, wParam, lParam)) return *r;
  if (auto r = inputMessage(h, msg, wParam, lParam)) return *r;
  return DefWindowProc(h, msg, wParam, lParam);
}

}  // namespace plat::ui_detail
