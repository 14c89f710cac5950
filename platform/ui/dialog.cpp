// Dialogs from templates: the dialog class, its default procedure and the dialog units.
#include "platform/ui/dialog.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ui/ax_host.h"
#include "platform/ui/button_control.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/edit_control.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/resources.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/static_control.h"
#include "platform/ui/system_values.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip_window.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"

namespace plat {
namespace {

struct DialogState final : ui_detail::ControlState {
  HINSTANCE instance = 0;
  HFONT ownedFont = 0;  // the template's font, deleted with the dialog
  DialogBaseUnits base;
  int defId = 0;
  bool hasDefId = false;  // DM_SETDEFID was sent
  bool ended = false;     // EndDialog was called
  INT_PTR endResult = 0;
};

DialogState* dialogState(HWND h) {
  const ui_detail::WindowData* d = ui_detail::findWindowData(h);
  return d ? ui_detail::exactState<DialogState>(d->control.get()) : nullptr;
}

ATOM registerDialogClass() {
  static const ATOM atom = RegisterClass({kDialogClass, &DefDlgProc, 0, kDialogWindowExtra});
  return atom;
}

// The messages whose answer is the dialog procedure's return value itself.
bool answeredByReturn(UINT msg) {
  return (msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC) || msg == WM_INITDIALOG ||
         msg == WM_COMPAREITEM || msg == WM_VKEYTOITEM || msg == WM_CHARTOITEM ||
         msg == WM_QUERYDRAGICON;
}

bool isPushButton(HWND h) {
  if (GetClassName(h) != kButtonClass) return false;
  const DWORD type = ui_detail::styleOf(h) & BS_TYPEMASK;
  return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

HWND firstDefaultPushButton(HWND dialog) {
  for (HWND c : GetChildren(dialog))
    if (isPushButton(c) && (ui_detail::styleOf(c) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return c;
  return 0;
}

LRESULT defaultId(HWND h, const DialogState& s) {
  if (s.hasDefId)
    return static_cast<LRESULT>(static_cast<unsigned>(s.defId & 0xFFFF) | (DC_HASDEFID << 16));
  if (const HWND b = firstDefaultPushButton(h))
    return static_cast<LRESULT>(static_cast<unsigned>(GetDlgCtrlID(b) & 0xFFFF) |
                                (DC_HASDEFID << 16));
  return 0;
}

void setDefaultId(HWND h, DialogState& s, int id) {
  const HWND before = s.hasDefId ? GetDlgItem(h, s.defId) : firstDefaultPushButton(h);
  const HWND after = GetDlgItem(h, id);
  if (before && before != after && isPushButton(before))
    SendMessage(before, BM_SETSTYLE, BS_PUSHBUTTON, 1);
  if (after && isPushButton(after)) SendMessage(after, BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
  s.defId = id;
  s.hasDefId = true;
}

void eraseBackground(HWND h, Canvas* canvas) {
  if (!canvas) return;
  const HDC dc = createDC(*canvas, DcKind::Window);
  const auto brush =
      static_cast<HBRUSH>(SendMessage(h, WM_CTLCOLORDLG, dc, static_cast<LPARAM>(h)));
  RECT client;
  GetClientRect(h, &client);
  if (!brush || !FillRect(dc, client, brush)) FillRect(dc, client, COLOR_BTNFACE + 1);
  DeleteDC(dc);
}

std::optional<LRESULT> dialogDefault(HWND h, DialogState& s, UINT msg, WPARAM wParam,
                                     LPARAM lParam) {
  switch (msg) {
    case WM_ERASEBKGND: eraseBackground(h, reinterpret_cast<Canvas*>(wParam)); return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      if (BeginPaint(h, &ps)) EndPaint(h, ps);
      return 0;
    }
    case DM_GETDEFID: return defaultId(h, s);
    case DM_SETDEFID: setDefaultId(h, s, static_cast<int>(wParam)); return 1;
    case WM_NEXTDLGCTL: {
      const HWND to =
          lParam ? static_cast<HWND>(wParam) : ui::nextDialogTabStop(h, GetFocus(), wParam != 0);
      if (to && IsWindow(to)) SetFocus(to);
      return 0;
    }
    case WM_SETFOCUS: {
      ui_detail::inputMessage(h, msg, wParam, lParam);
      if (const HWND first = ui::nextDialogTabStop(h, 0, false); first && GetFocus() == h)
        SetFocus(first);
      return 0;
    }
    case WM_CLOSE: {
      const HWND cancel = GetDlgItem(h, IDCANCEL);
      if (!cancel || IsWindowEnabled(cancel))
        SendMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), static_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_NCDESTROY:
      if (s.ownedFont) DeleteObject(std::exchange(s.ownedFont, 0));
      return DefWindowProc(h, msg, wParam, lParam);
    // The mouse gives a dialog no focus; the keys pass the input half (the form's keys) and
    // the default procedure (the context menu key).
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: return DefWindowProc(h, msg, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const LRESULT r = ui_detail::controlInput(h, msg, wParam, lParam);
      if (IsWindow(h)) DefWindowProc(h, msg, wParam, lParam);
      return r;
    }
    default: return std::nullopt;
  }
}

LOGFONT logFontOf(const DialogFont& f) {
  LOGFONT lf;
  lf.height = -MulDiv(f.points, 96, 72);
  lf.weight = f.weight;
  lf.italic = f.italic;
  lf.faceName = std::string(f.face);
  return lf;
}

// The size of a window whose client area has the given size, by the border its styles give.
SIZE outerSize(DWORD style, DWORD exStyle, SIZE client) {
  const int border = (exStyle & WS_EX_CLIENTEDGE) ? 2 : (style & WS_BORDER) ? 1 : 0;
  return SIZE{client.cx + 2 * border, client.cy + 2 * border};
}

// Where a DS_CENTER dialog of the size opens: centred on its owner when the owner is shown,
// else on the screen, and moved inside the screen as far as it fits (its top left first).
POINT centredPlace(HWND owner, SIZE size) {
  RECT screen{};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
  RECT around = screen;
  if (owner && IsWindowVisible(owner)) GetWindowRect(owner, &around);
  const auto inside = [](std::int32_t at, std::int32_t length, std::int32_t low,
                         std::int32_t high) { return std::max(low, std::min(at, high - length)); };
  return POINT{
      inside(around.left + (around.width() - size.cx) / 2, size.cx, screen.left, screen.right),
      inside(around.top + (around.height() - size.cy) / 2, size.cy, screen.top, screen.bottom)};
}

// The classes a template names are there from the start, as the platform's own classes are.
[[maybe_unused]] const bool kClassesRegistered = (ui::registerDialogClasses(), true);

}  // namespace

LRESULT DefDlgProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    ui_detail::WindowData* d = ui_detail::windowData(h);
    if (!d) return 0;
    d->control = std::make_unique<DialogState>();
    return DefWindowProc(h, msg, wParam, lParam);
  }
  if (const auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(h, DWLP_DLGPROC))) {
    SetWindowLongPtr(h, DWLP_MSGRESULT, 0);
    const LONG_PTR r = proc(h, msg, wParam, lParam);
    if (!IsWindow(h)) return r;
    if (r) return answeredByReturn(msg) ? r : GetWindowLongPtr(h, DWLP_MSGRESULT);
  }
  if (msg == WM_COMMAND || msg == WM_NOTIFY) return 0;  // what the procedure left of its items
  DialogState* s = dialogState(h);
  if (!s) return DefWindowProc(h, msg, wParam, lParam);
  if (auto r = dialogDefault(h, *s, msg, wParam, lParam)) return *r;
  if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
  return DefWindowProc(h, msg, wParam, lParam);
}

LONG_PTR SetDlgMsgResult(HWND dialog, UINT msg, LRESULT result) {
  if (answeredByReturn(msg)) return result;
  SetWindowLongPtr(dialog, DWLP_MSGRESULT, result);
  return 1;
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND parent,
                               DLGPROC procedure, LPARAM parameter) {
  if (!dialog || !dialogTemplateFits(*dialog)) return 0;
  const DialogTemplate& t = *dialog;
  const bool child = (t.style & WS_CHILD) != 0;
  if ((child && !IsWindow(parent)) || (parent && !IsWindow(parent))) return 0;
  ui::registerDialogClasses();
  const HFONT font = (t.style & DS_SETFONT) ? CreateFontIndirect(logFontOf(t.font)) : 0;
  const FontSpec spec = ui::dialogTemplateFont(t);
  const DialogBaseUnits base = ui::dialogBaseUnits(spec);
  const DWORD exStyle = t.exStyle | ((t.style & DS_CONTROL) ? WS_EX_CONTROLPARENT : 0) |
                        ((t.style & DS_SYSMODAL) && !child ? WS_EX_TOPMOST : 0);
  const RECT place = dialogUnitsToPixels(RECT{t.x, t.y, t.cx, t.cy}, base);
  const SIZE outer = outerSize(t.style, exStyle, SIZE{place.right, place.bottom});
  POINT at{place.left, place.top};
  if (!child && (t.style & DS_CENTER))
    at = centredPlace(parent, outer);
  else if (!child && parent)
    ClientToScreen(parent, &at);
  const HWND h = CreateWindowEx(exStyle, kDialogClass, t.caption, t.style & ~WS_VISIBLE, at.x, at.y,
                                outer.cx, outer.cy, parent);
  DialogState* s = h ? dialogState(h) : nullptr;
  if (!s) {
    if (h) DestroyWindow(h);
    if (font) DeleteObject(font);
    return 0;
  }
  s->instance = instance;
  s->ownedFont = font;
  s->base = base;
  SetWindowLongPtr(h, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
  // The template's menu is the bar of a dialog that is no child; the client area keeps its size.
  if (const HMENU bar = !child && t.menu ? LoadMenu(instance, t.menu) : 0) {
    SetMenu(h, bar);
    MoveWindow(h, at.x, at.y, outer.cx, outer.cy + windowMenuBarHeight(h));
  }
  if (font) SendMessage(h, WM_SETFONT, font, 0);
  for (const DialogItem& item : t.items) {
    if (!IsWindow(h)) return 0;
    const RECT r = dialogUnitsToPixels(RECT{item.x, item.y, item.cx, item.cy}, base);
    const HWND made = CreateWindowEx(item.exStyle | WS_EX_NOPARENTNOTIFY, item.className, item.text,
                                     item.style | WS_CHILD, r.left, r.top, r.right, r.bottom, h,
                                     static_cast<UINT_PTR>(item.id));
    if (made && font) SendMessage(made, WM_SETFONT, font, 0);
  }
  if (!IsWindow(h)) return 0;
  const HWND first = ui::nextDialogTabStop(h, 0, false);
  const LRESULT focus = SendMessage(h, WM_INITDIALOG, first, parameter);
  if (!IsWindow(h)) return 0;
  if (t.style & WS_VISIBLE) ShowWindow(h, child ? SW_SHOWNA : SW_SHOWNORMAL);
  if (focus && IsWindowVisible(h))
    if (const HWND to = ui::nextDialogTabStop(h, 0, false)) SetFocus(to);
  return h;
}

HWND CreateDialogParam(HINSTANCE instance, std::uint32_t number, HWND parent, DLGPROC procedure,
                       LPARAM parameter) {
  return CreateDialogIndirectParam(instance, findDialogResource(instance, number), parent,
                                   procedure, parameter);
}

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, const DialogTemplate* dialog, HWND owner,
                               DLGPROC procedure, LPARAM parameter) {
  if (!dialog || (dialog->style & WS_CHILD)) return -1;
  const HWND h = CreateDialogIndirectParam(instance, dialog, owner, procedure, parameter);
  if (!h) return -1;
  if (const DialogState* s = dialogState(h); s && !s->ended) ui::runModal(h);
  const DialogState* s = dialogState(h);
  const INT_PTR result = s && s->ended ? s->endResult : 0;
  DestroyWindow(h);
  return result;
}

INT_PTR DialogBoxParam(HINSTANCE instance, std::uint32_t number, HWND owner, DLGPROC procedure,
                       LPARAM parameter) {
  return DialogBoxIndirectParam(instance, findDialogResource(instance, number), owner, procedure,
                                parameter);
}

bool EndDialog(HWND dialog, INT_PTR result) {
  DialogState* s = dialogState(dialog);
  if (!s) return false;
  s->ended = true;
  s->endResult = result;
  ShowWindow(dialog, SW_HIDE);
  return true;
}

bool MapDialogRect(HWND dialog, RECT* r) {
  const DialogState* s = dialogState(dialog);
  if (!s || !r) return false;
  *r = dialogUnitsToPixels(*r, s->base);
  return true;
}

std::int32_t GetDialogBaseUnits() {
  const DialogBaseUnits base = ui::dialogBaseUnits(FontSpec{});
  return static_cast<std::int32_t>((base.x & 0xFFFF) | ((base.y & 0xFFFF) << 16));
}

namespace ui {

bool isDialog(HWND h) { return dialogState(h) != nullptr; }

DialogBaseUnits dialogBaseUnits(const FontSpec& font) {
  TextMetric& metric = currentTextMetric();
  const std::int32_t letters =
      metric.extent(font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
  return DialogBaseUnits{(letters / 26 + 1) / 2, metric.lineHeight(font)};
}

FontSpec dialogTemplateFont(const DialogTemplate& dialog) {
  return (dialog.style & DS_SETFONT) ? fontSpecOf(logFontOf(dialog.font)) : FontSpec{};
}

SIZE dialogTemplateSize(const DialogTemplate& dialog) {
  const RECT r = dialogUnitsToPixels(RECT{0, 0, dialog.cx, dialog.cy},
                                     dialogBaseUnits(dialogTemplateFont(dialog)));
  return SIZE{r.right, r.bottom};
}

void registerDialogClasses() {
  registerDialogClass();
  registerButtonClass();
  registerEditClass();
  registerStaticClass();
  registerListBoxClass();
  registerComboBoxClass();
  registerScrollBarClass();
  registerTabControlClass();
  registerProgressClass();
  registerAxHostClass();
  registerListViewClass();
  registerToolbarClass();
  registerTooltipClass();
}

}  // namespace ui
}  // namespace plat
