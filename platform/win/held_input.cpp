#include "platform/win/held_input.h"

#include "platform/win/apartment.h"

#include "platform/win/win.h"

namespace plat {

namespace {
constexpr WPARAM kHitSysMenu = 3, kHitMenu = 5, kHitClose = 20;

// Key and button messages: what is held once per window and message.
bool isKeyOrButtonMessage(UINT m) noexcept {
  return (m >= 0x100 && m <= 0x108) || (m >= 0x201 && m <= 0x209);
}
}  // namespace

bool isUserInputMessage(UINT m) noexcept {
  return (m >= 0x100 && m <= 0x108) || (m >= 0x200 && m <= 0x209);
}

bool isSystemAreaClick(const MSG& m) noexcept {
  return m.message >= 0x81 && m.message <= 0xA9 &&
         (m.wParam == kHitSysMenu || m.wParam == kHitMenu || m.wParam == kHitClose);
}

void HeldInput::hold(const MSG& m) {
  std::lock_guard lock(mutex_);
  if (isKeyOrButtonMessage(m.message)) {
    for (const MSG& h : held_)
      if (h.hwnd == m.hwnd && h.message == m.message) return;
    inputHeld_ = true;
  } else if (m.message == WM_MOUSEMOVE && !held_.empty() && held_.back().message == WM_MOUSEMOVE &&
             held_.back().wParam == m.wParam) {
    return;
  }
  held_.push_back(m);
}

std::size_t HeldInput::size() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

bool HeldInput::inputHeld() const {
  std::lock_guard lock(mutex_);
  return inputHeld_;
}

void HeldInput::release() {
  if (size() == 0) return;
  bool quit = false;
  WPARAM quitCode = 0;
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_NOREMOVE) && m.message != WM_PAINT && m.message != WM_TIMER) {
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    if (m.message == WM_QUIT) {
      quit = true;
      quitCode = m.wParam;
      break;
    }
    hold(m);
  }
  std::vector<MSG> held;
  {
    std::lock_guard lock(mutex_);
    held.swap(held_);
    inputHeld_ = false;
  }
  for (const MSG& h : held)
    if (h.hwnd != 0 && IsWindow(h.hwnd)) detail::postHeldMessage(h);
  if (quit) PostQuitMessage(static_cast<int>(quitCode));
}

bool pumpFiltered(HeldInput& held, const InputFilter& filter) {
  bool took = false;
  MSG m;
  while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    took = true;
    switch (filter(m)) {
      case InputAction::Hold: held.hold(m); break;
      case InputAction::Drop: break;
      case InputAction::Dispatch:
        if (m.message == WM_QUIT) PostQuitMessage(static_cast<int>(m.wParam));
        TranslateMessage(m);
        held.release();
        DispatchMessage(m);
        if (m.message == WM_QUIT) {
          held.release();
          return false;
        }
        break;
    }
  }
  held.release();
  return took;
}

}  // namespace plat
