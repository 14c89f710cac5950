#include "ddcontrols/src/mouse_wheel_hook.h"

#include <map>

#include "platform/com/weak_ref.h"

namespace VXRControls::MouseWheelHook {
namespace {

struct Hooks {
  bool made = false;
  plat::UINT rollMessage = 0;
  std::map<plat::HWND, plat::WeakRef<IItemPage>> pages;
};

Hooks& hooks() {
  thread_local Hooks h;
  return h;
}

VXRDisplay* displayOf(const plat::WeakRef<IItemPage>& ref, plat::ComPtr<IItemPage>& keep) {
  keep = ref.get();
  DisplayLink* link = dynamic_cast<DisplayLink*>(keep.get());
  return link ? link->display() : nullptr;
}

}  // namespace

plat::UINT registeredMessage() { return hooks().rollMessage; }

void WheelHook(plat::HWND window, DisplayLink* page) {
  Hooks& h = hooks();
  if (!h.made) {
    h.made = true;
    h.rollMessage = plat::RegisterWindowMessage("MSWHEEL_ROLLMSG");
  }
  VXRDisplay* display = page ? page->display() : nullptr;
  if (!window || !display || display->PrevWndProc()) return;
  if (h.pages.count(window)) return;
  display->PrevWndProc(plat::SetWindowProc(window, &WheelWindowProc));
  h.pages.emplace(window, plat::WeakRef<IItemPage>(page));
}

void WheelUnHook(plat::HWND window) {
  Hooks& h = hooks();
  const auto it = h.pages.find(window);
  if (it == h.pages.end()) return;
  plat::ComPtr<IItemPage> keep;
  VXRDisplay* display = displayOf(it->second, keep);
  h.pages.erase(it);
  if (!display) return;
  plat::SetWindowProc(window, display->PrevWndProc());
  display->PrevWndProc(nullptr);
}

plat::LRESULT WheelWindowProc(plat::HWND window, plat::UINT msg, plat::WPARAM wParam,
                              plat::LPARAM lParam) {
  Hooks& h = hooks();
  const auto it = h.pages.find(window);
  if (it == h.pages.end()) return 0;
  plat::ComPtr<IItemPage> keep;
  VXRDisplay* display = displayOf(it->second, keep);
  if (!display) return 0;
  if (msg == kMouseWheelMessage || (h.rollMessage != 0 && msg == h.rollMessage)) {
    plat::LRESULT result = 0;
    plat::ignoreErrors([&] { result = display->MouseWheel(msg, wParam, lParam); });
    return result;
  }
  plat::WNDPROC prev = display->PrevWndProc();
  if (!prev) return 0;
  return plat::CallWindowProc(prev, window, msg, wParam, lParam);
}

}  // namespace VXRControls::MouseWheelHook
