// The splitter window: two panes, a bar between them, and the drag of the bar.
#include "platform/ui/splitter.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/window_paint.h"

namespace plat::ui {
namespace {

constexpr std::string_view kSplitterClass = "PlatUiSplitter";
constexpr std::string_view kOutlineClass = "PlatUiSplitterOutline";
constexpr HCURSOR kSizeWestEast = 32644, kSizeNorthSouth = 32645;

struct SplitterState : ui_detail::ControlState {
  Splitter* owner = nullptr;
};

SplitterState* splitterState(HWND h) {
  const ui_detail::WindowData* d = ui_detail::findWindowData(h);
  return d ? dynamic_cast<SplitterState*>(d->control.get()) : nullptr;
}

// The bar's outline while it is dragged without full drag: a shaded bar over the panes that
// the mouse passes through.
LRESULT outlineProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (Canvas* c = BeginPaint(h, &ps)) {
        RECT r;
        GetClientRect(h, &r);
        c->fillRect(r, GetSysColor(COLOR_BTNSHADOW));
        EndPaint(h, ps);
      }
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTTRANSPARENT;
    default: return DefWindowProc(h, msg, wParam, lParam);
  }
}

void registerOutlineClass() {
  static const ATOM atom = RegisterClass({kOutlineClass, &outlineProc});
  (void)atom;
}

}  // namespace

Splitter::Splitter(bool vertical) : vertical_(vertical) {}

Splitter::~Splitter() {
  if (!hwnd_ || !IsWindow(hwnd_)) return;
  if (SplitterState* s = splitterState(hwnd_)) s->owner = nullptr;
  const HWND h = std::exchange(hwnd_, 0);
  DestroyWindow(h);
}

HWND Splitter::create(HWND parent, const RECT& r, DWORD style, DWORD exStyle) {
  if (hwnd_ && IsWindow(hwnd_)) return 0;
  static const ATOM atom = RegisterClass({kSplitterClass, &Splitter::windowProc});
  if (!atom) return 0;
  registerOutlineClass();
  return CreateWindowEx(exStyle, kSplitterClass, "", style | WS_CHILD, r.left, r.top, r.width(),
                        r.height(), parent, 0, reinterpret_cast<LPARAM>(this));
}

LRESULT Splitter::windowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    ui_detail::WindowData* d = ui_detail::windowData(h);
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    if (!d || !cs || !cs->createParams) return 0;
    auto state = std::make_unique<SplitterState>();
    state->owner = reinterpret_cast<Splitter*>(cs->createParams);
    state->owner->hwnd_ = h;
    d->control = std::move(state);
    return DefWindowProc(h, msg, wParam, lParam);
  }
  SplitterState* s = splitterState(h);
  Splitter* owner = s ? s->owner : nullptr;
  if (!owner) {
    if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
    return DefWindowProc(h, msg, wParam, lParam);
  }
  if (msg == WM_NCDESTROY) {
    s->owner = nullptr;
    owner->hwnd_ = 0;
    owner->drag_ = Drag{};
    return DefWindowProc(h, msg, wParam, lParam);
  }
  return owner->onMessage(msg, wParam, lParam);
}

