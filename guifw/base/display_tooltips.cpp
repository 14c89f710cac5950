#include "guifw/base/display_tooltips.h"

#include <cstdlib>

#include "guifw/base/base_resources.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/system_values.h"
#include "platform/ui/tooltip_window.h"

namespace GuiFrameworkBase {

namespace {

constexpr plat::UINT kTrackingFlags = plat::TTF_IDISHWND | plat::TTF_TRACK | plat::TTF_ABSOLUTE;
constexpr plat::UINT kHoverFlags = plat::TTF_TRACK | plat::TTF_ABSOLUTE;
constexpr std::string_view kPlaceholder = "Intentionally left blank";
constexpr plat::UINT kRestTickMs = 250;
constexpr int kRestTicks = 2;
constexpr int kBelowTracked = 5;
constexpr int kBelowPointer = 25;

// At most kMaxTipCharacters characters of the text.
std::string tipText(std::string_view text) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < kMaxTipCharacters && pos < text.size(); ++n)
    plat::nextCharacter(text, pos);
  return std::string(text.substr(0, pos));
}

plat::LPARAM pointParam(std::int32_t x, std::int32_t y) {
  return static_cast<plat::LPARAM>((static_cast<std::uint32_t>(x) & 0xFFFFu) |
                                   ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16));
}

plat::LPARAM toolParam(const plat::TOOLINFO& tool) { return reinterpret_cast<plat::LPARAM>(&tool); }

plat::HWND newTipWindow(plat::HWND owner) {
  plat::ui::registerTooltipClass();
  return plat::CreateWindowEx(0, plat::kTooltipClass, "", 0, 0, 0, 0, 0, owner);
}

}  // namespace

void MoveIntoDesktop(plat::HWND window) {
  plat::RECT r, d;
  if (!plat::GetWindowRect(window, &r) || !plat::GetClientRect(plat::GetDesktopWindow(), &d))
    return;
  const auto shift = [&r](std::int32_t dx, std::int32_t dy) {
    r.left += dx, r.right += dx, r.top += dy, r.bottom += dy;
  };
  if (r.bottom > d.bottom) shift(0, d.bottom - r.bottom);
  if (r.right > d.right) shift(d.right - r.right, 0);
  if (r.top < d.top) shift(0, d.top - r.top);
  if (r.left < d.left) shift(d.left - r.left, 0);
  plat::MoveWindow(window, r.left, r.top, r.width(), r.height());
}

// ---- the tracking tip ----------------------------------------------------------------------

CTKToolTipCtrl::~CTKToolTipCtrl() { closeTip(); }

void CTKToolTipCtrl::closeTip() {
  if (m_hWndToolTip && plat::IsWindow(m_hWndToolTip)) plat::DestroyWindow(m_hWndToolTip);
  m_hWndToolTip = 0;
}

void CTKToolTipCtrl::SetToolTip(bool show, plat::HWND owner, std::int32_t x, std::int32_t y,
                                std::string_view text) {
  if (!show) {
    closeTip();
    return;
  }
  if (m_hWndToolTip) {
    if (m_strText == text) return;  // the open tip stays where it is
    closeTip();
  }
  m_hWndToolTip = newTipWindow(owner);
  m_strText = tipText(text);
  plat::TOOLINFO tool;
  tool.uFlags = kTrackingFlags;
  tool.hwnd = owner;
  tool.uId = owner;
  tool.hinst = BaseLibraryInstance();
  tool.lpszText = m_strText.c_str();
  if (!m_hWndToolTip || !plat::SendMessage(m_hWndToolTip, plat::TTM_ADDTOOL, 0, toolParam(tool)))
    return;
  plat::SendMessage(m_hWndToolTip, plat::TTM_TRACKPOSITION, 0, pointParam(x, y + kBelowTracked));
  plat::SendMessage(m_hWndToolTip, plat::TTM_SETMAXTIPWIDTH, 0, kTipWidth);
  plat::SendMessage(m_hWndToolTip, plat::TTM_TRACKACTIVATE, plat::TRUE, toolParam(tool));
  MoveIntoDesktop(m_hWndToolTip);
}

void CTKToolTipCtrl::MoveTo(std::int32_t x, std::int32_t y) {
  if (m_hWndToolTip) plat::SendMessage(m_hWndToolTip, plat::TTM_TRACKPOSITION, 0, pointParam(x, y));
}

