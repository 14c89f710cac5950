#include "platform/ui/window_paint.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/draw/raster_target.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/internal.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/tooltip.h"

namespace plat {
namespace ui_detail {

WindowData* findWindowData(HWND h) { return asWindowData(GetWindowExtension(h)); }

WindowData* windowData(HWND h) {
  if (!IsWindow(h)) return nullptr;
  if (WindowExtension* ext = GetWindowExtension(h)) return asWindowData(ext);
  auto made = std::make_unique<WindowData>();
  WindowData* d = made.get();
  return SetWindowExtension(h, std::move(made)) ? d : nullptr;
}

}  // namespace ui_detail

using ui_detail::findWindowData;
using ui_detail::WindowData;
using ui_detail::windowData;

namespace {

RECT clientRect(HWND h) {
  RECT r;
  GetClientRect(h, &r);
  return r;
}

RECT moved(const RECT& r, std::int32_t dx, std::int32_t dy) {
  return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

PaintObserver& paintObserver() {
  static thread_local PaintObserver observer;
  return observer;
}

// Hands a target's operations on moved by (dx, dy), within clip.
class OffsetTarget final : public CanvasTarget {
 public:
  OffsetTarget(CanvasTarget& inner, std::int32_t dx, std::int32_t dy, const RECT& clip)
      : inner_(inner), dx_(dx), dy_(dy), clip_(clip) {}
  void execute(const DrawOp& op) override {
    DrawOp o = op;
    for (POINT& p : o.points) p = POINT{p.x + dx_, p.y + dy_};
    o.rect = moved(o.rect, dx_, dy_);
    o.clip = intersectRect(moved(o.clip, dx_, dy_), clip_);
    inner_.execute(o);
  }

 private:
  CanvasTarget& inner_;
  std::int32_t dx_, dy_;
  RECT clip_;
};

bool isShown(HWND h) { return (GetWindowLongPtr(h, GWL_STYLE) & WS_VISIBLE) != 0; }

// Paints the windows of the tree that wait for it (or were never painted), parents first.
void bringUpToDate(HWND h, bool root) {
  if (!root && !isShown(h)) return;
  const WindowData* d = findWindowData(h);
  if (!d || !d->surface) InvalidateRect(h, nullptr);
  if (GetUpdateRect(h, nullptr)) {
    if (root && !IsWindowVisible(h))
      SendMessage(h, WM_PAINT);  // a hidden top-level window still renders
    else
      UpdateWindow(h);
  }
  if (!IsWindow(h)) return;
  for (HWND c : GetChildren(h)) bringUpToDate(c, false);
}

// Hands the target a canvas's operations moved by (dx, dy) and clipped.
void handOver(const Canvas& c, std::int32_t dx, std::int32_t dy, const RECT& clip,
              CanvasTarget& target) {
  for (const DrawOp& op : c.ops()) {
    DrawOp o = op;
    for (POINT& p : o.points) p = POINT{p.x + dx, p.y + dy};
    o.rect = moved(o.rect, dx, dy);
    o.clip = intersectRect(moved(o.clip, dx, dy), clip);
    target.execute(o);
  }
}

// The border of a child window, around its client area at r (the window's rectangle in the
// parent's client coordinates): a one-pixel frame in the window-frame colour, or the sunken
// two-pixel client edge.
void drawBorder(HWND h, const RECT& r, int width, std::int32_t dx, std::int32_t dy,
                const RECT& clip, CanvasTarget& target) {
  Canvas c(r.width(), r.height());
  const RECT all{0, 0, r.width(), r.height()};
  c.pushClip(all);
  if (width == 1)
    c.frameRect(all, GetSysColor(COLOR_WINDOWFRAME));
  else
    c.edge(all, false);
  handOver(c, dx + r.left, dy + r.top, clip, target);
}

// A child window's own scroll bars, beside its client area inside its border (below its menu
// bar).
void drawScrollBars(HWND h, const RECT& r, int border, std::int32_t dx, std::int32_t dy,
                    const RECT& clip, CanvasTarget& target) {
  if (!(GetWindowLongPtr(h, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL))) return;
  const int bar = windowMenuBarHeight(h);
  Canvas c(r.width() - 2 * border, r.height() - 2 * border - bar);
  c.pushClip(RECT{0, 0, c.width(), c.height()});
  ui_detail::drawOwnScrollBars(h, c);
  handOver(c, dx + r.left + border, dy + r.top + border + bar, clip, target);
}

// A window's menu bar, inside its border at the top of its rectangle r.
void drawBar(HWND h, const RECT& r, int border, std::int32_t dx, std::int32_t dy, const RECT& clip,
             CanvasTarget& target) {
  if (windowMenuBarHeight(h) <= 0) return;
  if (const Canvas* bar = ui_detail::menuBarSurface(h))
    handOver(*bar, dx + r.left + border, dy + r.top + border,
             intersectRect(clip, moved(RECT{0, 0, bar->width(), bar->height()},
                                       dx + r.left + border, dy + r.top + border)),
             target);
}

// skipOutside: a window (with its children) that lies wholly outside the clip hands nothing
// over, instead of operations with an empty clip.
void compose(HWND h, std::int32_t dx, std::int32_t dy, const RECT& outerClip, CanvasTarget& target,
             bool skipOutside = false) {
  const RECT box = moved(clientRect(h), dx, dy);
  const RECT clip = intersectRect(box, outerClip);
  if (skipOutside && isEmptyRect(clip)) return;
  if (const WindowData* d = findWindowData(h); d && d->surface) {
    for (const DrawOp& op : d->surface->ops()) {
      DrawOp o = op;
      for (POINT& p : o.points) p = POINT{p.x + dx, p.y + dy};
      o.rect = moved(o.rect, dx, dy);
      o.clip = intersectRect(moved(o.clip, dx, dy), clip);
      target.execute(o);
    }
  }
  if (const WindowData* d = findWindowData(h)) {
    const auto windowless = d->windowless;  // a paint may change the list
    for (const auto& w : windowless) {
      if (isEmptyRect(w.place)) continue;
      if (skipOutside && isEmptyRect(intersectRect(moved(w.place, dx, dy), clip))) continue;
      Canvas own(w.place.width(), w.place.height());
      own.pushClip(RECT{0, 0, w.place.width(), w.place.height()});
      w.control->paint(own);
      const RECT at = moved(w.place, dx, dy);
      for (const DrawOp& op : own.ops()) {
        DrawOp o = op;
        for (POINT& p : o.points) p = POINT{p.x + at.left, p.y + at.top};
        o.rect = moved(o.rect, at.left, at.top);
        o.clip = intersectRect(moved(o.clip, at.left, at.top), clip);
        target.execute(o);
      }
    }
  }
  const std::vector<HWND> kids = GetChildren(h);
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (!isShown(*it)) continue;
    RECT r;
    GetWindowRectInParent(*it, &r);
    const int b = windowBorderWidth(*it);
    if (skipOutside && isEmptyRect(intersectRect(moved(r, dx, dy), clip))) continue;
    if (b > 0) drawBorder(*it, r, b, dx, dy, clip, target);
    drawScrollBars(*it, r, b, dx, dy, clip, target);
    drawBar(*it, r, b, dx, dy, clip, target);
    compose(*it, dx + r.left + b, dy + r.top + b + windowMenuBarHeight(*it), clip, target,
            skipOutside);
  }
}

}  // namespace

Canvas* BeginPaint(HWND h, PAINTSTRUCT* ps) {
  WindowData* d = windowData(h);
  if (!d) return nullptr;
  RECT area;
  if (!GetUpdateRect(h, &area)) area = RECT{};
  ValidateRect(h, nullptr);
  const RECT client = clientRect(h);
  if (!d->surface || d->surface->width() != client.width() ||
      d->surface->height() != client.height()) {
    auto fresh = std::make_unique<Canvas>(client.width(), client.height());
    if (d->surface) ui_detail::surfaceReplaced(d->surface.get(), fresh.get());
    d->surface = std::move(fresh);
    area = client;  // a new surface is painted whole
  } else if (intersectRect(area, client) == client) {
    d->surface->clearOps();
  } else if (!isEmptyRect(area)) {
    d->surface->dropOpsWithin(area);
  }
  Canvas* c = d->surface.get();
  c->pushClip(area);
  ++d->paintDepth;
  if (!isEmptyRect(area) && SendMessage(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(c)) == 0) {
    if (WindowData* still = findWindowData(h)) c->fillRect(area, still->backColor);
  }
  if (ps) ps->rcPaint = area;
  return c;
}

namespace ui_detail {

void announcePaint(HWND h, const RECT& area) {
  if (!paintObserver() || isEmptyRect(area)) return;
  // The area in the client coordinates of the top-level window: up the parents, a window that
  // kept its parent when its WS_CHILD was cleared (one with a menu bar) too, never to an owner.
  HWND top = h;
  POINT origin{0, 0};
  for (;;) {
    const HWND parent = GetParent(top);
    if (!parent || parent == GetWindow(top, GW_OWNER)) break;
    top = parent;
  }
  if (top != h) {
    ClientToScreen(h, &origin);
    ScreenToClient(top, &origin);
  }
  paintObserver()(top, moved(area, origin.x, origin.y));
}

}  // namespace ui_detail

bool EndPaint(HWND h, const PAINTSTRUCT& ps) {
  WindowData* d = findWindowData(h);
  if (!d || !d->surface || d->paintDepth == 0) return false;
  --d->paintDepth;
  d->surface->popClip();
  ui_detail::announcePaint(h, ps.rcPaint);
  return true;
}

COLORREF windowBackColor(HWND h) {
  const WindowData* d = findWindowData(h);
  return d ? d->backColor : GetSysColor(COLOR_BTNFACE);
}

bool setWindowBackColor(HWND h, COLORREF color) {
  WindowData* d = windowData(h);
  if (!d) return false;
  color = resolveColor(color);  // a system colour paints as what it stands for
  if (d->backColor == color) return true;
  d->backColor = color;
  InvalidateRect(h, nullptr);
  return true;
}

const Canvas* windowSurface(HWND h) {
  const WindowData* d = findWindowData(h);
  return d ? d->surface.get() : nullptr;
}

WindowlessControl::~WindowlessControl() { ui::setToolTipText(this, {}); }

namespace {

std::vector<WindowData::Windowless>::iterator findWindowless(WindowData* d, WindowlessControl* c) {
  return std::find_if(d->windowless.begin(), d->windowless.end(),
                      [&](const WindowData::Windowless& w) { return w.control == c; });
}

}  // namespace

bool addWindowless(HWND container, WindowlessControl* control, const RECT& place) {
  WindowData* d = windowData(container);
  if (!d || !control || findWindowless(d, control) != d->windowless.end()) return false;
  d->windowless.push_back({control, place});
  InvalidateRect(container, &place);
  return true;
}

bool removeWindowless(HWND container, WindowlessControl* control) {
  WindowData* d = findWindowData(container);
  if (!d) return false;
  auto it = findWindowless(d, control);
  if (it == d->windowless.end()) return false;
  const RECT place = it->place;
  d->windowless.erase(it);
  InvalidateRect(container, &place);
  return true;
}

bool moveWindowless(HWND container, WindowlessControl* control, const RECT& place) {
  WindowData* d = findWindowData(container);
  if (!d) return false;
  auto it = findWindowless(d, control);
  if (it == d->windowless.end()) return false;
  if (it->place == place) return true;
  InvalidateRect(container, &it->place);
  it->place = place;
  InvalidateRect(container, &place);
  return true;
}

bool zOrderWindowless(HWND container, WindowlessControl* control, int position) {
  WindowData* d = findWindowData(container);
  if (!d || (position != 0 && position != 1)) return false;
  auto it = findWindowless(d, control);
  if (it == d->windowless.end()) return false;
  const WindowData::Windowless w = *it;
  d->windowless.erase(it);
  if (position == 0)
    d->windowless.push_back(w);
  else
    d->windowless.insert(d->windowless.begin(), w);
  InvalidateRect(container, &w.place);
  return true;
}

void renderWindow(HWND h, CanvasTarget& target) {
  if (!IsWindow(h)) return;
  bringUpToDate(h, true);
  if (!IsWindow(h)) return;
  // A menu bar (a window without WS_CHILD) lies above the client area, which moves down by it.
  const int bar = windowMenuBarHeight(h);
  const RECT client = moved(clientRect(h), 0, bar);
  compose(h, 0, bar, client, target);
  // A top-level window's own scroll bars, right of and below its client area (a child's are
  // drawn by its parent's composition, with its border), and its menu bar.
  if (!(GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) {
    RECT outer;
    GetWindowRect(h, &outer);
    const int border = windowBorderWidth(h);
    const RECT inside{0, 0, outer.width() - 2 * border, outer.height() - 2 * border};
    const RECT window{0, 0, outer.width(), outer.height()};
    drawScrollBars(h, window, border, -border, -border, inside, target);
    drawBar(h, window, border, -border, -border, inside, target);
  }
}

void renderArea(HWND h, CanvasTarget& target, const RECT& area) {
  if (!IsWindow(h)) return;
  bringUpToDate(h, true);
  if (!IsWindow(h)) return;
  const RECT clip = intersectRect(clientRect(h), area);
  if (isEmptyRect(clip)) return;
  compose(h, 0, 0, clip, target, true);
}

void coalesceAreas(std::vector<RECT>& areas) {
  std::erase_if(areas, [](const RECT& r) { return isEmptyRect(r); });
  const auto size = [](const RECT& r) {
    return static_cast<std::int64_t>(r.width()) * static_cast<std::int64_t>(r.height());
  };
  // Each area takes in the later ones it may, looking at them again whenever it grew.
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size();) {
      const RECT& a = areas[i];
      const RECT& b = areas[j];
      const RECT both{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                      std::max(a.bottom, b.bottom)};
      if (size(both) > size(a) + size(b)) {
        ++j;
        continue;
      }
      areas[i] = both;
      areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
      j = i + 1;
    }
}

PaintObserver setPaintObserver(PaintObserver observer) {
  return std::exchange(paintObserver(), std::move(observer));
}

Pixmap framedImage(HWND h) {
  RECT client{};
  if (IsWindow(h)) GetClientRect(h, &client);
  const std::int32_t width = client.width() + kFramedExtraWidth;
  const std::int32_t height = client.height() + windowMenuBarHeight(h) + kFramedExtraHeight;
  RasterTarget image(width, height);
  Canvas frame(width, height);
  frame.attach(&image);
  frame.fillRect(RECT{0, 0, width, height}, GetSysColor(COLOR_WINDOWFRAME));
  RECT caption{kFrameBorder, kFrameBorder, width - kFrameBorder, kFrameBorder + kCaptionHeight};
  frame.fillRect(caption, GetSysColor(COLOR_ACTIVECAPTION));
  frame.setBkMode(TRANSPARENT);
  frame.setTextColor(GetSysColor(COLOR_CAPTIONTEXT));
  FontSpec bold = frame.font();
  bold.weight = 700;
  frame.setFont(bold);
  caption.left += 4;
  frame.pushClip(caption);
  frame.drawText(GetWindowText(h), caption,
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  frame.popClip();
  const RECT inside{kFrameBorder, kFrameBorder + kCaptionHeight, width - kFrameBorder,
                    height - kFrameBorder};
  frame.fillRect(inside, windowBackColor(h));
  frame.detach(&image);
  OffsetTarget body(image, inside.left, inside.top, inside);
  renderWindow(h, body);
  // The image's pixels become the picture's (opaque), without a copy.
  Pixmap picture{width, height, std::move(image.pixels())};
  for (std::uint32_t& p : picture.pixels) p |= 0xFF000000u;
  return picture;
}

}  // namespace plat
