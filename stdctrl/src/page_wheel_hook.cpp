#include "stdctrl/src/page_wheel_hook.h"

#include <memory>
#include <utility>

#include "platform/win/wheel_hook.h"

namespace VXRHCRVH__000Ctrl::MouseWheelHook {
namespace {

// A hooked page, held as the table holds it: each member asks the page for the observe
// page's face and then for the simulation page's and calls the first that answers; a page
// answering neither raises (the table then answers 0).
class PageWheel final : public plat::WheelPage {
 public:
  explicit PageWheel(plat::Unknown* page) : page_(page) {}
  plat::WNDPROC PrevWndProc() override { return face()->PrevWndProc(); }
  void PrevWndProc(plat::WNDPROC proc) override { face()->PrevWndProc(proc); }
  plat::HWND WheelWindow() override { return face()->WheelWindow(); }
  plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) override {
    return face()->MouseWheel(msg, wParam, lParam);
  }

 private:
  plat::ComPtr<IPageWheel> face() {
    if (auto o = plat::query<IObserveWheel>(page_.get())) return o;
    auto s = plat::query<ISimulationWheel>(page_.get());
    if (!s) plat::raiseError(plat::E_NOINTERFACE, "MouseWheelHook", "No wheel page.");
    return s;
  }
  plat::ComPtr<plat::Unknown> page_;
};

plat::WheelHooks& hooks() {
  thread_local plat::WheelHooks h;
  return h;
}

}  // namespace

plat::UINT registeredMessage() { return hooks().rollMessage(); }

bool isHooked(plat::HWND window) { return hooks().hooked(window); }

void WheelHook(plat::HWND window, plat::Unknown* page) {
  std::shared_ptr<plat::WheelPage> wheelPage;
  if (page) wheelPage = std::make_shared<PageWheel>(page);
  hooks().hook(window, std::move(wheelPage), &WheelWindowProc);
}

void WheelUnHook(plat::HWND window) { hooks().unhook(window); }

plat::LRESULT WheelWindowProc(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  return hooks().windowProc(window, msg, wParam, lParam);
}

}  // namespace VXRHCRVH__000Ctrl::MouseWheelHook
