// Window contexts outside the paint cycle, and the contexts' lives beside their surfaces.
#include "platform/ui/window_dc.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/internal.h"
#include "platform/ui/scale.h"

namespace plat {
namespace {

struct HandedOut {
  HDC dc;
  HWND window;
  std::unique_ptr<Canvas> own;  // GetDC(0): the canvas that goes with the context
};

std::vector<HandedOut>& handedOut() {
  static thread_local std::vector<HandedOut> v;
  return v;
}

}  // namespace

namespace ui_detail {

WindowData::~WindowData() {
  if (surface) surfaceReplaced(surface.get(), nullptr);
}

void surfaceReplaced(const Canvas* old, Canvas* now) {
  for (const HandedOut& c : handedOut())
    if (!c.own && canvasOf(c.dc) == old) retargetDC(c.dc, now);
}

}  // namespace ui_detail

HDC GetDC(HWND h) {
  if (!h) {
    const ScreenMetrics& screen = screenMetrics();
    auto canvas = std::make_unique<Canvas>(screen.widthPixels, screen.heightPixels);
    canvas->setRecording(false);
    const HDC dc = createDC(*canvas, DcKind::Window);
    handedOut().push_back({dc, 0, std::move(canvas)});
    return dc;
  }
  ui_detail::WindowData* d = ui_detail::windowData(h);
  if (!d) return 0;
  RECT client;
  GetClientRect(h, &client);
  if (!d->surface || d->surface->width() != client.width() ||
      d->surface->height() != client.height()) {
    // A window never painted, or whose size changed since its surface was made: a surface of
    // its client size, which the contexts on the old one follow.
    auto fresh = std::make_unique<Canvas>(client.width(), client.height());
    if (d->surface) ui_detail::surfaceReplaced(d->surface.get(), fresh.get());
    d->surface = std::move(fresh);
    InvalidateRect(h, nullptr);  // its own paint is still to come
  }
  const HDC dc = createDC(*d->surface, DcKind::Window);
  handedOut().push_back({dc, h, nullptr});
  return dc;
}

int ReleaseDC(HWND h, HDC dc) {
  auto& v = handedOut();
  const auto it = std::find_if(v.begin(), v.end(),
                               [&](const HandedOut& c) { return c.dc == dc && c.window == h; });
  if (it == v.end()) return 0;
  const HandedOut c = std::move(*it);
  v.erase(it);
  DeleteDC(dc);
  if (h && IsWindow(h)) {
    RECT client;
    GetClientRect(h, &client);
    ui_detail::announcePaint(h, client);
  }
  return 1;
}

}  // namespace plat