LRESULT Splitter::onMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  const HWND h = hwnd_;
  switch (msg) {
    case WM_SIZE: resized(); return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(h, &ps)) EndPaint(h, ps);  // the bar: the background in the button face
      return 0;
    }
    case WM_SETCURSOR: {
      POINT p{};
      GetCursorPos(&p);
      ScreenToClient(h, &p);
      if (static_cast<HWND>(wParam) == h && (lParam & 0xFFFF) == HTCLIENT && onBar(p)) {
        SetCursor(cursor_ ? cursor_ : vertical_ ? kSizeWestEast : kSizeNorthSouth);
        return 1;
      }
      break;
    }
    case WM_LBUTTONDOWN:
      if (!drag_.active && onBar(ui_detail::pointOf(lParam))) {
        beginDrag(ui_detail::pointOf(lParam));
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (drag_.active) {
        dragTo(ui_detail::pointOf(lParam));
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      if (drag_.active) {
        endDrag(true);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (drag_.active && (wParam & 0xFF) == VK_ESCAPE) {
        endDrag(false);
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      if (drag_.active && static_cast<HWND>(lParam) != h) endDrag(false);
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY: {
      const HWND parent = GetParent(h);
      return parent ? SendMessage(parent, msg, wParam, lParam) : 0;
    }
    default: break;
  }
  if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
  return DefWindowProc(h, msg, wParam, lParam);
}

int Splitter::extent() const {
  RECT c{};
  if (hwnd_) GetClientRect(hwnd_, &c);
  return vertical_ ? c.right : c.bottom;
}

int Splitter::clamped(int pixels) const {
  const int low = std::max(0, minimum_);
  const int high = std::max(low, extent() - bar_ - minimum_);
  return std::clamp(pixels, low, high);
}

void Splitter::rememberShares() {
  const int room = extent() - bar_;
  share_ = room > 0 ? MulDiv(position_, 10000, room) : -1;
  secondSize_ = room > 0 ? room - position_ : -1;
}

void Splitter::place(int pixels, bool remember) {
  position_ = clamped(pixels);
  if (remember) rememberShares();
  layout();
}

void Splitter::resized() {
  const int room = extent() - bar_;
  int want = position_;
  if ((style_ & kProportional) && share_ >= 0 && room > 0)
    want = MulDiv(share_, room, 10000);
  else if ((style_ & kRightAligned) && secondSize_ >= 0)
    want = room - secondSize_;
  const bool known = (style_ & kProportional) ? share_ >= 0 : secondSize_ >= 0;
  place(want, !known);
}

RECT Splitter::barRect() const {
  if (!hwnd_ || single_ != Pane::None || bar_ <= 0) return RECT{};
  RECT c;
  GetClientRect(hwnd_, &c);
  return vertical_ ? RECT{position_, 0, position_ + bar_, c.bottom}
                   : RECT{0, position_, c.right, position_ + bar_};
}

bool Splitter::onBar(POINT p) const {
  if (style_ & kNonInteractive) return false;
  const RECT b = barRect();
  return p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom;
}

void Splitter::layout() {
  if (!hwnd_) return;
  RECT c;
  GetClientRect(hwnd_, &c);
  const auto moveTo = [](HWND pane, const RECT& r) {
    if (pane && IsWindow(pane)) MoveWindow(pane, r.left, r.top, r.width(), r.height());
  };
  if (single_ != Pane::None) {
    moveTo(panes_[single_ == Pane::First ? 0 : 1], c);
  } else if (vertical_) {
    moveTo(panes_[0], RECT{0, 0, position_, c.bottom});
    moveTo(panes_[1], RECT{position_ + bar_, 0, std::max(c.right, position_ + bar_), c.bottom});
  } else {
    moveTo(panes_[0], RECT{0, 0, c.right, position_});
    moveTo(panes_[1], RECT{0, position_ + bar_, c.right, std::max(c.bottom, position_ + bar_)});
  }
  InvalidateRect(hwnd_, nullptr);
}

void Splitter::setPanes(HWND first, HWND second) {
  panes_[0] = first;
  panes_[1] = second;
  layout();
}

HWND Splitter::pane(Pane which) const {
  return which == Pane::First ? panes_[0] : which == Pane::Second ? panes_[1] : 0;
}

void Splitter::setPosition(int pixels) { place(pixels, true); }

void Splitter::setBarWidth(int pixels) {
  bar_ = std::max(0, pixels);
  place(position_, true);
}

void Splitter::setMinimumPane(int pixels) {
  minimum_ = std::max(0, pixels);
  place(position_, false);
}

void Splitter::setSinglePane(Pane which) {
  if (which == single_) return;
  if (which != Pane::None) {
    const HWND shown = pane(which),
               hidden = pane(which == Pane::First ? Pane::Second : Pane::First);
    if (shown && IsWindow(shown) && !IsWindowVisible(shown)) ShowWindow(shown, SW_SHOW);
    if (hidden && IsWindow(hidden)) ShowWindow(hidden, SW_HIDE);
  } else {
    const HWND hidden = pane(single_ == Pane::First ? Pane::Second : Pane::First);
    if (hidden && IsWindow(hidden)) ShowWindow(hidden, SW_SHOW);
  }
  single_ = which;
  layout();
}

void Splitter::setStyle(DWORD style) {
  style_ = style;
  rememberShares();
}

void Splitter::beginDrag(POINT p) {
  drag_ = Drag{};
  drag_.active = true;
  drag_.grip = (vertical_ ? p.x : p.y) - position_;
  drag_.before = position_;
  drag_.at = position_;
  drag_.focusBefore = GetFocus();
  SetFocus(hwnd_);  // for Esc
  SetCapture(hwnd_);
  if (!fullDrag_) showOutline(position_);
}

void Splitter::dragTo(POINT p) {
  const int want = clamped((vertical_ ? p.x : p.y) - drag_.grip);
  if (fullDrag_)
    place(want, true);
  else
    showOutline(want);
}

void Splitter::endDrag(bool apply) {
  const Drag d = drag_;
  drag_ = Drag{};
  if (d.outline && IsWindow(d.outline)) DestroyWindow(d.outline);
  if (GetCapture() == hwnd_) ReleaseCapture();
  if (!apply)
    place(d.before, true);
  else if (!fullDrag_)
    place(d.at, true);
  if (d.focusBefore && IsWindow(d.focusBefore) && GetFocus() == hwnd_) SetFocus(d.focusBefore);
}

void Splitter::showOutline(int pixels) {
  drag_.at = pixels;
  RECT c;
  GetClientRect(hwnd_, &c);
  const RECT r = vertical_ ? RECT{pixels, 0, pixels + bar_, c.bottom}
                           : RECT{0, pixels, c.right, pixels + bar_};
  if (!drag_.outline || !IsWindow(drag_.outline)) {
    drag_.outline = CreateWindowEx(0, kOutlineClass, "", WS_CHILD | WS_VISIBLE, r.left, r.top,
                                   r.width(), r.height(), hwnd_);
    SetWindowPos(drag_.outline, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  } else {
    MoveWindow(drag_.outline, r.left, r.top, r.width(), r.height());
  }
}

}  // namespace plat::ui
