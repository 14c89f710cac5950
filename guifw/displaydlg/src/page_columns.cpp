// The geometry of the display dialog: the columns measured from what each control reports, the
// entries placed, the windows moved, the scroll bars following the content, and the messages and
// keys that scroll the page.
#include <algorithm>

#include "guifw/displaydlg/src/display_dialog_ctrl.h"
#include "guifw/modulectrl/module_ctrl.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/input_router.h"
#include "platform/ui/scroll_bar.h"

namespace CRVH__000DtmDisplayDlgCtrl {

using plat::E_FAIL;
using plat::S_FALSE;
using plat::S_OK;

namespace {

constexpr std::int32_t kLeftMargin = 5, kTopMargin = 10, kEmptyField = 10, kColumnGap = 20,
                       kWideAllowance = 26, kScrollSlack = 30, kEntryExtra = 46, kUnitGap = 5,
                       kStepDivisor = 100;

bool measuredAsRow(std::int32_t t) {
  return t == contract::CONTROL_EDIT || t == contract::CONTROL_STATIC ||
         t == contract::CONTROL_BUTTON || t == contract::CONTROL_COMBO ||
         t == contract::CONTROL_LED || t == contract::CONTROL_LED_HANDLING;
}
bool measuredWithoutHeight(std::int32_t t) {
  return t == contract::CONTROL_LIST || t == contract::CONTROL_RADIO ||
         t == contract::CONTROL_CHECKBOX;
}
bool placedAsEntry(std::int32_t t) {
  return (t >= contract::CONTROL_EDIT && t <= contract::CONTROL_RADIO) ||
         t == contract::CONTROL_CHECKBOX ||
         (t >= contract::CONTROL_LED && t <= contract::CONTROL_MODULE);
}

}  // namespace

HRESULT CDisplayDlgControl::ComputeLayout() {
  if (list_.empty()) return E_FAIL;
  if (!active_) return S_FALSE;
  // The list may change under a control's call: walk a copy.
  const std::vector<Hosted*> entries = list_;
  HRESULT last = S_OK;
  std::int32_t L = 0, C = 0, H = 0;
  for (Hosted* h : entries) {
    if (!h || !h->control) continue;
    h->unitWidth = 0;
    std::int32_t p = 0, v = 0, t = 0;
    last = h->control->GetType(&p, &v, &t);
    if (plat::failed(last)) continue;
    std::int32_t label = 0, control = 0, unit = 0, height = 0;
    last = h->control->GetDimension(&label, &control, &unit, &height);
    if (plat::failed(last)) continue;
    h->unitWidth = unit;
    const std::int32_t now[4] = {label, control, unit, height};
    h->sameMeasures = std::equal(now, now + 4, h->measured);
    std::copy(now, now + 4, h->measured);
    const std::int32_t w = unit > 0 ? control + unit + kUnitGap : control;
    if (measuredAsRow(t) || (t == contract::CONTROL_MODULE && label > 0)) {
      L = std::max(L, label);
      C = std::max(C, w);
      H = std::max(H, height);
    } else if (measuredWithoutHeight(t)) {
      L = std::max(L, label);
      C = std::max(C, w);
    } else if (t == contract::CONTROL_HEADLINE || t == contract::CONTROL_MODULE) {
      // It widens the columns of the rows before it: before any row it widens nothing.
      const std::int32_t extra = control + label - C - L - kWideAllowance;
      if (extra > 0 && L + C > 0) {
        L += (extra + 1) / 2;
        C += (extra + 1) / 2;
      }
    }
  }
  contentWidth_ = 0;
  contentHeight_ = 0;
  if (plat::failed(last)) return last;
  C = std::min(C, maxValueUnitWidth_);
  std::int32_t x = kLeftMargin, y = kTopMargin, K = 0;
  bool columnStart = true;
  for (Hosted* h : entries) {
    if (!h || !h->control) {
      // An empty field or a new column has no control: its kind is its record's.
      if (!h || h->parType != guixml::PAR_EMPTYELEMENT) continue;
    }
    std::int32_t t = h->ctrlType;
    if (h->control) {
      std::int32_t p = 0, v = 0;
      last = h->control->GetType(&p, &v, &t);
      if (plat::failed(last)) continue;
    }
    if (t == contract::CONTROL_NEWCOLUMN) {
      x += K + kColumnGap;
      y = kTopMargin;
      K = 0;
      contentWidth_ = std::max(contentWidth_, x);
      contentHeight_ = std::max(contentHeight_, kTopMargin);
      columnStart = true;
      continue;
    }
    if (t == contract::CONTROL_EMPTYFIELD) {
      if (!columnStart) {
        y += kEmptyField;
        columnStart = true;
      }
      continue;
    }
    if (!h->control) continue;
    std::int32_t label = 0, control = 0, unit = 0, height = 0;
    plat::RECT r{};
    if (placedAsEntry(t)) {
      // A headline wider than the columns it did not widen (one before the rows, or alone on
      // its page) still gets its own width: its columns grow for it alone.
      std::int32_t ownL = L, ownC = C;
      if (t == contract::CONTROL_HEADLINE) {
        const std::int32_t extra = h->measured[0] + h->measured[1] - L - C - kWideAllowance;
        if (extra > 0) ownL += (extra + 1) / 2, ownC += (extra + 1) / 2;
      }
      const std::int32_t ownE = ownL + ownC + kEntryExtra;
      if (h->active) {
        const std::int32_t u = h->unitWidth;
        const std::int32_t widths[3] = {ownL,
                                        u <= 0                              ? ownC
                                        : u + kUnitGap < maxValueUnitWidth_ ? ownC - u - kUnitGap
                                                                            : 0,
                                        u > 0 ? u : 0};
        if (!h->sameMeasures || !std::equal(widths, widths + 3, h->told)) {
          h->control->SetLayout(widths[0], widths[1], widths[2]);
          std::copy(widths, widths + 3, h->told);
        }
      }
      last = h->control->GetDimension(&label, &control, &unit, &height);
      r = {x, y, x + ownE, y + height};
      if ((control + unit + label) * height > 0) {
        K = std::max(K, ownE);
        y += std::max(height, H);
        contentWidth_ = std::max(contentWidth_, x + ownE);
        contentHeight_ = std::max(contentHeight_, y);
        columnStart = false;
      }
    } else {
      last = h->control->GetDimension(&label, &control, &unit, &height);
      r = {x, y, x + control, y + height};
      if (label + control + unit > K) K = control;
      y += height;
      contentWidth_ = std::max(contentWidth_, x + control);
      contentHeight_ = std::max(contentHeight_, y);
      columnStart = false;
    }
    r.left -= hPos_;
    r.right -= hPos_;
    r.top -= vPos_;
    r.bottom -= vPos_;
    h->rect = r;
  }
  return last;
}

HRESULT CDisplayDlgControl::ApplyLayout() {
  const plat::HWND w = hWnd();
  if (!w || !plat::IsWindow(w)) return S_FALSE;
  plat::ShowWindow(w, plat::SW_HIDE);
  HRESULT result = S_OK;
  if (displayType_ == lib::DISPLAY_SINGLE_MODULE) {
    result = S_FALSE;
    Hosted* first = list_.empty() ? nullptr : list_.front();
    if (first && first->control) {
      plat::RECT r;
      plat::GetWindowRect(w, &r);
      const std::int32_t W = r.right - r.left, Hd = r.bottom - r.top;
      if (auto module = plat::query<CRVH__000DTMMODULECTRLLib::IModuleCtrl>(first->control))
        module->SetSize(W, Hd);
      ComputeLayout();
      if (first->window) plat::MoveWindow(first->window, 0, 0, W, Hd);
    }
  } else {
    ComputeLayout();
    for (Hosted* h : std::vector<Hosted*>(list_)) {
      if (!h || !h->control) continue;
      std::int32_t p = 0, v = 0, t = 0;
      result = h->control->GetType(&p, &v, &t);
      if (t == contract::CONTROL_NEWCOLUMN || t == contract::CONTROL_EMPTYFIELD) continue;
      const plat::RECT& r = h->rect;
      if (h->window &&
          (h->placedWindow != h->window || h->placedAt.left != r.left || h->placedAt.top != r.top ||
           h->placedAt.right != r.right || h->placedAt.bottom != r.bottom)) {
        plat::MoveWindow(h->window, r.left, r.top, r.right - r.left, r.bottom - r.top);
        h->placedWindow = h->window;
        h->placedAt = r;
      }
    }
  }
  plat::ShowWindow(w, plat::SW_SHOWNOACTIVATE);
  return result;
}

HRESULT CDisplayDlgControl::LayoutDisplay() {
  if (layoutHeld_) return S_OK;
  if (!active_ || !hWnd() || !plat::IsWindow(hWnd())) return S_FALSE;
  const HRESULT result = ApplyLayout();
  if (updateScrollBars()) {
    ApplyLayout();
    updateScrollBars();
  }
  plat::InvalidateRect(hWnd(), nullptr);
  return result;
}

// Shows the bars the content needs; true when a bar that went away reset its position.
bool CDisplayDlgControl::updateScrollBars() {
  plat::RECT client;
  plat::GetClientRect(hWnd(), &client);
  const std::int32_t cw = client.right - client.left, ch = client.bottom - client.top;
  const bool h = displayType_ == lib::DISPLAY_CUSTOM && cw < contentWidth_;
  const bool v = displayType_ == lib::DISPLAY_CUSTOM && ch < contentHeight_;
  bool reset = false;
  if (hBar_ && !h) {
    hPos_ = 0;
    plat::SetScrollPos(hWnd(), plat::SB_HORZ, 0, true);
    reset = true;
  }
  if (vBar_ && !v) {
    vPos_ = 0;
    plat::SetScrollPos(hWnd(), plat::SB_VERT, 0, true);
    reset = true;
  }
  if (h || v) {
    // Across, the range ends at the page's right edge: its content and a margin as wide as the
    // left one (the bar's last position is its maximum less the page, plus one).
    hMax_ = contentWidth_ + kLeftMargin;
    vMax_ = contentHeight_ + kScrollSlack;
    plat::SCROLLINFO si;
    si.fMask = plat::SIF_RANGE | plat::SIF_PAGE;
    si.nMin = 0;
    si.nMax = hMax_ - 1;
    si.nPage = static_cast<plat::UINT>(std::max(cw, 0));
    plat::SetScrollInfo(hWnd(), plat::SB_HORZ, &si, true);
    si.nMax = vMax_;
    si.nPage = static_cast<plat::UINT>(std::max(ch, 0));
    plat::SetScrollInfo(hWnd(), plat::SB_VERT, &si, true);
  }
  // Showing a bar sizes the client area: the WM_SIZE that comes of it waits for this update.
  hBar_ = h;
  vBar_ = v;
  updatingBars_ = true;
  plat::ShowScrollBar(hWnd(), plat::SB_HORZ, h);
  plat::ShowScrollBar(hWnd(), plat::SB_VERT, v);
  updatingBars_ = false;
  return reset;
}

void CDisplayDlgControl::onScroll(int bar, int code, int track) {
  if (!active_) return;
  plat::RECT client;
  plat::GetClientRect(hWnd(), &client);
  const bool horizontal = bar == plat::SB_HORZ;
  const std::int32_t w = horizontal ? client.right - client.left : client.bottom - client.top;
  const std::int32_t s = std::max(w / kStepDivisor, 1);
  const std::int32_t max = horizontal ? hMax_ : vMax_;
  const std::int32_t min = 0;
  std::int32_t p = horizontal ? hPos_ : vPos_;
  if (horizontal) {
    // A line is a quarter of the client width, as down the page; no position passes the one
    // that shows the page's right edge.
    const std::int32_t line = std::max(w / 4, s), last = std::max(max - w, min);
    switch (code) {
      case plat::SB_LINELEFT: p = p > line ? p - line : min; break;
      case plat::SB_LINERIGHT: p += line; break;
      case plat::SB_PAGELEFT: p = p > w ? p - w : min; break;
      case plat::SB_PAGERIGHT: p += w; break;
      case plat::SB_THUMBTRACK: p = track; break;
      case plat::SB_LEFT: p = min; break;
      case plat::SB_RIGHT: p = last; break;
      default: break;
    }
    if (p < last) p -= p % s;
    p = std::clamp(p, min, last);
  } else {
    const std::int32_t quarter = w / 4;
    switch (code) {
      case plat::SB_LINEUP: p = (p <= min || p < quarter) ? min : p - quarter; break;
      case plat::SB_LINEDOWN: p = (p < max - w - s && p + quarter < max) ? p + quarter : max; break;
      case plat::SB_PAGEUP: p = (p <= min || p < w) ? min : p - w; break;
      case plat::SB_PAGEDOWN: p = (p < max && p + w < max) ? p + w : max; break;
      case plat::SB_THUMBTRACK: p = track; break;
      case plat::SB_TOP: p = min; break;
      case plat::SB_BOTTOM: p = max; break;
      default: break;
    }
    const std::int32_t last = max - w;
    if (p < last) p -= p % s;
    if (p > last) p = last;
    if (p < 0 || !vBar_) p = 0;
  }
  (horizontal ? hPos_ : vPos_) = p;
  plat::SetScrollPos(hWnd(), bar, p, true);
  LayoutDisplay();
}

// A scroll key of WM_CHAR (virtual-key codes): true when it scrolled.
bool CDisplayDlgControl::onChar(plat::WPARAM key) {
  const bool control = plat::GetKeyState(plat::VK_CONTROL) < 0;
  int bar = -1, code = 0;
  if (!control) {
    if (key == 0x21) bar = plat::SB_VERT, code = plat::SB_PAGEUP;
    if (key == 0x22) bar = plat::SB_VERT, code = plat::SB_PAGEDOWN;
  } else {
    if (key == 0x25) bar = plat::SB_HORZ, code = plat::SB_LINELEFT;
    if (key == 0x27) bar = plat::SB_HORZ, code = plat::SB_LINERIGHT;
    if (key == 0x26) bar = plat::SB_VERT, code = plat::SB_LINEUP;
    if (key == 0x28) bar = plat::SB_VERT, code = plat::SB_LINEDOWN;
  }
  if (bar < 0) return false;
  if ((bar == plat::SB_HORZ && !hBar_) || (bar == plat::SB_VERT && !vBar_)) return true;
  plat::SendMessage(hWnd(), bar == plat::SB_HORZ ? plat::WM_HSCROLL : plat::WM_VSCROLL,
                    static_cast<plat::WPARAM>(code), 0);
  return true;
}

// The wheel turned towards the user (a negative delta) scrolls down; with Shift held, across
// to the right where the page has a horizontal bar.
HRESULT CDisplayDlgControl::MouseWheel(std::int32_t wParam, std::int32_t) {
  const bool towardsUser = wParam < 0;
  if ((static_cast<plat::WPARAM>(static_cast<std::uint32_t>(wParam)) & plat::MK_SHIFT) && hBar_)
    onScroll(plat::SB_HORZ, towardsUser ? plat::SB_LINERIGHT : plat::SB_LINELEFT, 0);
  else
    onScroll(plat::SB_VERT, towardsUser ? plat::SB_LINEDOWN : plat::SB_LINEUP, 0);
  return S_OK;
}

bool CDisplayDlgControl::dialogMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam,
                                       plat::LRESULT& result) {
  switch (msg) {
    case plat::WM_SIZE:
      if (updatingBars_) {
      } else if (displayType_ == lib::DISPLAY_SINGLE_MODULE) {
        LayoutDisplay();
      } else if (active_) {
        if (updateScrollBars() || displayStyle_ != lastLaidOutStyle_) {
          lastLaidOutStyle_ = displayStyle_;
          LayoutDisplay();
        }
      }
      result = 1;
      return true;
    case plat::WM_HSCROLL:
    case plat::WM_VSCROLL:
      onScroll(msg == plat::WM_HSCROLL ? plat::SB_HORZ : plat::SB_VERT,
               static_cast<int>(plat::LOWORD(wParam)), static_cast<int>(plat::HIWORD(wParam)));
      result = 1;
      return true;
    case plat::WM_CHAR: result = onChar(wParam) ? 1 : 0; return true;
    case plat::WM_MOUSEWHEEL:
      MouseWheel(static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
      result = 1;
      return true;
    case plat::WM_LBUTTONUP:
      plat::SetFocus(hWnd());
      result = 1;
      return true;
    case plat::WM_CONTEXTMENU: result = 1; return true;
    default: return false;
  }
}

}  // namespace CRVH__000DtmDisplayDlgCtrl
