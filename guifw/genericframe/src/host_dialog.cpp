#include "guifw/genericframe/src/host_dialog.h"

#include <utility>

#include "platform/ui/ax_host.h"
#include "platform/ui/dialog.h"
#include "platform/win/win.h"

namespace CRVH__000GenericDtmFrame {

using plat::HINSTANCE;
using plat::HWND;
using plat::LPARAM;
using plat::LRESULT;
using plat::UINT;
using plat::WPARAM;

CGuiHostDialog::CGuiHostDialog(std::uint32_t dialogResource) : dialogResource_(dialogResource) {}

CGuiHostDialog::~CGuiHostDialog() {
  // The derived host has let go of its controls already; the windows go now.
  if (plat::IsWindow(window_)) {
    plat::SetWindowLongPtr(window_, plat::DWLP_USER, 0);
    plat::DestroyWindow(window_);
  }
}

HWND CGuiHostDialog::Create(HWND parent) {
  if (IsWindow()) return window_;
  failure_ = nullptr;
  plat::ui::registerAxHostClass();
  const HWND made =
      plat::CreateDialogParam(FrameLibraryInstance(), dialogResource_, parent,
                              &CGuiHostDialog::dialogProc, reinterpret_cast<LPARAM>(this));
  if (failure_) {
    if (plat::IsWindow(made)) plat::DestroyWindow(made);
    std::rethrow_exception(std::exchange(failure_, nullptr));
  }
  return made;
}

void CGuiHostDialog::DestroyWindow() {
  if (plat::IsWindow(window_)) plat::DestroyWindow(window_);
}

bool CGuiHostDialog::IsWindow() const { return window_ && plat::IsWindow(window_); }

HWND CGuiHostDialog::createContainer(std::string_view progId, const plat::RECT* place,
                                     plat::ComPtr<plat::Unknown>& control) {
  plat::RECT r;
  if (place)
    r = *place;
  else
    plat::GetClientRect(window_, &r);
  const HWND container =
      plat::CreateWindowEx(0, plat::kAxHostClass, progId, plat::WS_CHILD | plat::WS_VISIBLE, r.left,
                           r.top, r.width(), r.height(), window_);
  control = container ? plat::ui::hostedControl(container) : nullptr;
  return container;
}

plat::LONG_PTR CGuiHostDialog::dialogProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == plat::WM_INITDIALOG) plat::SetWindowLongPtr(window, plat::DWLP_USER, lParam);
  auto* self = reinterpret_cast<CGuiHostDialog*>(plat::GetWindowLongPtr(window, plat::DWLP_USER));
  if (!self) return 0;
  if (msg == plat::WM_INITDIALOG) self->window_ = window;
  if (msg == plat::WM_NCDESTROY) {
    plat::SetWindowLongPtr(window, plat::DWLP_USER, 0);
    self->OnDestroyed();
    self->window_ = 0;
    self->container_ = 0;
    return 0;
  }
  LRESULT result = 0;
  bool handled = false;
  try {
    handled = self->ProcessWindowMessage(window, msg, wParam, lParam, result);
  } catch (...) {
    // A window message has nobody to raise to: what WM_INITDIALOG met is raised by Create.
    if (msg == plat::WM_INITDIALOG) self->keepFailure(std::current_exception());
    return msg == plat::WM_INITDIALOG ? 0 : 1;
  }
  return handled ? plat::SetDlgMsgResult(window, msg, result) : 0;
}

}  // namespace CRVH__000GenericDtmFrame
