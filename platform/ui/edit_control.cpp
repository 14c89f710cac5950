#include "platform/ui/edit_control.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/control_metrics.h"
#include "platform/ui/edit_core.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/window_paint.h"
#include "platform/win/win.h"

namespace plat {
namespace {

using ui::EditCore;
using Motion = EditCore::Motion;

struct EditState final : ui_detail::ControlState {
  EditCore core;
  char32_t passwordChar = U'*';
  std::size_t firstLine = 0;
  int scrollX = 0;
  bool selecting = false;
  int wrapWidth = -1;
  FontSpec wrapFont;
  EditState() { foreColor = ui::kWindowTextColor; }
};

EditState* editState(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  return d ? ui_detail::exactState<EditState>(d->control.get()) : nullptr;
}

bool down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The core follows the styles as they are now.
void sync(HWND h, EditState& s) {
  const DWORD style = ui_detail::styleOf(h);
  if (((style & ES_MULTILINE) != 0) != s.core.multiLine()) {  // set by the form face's MultiLine
    EditCore core((style & ES_MULTILINE) != 0);
    core.limit = s.core.limit;
    core.setText(s.core.text());
    s.core = std::move(core);
    s.wrapWidth = -1;
    s.firstLine = 0;
  }
  s.core.upperCase = (style & ES_UPPERCASE) != 0;
  s.core.readOnly = (style & ES_READONLY) != 0;
  s.core.passwordChar = (style & ES_PASSWORD) ? s.passwordChar : 0;
}

struct Layout {
  int left = 0, top = 0, width = 0, height = 0, lineHeight = 1;
  std::size_t visibleLines = 1;
};

Layout layoutOf(HWND h, EditState& s) {
  sync(h, s);
  RECT c;
  GetClientRect(h, &c);
  const bool threeD = (GetWindowLongPtr(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
  const int inset = ui::editInset(threeD);
  Layout l;
  l.lineHeight = std::max(1, currentTextMetric().lineHeight(s.font));
  l.left = inset;
  l.width = std::max(0, c.width() - 2 * inset);
  if (s.core.multiLine()) {
    l.top = inset;
    l.height = std::max(0, c.height() - 2 * inset);
    l.visibleLines = static_cast<std::size_t>(std::max(1, l.height / l.lineHeight));
  } else {
    l.top = ui::editLineTop(c.height(), l.lineHeight);
    l.height = l.lineHeight;
  }
  // A multi-line box wraps at its width, unless it has a horizontal scroll bar.
  const int wrapWidth = s.core.multiLine() && !(ui_detail::styleOf(h) & WS_HSCROLL) ? l.width : 0;
  if (wrapWidth != s.wrapWidth || s.font != s.wrapFont) {
    s.wrapWidth = wrapWidth;
    s.wrapFont = s.font;
    s.core.wrap(wrapWidth, [font = s.font](std::u32string_view run) {
      return currentTextMetric().lineWidth(font, displayText(ui::toUtf8(run), font.charset));
    });
  }
  return l;
}

// Where a line starts across, for the alignment.
int alignedLeft(HWND h, const EditState& s, const Layout& l, const ui::EditLine& line) {
  const DWORD style = ui_detail::styleOf(h);
  if (!(style & (ES_CENTER | ES_RIGHT))) return l.left;
  const int w = line.length ? s.core.xOf(line.start + line.length) : 0;
  return l.left + ((style & ES_RIGHT) ? l.width - w : (l.width - w) / 2);
}

// The widest line's width in pixels.
int widestLine(const EditState& s) {
  int widest = 0;
  for (const ui::EditLine& line : s.core.lines())
    widest = std::max(widest, line.length ? s.core.xOf(line.start + line.length) : 0);
  return widest;
}

// A multi-line box's own scroll bars (WS_VSCROLL, WS_HSCROLL) show the lines and the width in
// view: the range of lines with a page of the visible ones, the width with a page of the box's.
void updateBars(HWND h, EditState& s, const Layout& l) {
  const DWORD style = ui_detail::styleOf(h);
  if (!s.core.multiLine() || !(style & (WS_VSCROLL | WS_HSCROLL))) return;
  if (style & WS_VSCROLL) {
    const SCROLLINFO v{SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                       static_cast<std::int32_t>(s.core.lines().size()) - 1,
                       static_cast<UINT>(l.visibleLines), static_cast<std::int32_t>(s.firstLine)};
    SetScrollInfo(h, SB_VERT, &v, false);
  }
  if (style & WS_HSCROLL) {
    const SCROLLINFO across{SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                            std::max(0, widestLine(s) - 1), static_cast<UINT>(l.width), s.scrollX};
    SetScrollInfo(h, SB_HORZ, &across, false);
  }
}

void ensureVisible(HWND h, EditState& s) {
  const Layout l = layoutOf(h, s);
  const int x = s.core.xOf(s.core.caret());
  if (s.core.multiLine()) {
    const std::size_t line = s.core.lineOf(s.core.caret());
    if (line < s.firstLine) s.firstLine = line;
    if (line >= s.firstLine + l.visibleLines) s.firstLine = line - l.visibleLines + 1;
    if (s.wrapWidth != 0) {  // wrapped lines fit across
      updateBars(h, s, l);
      return;
    }
  }
  if (x - s.scrollX > l.width) s.scrollX = x - l.width;
  if (x < s.scrollX) s.scrollX = x;
  updateBars(h, s, l);
}

// WM_VSCROLL and WM_HSCROLL from the box's own bars: lines, pages, the thumb, the ends.
void onScroll(HWND h, EditState& s, int which, int code) {
  const Layout l = layoutOf(h, s);
  SCROLLINFO info{SIF_ALL};
  if (!GetScrollInfo(h, which, &info)) return;
  const std::int64_t line = which == SB_VERT ? 1 : std::max(1, l.lineHeight);
  const std::int64_t page = std::max<std::int64_t>(1, info.nPage);
  std::int64_t pos = info.nPos;
  switch (code) {
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = info.nTrackPos; break;
    case SB_TOP: pos = info.nMin; break;
    case SB_BOTTOM: pos = info.nMax; break;
    default: return;
  }
  const std::int64_t last = std::max<std::int64_t>(0, info.nMax - page + 1);
  pos = std::clamp<std::int64_t>(pos, 0, last);
  if (which == SB_VERT)
    s.firstLine = static_cast<std::size_t>(pos);
  else
    s.scrollX = static_cast<int>(pos);
  updateBars(h, s, l);
  InvalidateRect(h, nullptr);
}

std::size_t positionAt(HWND h, EditState& s, POINT p) {
  const Layout l = layoutOf(h, s);
  const auto& lines = s.core.lines();
  std::size_t line = 0;
  if (s.core.multiLine()) {
    const int row = p.y < l.top ? -1 : (p.y - l.top) / l.lineHeight;
    const std::int64_t want = static_cast<std::int64_t>(s.firstLine) + row;
    line = static_cast<std::size_t>(
        std::clamp<std::int64_t>(want, 0, static_cast<std::int64_t>(lines.size()) - 1));
  }
  return s.core.positionAt(line, p.x - alignedLeft(h, s, l, lines[line]) + s.scrollX);
}

// After an action of the user or a message: beep, or show the change and tell the parent.
void after(HWND h, EditState& s, EditCore::Outcome outcome, bool atLimit = false) {
  if (outcome == EditCore::Outcome::Refused) {
    MessageBeep(0);
    if (atLimit) notifyParent(h, EN_MAXTEXT);
    return;
  }
  ensureVisible(h, s);
  InvalidateRect(h, nullptr);
  if (outcome == EditCore::Outcome::Changed) notifyParent(h, EN_CHANGE);
}

void paint(HWND h, EditState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  const Layout l = layoutOf(h, s);
  updateBars(h, s, l);
  const bool focused = GetFocus() == h;
  const bool showSelection = focused || (ui_detail::styleOf(h) & ES_NOHIDESEL);
  c->setFont(s.font);
  c->setBkMode(TRANSPARENT);
  const COLORREF textColor =
      resolveColor(IsWindowEnabled(h) ? s.foreColor : static_cast<COLORREF>(ui::kGrayTextColor));
  const auto& lines = s.core.lines();
  const std::size_t last = std::min(lines.size(), s.firstLine + l.visibleLines + 1);
  for (std::size_t i = s.firstLine; i < last; ++i) {
    const ui::EditLine& line = lines[i];
    const int y = l.top + static_cast<int>(i - s.firstLine) * l.lineHeight;
    const int x = alignedLeft(h, s, l, line) - s.scrollX;
    // The characters in view: a long single line draws only what shows.
    std::size_t from = line.start, to = line.start + line.length;
    if (!s.core.multiLine() && line.length) {
      from = s.core.positionAt(i, s.scrollX);
      if (from > line.start) --from;
      to = std::min(to, s.core.positionAt(i, s.scrollX + l.width) + 1);
    }
    const std::u32string shown = s.core.shown(ui::EditLine{from, to - from});
    const int x0 = x + s.core.xOf(from);
    c->setTextColor(textColor);
    c->textOut(POINT{x0, y}, ui::toUtf8(shown));
    const std::size_t selFrom = std::max(s.core.selStart(), from);
    const std::size_t selTo = std::min(s.core.selEnd(), to);
    if (showSelection && s.core.selLength() && selFrom < selTo) {
      const int sx0 = x + s.core.xOf(selFrom), sx1 = x + s.core.xOf(selTo);
      c->fillRect(RECT{sx0, y, sx1, y + l.lineHeight}, resolveColor(ui::kSelectionColor));
      c->setTextColor(resolveColor(ui::kSelectionTextColor));
      c->textOut(POINT{sx0, y},
                 ui::toUtf8(std::u32string_view(shown).substr(selFrom - from, selTo - selFrom)));
    }
  }
  if (focused) {
    const std::size_t line = s.core.lineOf(s.core.caret());
    if (line >= s.firstLine && line < s.firstLine + l.visibleLines) {
      const int x = alignedLeft(h, s, l, lines[line]) + s.core.xOf(s.core.caret()) - s.scrollX;
      const int y = l.top + static_cast<int>(line - s.firstLine) * l.lineHeight;
      c->setPen(Pen{textColor, 1, PS_SOLID});
      c->line(POINT{x, y}, POINT{x, y + l.lineHeight});
    }
  }
  EndPaint(h, ps);
}

void onKey(HWND h, EditState& s, int vk) {
  const bool shift = down(VK_SHIFT), ctrl = down(VK_CONTROL);
  const bool multi = s.core.multiLine();
  layoutOf(h, s);
  switch (vk) {
    case VK_LEFT: s.core.move(Motion::Left, shift); break;
    case VK_RIGHT: s.core.move(Motion::Right, shift); break;
    case VK_HOME: s.core.move(ctrl ? Motion::TextStart : Motion::Home, shift); break;
    case VK_END: s.core.move(ctrl ? Motion::TextEnd : Motion::End, shift); break;
    case VK_UP:
      if (!multi) return;
      s.core.move(Motion::Up, shift);
      break;
    case VK_DOWN:
      if (!multi) return;
      s.core.move(Motion::Down, shift);
      break;
    case VK_DELETE:
      sync(h, s);
      after(h, s, shift ? s.core.cut() : s.core.deleteForward());
      return;
    case VK_RETURN:
      if (!ctrl || !multi) return;
      sync(h, s);
      after(h, s, s.core.type(U'\r'));
      return;
    default: return;
  }
  after(h, s, EditCore::Outcome::Unchanged);
}

void onChar(HWND h, EditState& s, int ch) {
  sync(h, s);
  layoutOf(h, s);
  switch (ch) {
    case 1:  // Ctrl+A: the whole text
      s.core.setSel(0, -1);
      after(h, s, EditCore::Outcome::Unchanged);
      return;
    case 3:
      if (!s.core.copy()) MessageBeep(0);
      return;
    case 0x18: after(h, s, s.core.cut()); return;
    case 0x16: after(h, s, s.core.paste()); return;
    case 0x1A: after(h, s, s.core.undo()); return;
    case '\b': after(h, s, s.core.backspace()); return;
    case 0x1B: return;
    case '\t':
      if (!s.core.multiLine()) return;
      break;
    case '\n': ch = '\r'; break;
    default: break;
  }
  const bool full = s.core.limit && s.core.length() - s.core.selLength() >= s.core.limit;
  after(h, s, s.core.type(static_cast<char32_t>(ch)), full);
}

LRESULT editProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* d = ui_detail::windowData(h);
    if (!d) return 0;
    auto state = std::make_unique<EditState>();
    const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
    state->core = EditCore(cs && (cs->style & ES_MULTILINE));
    const LRESULT n = DefWindowProc(h, WM_GETTEXTLENGTH, 0, 0);
    if (n > 0) {
      std::string text(static_cast<std::size_t>(n) + 1, '\0');
      DefWindowProc(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
      text.resize(static_cast<std::size_t>(n));
      state->core.setText(text);
    }
    d->backColor = resolveColor(ui::kWindowColor);
    d->control = std::move(state);
    return DefWindowProc(h, msg, wParam, lParam);
  }
  EditState* s = editState(h);
  if (!s) return DefWindowProc(h, msg, wParam, lParam);
  EditCore& core = s->core;
  switch (msg) {
    case WM_PAINT: paint(h, *s); return 0;
    case WM_SIZE:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return *ui_detail::controlWindowMessage(h, msg, wParam, lParam, EN_SETFOCUS, EN_KILLFOCUS);
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_KEYDOWN:
      if (ui_detail::controlInput(h, msg, wParam, lParam) == 0 && IsWindow(h))
        onKey(h, *s, static_cast<int>(wParam & 0xFF));
      return 0;
    case WM_CHAR:
      if (const LRESULT ch = ui_detail::controlInput(h, msg, wParam, lParam);
          ch != 0 && IsWindow(h))
        onChar(h, *s, static_cast<int>(ch));
      return 0;
    case WM_LBUTTONDOWN: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      core.placeCaret(positionAt(h, *s, ui_detail::pointOf(lParam)), (wParam & MK_SHIFT) != 0);
      s->selecting = true;
      after(h, *s, EditCore::Outcome::Unchanged);
      return 0;
    }
    case WM_MOUSEMOVE:
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (IsWindow(h) && s->selecting && (wParam & MK_LBUTTON)) {
        core.placeCaret(positionAt(h, *s, ui_detail::pointOf(lParam)), true);
        after(h, *s, EditCore::Outcome::Unchanged);
      }
      return 0;
    case WM_LBUTTONUP: s->selecting = false; return ui_detail::controlInput(h, msg, wParam, lParam);
    case WM_LBUTTONDBLCLK:
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      core.selectWordAt(positionAt(h, *s, ui_detail::pointOf(lParam)));
      after(h, *s, EditCore::Outcome::Unchanged);
      return 0;
    case WM_RBUTTONUP: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      POINT p = ui_detail::pointOf(lParam);
      ClientToScreen(h, &p);
      if (IsWindow(h) && GetParent(h))
        SendMessage(GetParent(h), WM_CONTEXTMENU, h,
                    static_cast<LPARAM>((p.x & 0xFFFF) | ((p.y & 0xFFFF) << 16)));
      return 0;
    }
    case WM_MOUSEWHEEL: {
      if (!core.multiLine()) return DefWindowProc(h, msg, wParam, lParam);
      const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
      SendMessage(h, EM_LINESCROLL, 0, -3 * notches);
      return 0;
    }
    case WM_SETTEXT: {
      DefWindowProc(h, msg, wParam, lParam);
      const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      s->firstLine = 0;
      s->scrollX = 0;
      const bool changed = core.setText(text);
      updateBars(h, *s, layoutOf(h, *s));
      InvalidateRect(h, nullptr);
      if (changed) notifyParent(h, EN_CHANGE);
      return 1;
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(core.text().size());
    case WM_GETTEXT: {
      if (!lParam || wParam == 0) return 0;
      const std::string& t = core.text();
      const std::size_t n = std::min<std::size_t>(t.size(), wParam - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), t.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case EM_GETSEL: {
      const auto start = static_cast<std::uint32_t>(core.selStart());
      const auto end = static_cast<std::uint32_t>(core.selEnd());
      if (wParam) *reinterpret_cast<std::uint32_t*>(wParam) = start;
      if (lParam) *reinterpret_cast<std::uint32_t*>(lParam) = end;
      return static_cast<LRESULT>((start & 0xFFFF) | ((end & 0xFFFF) << 16));
    }
    case EM_SETSEL:
      core.setSel(static_cast<std::int64_t>(wParam), static_cast<std::int64_t>(lParam));
      after(h, *s, EditCore::Outcome::Unchanged);
      return 0;
    case EM_REPLACESEL:
      after(h, *s,
            core.replaceSel(lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0)
                ? EditCore::Outcome::Changed
                : EditCore::Outcome::Unchanged);
      return 0;
    case EM_LIMITTEXT: core.limit = static_cast<std::size_t>(wParam); return 0;
    case EM_GETLIMITTEXT: return core.limit ? static_cast<LRESULT>(core.limit) : 0x7FFFFFFE;
    case EM_SETREADONLY: {
      const DWORD style = ui_detail::styleOf(h);
      SetWindowLongPtr(h, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
      InvalidateRect(h, nullptr);
      return 1;
    }
    case EM_SETPASSWORDCHAR: {
      const DWORD style = ui_detail::styleOf(h);
      if (wParam) s->passwordChar = static_cast<char32_t>(wParam);
      SetWindowLongPtr(h, GWL_STYLE, wParam ? (style | ES_PASSWORD) : (style & ~ES_PASSWORD));
      InvalidateRect(h, nullptr);
      return 0;
    }
    case EM_GETPASSWORDCHAR: return (ui_detail::styleOf(h) & ES_PASSWORD) ? s->passwordChar : 0;
    case EM_GETLINECOUNT: layoutOf(h, *s); return static_cast<LRESULT>(core.lines().size());
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR: {
      layoutOf(h, *s);
      const auto& lines = core.lines();
      const auto arg = static_cast<std::int64_t>(wParam);
      if (msg == EM_LINEFROMCHAR)
        return static_cast<LRESULT>(
            core.lineOf(arg < 0 ? core.caret() : static_cast<std::size_t>(arg)));
      const std::size_t line =
          msg == EM_LINELENGTH ? core.lineOf(arg < 0 ? core.caret() : static_cast<std::size_t>(arg))
          : arg < 0            ? core.lineOf(core.caret())
                               : static_cast<std::size_t>(arg);
      if (line >= lines.size()) return -1;
      return static_cast<LRESULT>(msg == EM_LINEINDEX ? lines[line].start : lines[line].length);
    }
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(s->firstLine);
    case EM_LINESCROLL: {
      if (!core.multiLine()) return 0;
      const Layout l = layoutOf(h, *s);
      const auto count = static_cast<std::int64_t>(core.lines().size());
      const auto top = std::max<std::int64_t>(0, count - static_cast<std::int64_t>(l.visibleLines));
      const std::int64_t want = static_cast<std::int64_t>(s->firstLine) + lParam;
      s->firstLine = static_cast<std::size_t>(std::clamp<std::int64_t>(want, 0, top));
      updateBars(h, *s, l);
      InvalidateRect(h, nullptr);
      return 1;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (lParam == 0)  // the box's own bar
        onScroll(h, *s, msg == WM_VSCROLL ? SB_VERT : SB_HORZ, static_cast<int>(LOWORD(wParam)));
      return 0;
    case EM_CANUNDO: return core.canUndo() ? 1 : 0;
    case EM_UNDO:
    case WM_UNDO:
      sync(h, *s);
      after(h, *s, core.undo());
      return 1;
    case WM_CUT:
      sync(h, *s);
      after(h, *s, core.cut());
      return 0;
    case WM_COPY:
      sync(h, *s);
      core.copy();
      return 0;
    case WM_PASTE:
      sync(h, *s);
      after(h, *s, core.paste());
      return 0;
    case WM_CLEAR:
      sync(h, *s);
      if (core.selLength()) after(h, *s, core.deleteForward());
      return 0;
    default: {
      if (auto r = ui_detail::inputMessage(h, msg, wParam, lParam)) return *r;
      return DefWindowProc(h, msg, wParam, lParam);
    }
  }
}

}  // namespace

namespace ui {

ATOM registerEditClass() {
  static const ATOM atom = RegisterClass({kEditClass, &editProc, CS_DBLCLKS});
  return atom;
}

}  // namespace ui
}  // namespace plat