// ---- the hover tips ------------------------------------------------------------------------

CHoverToolTip::~CHoverToolTip() { Detach(); }

void CHoverToolTip::Attach(plat::HWND owner, plat::HWND timerWindow) {
  m_hWndOwner = owner;
  m_hWndTimer = timerWindow;
  Detach();
  m_hWndToolTip = newTipWindow(owner);
  if (!m_hWndToolTip) return;
  plat::TOOLINFO tool;
  tool.uFlags = kHoverFlags;
  tool.hwnd = owner;
  tool.lpszText = kPlaceholder.data();
  plat::SendMessage(m_hWndToolTip, plat::TTM_ADDTOOL, 0, toolParam(tool));
}

void CHoverToolTip::Detach() {
  if (m_hWndToolTip && plat::IsWindow(m_hWndToolTip)) {
    plat::SendMessage(m_hWndToolTip, plat::TTM_ACTIVATE, plat::FALSE, 0);
    plat::DestroyWindow(m_hWndToolTip);
  }
  m_hWndToolTip = 0;
  m_bShown = 0;
}

void CHoverToolTip::SetTooltipText(std::string_view text) { m_strFirst = UnescapeText(text); }

bool CHoverToolTip::GetOwnerRect(plat::RECT* rect) const {
  return plat::GetWindowRect(m_hWndOwner, rect);
}

void CHoverToolTip::hide() {
  m_nRestCount = 0;
  m_bShown = 0;
  plat::TOOLINFO tool;
  tool.uFlags = kHoverFlags;
  tool.hwnd = m_hWndOwner;
  plat::SendMessage(m_hWndToolTip, plat::TTM_TRACKACTIVATE, plat::FALSE, toolParam(tool));
}

void CHoverToolTip::show(plat::POINT pointer) {
  m_bShown = 1;
  plat::SendMessage(m_hWndToolTip, plat::TTM_TRACKPOSITION, 0,
                    pointParam(pointer.x, pointer.y + kBelowPointer));
  std::string text = m_strFirst;
  if (!m_strFirst.empty() && !m_strSecond.empty()) text += "\r\n\r\n";
  text += m_strSecond;
  text = tipText(text);
  plat::TOOLINFO tool;
  tool.uFlags = kHoverFlags;
  tool.hwnd = m_hWndOwner;
  tool.lpszText = text.c_str();
  plat::SendMessage(m_hWndToolTip, plat::TTM_UPDATETIPTEXT, 0, toolParam(tool));
  plat::SendMessage(m_hWndToolTip, plat::TTM_SETMAXTIPWIDTH, 0, kTipWidth);
  plat::SendMessage(m_hWndToolTip, plat::TTM_TRACKACTIVATE, plat::TRUE, toolParam(tool));
  MoveIntoDesktop(m_hWndToolTip);
}

plat::LRESULT CHoverToolTip::OnPointer(plat::UINT msg, plat::WPARAM, plat::LPARAM, bool& handled) {
  plat::RECT owner;
  plat::POINT pointer;
  if (m_hWndToolTip && GetOwnerRect(&owner) && plat::GetCursorPos(&pointer)) {
    const bool inside = pointer.x >= owner.left && pointer.x < owner.right &&
                        pointer.y >= owner.top && pointer.y < owner.bottom;
    if (!inside) {
      if (m_bShown) hide();
      if (m_nRunningTimer) {
        plat::KillTimer(m_hWndTimer, m_nRunningTimer);
        m_nRunningTimer = 0;
      }
    } else if (m_bShown) {
      // a shown tip stays while the pointer is over its owner
    } else if (!m_nRunningTimer) {
      m_nRunningTimer = plat::SetTimer(m_hWndTimer, m_nTimerId, kRestTickMs);
    } else if (msg == plat::WM_TIMER) {
      if (std::abs(pointer.x - m_nLastX) > 1 || std::abs(pointer.y - m_nLastY) > 1) {
        m_nLastX = pointer.x;
        m_nLastY = pointer.y;
        m_nRestCount = 0;
      } else if (++m_nRestCount >= kRestTicks) {
        show(pointer);
      }
    }
  }
  handled = false;
  return 0;
}

std::string CHoverToolTip::UnescapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace GuiFrameworkBase
