#include "platform/ui/button_control.h"

#include <algorithm>
#include <optional>

#include "platform/ui/control_metrics.h"
#include "platform/ui/focus.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/intrinsic_face.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"

namespace plat {
namespace {

constexpr LRESULT kDlgcStatic = 0x0100;

struct ButtonState : ui_detail::ControlState {
  WPARAM check = BST_UNCHECKED;
  bool pushed = false;     // the pressed look
  bool mouseDown = false;  // a left press inside, not yet released
  bool spaceDown = false;
  ui::ButtonPictures pictures;
  bool groupBorder = true;  // a group box's edge and caption shown
};

ButtonState* buttonState(HWND h) {
  if (GetClassName(h) != kButtonClass) return nullptr;
  return ui_detail::controlState<ButtonState>(h);
}

DWORD kindOf(HWND h) { return ui_detail::styleOf(h) & BS_TYPEMASK; }
bool isPush(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }
bool isCheck(DWORD kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE ||
         kind == BS_AUTO3STATE;
}
bool isRadio(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }

HWND formOf(HWND h) {
  while (h && (ui_detail::styleOf(h) & WS_CHILD)) h = GetParent(h);
  return h;
}
bool isDefault(HWND h) {
  return ui::defaultButton(formOf(h)) == h || kindOf(h) == BS_DEFPUSHBUTTON;
}

void setPushed(HWND h, ButtonState& s, bool on) {
  if (s.pushed == on) return;
  s.pushed = on;
  InvalidateRect(h, nullptr);
}

void click(HWND h, ButtonState& s) {
  const DWORD kind = kindOf(h);
  if (kind == BS_GROUPBOX) return;
  if (kind == BS_AUTOCHECKBOX) s.check = s.check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
  if (kind == BS_AUTO3STATE) s.check = (s.check + 1) % 3;
  if (kind == BS_AUTORADIOBUTTON) {
    s.check = BST_CHECKED;
    if (const HWND parent = GetParent(h))
      for (HWND other : GetChildren(parent))
        if (other != h && kindOf(other) == BS_AUTORADIOBUTTON && buttonState(other))
          SendMessage(other, BM_SETCHECK, BST_UNCHECKED);
  }
  InvalidateRect(h, nullptr);
  notifyParent(h, BN_CLICKED);
}

bool inside(HWND h, POINT p) {
  RECT c;
  GetClientRect(h, &c);
  return p.x >= 0 && p.y >= 0 && p.x < c.right && p.y < c.bottom;
}

// ---- Paint -----------------------------------------------------------------------------------

// The caption at (x, y), its access key underlined; embossed in grey when disabled.
void drawCaption(Canvas& c, std::string_view caption, POINT at, COLORREF color, bool enabled,
                 const FontSpec& font) {
  const auto parts = ui_detail::captionParts(caption);
  const std::string& shown = parts.first;
  const std::size_t key = parts.second;
  auto draw = [&](POINT p, COLORREF col) {
    c.setTextColor(col);
    c.textOut(p, shown);
    if (key == std::string::npos) return;
    TextMetric& m = currentTextMetric();
    const int x0 = p.x + m.prefixWidth(font, shown, key);
    const int x1 = p.x + m.prefixWidth(font, shown, key + 1);
    const int y = p.y + m.ascent(font) + 1;
    c.setPen(Pen{col, 1, PS_SOLID});
    c.line(POINT{x0, y}, POINT{x1, y});
  };
  if (enabled) {
    draw(at, color);
    return;
  }
  draw(POINT{at.x + 1, at.y + 1}, resolveColor(ui::kHighlightColor));
  draw(at, resolveColor(ui::kShadowColor));
}

TextSize captionSize(std::string_view caption, const FontSpec& font) {
  return currentTextMetric().extent(font, ui_detail::captionParts(caption).first);
}

// A pixel of a picture as a disabled button shows it without a disabled picture of its own:
// its brightness alone, washed out to the upper half of the greys.
std::uint32_t greyedPixel(std::uint32_t px) {
  const std::uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
  const std::uint32_t v = 0x80 + (299 * r + 587 * g + 114 * b) / 2000;
  return (px & 0xFF000000u) | v << 16 | v << 8 | v;
}

// The picture a graphical button shows now, its mask colour see-through; a disabled button
// without its disabled picture shows its picture greyed.
std::shared_ptr<const Pixmap> shownPicture(HWND h, const ButtonState& s, bool down) {
  const ui::ButtonPictures& p = s.pictures;
  std::shared_ptr<const Pixmap> picture = p.normal;
  const bool disabled = !IsWindowEnabled(h);
  const bool greyed = disabled && !p.disabled;
  if (disabled && p.disabled) picture = p.disabled;
  if (down && p.down) picture = p.down;
  if (!picture || (!p.maskColor && !greyed)) return picture;
  Pixmap shown = *picture;
  const std::optional<COLORREF> mask =
      p.maskColor ? std::optional<COLORREF>(resolveColor(*p.maskColor)) : std::nullopt;
  for (std::uint32_t& px : shown.pixels) {
    if (mask && RGB(static_cast<std::uint8_t>(px >> 16), static_cast<std::uint8_t>(px >> 8),
                    static_cast<std::uint8_t>(px)) == *mask)
      px = 0;
    else if (greyed)
      px = greyedPixel(px);
  }
  return std::make_shared<const Pixmap>(std::move(shown));
}

void paintPush(HWND h, Canvas& c, const ButtonState& s, const RECT& all, bool down) {
  const bool enabled = IsWindowEnabled(h);
  const bool graphical = (ui_detail::styleOf(h) & BS_BITMAP) != 0;
  RECT face = all;
  if (isDefault(h) && isPush(kindOf(h))) {
    c.frameRect(face, GetSysColor(COLOR_WINDOWFRAME));
    face = RECT{face.left + ui::kDefaultFrame, face.top + ui::kDefaultFrame,
                face.right - ui::kDefaultFrame, face.bottom - ui::kDefaultFrame};
  }
  c.fillRect(face, graphical ? windowBackColor(h) : resolveColor(ui::kFaceColor));
  if (down)
    c.frameRect(face, resolveColor(ui::kShadowColor));
  else
    c.edge(face, true);
  const std::string caption = GetWindowText(h);
  const TextSize size = captionSize(caption, s.font);
  const int shift = down ? ui::kPressedShift : 0;
  POINT at{all.left + ui::centredLeft(all.width(), size.cx) + shift,
           all.top + ui::centredLeft(all.height(), size.cy) + shift};
  if (graphical) {
    // The picture centred above the caption, the caption at the bottom.
    const int captionTop = caption.empty() ? all.bottom : all.bottom - ui::kFocusInset - size.cy;
    if (const auto picture = shownPicture(h, s, down)) {
      const int x = all.left + ui::centredLeft(all.width(), picture->width) + shift;
      const int y = all.top + ui::centredLeft(captionTop - all.top, picture->height) + shift;
      c.drawImage(RECT{x, y, x + picture->width, y + picture->height}, picture,
                  RECT{0, 0, picture->width, picture->height});
    }
    at.y = captionTop + shift;
  }
  drawCaption(c, caption, at, resolveColor(s.foreColor), enabled, s.font);
  if (GetFocus() == h)
    c.focusRect(RECT{all.left + ui::kFocusInset, all.top + ui::kFocusInset,
                     all.right - ui::kFocusInset, all.bottom - ui::kFocusInset});
}

void paintCheck(HWND h, Canvas& c, const ButtonState& s, const RECT& all, bool radio) {
  const bool enabled = IsWindowEnabled(h);
  const int top = ui::checkBoxTop(all.height());
  const RECT box{0, top, ui::kCheckBoxSize, top + ui::kCheckBoxSize};
  const bool grayed = s.check == BST_INDETERMINATE;
  const COLORREF inner =
      resolveColor((!enabled || grayed || s.pushed) ? ui::kFaceColor : ui::kWindowColor);
  const COLORREF mark =
      resolveColor(enabled && !grayed ? ui::kWindowTextColor : ui::kGrayTextColor);
  if (radio) {
    c.setPen(Pen{resolveColor(ui::kShadowColor), 1, PS_SOLID});
    c.setBrush(Brush{inner, BS_SOLID});
    c.ellipse(box);
    if (s.check == BST_CHECKED) {
      c.setPen(Pen{mark, 1, PS_SOLID});
      c.setBrush(Brush{mark, BS_SOLID});
      c.ellipse(RECT{box.left + 4, box.top + 4, box.right - 4, box.bottom - 4});
    }
  } else {
    c.fillRect(box, inner);
    c.edge(box, false);
    if (s.check != BST_UNCHECKED) {  // a tick of three rows
      c.setPen(Pen{mark, 1, PS_SOLID});
      for (int row = 0; row < 3; ++row) {
        c.line(POINT{box.left + 3, box.top + 5 + row}, POINT{box.left + 5, box.top + 7 + row});
        c.line(POINT{box.left + 5, box.top + 7 + row}, POINT{box.left + 10, box.top + 2 + row});
      }
    }
  }
  const std::string caption = GetWindowText(h);
  const TextSize size = captionSize(caption, s.font);
  const POINT at{ui::checkCaptionLeft(), ui::centredLeft(all.height(), size.cy)};
  drawCaption(c, caption, at, resolveColor(s.foreColor), enabled, s.font);
  if (GetFocus() == h && !caption.empty())
    c.focusRect(RECT{at.x - 1, at.y, at.x + size.cx + 1, at.y + size.cy});
}

void paintGroup(HWND h, Canvas& c, const ButtonState& s, const RECT& all) {
  if (!s.groupBorder) return;
  const int line = currentTextMetric().lineHeight(s.font);
  const int y = ui::frameEdgeTop(line);
  const RECT frame{all.left, all.top + y, all.right, all.bottom};
  if (ui_detail::styleOf(h) & BS_FLAT) {
    c.frameRect(frame, GetSysColor(COLOR_WINDOWFRAME));
  } else {
    c.frameRect(RECT{frame.left, frame.top, frame.right - 1, frame.bottom - 1},
                resolveColor(ui::kShadowColor));
    c.frameRect(RECT{frame.left + 1, frame.top + 1, frame.right, frame.bottom},
                resolveColor(ui::kHighlightColor));
  }
  const std::string caption = GetWindowText(h);
  if (caption.empty()) return;
  const TextSize size = captionSize(caption, s.font);
  const int width = size.cx + 2 * ui::kFrameCaptionGap;
  const int x = (ui_detail::styleOf(h) & BS_CENTER) == BS_CENTER
                    ? ui::centredLeft(all.width(), width)
                    : ui::kFrameCaptionIndent;
  c.fillRect(RECT{x, 0, x + width, line}, windowBackColor(h));
  drawCaption(c, caption, POINT{x + ui::kFrameCaptionGap, 0}, resolveColor(s.foreColor),
              IsWindowEnabled(h), s.font);
}

void paint(HWND h, ButtonState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT all;
  GetClientRect(h, &all);
  c->setFont(s.font);
  c->setBkMode(TRANSPARENT);
  const DWORD kind = kindOf(h);
  if (kind == BS_GROUPBOX)
    paintGroup(h, *c, s, all);
  else if (isPush(kind) || (ui_detail::styleOf(h) & BS_PUSHLIKE))
    paintPush(h, *c, s, all, s.pushed || (!isPush(kind) && s.check == BST_CHECKED));
  else
    paintCheck(h, *c, s, all, isRadio(kind));
  EndPaint(h, ps);
}

// ---- The procedure ---------------------------------------------------------------------------

LRESULT buttonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  ButtonState* s = buttonState(h);
  if (!s) return DefWindowProc(h, msg, wParam, lParam);
  const DWORD kind = kindOf(h);
  switch (msg) {
    case WM_PAINT: paint(h, *s); return 0;
    case WM_SIZE:
    case WM_ENABLE:
    case WM_SETTEXT: {
      const LRESULT r = DefWindowProc(h, msg, wParam, lParam);
      InvalidateRect(h, nullptr);
      return r;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (msg == WM_KILLFOCUS && s->spaceDown) {  // the held Space clicks nothing now
        s->spaceDown = false;
        setPushed(h, *s, false);
      }
      return *ui_detail::controlWindowMessage(h, msg, wParam, lParam, BN_SETFOCUS, BN_KILLFOCUS);
    case WM_NCHITTEST:
    case WM_ERASEBKGND:
      // A dialog's group box lies over the items it frames: the mouse goes to them, and it
      // draws only its edge and caption over them. A frame of a form (a group box with a form
      // face) is a container: it takes the mouse and fills its area.
      if (kind == BS_GROUPBOX) {
        const ui_detail::WindowData* d = ui_detail::findWindowData(h);
        if (!d || !d->face) return msg == WM_NCHITTEST ? HTTRANSPARENT : 1;
      }
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
    case WM_GETDLGCODE:
      if (kind == BS_GROUPBOX) return kDlgcStatic;
      if (isRadio(kind)) return DLGC_RADIOBUTTON;
      if (isCheck(kind)) return 0;
      return DLGC_BUTTON | (isDefault(h) ? DLGC_DEFPUSHBUTTON : 0);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h) || kind == BS_GROUPBOX) return 0;
      s->mouseDown = true;
      setPushed(h, *s, true);
      return 0;
    case WM_MOUSEMOVE:
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (IsWindow(h) && s->mouseDown) setPushed(h, *s, inside(h, ui_detail::pointOf(lParam)));
      return 0;
    case WM_LBUTTONUP: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h) || !s->mouseDown) return 0;
      s->mouseDown = false;
      setPushed(h, *s, false);
      if (inside(h, ui_detail::pointOf(lParam))) click(h, *s);
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (s->mouseDown) {
        s->mouseDown = false;
        setPushed(h, *s, false);
      }
      return 0;
    case WM_KEYDOWN: {
      const int vk = static_cast<int>(wParam & 0xFF);
      if (ui_detail::controlInput(h, msg, wParam, lParam) != 0 || !IsWindow(h)) return 0;
      if (vk == VK_SPACE && kind != BS_GROUPBOX) {
        s->spaceDown = true;
        setPushed(h, *s, true);
      } else if (vk == VK_RETURN && isPush(kind)) {
        click(h, *s);
      }
      return 0;
    }
    case WM_KEYUP: {
      const int vk = static_cast<int>(wParam & 0xFF);
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (IsWindow(h) && vk == VK_SPACE && s->spaceDown) {
        s->spaceDown = false;
        setPushed(h, *s, false);
        click(h, *s);
      }
      return 0;
    }
    case BM_CLICK: click(h, *s); return 0;
    case BM_GETCHECK: return static_cast<LRESULT>(s->check);
    case BM_SETCHECK:
      if (wParam > BST_INDETERMINATE || s->check == wParam) return 0;
      s->check = wParam;
      InvalidateRect(h, nullptr);
      return 0;
    case BM_GETSTATE:
      return static_cast<LRESULT>(s->check | (s->pushed ? BST_PUSHED : 0) |
                                  (GetFocus() == h ? BST_FOCUS : 0));
    case BM_SETSTATE: setPushed(h, *s, wParam != 0); return 0;
    case BM_SETSTYLE: {
      const DWORD style =
          (ui_detail::styleOf(h) & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      SetWindowLongPtr(h, GWL_STYLE, style);
      InvalidateRect(h, nullptr);
      return 0;
    }
    default:
      if (kind == BS_GROUPBOX)
        if (auto r = ui_detail::reflectNotification(h, msg, wParam, lParam)) return *r;
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

}  // namespace

namespace ui {

void setButtonPictures(HWND button, ButtonPictures pictures) {
  if (ButtonState* s = buttonState(button)) {
    s->pictures = std::move(pictures);
    InvalidateRect(button, nullptr);
  }
}

void setGroupBoxBorder(HWND box, bool shown) {
  ButtonState* s = buttonState(box);
  if (!s || s->groupBorder == shown) return;
  s->groupBorder = shown;
  InvalidateRect(box, nullptr);
}

ATOM registerButtonClass() {
  static const ATOM atom = RegisterClass({kButtonClass, &buttonProc, CS_DBLCLKS});
  return atom;
}

}  // namespace ui
}  // namespace plat
