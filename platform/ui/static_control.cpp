// The static class: a text or a bitmap in the colours its parent gives by WM_CTLCOLORSTATIC.
#include "platform/ui/static_control.h"

#include <algorithm>
#include <memory>
#include <string>

#include "platform/draw/gdi.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

struct StaticState : ui_detail::ControlState {
  HBITMAP bitmap = 0;  // STM_SETIMAGE's, not owned
};

DWORD typeOf(HWND h) { return ui_detail::styleOf(h) & SS_TYPEMASK; }

std::uint32_t textFlags(DWORD style) {
  std::uint32_t flags = DT_EXPANDTABS | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: flags |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: flags |= DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: break;
    case SS_SIMPLE: flags |= DT_SINGLELINE; break;
    default: flags |= DT_WORDBREAK; break;
  }
  if (style & SS_CENTERIMAGE) flags = (flags & ~DT_WORDBREAK) | DT_VCENTER | DT_SINGLELINE;
  return flags;
}

bool drawsText(DWORD type) {
  return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
         type == SS_LEFTNOWORDWRAP;
}

void drawBitmap(HWND h, Canvas& c, HBITMAP bitmap, const RECT& client) {
  const std::shared_ptr<const Pixmap> image = bitmapImage(bitmap);
  if (!image || image->width <= 0 || image->height <= 0) return;
  POINT at{0, 0};
  if (ui_detail::styleOf(h) & SS_CENTERIMAGE)
    at = POINT{(client.width() - image->width) / 2, (client.height() - image->height) / 2};
  const RECT source{0, 0, image->width, image->height};
  c.drawImage(RECT{at.x, at.y, at.x + image->width, at.y + image->height}, image, source);
}

// The text the static keeps (DefWindowProc's): what a subclass answers to WM_GETTEXT is not
// what it shows.
std::string ownText(HWND h) {
  const LRESULT n = DefWindowProc(h, WM_GETTEXTLENGTH, 0, 0);
  if (n <= 0) return {};
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  const LRESULT got =
      DefWindowProc(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(std::clamp<LRESULT>(got, 0, n)));
  return text;
}

void paint(HWND h, StaticState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT client;
  GetClientRect(h, &client);
  const HDC dc = createDC(*c, DcKind::Window);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetBkMode(dc, OPAQUE);
  const HWND parent = GetParent(h);
  const auto brush = static_cast<HBRUSH>(
      parent ? SendMessage(parent, WM_CTLCOLORSTATIC, dc, static_cast<LPARAM>(h)) : 0);
  if (IsWindow(h)) {
    const bool opaque = GetBkMode(dc) != TRANSPARENT;
    if (opaque) FillRect(dc, client, brush ? brush : COLOR_BTNFACE + 1);
    const DWORD type = typeOf(h);
    if (type == SS_BITMAP && s.bitmap) {
      drawBitmap(h, *c, s.bitmap, client);
    } else if (drawsText(type)) {
      c->setFont(s.font);
      c->setTextColor(IsWindowEnabled(h) ? GetTextColor(dc) : GetSysColor(COLOR_GRAYTEXT));
      c->setBkColor(GetBkColor(dc));
      c->setBkMode(opaque ? OPAQUE : TRANSPARENT);
      RECT r = client;
      c->drawText(ownText(h), r, textFlags(ui_detail::styleOf(h)));
    }
  }
  DeleteDC(dc);
  EndPaint(h, ps);
}

LRESULT setImage(HWND h, StaticState& s, WPARAM kind, HBITMAP bitmap) {
  if (kind != IMAGE_BITMAP || typeOf(h) != SS_BITMAP) return 0;
  const HBITMAP before = s.bitmap;
  s.bitmap = bitmap;
  if (bitmap && !(ui_detail::styleOf(h) & (SS_CENTERIMAGE | SS_REALSIZECONTROL))) {
    const SIZE size = bitmapSize(bitmap);
    const int border = windowBorderWidth(h);
    SetWindowPos(h, 0, 0, 0, size.cx + 2 * border, size.cy + 2 * border,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(h, nullptr);
  return static_cast<LRESULT>(before);
}

std::optional<LRESULT> message(HWND h, StaticState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_ERASEBKGND: return 1;  // the paint fills the background by WM_CTLCOLORSTATIC
    case WM_SIZE:
    case WM_ENABLE: InvalidateRect(h, nullptr); return std::nullopt;
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProc(h, msg, wParam, lParam);
      InvalidateRect(h, nullptr);
      return r;
    }
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_NCHITTEST:
      if (!(ui_detail::styleOf(h) & SS_NOTIFY)) return HTTRANSPARENT;
      return DefWindowProc(h, msg, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (ui_detail::styleOf(h) & SS_NOTIFY)
        notifyParent(h, msg == WM_LBUTTONDOWN ? STN_CLICKED : STN_DBLCLK);
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return DefWindowProc(h, msg, wParam, lParam);
    case STM_SETIMAGE: return setImage(h, s, wParam, static_cast<HBITMAP>(lParam));
    case STM_GETIMAGE: return wParam == IMAGE_BITMAP ? static_cast<LRESULT>(s.bitmap) : 0;
    default: return std::nullopt;
  }
}

LRESULT staticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ui_detail::controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ui_detail::ControlState> { return std::make_unique<StaticState>(); },
      std::nullopt,
      [](HWND h, ui_detail::ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam) {
        return message(h, static_cast<StaticState&>(c), msg, wParam, lParam);
      });
}

}  // namespace

namespace ui {

ATOM registerStaticClass() {
  static const ATOM atom = RegisterClass({kStaticClass, &staticProc, CS_DBLCLKS});
  return atom;
}

}  // namespace ui
}  // namespace plat
