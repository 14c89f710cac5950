// A hosted control whose window is a dialog from its template resource.
#include "platform/ui/composite_control.h"

#include "platform/ui/control_properties.h"
#include "platform/ui/resources.h"
#include "platform/win/win.h"

namespace plat::ui {
namespace {

constexpr std::int32_t kHimetricPerInch = 2540, kPixelsPerInch = 96;

std::int32_t himetric(std::int32_t pixels) {
  return MulDiv(pixels, kHimetricPerInch, kPixelsPerInch);
}
std::int32_t pixels(std::int32_t himetric) {
  return MulDiv(himetric, kPixelsPerInch, kHimetricPerInch);
}

}  // namespace

CompositeControl::CompositeControl(HINSTANCE instance, std::uint32_t dialogNumber)
    : instance_(instance), dialogNumber_(dialogNumber) {}

CompositeControl::~CompositeControl() {
  if (!hwnd_ || !IsWindow(hwnd_)) return;
  SetWindowLongPtr(hwnd_, DWLP_USER, 0);  // its messages reach the default handling from here on
  setPreTranslation(hwnd_, nullptr);
  DestroyWindow(hwnd_);
}

LONG_PTR CompositeControl::dialogProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The control stands in the dialog procedure's own field (DWLP_USER): read at every message,
  // it is no look-up by name.
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtr(h, DWLP_USER, lParam);
    reinterpret_cast<CompositeControl*>(lParam)->hwnd_ = h;
  }
  auto* self = reinterpret_cast<CompositeControl*>(GetWindowLongPtr(h, DWLP_USER));
  if (!self) return 0;
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtr(h, DWLP_USER, 0);
    self->hwnd_ = 0;
  }
  LRESULT result = 0;
  if (!self->dialogMessage(msg, wParam, lParam, result)) return 0;
  return IsWindow(h) ? SetDlgMsgResult(h, msg, result) : result;
}

const DialogTemplate* CompositeControl::dialogTemplate() const {
  return findDialogResource(instance_, dialogNumber_);
}

SIZE CompositeControl::templateSizePixels() const {
  const DialogTemplate* t = dialogTemplate();
  return t ? dialogTemplateSize(*t) : SIZE{};
}

void CompositeControl::setExtent(SIZE size) {
  extent_ = size;
  if (hwnd_ && IsWindow(hwnd_))
    SetWindowPos(hwnd_, 0, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CompositeControl::SetSite(IControlSite* site) { site_ = site; }

HWND CompositeControl::CreateControlWindow(HWND parent) {
  const DialogTemplate* t = dialogTemplate();
  if (!t) return 0;
  DialogTemplate own = *t;
  own.style = (own.style | WS_CHILD) & ~(WS_VISIBLE | WS_POPUP);
  own.exStyle |= WS_EX_CONTROLPARENT;
  const HWND h = CreateDialogIndirectParam(instance_, &own, parent, &dialogProc,
                                           reinterpret_cast<LPARAM>(this));
  hwnd_ = IsWindow(h) ? h : 0;
  return hwnd_;
}

void CompositeControl::InitProperties() { setExtent(templateSizePixels()); }

void CompositeControl::ReadProperties(ControlPropertyBag& bag) {
  const SIZE own = templateSizePixels();
  setExtent(SIZE{pixels(bag.readLong("_ExtentX", himetric(own.cx))),
                 pixels(bag.readLong("_ExtentY", himetric(own.cy)))});
}

void CompositeControl::WriteProperties(ControlPropertyBag& bag) {
  bag.WriteProperty("_ExtentX", Variant(himetric(extent_.cx)));
  bag.WriteProperty("_ExtentY", Variant(himetric(extent_.cy)));
}

bool CompositeControl::PreTranslateMessage(const MSG& msg) {
  return hwnd_ && IsDialogMessage(hwnd_, &msg);
}

}  // namespace plat::ui
