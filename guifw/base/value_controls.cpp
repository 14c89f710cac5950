#include "guifw/base/value_controls.h"

#include "platform/ui/control_messages.h"
#include "platform/ui/input_router.h"

namespace GuiFrameworkBase {

namespace {

constexpr plat::WPARAM kTab = 9, kEnter = 13, kEscape = 27;

bool isLetter(plat::WPARAM code) {
  const plat::WPARAM upper = code & ~plat::WPARAM{0x20};
  return upper >= 0x41 && upper <= 0x5A;
}

// Tab, Enter and Esc: the keys every value control hands on.
bool IsForwardedKey(plat::WPARAM code) { return code == kTab || code == kEnter || code == kEscape; }

// WM_GETDLGCODE with every key wanted.
plat::LRESULT wantAllKeys(plat::LRESULT previous) { return previous | plat::DLGC_WANTALLKEYS; }

void forward(plat::HWND notify, plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam) {
  if (notify) plat::SendMessage(notify, msg, wParam, lParam);
}

void destroyOwnWindow(plat::HWND& h) {
  if (h && plat::IsWindow(h)) plat::DestroyWindow(h);
}

}  // namespace

bool KeyForwardingWindow::ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam,
                                               plat::LPARAM lParam, plat::LRESULT& result) {
  if (msg == plat::WM_GETDLGCODE) {
    result = wantAllKeys(CallPrevious(msg, wParam, lParam));
    return true;
  }
  if (msg != plat::WM_CHAR) return false;
  if (letters_ && isLetter(wParam))
    plat::SendMessage(m_hWndNotify, plat::WM_CHAR, wParam, lParam);  // to no window without one
  else if (IsForwardedKey(wParam))
    forward(m_hWndNotify, plat::WM_CHAR, wParam, lParam);
  result = CallPrevious(msg, wParam, lParam);
  return true;
}

CStaticCtrlT::~CStaticCtrlT() { destroyOwnWindow(m_hWnd); }

CDtmRadioCtrlT::~CDtmRadioCtrlT() { destroyOwnWindow(m_hWnd); }

std::int32_t CDtmRadioCtrlT::Create(plat::DWORD style, plat::HWND parent, std::uint32_t font,
                                    std::string_view caption, std::int32_t left, std::int32_t top,
                                    std::int32_t right, std::int32_t bottom) {
  m_strCaption = caption;
  const plat::HWND button =
      plat::CreateWindowEx(0, plat::kButtonClass, m_strCaption, style | plat::WS_CHILD, left, top,
                           right - left, bottom - top, parent);
  if (!button || !SubclassWindow(button)) return 1;
  plat::SendMessage(m_hWnd, plat::WM_SETFONT, font, plat::TRUE);
  m_nLeft = left, m_nTop = top, m_nRight = right, m_nBottom = bottom;
  plat::MoveWindow(m_hWnd, left, top, right - left, bottom - top);
  m_hWndNotify = parent;
  return 0;
}

std::int32_t CDtmRadioCtrlT::Move(std::int32_t left, std::int32_t top, std::int32_t right,
                                  std::int32_t bottom) {
  m_nLeft = left, m_nTop = top, m_nRight = right, m_nBottom = bottom;
  if (!m_hWnd) return 1;
  return plat::MoveWindow(m_hWnd, left, top, right - left, bottom - top) ? 0 : 1;
}

void CDtmRadioCtrlT::SetText(std::string_view text) {
  if (m_bTextForm) {
    plat::SetWindowText(m_companion.m_hWnd, text);
    return;
  }
  m_strCaption = text;
  plat::SetWindowText(m_hWnd, m_strCaption);
}

void CDtmRadioCtrlT::ShowAsText() {
  if (m_bTextForm) return;
  plat::SetWindowText(m_companion.m_hWnd, m_strCaption);
  m_strCaption.clear();
  plat::SetWindowText(m_hWnd, "");
  m_bTextForm = 1;
  const auto restyle = [](plat::HWND h, plat::DWORD remove, plat::DWORD add) {
    if (!h) return;
    const auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(h, plat::GWL_STYLE));
    plat::SetWindowLongPtr(h, plat::GWL_STYLE, (style & ~remove) | add);
  };
  restyle(m_hWnd, plat::WS_TABSTOP, plat::WS_DISABLED);
  restyle(m_companion.m_hWnd, plat::WS_DISABLED, plat::WS_VISIBLE);
}

bool CDtmRadioCtrlT::ProcessWindowMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                          plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_GETDLGCODE: result = wantAllKeys(CallPrevious(msg, wParam, lParam)); return true;
    case plat::WM_CHAR:
      if (IsForwardedKey(wParam)) forward(m_hWndNotify, msg, wParam, lParam);
      result = CallPrevious(msg, wParam, lParam);
      return true;
    case plat::WM_KEYDOWN:
      // The arrows reach the notify window first, where the control moves the check.
      if (wParam == plat::VK_LEFT || wParam == plat::VK_RIGHT || wParam == plat::VK_UP ||
          wParam == plat::VK_DOWN)
        forward(m_hWndNotify, msg, wParam, lParam);
      return false;
    case plat::WM_KILLFOCUS: {
      const auto style = static_cast<plat::DWORD>(plat::GetWindowLongPtr(m_hWnd, plat::GWL_STYLE));
      if ((style & plat::BS_AUTORADIOBUTTON) != plat::BS_AUTORADIOBUTTON)
        forward(m_hWndNotify, msg, wParam, lParam);
      result = CallPrevious(msg, wParam, lParam);
      return true;
    }
    default: return false;
  }
}

}  // namespace GuiFrameworkBase
