// WM_SETFONT and WM_GETFONT for every control class of the layer that leaves them to the input
// half of its procedure.
#include "platform/draw/gdi.h"
#include "platform/ui/internal.h"

namespace plat::ui_detail {

std::optional<LRESULT> fontMessage(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg != WM_SETFONT && msg != WM_GETFONT) return std::nullopt;
  WindowData* d = findWindowData(h);
  if (!d || !d->control) return std::nullopt;
  ControlState& s = *d->control;
  if (msg == WM_GETFONT) return static_cast<LRESULT>(s.fontHandle);
  const auto font = static_cast<HFONT>(wParam);
  const std::optional<FontSpec> spec = font ? fontSpecOfObject(font) : FontSpec{};
  if (!spec) return 0;  // no font object: nothing changes
  s.fontHandle = font;
  s.font = *spec;
  if (lParam) InvalidateRect(h, nullptr);
  return 0;
}

}  // namespace plat::ui_detail
