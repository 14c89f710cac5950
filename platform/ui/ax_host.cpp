// "AtlAxWin": a window that hosts the control its text names.
#include "platform/ui/ax_host.h"

#include <memory>
#include <string>

#include "platform/com/classes.h"
#include "platform/ui/control_host.h"
#include "platform/ui/internal.h"
#include "platform/ui/pre_translate.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

class AxSite final : public Implements<IControlSite> {
 public:
  AmbientProperties Ambient() override { return AmbientProperties{}; }
  void PropertyChanged(std::string_view) override {}
  ComPtr<IDispatch> Extender() override { return nullptr; }
  void RaiseEvent(const ControlEvent&, std::span<Variant>) override {}
};

struct AxHostState : ui_detail::ControlState {
  ~AxHostState() override {
    // Only a thread's end frees a hosting window without WM_DESTROY: its control is left to the
    // process's end rather than released into a thread that is going.
    if (control) (void)control.detach();
  }
  ComPtr<IHostedControl> control;
  ComPtr<AxSite> site;
  HWND controlWindow = 0;
};

AxHostState* axState(HWND h) {
  const ui_detail::WindowData* d = ui_detail::findWindowData(h);
  return d ? dynamic_cast<AxHostState*>(d->control.get()) : nullptr;
}

void fillClient(HWND control, HWND host) {
  RECT r;
  GetClientRect(host, &r);
  MoveWindow(control, 0, 0, r.width(), r.height());
}

void release(AxHostState& s) {
  if (s.controlWindow) ui::setPreTranslation(s.controlWindow, nullptr);
  s.controlWindow = 0;
  if (ComPtr<IHostedControl> control = std::move(s.control)) control->SetSite(nullptr);
  s.site = nullptr;  // the control's last reference went with `control` above
}

// -1 when the text names no windowed control.
LRESULT create(HWND h, AxHostState& s) {
  const std::string progId = GetWindowText(h);
  if (progId.empty()) return -1;
  const std::optional<Clsid> clsid = clsidFromProgId(progId);
  if (!clsid) return -1;
  ComPtr<IHostedControl> control;
  if (!succeeded(createInstance(*clsid, IHostedControl::iid, control.putVoid())) || !control)
    return -1;
  try {
    s.site = makeObject<AxSite>();
    s.control = control;
    control->SetSite(s.site.get());
    s.controlWindow = control->CreateControlWindow(h);
    if (!s.controlWindow || !IsWindow(s.controlWindow)) {
      s.controlWindow = 0;
      release(s);
      return -1;
    }
    if (ui_detail::styleOf(h) & WS_TABSTOP)
      SetWindowLongPtr(s.controlWindow, GWL_STYLE,
                       ui_detail::styleOf(s.controlWindow) | WS_TABSTOP);
    fillClient(s.controlWindow, h);
    control->InitProperties();
    // A control's new properties may give its window a designed size (a composite control's
    // template): it fills the host all the same, as it does when the host is later sized.
    fillClient(s.controlWindow, h);
    if (auto translation = query<IPreTranslateMessage>(control.get()))
      ui::setPreTranslation(s.controlWindow, translation.get());
    ShowWindow(s.controlWindow, SW_SHOW);
  } catch (const ComError&) {
    release(s);
    return -1;
  }
  return 0;
}

std::optional<LRESULT> message(HWND h, AxHostState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: return create(h, s);
    case WM_SIZE:
      if (s.controlWindow && IsWindow(s.controlWindow)) fillClient(s.controlWindow, h);
      return 0;
    case WM_SETFOCUS:
      if (s.controlWindow && IsWindowVisible(s.controlWindow) && IsWindowEnabled(s.controlWindow)) {
        SetFocus(s.controlWindow);
        return 0;
      }
      return std::nullopt;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(h, &ps)) EndPaint(h, ps);
      return 0;
    }
    case WM_DESTROY: release(s); return std::nullopt;
    default: return std::nullopt;
  }
}

LRESULT axHostProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    ui_detail::WindowData* d = ui_detail::windowData(h);
    if (!d) return 0;
    d->control = std::make_unique<AxHostState>();
    SetWindowLongPtr(h, GWL_EXSTYLE, GetWindowLongPtr(h, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
    return DefWindowProc(h, msg, wParam, lParam);
  }
  AxHostState* s = axState(h);
  if (!s) return DefWindowProc(h, msg, wParam, lParam);
  if (auto r = message(h, *s, msg, wParam, lParam)) return *r;
  if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
  return DefWindowProc(h, msg, wParam, lParam);
}

}  // namespace

namespace ui {

ATOM registerAxHostClass() {
  static const ATOM atom = RegisterClass({kAxHostClass, &axHostProc});
  return atom;
}

ComPtr<Unknown> hostedControl(HWND window) {
  const AxHostState* s = axState(window);
  return s && s->control ? query<Unknown>(s->control.get()) : nullptr;
}

}  // namespace ui
}  // namespace plat
