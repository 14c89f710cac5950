// The pre-translation chain the layer installs in every loop: the controls around the focus,
// outermost first, then the dialog manager of a top-level dialog.
#include "platform/ui/pre_translate.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/internal.h"
#include "platform/win/win.h"

namespace plat::ui {
namespace {

bool isChildWindow(HWND h) { return (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD) != 0; }

bool chain(const MSG& msg) { return preTranslateChain(msg); }

[[maybe_unused]] const bool kInstalled = (setMessagePreTranslation(&chain), true);

}  // namespace

void setPreTranslation(HWND controlWindow, IPreTranslateMessage* translation) {
  if (ui_detail::WindowData* d = translation ? ui_detail::windowData(controlWindow)
                                             : ui_detail::findWindowData(controlWindow))
    d->translation = translation;
}

bool preTranslateChain(const MSG& msg) {
  const bool key = msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST;
  const bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
  if (!key && !mouse) return false;
  const HWND focus = GetFocus();
  if (!focus || !IsWindow(focus)) return false;
  // Innermost first as they are found; each held while the chain runs.
  ComPtr<IPreTranslateMessage> found[16];
  std::size_t count = 0;
  HWND top = focus;
  for (HWND w = focus; w; w = isChildWindow(w) ? GetParent(w) : 0) {
    top = w;
    const ui_detail::WindowData* d = ui_detail::findWindowData(w);
    if (!d || !d->translation || count == std::size(found)) continue;
    if (std::none_of(found, found + count,
                     [&](const auto& t) { return t.get() == d->translation; }))
      found[count++] = d->translation;
  }
  for (std::size_t i = count; i-- > 0;)
    if (found[i]->PreTranslateMessage(msg)) return true;
  return isDialog(top) && IsDialogMessage(top, &msg);
}

}  // namespace plat::ui
