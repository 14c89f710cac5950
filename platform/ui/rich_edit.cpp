// The rich-edit class: the rich-text model as a window. The user's editing runs through the
// text box's editing core on the model's plain text; each change is then applied to the model
// as the replacement of one range, so the inserted text takes the formatting at the insertion
// point.
#include <algorithm>
#include <cstring>

#include "platform/richtext/rich_text.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_class.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/edit_core.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

using ui::EditCore;
using Outcome = EditCore::Outcome;

constexpr int kNoWrap = 1 << 24;

struct RichEditState : ui_detail::ControlState {
  RichText model;
  RichText undo;
  bool hasUndo = false;
  std::size_t anchor = 0, caret = 0;
  std::size_t limit = 0;
  std::int32_t targetTwips = 0;  // 0: wrap at the window; 1: no wrapping
  int scrollY = 0, scrollX = 0;
  bool selecting = false;
  RichEditState() { foreColor = ui::kWindowTextColor; }
};

RichEditState* richState(HWND h) {
  const auto* d = ui_detail::findWindowData(h);
  return d ? dynamic_cast<RichEditState*>(d->control.get()) : nullptr;
}

bool richKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }
bool multiLine(HWND h) { return (ui_detail::styleOf(h) & ES_MULTILINE) != 0; }

