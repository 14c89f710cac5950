#include "ddcontrols/src/mouse_wheel_hook.h"

#include <memory>

#include "platform/com/weak_ref.h"
#include "platform/win/wheel_hook.h"

namespace VXRControls::MouseWheelHook {
namespace {

// A display page as the hook reaches it: through its link, weakly; a page that is gone raises.
class DisplayWheelPage final : public plat::WheelPage {
 public:
  DisplayWheelPage(plat::HWND window, DisplayLink* link) : window_(window), link_(link) {}
  plat::WNDPROC PrevWndProc() override {
    plat::ComPtr<IItemPage> keep;
    return display(keep)->PrevWndProc();
  }
  void PrevWndProc(plat::WNDPROC proc) override {
    plat::ComPtr<IItemPage> keep;
    display(keep)->PrevWndProc(proc);
  }
  plat::HWND WheelWindow() override { return window_; }
  plat::LRESULT MouseWheel(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) override {
    plat::ComPtr<IItemPage> keep;
    return display(keep)->MouseWheel(msg, wParam, lParam);
  }

 private:
  // The page's control, held by keep for the call; raises once the page is gone.
  VXRDisplay* display(plat::ComPtr<IItemPage>& keep) {
    keep = link_.get();
    auto* link = dynamic_cast<DisplayLink*>(keep.get());
    VXRDisplay* d = link ? link->display() : nullptr;
    if (!d) plat::raiseError(91, "MouseWheelHook", "The page is gone.");
    return d;
  }
  plat::HWND window_;
  plat::WeakRef<IItemPage> link_;
};

plat::WheelHooks& hooks() {
  thread_local plat::WheelHooks h;
  return h;
}

}  // namespace

plat::UINT registeredMessage() { return hooks().rollMessage(); }

void WheelHook(plat::HWND window, DisplayLink* page) {
  std::shared_ptr<plat::WheelPage> wheelPage;
  if (page) wheelPage = std::make_shared<DisplayWheelPage>(window, page);
  hooks().hook(window, std::move(wheelPage), &WheelWindowProc);
}

void WheelUnHook(plat::HWND window) { hooks().unhook(window); }

plat::LRESULT WheelWindowProc(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  return hooks().windowProc(window, msg, wParam, lParam);
}

}  // namespace VXRControls::MouseWheelHook
