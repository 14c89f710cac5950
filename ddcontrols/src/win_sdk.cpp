#include "ddcontrols/src/win_sdk.h"

#include "platform/dispatch/dispatch.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/input_router.h"

namespace VXRControls::WinSDK {
namespace {

constexpr std::uint32_t kUpperCaseCombo = plat::CBS_UPPERCASE;
constexpr std::uint32_t kUpperCaseEdit = plat::ES_UPPERCASE;
static_assert(kUpperCaseCombo == 0x2000 && kUpperCaseEdit == 8);

std::uint32_t styleOf(plat::HWND w) {
  return static_cast<std::uint32_t>(plat::GetWindowLongPtr(w, plat::GWL_STYLE));
}

}  // namespace

void DrawFocusRectangle(plat::HDC dc, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
  plat::DrawFocusRect(dc, plat::RECT{left, top, right + 1, bottom + 1});
}

void ModifyWindowStyle(plat::HWND window, std::uint32_t set, std::uint32_t clear) {
  if (window == 0) return;
  const std::uint32_t style = (styleOf(window) | set) & ~clear;
  plat::SetWindowLongPtr(window, plat::GWL_STYLE, static_cast<plat::LONG_PTR>(style));
}

void SetUpperCaseStyle(plat::Unknown* control, bool on) {
  const auto window = static_cast<plat::HWND>(plat::getProperty(control, "hWnd", {}).toI4());
  const std::uint32_t bit =
      plat::GetClassName(window) == plat::kComboBoxClass ? kUpperCaseCombo : kUpperCaseEdit;
  ModifyWindowStyle(window, on ? bit : 0, on ? 0 : bit);
}

bool IsCursorInClient(plat::HWND window) {
  plat::POINT p{};
  plat::GetCursorPos(&p);
  return plat::SendMessage(window, plat::WM_NCHITTEST, 0, packPoint(p.x, p.y)) == plat::HTCLIENT;
}

bool IsCursorInRect(plat::HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
  if (!IsCursorInClient(window)) return false;
  plat::POINT p{};
  plat::GetCursorPos(&p);
  plat::RECT r{};
  plat::GetWindowRect(window, &r);
  const std::int32_t x = p.x - r.left, y = p.y - r.top;
  return left <= x && x <= right && top <= y && y <= bottom;
}

void SendMouseButton(plat::HWND window, bool down, std::int16_t button, std::int16_t shift,
                     std::int32_t x, std::int32_t y) {
  plat::WPARAM flags = 0;
  if (button & 1) flags |= plat::MK_LBUTTON;
  if (button & 2) flags |= plat::MK_RBUTTON;
  if (button & 4) flags |= plat::MK_MBUTTON;
  if (shift & 1) flags |= plat::MK_SHIFT;
  if (shift & 2) flags |= plat::MK_CONTROL;
  plat::SendMessage(window, down ? plat::WM_LBUTTONDOWN : plat::WM_LBUTTONUP, flags,
                    packPoint(x, y));
}

bool HasVisibleStyle(plat::HWND window) {
  return window != 0 && (styleOf(window) & plat::WS_VISIBLE) != 0;
}

void InvalidateWindow(plat::HWND window) { plat::InvalidateRect(window, nullptr); }

void InvalidateRectangle(plat::HWND window, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom) {
  const plat::RECT r{left, top, right + 1, bottom + 1};
  plat::InvalidateRect(window, &r);
}

bool IsEnabledWindow(plat::HWND window) { return plat::IsWindowEnabled(window); }

void SendKeyStroke(plat::HWND window, std::int16_t keyCode) {
  const auto key = static_cast<plat::WPARAM>(static_cast<std::uint16_t>(keyCode));
  plat::PostMessage(window, plat::WM_KEYDOWN, key, 0);
  plat::PostMessage(window, plat::WM_KEYUP, key, static_cast<plat::LPARAM>(0xC0000000u));
}

void ShowComboDropDown(plat::HWND combo, bool show, bool& focusCondition) {
  if (focusCondition) {
    const plat::HWND focus = plat::GetFocus();
    if (focus != combo && plat::GetParent(focus) != combo) return;
  }
  plat::SendMessage(combo, plat::CB_SHOWDROPDOWN, show ? static_cast<plat::WPARAM>(-1) : 0, 0);
}

}  // namespace VXRControls::WinSDK
