#include "platform/win/wheel_hook.h"

#include <utility>

namespace plat {

WheelHooks::~WheelHooks() {
  std::map<HWND, std::shared_ptr<WheelPage>> pages;
  pages.swap(pages_);
  pages.clear();
}

void WheelHooks::hook(HWND window, std::shared_ptr<WheelPage> page, WNDPROC proc) {
  if (!registered_) {
    registered_ = true;
    rollMessage_ = RegisterWindowMessage("MSWHEEL_ROLLMSG");
  }
  if (!window || !page) return;
  WNDPROC previous = nullptr;
  if (ignoreErrors([&] { previous = page->PrevWndProc(); }) != 0 || previous) return;
  if (pages_.count(window)) return;
  page->PrevWndProc(SetWindowProc(window, proc));
  pages_.emplace(window, std::move(page));
}

void WheelHooks::unhook(HWND window) {
  const auto it = pages_.find(window);
  if (it == pages_.end()) return;
  const std::shared_ptr<WheelPage> page = std::move(it->second);
  pages_.erase(it);
  ignoreErrors([&] {
    if (WNDPROC previous = page->PrevWndProc()) SetWindowProc(page->WheelWindow(), previous);
    page->PrevWndProc(nullptr);
  });
}

LRESULT WheelHooks::windowProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto it = pages_.find(window);
  if (it == pages_.end()) return 0;
  // The page stays while its message runs, even when the message unhooks it.
  const std::shared_ptr<WheelPage> page = it->second;
  LRESULT result = 0;
  if (msg == WM_MOUSEWHEEL || (rollMessage_ != 0 && msg == rollMessage_)) {
    ignoreErrors([&] { result = page->MouseWheel(msg, wParam, lParam); });
    return result;
  }
  ignoreErrors([&] {
    if (WNDPROC previous = page->PrevWndProc())
      result = CallWindowProc(previous, window, msg, wParam, lParam);
  });
  if (msg == WM_NCDESTROY) {
    const auto gone = pages_.find(window);
    if (gone != pages_.end() && gone->second == page) {
      pages_.erase(gone);
      ignoreErrors([&] { page->PrevWndProc(nullptr); });
    }
  }
  return result;
}

}  // namespace plat