// The text starts this far inside the client area: as in a text box within a border, at the
// edge without one (so a character's position measures the text before it).
int inset(HWND h) {
  if (GetWindowLongPtr(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) return ui::kEditInset3D;
  return (GetWindowLongPtr(h, GWL_STYLE) & WS_BORDER) ? ui::kEditInsetFlat : 0;
}

// The width lines wrap at: none with a horizontal scroll bar, unless a right margin is set.
int wrapWidth(HWND h, const RichEditState& s) {
  if (!multiLine(h) || s.targetTwips == 1) return kNoWrap;
  if (s.targetTwips == 0 && (ui_detail::styleOf(h) & WS_HSCROLL)) return kNoWrap;
  if (s.targetTwips > 1) return std::max(1, s.targetTwips / 15);
  RECT c;
  GetClientRect(h, &c);
  return std::max(1, c.width() - 2 * inset(h));
}

// The model's selection follows the anchor and caret (left alone when it is already there, so
// formatting set at the insertion point stays for what is typed next).
void applySelection(RichEditState& s) {
  const auto start = static_cast<std::int32_t>(std::min(s.anchor, s.caret));
  const auto length = static_cast<std::int32_t>(std::max(s.anchor, s.caret)) - start;
  if (s.model.SelStart() != start) s.model.SelStart(start);
  if (s.model.SelLength() != length) s.model.SelLength(length);
}

std::size_t textLength(const RichEditState& s) { return s.model.characters().size(); }

void fromModel(RichEditState& s) {
  const auto start = static_cast<std::size_t>(s.model.SelStart());
  const auto end = start + static_cast<std::size_t>(s.model.SelLength());
  if (std::min(s.anchor, s.caret) != start || std::max(s.anchor, s.caret) != end) {
    s.anchor = start;
    s.caret = end;
  }
}

EditCore coreOf(HWND h, const RichEditState& s) {
  EditCore core(multiLine(h));
  core.setText(s.model.Text());
  core.setSel(static_cast<std::int64_t>(s.anchor), static_cast<std::int64_t>(s.caret));
  core.readOnly = (ui_detail::styleOf(h) & ES_READONLY) != 0;
  core.limit = s.limit;
  return core;
}

// The laid-out text's extent: its height and its widest line, and what of it the window shows.
struct Extent {
  int width = 0, height = 0, visibleWidth = 1, visibleHeight = 1;
};
Extent extentOf(HWND h, const RichText::Extent& taken) {
  RECT c;
  GetClientRect(h, &c);
  Extent e;
  e.height = std::max(e.height, taken.height);
  e.width = std::max(e.width, taken.width);
  e.visibleWidth = std::max(1, c.width() - 2 * inset(h));
  e.visibleHeight = std::max(1, c.height() - 2 * inset(h));
  return e;
}
Extent extentOf(HWND h, const RichEditState& s) {
  return extentOf(h, s.model.extent(wrapWidth(h, s)));
}
// The furthest scroll across: the caret after the widest line still shows.
int lastScrollX(const Extent& e) { return std::max(0, e.width + 1 - e.visibleWidth); }

void syncHorizontalBar(HWND h, const RichEditState& s, const Extent& e) {
  if (!(ui_detail::styleOf(h) & WS_HSCROLL)) return;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMax = e.width;
  si.nPage = static_cast<UINT>(e.visibleWidth);
  si.nPos = s.scrollX;
  SetScrollInfo(h, SB_HORZ, &si);
}

void scrollToCaret(HWND h, RichEditState& s) {
  const RichText::CaretPlace place =
      s.model.caretPlace(static_cast<std::int32_t>(s.caret), wrapWidth(h, s));
  const POINT at = place.at;
  const int lineHeight = place.lineHeight;
  const Extent e = extentOf(h, place.extent);
  const int visible = e.visibleHeight;
  if (at.y < s.scrollY) s.scrollY = at.y;
  if (at.y + lineHeight > s.scrollY + visible) s.scrollY = at.y + lineHeight - visible;
  s.scrollY = std::clamp(s.scrollY, 0, std::max(0, e.height - visible));
  // Across only where asked (a horizontal bar or ES_AUTOHSCROLL): elsewhere client positions
  // stay those of the text itself, which is how a width is measured.
  if (ui_detail::styleOf(h) & (WS_HSCROLL | ES_AUTOHSCROLL)) {
    if (at.x < s.scrollX) s.scrollX = at.x;
    if (at.x >= s.scrollX + e.visibleWidth) s.scrollX = at.x + 1 - e.visibleWidth;
  } else {
    s.scrollX = 0;
  }
  s.scrollX = std::clamp(s.scrollX, 0, lastScrollX(e));
  if (ui_detail::styleOf(h) & WS_VSCROLL) {
    SCROLLINFO si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMax = std::max(0, e.height - 1);
    si.nPage = static_cast<UINT>(visible);
    si.nPos = s.scrollY;
    SetScrollInfo(h, SB_VERT, &si);
  }
  syncHorizontalBar(h, s, e);
}

// After an action: the change goes into the model as one replaced range, then the parent hears.
void after(HWND h, RichEditState& s, const EditCore& core, Outcome outcome) {
  if (outcome == Outcome::Refused) {
    MessageBeep(0);
    return;
  }
  const bool moved = core.anchor() != s.anchor || core.caret() != s.caret;
  if (outcome == Outcome::Changed) {
    const std::u32string& was = s.model.characters();
    const std::u32string& now = core.chars();
    std::size_t head = 0;
    while (head < was.size() && head < now.size() && was[head] == now[head]) ++head;
    std::size_t tail = 0;
    while (tail < was.size() - head && tail < now.size() - head &&
           was[was.size() - 1 - tail] == now[now.size() - 1 - tail])
      ++tail;
    s.undo = s.model;
    s.hasUndo = true;
    s.anchor = head;
    s.caret = was.size() - tail;
    applySelection(s);
    s.model.SelText(ui::toUtf8(std::u32string_view(now).substr(head, now.size() - tail - head)));
  }
  s.anchor = core.anchor();
  s.caret = core.caret();
  applySelection(s);
  scrollToCaret(h, s);
  InvalidateRect(h, nullptr);
  if (outcome == Outcome::Changed) notifyParent(h, EN_CHANGE);
  if (moved || outcome == Outcome::Changed) notifyParent(h, EN_SELCHANGE);
}

std::size_t positionAt(HWND h, const RichEditState& s, POINT p) {
  const int width = wrapWidth(h, s);
  const auto lines = s.model.layout(width);
  if (lines.empty()) return 0;
  const int y = p.y - inset(h) + s.scrollY;
  const RichLine* line = &lines.front();
  for (const RichLine& l : lines)
    if (y >= l.top) line = &l;
  const int x = p.x - inset(h) + s.scrollX;
  std::size_t best = line->start;
  for (std::size_t i = line->start; i <= line->start + line->length; ++i) {
    const POINT at = s.model.characterPosition(static_cast<std::int32_t>(i), width);
    if (at.x <= x) best = i;
  }
  // Past the middle of a character: after it.
  if (best < line->start + line->length) {
    const int left = s.model.characterPosition(static_cast<std::int32_t>(best), width).x;
    const int right = s.model.characterPosition(static_cast<std::int32_t>(best + 1), width).x;
    if (x - left > (right - left) / 2) ++best;
  }
  return best;
}

// Home, End, Up and Down move over the lines laid out.
void moveByLine(HWND h, RichEditState& s, int vk, bool extend) {
  const int width = wrapWidth(h, s);
  const auto lines = s.model.layout(width);
  if (lines.empty()) return;
  std::size_t index = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (s.caret >= lines[i].start) index = i;
  std::size_t to = s.caret;
  if (vk == VK_HOME) to = lines[index].start;
  if (vk == VK_END) to = lines[index].start + lines[index].length;
  if (vk == VK_UP || vk == VK_DOWN) {
    if ((vk == VK_UP && index == 0) || (vk == VK_DOWN && index + 1 >= lines.size())) return;
    const RichLine& target = lines[vk == VK_UP ? index - 1 : index + 1];
    const POINT at = s.model.characterPosition(static_cast<std::int32_t>(s.caret), width);
    to = positionAt(
        h, s,
        POINT{at.x + inset(h) - s.scrollX, target.top - s.scrollY + inset(h) + target.height / 2});
  }
  EditCore core = coreOf(h, s);
  core.placeCaret(to, extend);
  after(h, s, core, Outcome::Unchanged);
}

void onKey(HWND h, RichEditState& s, int vk) {
  const bool shift = richKeyDown(VK_SHIFT), ctrl = richKeyDown(VK_CONTROL);
  EditCore core = coreOf(h, s);
  switch (vk) {
    case VK_LEFT: core.move(EditCore::Motion::Left, shift); break;
    case VK_RIGHT: core.move(EditCore::Motion::Right, shift); break;
    case VK_HOME:
    case VK_END:
      if (ctrl) {
        core.move(vk == VK_HOME ? EditCore::Motion::TextStart : EditCore::Motion::TextEnd, shift);
        break;
      }
      [[fallthrough]];
    case VK_UP:
    case VK_DOWN: moveByLine(h, s, vk, shift); return;
    case VK_PRIOR:
    case VK_NEXT: {  // a page of lines
      RECT c;
      GetClientRect(h, &c);
      const int lines = std::max(
          1, (c.height() - 2 * inset(h)) / std::max(1, currentTextMetric().lineHeight(s.font)));
      for (int i = 0; i < lines; ++i) moveByLine(h, s, vk == VK_PRIOR ? VK_UP : VK_DOWN, shift);
      return;
    }
    case VK_DELETE: after(h, s, core, shift ? core.cut() : core.deleteForward()); return;
    default: return;
  }
  after(h, s, core, Outcome::Unchanged);
}

void undo(HWND h, RichEditState& s) {
  if (!s.hasUndo || (ui_detail::styleOf(h) & ES_READONLY)) return;
  std::swap(s.model, s.undo);
  fromModel(s);
  scrollToCaret(h, s);
  InvalidateRect(h, nullptr);
  notifyParent(h, EN_CHANGE);
}

void onChar(HWND h, RichEditState& s, int ch) {
  EditCore core = coreOf(h, s);
  switch (ch) {
    case 3:
      if (!core.copy()) MessageBeep(0);
      return;
    case 0x18: after(h, s, core, core.cut()); return;
    case 0x16: after(h, s, core, core.paste()); return;
    case 0x1A: undo(h, s); return;
    case '\b': after(h, s, core, core.backspace()); return;
    case 0x1B: return;
    case '\n': ch = '\r'; break;
    default: break;
  }
  after(h, s, core, core.type(static_cast<char32_t>(ch)));
}

void paint(HWND h, RichEditState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT client;
  GetClientRect(h, &client);
  const int in = inset(h);
  const int width = wrapWidth(h, s);
  const bool focused = GetFocus() == h;
  const bool showSelection = focused || (ui_detail::styleOf(h) & ES_NOHIDESEL);
  const std::size_t from = std::min(s.anchor, s.caret), to = std::max(s.anchor, s.caret);
  c->pushClip(RECT{in, in, client.right - in, client.bottom - in});
  if (showSelection && from < to) {
    for (const RichLine& l : s.model.layout(width)) {
      const std::size_t a = std::max(from, l.start), b = std::min(to, l.start + l.length);
      if (a >= b) continue;
      const int x0 = s.model.characterPosition(static_cast<std::int32_t>(a), width).x;
      const int x1 = s.model.characterPosition(static_cast<std::int32_t>(b), width).x;
      c->fillRect(RECT{in + x0 - s.scrollX, in + l.top - s.scrollY, in + x1 - s.scrollX,
                       in + l.top + l.height - s.scrollY},
                  resolveColor(ui::kSelectionColor));
    }
  }
  s.model.paint(
      *c, RECT{in - s.scrollX, in - s.scrollY, in - s.scrollX + width, in - s.scrollY + (1 << 24)});
  if (focused) {
    const POINT at = s.model.characterPosition(static_cast<std::int32_t>(s.caret), width);
    int height = 13;
    for (const RichLine& l : s.model.layout(width))
      if (l.top == at.y) height = l.height;
    c->setPen(Pen{resolveColor(ui::kWindowTextColor), 1, PS_SOLID});
    c->line(POINT{in + at.x - s.scrollX, in + at.y - s.scrollY},
            POINT{in + at.x - s.scrollX, in + at.y - s.scrollY + height});
  }
  c->popClip();
  EndPaint(h, ps);
}

// The whole text takes a font.
void setFont(RichEditState& s, const FontSpec& f) {
  const std::size_t a = s.anchor, c = s.caret;
  s.model.SelStart(0);
  s.model.SelLength(static_cast<std::int32_t>(textLength(s)));
  s.model.SelFontName(f.name);
  s.model.SelFontSize(f.sizePoints);
  s.model.SelBold(f.bold());
  s.model.SelItalic(f.italic);
  s.model.SelUnderline(f.underline);
  s.model.SelStrikeThru(f.strikeOut);
  s.anchor = a;
  s.caret = c;
  applySelection(s);
  s.font = f;
}

std::optional<LRESULT> message(HWND h, RichEditState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (msg == WM_SIZE) scrollToCaret(h, s);
      return ui_detail::controlWindowMessage(h, msg, wParam, lParam, EN_SETFOCUS, EN_KILLFOCUS);
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
             (multiLine(h) ? DLGC_WANTALLKEYS : 0);
    case WM_KEYDOWN:
      if (ui_detail::controlInput(h, msg, wParam, lParam) == 0 && IsWindow(h))
        onKey(h, s, static_cast<int>(wParam & 0xFF));
      return 0;
    case WM_CHAR:
      if (const LRESULT ch = ui_detail::controlInput(h, msg, wParam, lParam); ch && IsWindow(h))
        onChar(h, s, static_cast<int>(ch));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      if (msg == WM_MOUSEMOVE && !(s.selecting && (wParam & MK_LBUTTON))) return 0;
      EditCore core = coreOf(h, s);
      core.placeCaret(positionAt(h, s, ui_detail::pointOf(lParam)),
                      msg == WM_MOUSEMOVE || (wParam & MK_SHIFT));
      s.selecting = true;
      after(h, s, core, Outcome::Unchanged);
      return 0;
    }
    case WM_LBUTTONUP: s.selecting = false; return ui_detail::controlInput(h, msg, wParam, lParam);
    case WM_LBUTTONDBLCLK: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      EditCore core = coreOf(h, s);
      core.selectWordAt(positionAt(h, s, ui_detail::pointOf(lParam)));
      after(h, s, core, Outcome::Unchanged);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      const int notches = static_cast<std::int16_t>(HIWORD(wParam)) / WHEEL_DELTA;
      SendMessage(h, WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
      for (int k = 1; k < 3 * std::abs(notches); ++k)
        SendMessage(h, WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN);
      return 0;
    }
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const Extent e = extentOf(h, s);
      const int line = std::max(1, currentTextMetric().lineHeight(s.font));
      const bool vert = msg == WM_VSCROLL;
      const auto to = ui_detail::scrolledPosition(
          h, vert ? SB_VERT : SB_HORZ, static_cast<int>(LOWORD(wParam)),
          vert ? s.scrollY : s.scrollX, line, vert ? e.visibleHeight : e.visibleWidth,
          vert ? e.height - e.visibleHeight : lastScrollX(e));
      if (!to) return 0;
      (vert ? s.scrollY : s.scrollX) = *to;
      if (ui_detail::styleOf(h) & (vert ? WS_VSCROLL : WS_HSCROLL))
        SetScrollPos(h, vert ? SB_VERT : SB_HORZ, *to);
      InvalidateRect(h, nullptr);
      return 0;
    }
    case WM_SETTEXT: {
      DefWindowProc(h, msg, wParam, lParam);
      const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      const bool changed = text != s.model.Text();
      s.model.Text(text);
      s.anchor = s.caret = 0;
      s.scrollY = s.scrollX = 0;
      s.hasUndo = false;
      InvalidateRect(h, nullptr);
      if (changed) notifyParent(h, EN_CHANGE);
      return 1;
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(s.model.Text().size());
    case WM_GETTEXT: {
      if (!lParam || wParam == 0) return 0;
      const std::string t = s.model.Text();
      const std::size_t n = std::min<std::size_t>(t.size(), wParam - 1);
      std::memcpy(reinterpret_cast<char*>(lParam), t.data(), n);
      reinterpret_cast<char*>(lParam)[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_SETFONT: {
      const auto font =
          wParam ? fontSpecOfObject(static_cast<HFONT>(wParam)) : std::optional(FontSpec{});
      if (!font) return 0;
      s.fontHandle = static_cast<HFONT>(wParam);
      setFont(s, *font);
      if (lParam) InvalidateRect(h, nullptr);
      return 0;
    }
    case EM_GETSEL: {
      const auto start = static_cast<std::uint32_t>(std::min(s.anchor, s.caret));
      const auto end = static_cast<std::uint32_t>(std::max(s.anchor, s.caret));
      if (wParam) *reinterpret_cast<std::uint32_t*>(wParam) = start;
      if (lParam) *reinterpret_cast<std::uint32_t*>(lParam) = end;
      return static_cast<LRESULT>((start & 0xFFFF) | ((end & 0xFFFF) << 16));
    }
    case EM_SETSEL:
    case EM_EXSETSEL: {
      EditCore core = coreOf(h, s);
      if (msg == EM_SETSEL) {
        core.setSel(static_cast<std::int32_t>(wParam), static_cast<std::int32_t>(lParam));
      } else if (lParam) {
        const auto* r = reinterpret_cast<const CHARRANGE*>(lParam);
        core.setSel(r->cpMin, r->cpMax);
      }
      after(h, s, core, Outcome::Unchanged);
      return static_cast<LRESULT>(core.selEnd());
    }
    case EM_EXGETSEL:
      if (lParam)
        *reinterpret_cast<CHARRANGE*>(lParam) =
            CHARRANGE{static_cast<std::int32_t>(std::min(s.anchor, s.caret)),
                      static_cast<std::int32_t>(std::max(s.anchor, s.caret))};
      return 0;
    case EM_REPLACESEL: {
      EditCore core = coreOf(h, s);
      const bool changed = core.replaceSel(lParam ? reinterpret_cast<const char*>(lParam) : "");
      after(h, s, core, changed ? Outcome::Changed : Outcome::Unchanged);
      return 0;
    }
    case EM_GETLINECOUNT:
      return static_cast<LRESULT>(std::max<std::size_t>(1, s.model.layout(wrapWidth(h, s)).size()));
    case EM_POSFROMCHAR: {
      auto* p = reinterpret_cast<POINT*>(wParam);
      if (!p) return -1;
      const POINT at =
          s.model.characterPosition(static_cast<std::int32_t>(lParam), wrapWidth(h, s));
      *p = POINT{at.x + inset(h) - s.scrollX, at.y + inset(h) - s.scrollY};
      return 0;
    }
    case EM_LIMITTEXT: s.limit = static_cast<std::size_t>(wParam); return 0;
    case EM_GETLIMITTEXT: return s.limit ? static_cast<LRESULT>(s.limit) : 0x7FFFFFFE;
    case EM_SETREADONLY: {
      const DWORD style = ui_detail::styleOf(h);
      SetWindowLongPtr(h, GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
      return 1;
    }
    case EM_SETTARGETDEVICE:
      s.targetTwips = static_cast<std::int32_t>(lParam);
      scrollToCaret(h, s);
      InvalidateRect(h, nullptr);
      return 1;
    case EM_CANUNDO: return s.hasUndo ? 1 : 0;
    case EM_UNDO:
    case WM_UNDO: undo(h, s); return 1;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR: {
      EditCore core = coreOf(h, s);
      const Outcome o = msg == WM_CUT      ? core.cut()
                        : msg == WM_PASTE  ? core.paste()
                        : core.selLength() ? core.deleteForward()
                                           : Outcome::Unchanged;
      after(h, s, core, o);
      return 0;
    }
    case WM_COPY: coreOf(h, s).copy(); return 0;
    default: return std::nullopt;
  }
}

LRESULT richEditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  return ui_detail::controlClassProc(
      h, msg, wParam, lParam,
      []() -> std::unique_ptr<ui_detail::ControlState> {
        return std::make_unique<RichEditState>();
      },
      ui::kWindowColor,
      [](HWND h, ui_detail::ControlState& c, UINT msg, WPARAM wParam, LPARAM lParam) {
        auto& s = static_cast<RichEditState&>(c);
        return message(h, s, msg, wParam, lParam);
      });
}

}  // namespace

namespace ui {

ATOM registerRichTextWindowClass() {
  static const ATOM atom = RegisterClass({kRichEditClass, &richEditProc, CS_DBLCLKS});
  return atom;
}

RichText* richEditModel(HWND h) {
  RichEditState* s = richState(h);
  return s ? &s->model : nullptr;
}

void richEditSetFont(HWND h, const FontSpec& font) {
  if (RichEditState* s = richState(h)) {
    setFont(*s, font);
    InvalidateRect(h, nullptr);
  }
}

void richEditModelChanged(HWND h, bool textChanged) {
  RichEditState* s = richState(h);
  if (!s) return;
  if (textChanged) s->hasUndo = false;
  fromModel(*s);
  const std::size_t length = textLength(*s);
  s->anchor = std::min(s->anchor, length);
  s->caret = std::min(s->caret, length);
  scrollToCaret(h, *s);
  InvalidateRect(h, nullptr);
  if (textChanged) notifyParent(h, EN_CHANGE);
  notifyParent(h, EN_SELCHANGE);
}

}  // namespace ui
}  // namespace plat
