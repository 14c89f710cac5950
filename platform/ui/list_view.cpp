// The report list class: columns and rows, their geometry, the selection and its
// notifications, input, scrolling and the custom-drawn paint.
#include "platform/ui/list_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/control_class.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/control_metrics.h"
#include "platform/ui/input_router.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_items.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/window_paint.h"

namespace plat {
namespace {

struct Column {
  std::string text;
  int width = 0;
  int fmt = LVCFMT_LEFT;
};

struct Row {
  std::vector<std::string> texts;  // by column; missing ones are empty
  int image = -1;
  UINT state = 0;
  LPARAM param = 0;
  int indent = 0;
};

struct ListViewState : ui_detail::ControlState {
  std::vector<Column> columns;
  std::vector<Row> rows;
  HIMAGELIST small = 0;
  HIMAGELIST stateImages = 0;
  int top = 0;
  int left = 0;  // the pixels scrolled across
  ListViewState() { foreColor = ui::kWindowTextColor; }
  bool valid(std::int64_t i) const { return i >= 0 && i < static_cast<std::int64_t>(rows.size()); }
};

constexpr UINT kSelection = LVIS_SELECTED | LVIS_FOCUSED;
// The pixels a line of the horizontal bar moves the columns by.
constexpr int kListScrollAcross = 16;

// The sizes every row shares.
struct Geometry {
  int header = 0;
  int row = 0;
  int indentWidth = 0;
  int stateCell = 0;
  int iconWidth = 0;
  SIZE stateImage;
};

SIZE imageSize(HIMAGELIST list) {
  int cx = 0, cy = 0;
  if (list) ImageList_GetIconSize(list, &cx, &cy);
  return SIZE{cx, cy};
}

Geometry geometryOf(HWND h, const ListViewState& s) {
  const int line = currentTextMetric().lineHeight(s.font);
  const SIZE small = imageSize(s.small), state = imageSize(s.stateImages);
  Geometry g;
  g.header = (ui_detail::styleOf(h) & LVS_NOCOLUMNHEADER) ? 0 : ui::listHeaderHeight(line);
  g.row = ui::listRowHeight(line, small.cy, state.cy);
  g.indentWidth = s.small ? small.cx : ui::kListIndentWithoutImages;
  g.stateCell = s.stateImages ? state.cx : 0;
  g.iconWidth = s.small ? small.cx : 0;
  g.stateImage = state;
  return g;
}

int columnWidth(const ListViewState& s, std::size_t c) {
  return c < s.columns.size() ? s.columns[c].width : 0;
}

int allColumnsWidth(const ListViewState& s) {
  int w = 0;
  for (const Column& c : s.columns) w += c.width;
  return w;
}

int rowTop(const Geometry& g, const ListViewState& s, int i) {
  return g.header + (i - s.top) * g.row;
}

// The parts of a row's column 0 (client coordinates, the columns scrolled across by left).
struct RowRects {
  RECT bounds, state, icon, label;
};
RowRects rectsOf(const Geometry& g, const ListViewState& s, int i) {
  const int top = rowTop(g, s, i), bottom = top + g.row;
  const int iconLeft =
      ui::listIconLeft(s.rows[static_cast<std::size_t>(i)].indent, g.indentWidth, g.stateCell) -
      s.left;
  const int iconRight = iconLeft + g.iconWidth;
  return RowRects{RECT{-s.left, top, allColumnsWidth(s) - s.left, bottom},
                  RECT{iconLeft - g.stateCell, top, iconLeft, bottom},
                  RECT{iconLeft, top, iconRight, bottom},
                  RECT{iconRight, top, std::max(iconRight, columnWidth(s, 0) - s.left), bottom}};
}

int pageRows(HWND h, const ListViewState& s, const Geometry& g) {
  RECT c;
  GetClientRect(h, &c);
  return std::max(1, (c.height() - g.header) / g.row);
}

int clientWidth(HWND h) {
  RECT c;
  GetClientRect(h, &c);
  return std::max(0, c.width());
}

// The scroll bars follow the rows and the columns: the vertical one shown while some rows are
// hidden, the horizontal one while the columns are wider than the client area, the top row and
// the pixels across kept in range. A bar that comes or goes changes the other's room, so the
// two are settled together.
void syncScroll(HWND h, ListViewState& s) {
  const Geometry g = geometryOf(h, s);
  const int n = static_cast<int>(s.rows.size()), across = allColumnsWidth(s);
  for (int pass = 0; pass < 2; ++pass) {
    const bool needAcross = across > clientWidth(h);
    if (needAcross != ((ui_detail::styleOf(h) & WS_HSCROLL) != 0))
      ShowScrollBar(h, SB_HORZ, needAcross);
    const bool needDown = n > pageRows(h, s, g);
    if (needDown != ((ui_detail::styleOf(h) & WS_VSCROLL) != 0))
      ShowScrollBar(h, SB_VERT, needDown);
  }
  const int page = pageRows(h, s, g), width = clientWidth(h);
  s.top = std::clamp(s.top, 0, std::max(0, n - page));
  s.left = std::clamp(s.left, 0, std::max(0, across - width));
  if (ui_detail::styleOf(h) & WS_VSCROLL) ui_detail::setRowScroll(h, SB_VERT, n, page, s.top);
  if (ui_detail::styleOf(h) & WS_HSCROLL)
    ui_detail::setRowScroll(h, SB_HORZ, across, width, s.left);
  InvalidateRect(h, nullptr);
}

void ensureVisible(HWND h, ListViewState& s, int i) {
  if (!s.valid(i)) return;
  const int page = pageRows(h, s, geometryOf(h, s));
  if (i < s.top) s.top = i;
  if (i >= s.top + page) s.top = i - page + 1;
  syncScroll(h, s);
}

LRESULT notify(HWND h, NMHDR& header, UINT code) {
  const auto id = static_cast<UINT_PTR>(GetWindowLongPtr(h, GWLP_ID));
  header = NMHDR{h, id, code};
  const HWND parent = GetParent(h);
  return parent ? SendMessage(parent, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header)) : 0;
}

struct Change {
  int row;
  UINT before;
  UINT after;
};

LRESULT notifyChange(HWND h, const ListViewState& s, UINT code, const Change& c) {
  NMLISTVIEW nm;
  nm.iItem = c.row;
  nm.uNewState = c.after;
  nm.uOldState = c.before;
  nm.uChanged = LVIF_STATE;
  nm.lParam = s.rows[static_cast<std::size_t>(c.row)].param;
  return notify(h, nm.hdr, code);
}

// Asks for every change first (one veto cancels them all), then makes them and tells of each.
bool changeStates(HWND h, ListViewState& s, const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    if (!s.valid(c.row) || s.rows[static_cast<std::size_t>(c.row)].state != c.before) return false;
    if (notifyChange(h, s, LVN_ITEMCHANGING, c) != 0 || !IsWindow(h)) return false;
  }
  for (const Change& c : changes) {
    if (!s.valid(c.row) || s.rows[static_cast<std::size_t>(c.row)].state != c.before) return false;
    s.rows[static_cast<std::size_t>(c.row)].state = c.after;
  }
  InvalidateRect(h, nullptr);
  for (const Change& c : changes) {
    if (!IsWindow(h) || !s.valid(c.row)) return true;
    notifyChange(h, s, LVN_ITEMCHANGED, c);
  }
  return true;
}

// Sets the bits of `mask` to `bits` on row i (every row for -1); setting LVIS_FOCUSED, or
// LVIS_SELECTED in a single-selection list, takes that state from the other rows.
bool setStates(HWND h, ListViewState& s, int i, UINT mask, UINT bits) {
  if (i != -1 && !s.valid(i)) return false;
  const bool single = (ui_detail::styleOf(h) & LVS_SINGLESEL) != 0;
  UINT unique = 0;
  if (i >= 0) {
    if ((mask & bits & LVIS_FOCUSED)) unique |= LVIS_FOCUSED;
    if ((mask & bits & LVIS_SELECTED) && single) unique |= LVIS_SELECTED;
  }
  std::vector<Change> losing, gaining;
  for (int r = 0; r < static_cast<int>(s.rows.size()); ++r) {
    const UINT before = s.rows[static_cast<std::size_t>(r)].state;
    UINT after = before;
    if (i == -1 || r == i)
      after = (before & ~mask) | (bits & mask);
    else
      after = before & ~unique;
    if (after == before) continue;
    ((after & ~before & kSelection) ? gaining : losing).push_back({r, before, after});
  }
  losing.insert(losing.end(), gaining.begin(), gaining.end());
  return losing.empty() || changeStates(h, s, losing);
}

// The user chose row i: it alone is selected and focused.
void userSelect(HWND h, ListViewState& s, int i) {
  if (!s.valid(i)) return;
  std::vector<Change> changes;
  for (int r = 0; r < static_cast<int>(s.rows.size()); ++r) {
    const UINT before = s.rows[static_cast<std::size_t>(r)].state;
    if (r != i && (before & kSelection)) changes.push_back({r, before, before & ~kSelection});
  }
  const UINT before = s.rows[static_cast<std::size_t>(i)].state;
  if ((before & kSelection) != kSelection) changes.push_back({i, before, before | kSelection});
  if (!changes.empty()) changeStates(h, s, changes);
  if (IsWindow(h)) ensureVisible(h, s, i);
}

int focusedRow(const ListViewState& s) {
  for (std::size_t r = 0; r < s.rows.size(); ++r)
    if (s.rows[r].state & LVIS_FOCUSED) return static_cast<int>(r);
  return -1;
}

// The row and part at a client point.
int hitTest(HWND h, const ListViewState& s, POINT p, UINT* flags, int* column) {
  const Geometry g = geometryOf(h, s);
  if (flags) *flags = LVHT_NOWHERE;
  if (column) *column = 0;
  if (p.y < g.header || p.x < 0) return -1;
  const int i = s.top + (p.y - g.header) / g.row;
  if (!s.valid(i) || p.x + s.left >= allColumnsWidth(s)) return -1;
  const RowRects r = rectsOf(g, s, i);
  auto in = [&](const RECT& rc) { return p.x >= rc.left && p.x < rc.right; };
  if (flags)
    *flags = g.stateCell && in(r.state)  ? LVHT_ONITEMSTATEICON
             : g.iconWidth && in(r.icon) ? LVHT_ONITEMICON
                                         : LVHT_ONITEMLABEL;
  if (column) {
    int x = -s.left;
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
      if (p.x >= x && p.x < x + s.columns[c].width) *column = static_cast<int>(c);
      x += s.columns[c].width;
    }
  }
  return i;
}

void sendActivate(HWND h, UINT code, int row, POINT at) {
  NMITEMACTIVATE nm;
  nm.iItem = row;
  nm.ptAction = at;
  notify(h, nm.hdr, code);
}

// ---- Items ----------------------------------------------------------------------------------

std::string textOf(const char* text) { return text ? std::string(text) : std::string(); }

void setText(Row& row, std::size_t column, std::string text) {
  if (row.texts.size() <= column) row.texts.resize(column + 1);
  row.texts[column] = std::move(text);
}

const std::string& textAt(const Row& row, std::size_t column) {
  static const std::string kEmpty;
  return column < row.texts.size() ? row.texts[column] : kEmpty;
}

LRESULT insertItem(HWND h, ListViewState& s, const LVITEM* item) {
  if (!item || item->iSubItem != 0) return -1;
  Row row;
  if (item->mask & LVIF_TEXT) setText(row, 0, textOf(item->pszText));
  if (item->mask & LVIF_IMAGE) row.image = item->iImage;
  if (item->mask & LVIF_STATE) row.state = item->state & item->stateMask;
  if (item->mask & LVIF_PARAM) row.param = item->lParam;
  if (item->mask & LVIF_INDENT) row.indent = std::max(0, item->iIndent);
  const int at = std::clamp(item->iItem, 0, static_cast<int>(s.rows.size()));
  s.rows.insert(s.rows.begin() + at, std::move(row));
  syncScroll(h, s);
  return at;
}

LRESULT setItem(HWND h, ListViewState& s, const LVITEM* item) {
  if (!item || !s.valid(item->iItem) || item->iSubItem < 0) return FALSE;
  Row& row = s.rows[static_cast<std::size_t>(item->iItem)];
  if (item->iSubItem > 0) {  // a column's text alone
    if (item->mask & LVIF_TEXT)
      setText(row, static_cast<std::size_t>(item->iSubItem), textOf(item->pszText));
    InvalidateRect(h, nullptr);
    return TRUE;
  }
  if (item->mask & LVIF_TEXT) setText(row, 0, textOf(item->pszText));
  if (item->mask & LVIF_IMAGE) row.image = item->iImage;
  if (item->mask & LVIF_PARAM) row.param = item->lParam;
  if (item->mask & LVIF_INDENT) row.indent = std::max(0, item->iIndent);
  InvalidateRect(h, nullptr);
  if (item->mask & LVIF_STATE) return setStates(h, s, item->iItem, item->stateMask, item->state);
  return TRUE;
}

LRESULT getItem(const ListViewState& s, LVITEM* item) {
  if (!item || !s.valid(item->iItem) || item->iSubItem < 0) return FALSE;
  const Row& row = s.rows[static_cast<std::size_t>(item->iItem)];
  if (item->mask & LVIF_TEXT)
    ui_detail::copyToBuffer(textAt(row, static_cast<std::size_t>(item->iSubItem)), item->pszText,
                            item->cchTextMax);
  if (item->iSubItem > 0) return TRUE;
  if (item->mask & LVIF_IMAGE) item->iImage = row.image;
  if (item->mask & LVIF_STATE) item->state = row.state & item->stateMask;
  if (item->mask & LVIF_PARAM) item->lParam = row.param;
  if (item->mask & LVIF_INDENT) item->iIndent = row.indent;
  return TRUE;
}

LRESULT deleteItem(HWND h, ListViewState& s, std::int64_t i) {
  if (!s.valid(i)) return FALSE;
  const bool hadFocus = (s.rows[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) != 0;
  s.rows.erase(s.rows.begin() + static_cast<std::ptrdiff_t>(i));
  if (s.top > static_cast<int>(i)) --s.top;
  syncScroll(h, s);
  if (hadFocus && !s.rows.empty()) {
    const int next = std::min(static_cast<int>(i), static_cast<int>(s.rows.size()) - 1);
    setStates(h, s, next, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  return TRUE;
}

LRESULT insertColumn(HWND h, ListViewState& s, WPARAM index, const LVCOLUMN* column) {
  if (!column) return -1;
  Column c;
  if (column->mask & LVCF_TEXT) c.text = textOf(column->pszText);
  if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
  if (column->mask & LVCF_FMT) c.fmt = column->fmt;
  const std::size_t at = std::min<std::size_t>(index, s.columns.size());
  s.columns.insert(s.columns.begin() + static_cast<std::ptrdiff_t>(at), std::move(c));
  syncScroll(h, s);
  return static_cast<LRESULT>(at);
}

// ---- Paint ----------------------------------------------------------------------------------

void drawImage(Canvas& c, HIMAGELIST list, int index, int x, int y) {
  if (const auto image = ui::imageListImage(list, index))
    c.drawImage(RECT{x, y, x + image->width, y + image->height}, image,
                RECT{0, 0, image->width, image->height});
}

std::uint32_t alignmentOf(int fmt) {
  return (fmt & LVCFMT_RIGHT) ? DT_RIGHT : (fmt & LVCFMT_CENTER) ? DT_CENTER : DT_LEFT;
}

void paintHeader(Canvas& c, const ListViewState& s, const Geometry& g, int width) {
  if (g.header == 0) return;
  c.fillRect(RECT{0, 0, width, g.header}, GetSysColor(COLOR_BTNFACE));
  c.setTextColor(GetSysColor(COLOR_BTNTEXT));
  c.setBkMode(TRANSPARENT);
  int x = -s.left;
  for (const Column& col : s.columns) {
    const RECT r{x, 0, x + col.width, g.header};
    c.edge(r, true);
    RECT text{r.left + 2 * ui::kListLabelInset, r.top, r.right - 2 * ui::kListLabelInset, r.bottom};
    c.drawText(col.text, text, alignmentOf(col.fmt) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    x += col.width;
  }
}

void paintRow(Canvas& c, const ListViewState& s, const Geometry& g, int i, const FontSpec& font,
              COLORREF text, COLORREF back, bool focusFrame) {
  const Row& row = s.rows[static_cast<std::size_t>(i)];
  const RowRects r = rectsOf(g, s, i);
  c.fillRect(r.bounds, back);
  if (g.stateCell) {
    const UINT state = stateImageIndex(row.state);
    if (state > 0)
      drawImage(c, s.stateImages, static_cast<int>(state) - 1, r.state.left,
                r.state.top + (g.row - g.stateImage.cy) / 2);
  }
  if (g.iconWidth)
    drawImage(c, s.small, row.image, r.icon.left, r.icon.top + (g.row - imageSize(s.small).cy) / 2);
  c.setFont(font);
  c.setTextColor(text);
  c.setBkMode(TRANSPARENT);
  int x = -s.left;
  for (std::size_t col = 0; col < s.columns.size(); ++col) {
    const int width = s.columns[col].width;
    RECT cell = col == 0 ? r.label : RECT{x, r.bounds.top, x + width, r.bounds.bottom};
    cell.left += ui::kListLabelInset;
    cell.right -= ui::kListLabelInset;
    const std::string& t = textAt(row, col);
    if (!t.empty() && cell.right > cell.left)
      c.drawText(t, cell,
                 alignmentOf(s.columns[col].fmt) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    x += width;
  }
  if (focusFrame) c.focusRect(r.label);
}

void paint(HWND h, ListViewState& s) {
  PAINTSTRUCT ps;
  Canvas* c = BeginPaint(h, &ps);
  if (!c) return;
  RECT client;
  GetClientRect(h, &client);
  const Geometry g = geometryOf(h, s);
  const HDC dc = createDC(*c, DcKind::Window);
  const HGDIOBJ marker = GetStockObject(DEFAULT_GUI_FONT);
  SelectObject(dc, marker);
  NMLVCUSTOMDRAW cd;
  cd.nmcd.dwDrawStage = CDDS_PREPAINT;
  cd.nmcd.hdc = dc;
  cd.nmcd.rc = client;
  const LRESULT pre = notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
  if (!IsWindow(h)) {
    DeleteDC(dc);
    return;
  }
  const bool focused = GetFocus() == h;
  const bool showSelection = focused || (ui_detail::styleOf(h) & LVS_SHOWSELALWAYS);
  const COLORREF text =
      resolveColor(IsWindowEnabled(h) ? s.foreColor : static_cast<COLORREF>(ui::kGrayTextColor));
  const COLORREF back = windowBackColor(h);
  const int last = std::min(static_cast<int>(s.rows.size()),
                            s.top + (client.height() - g.header + g.row - 1) / g.row);
  for (int i = std::max(0, s.top); i < last && i < static_cast<int>(s.rows.size()); ++i) {
    const Row& row = s.rows[static_cast<std::size_t>(i)];
    const bool selected = (row.state & LVIS_SELECTED) && showSelection;
    COLORREF rowText = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text;
    const COLORREF rowBack = selected ? GetSysColor(COLOR_HIGHLIGHT) : back;
    FontSpec font = s.font;
    LRESULT item = CDRF_DODEFAULT;
    if (pre & CDRF_NOTIFYITEMDRAW) {
      cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
      cd.nmcd.rc = rectsOf(g, s, i).bounds;
      cd.nmcd.dwItemSpec = static_cast<UINT_PTR>(i);
      cd.nmcd.uItemState = ((row.state & LVIS_SELECTED) ? CDIS_SELECTED : 0u) |
                           ((row.state & LVIS_FOCUSED) ? CDIS_FOCUS : 0u);
      cd.nmcd.lItemlParam = row.param;
      cd.clrText = text;
      cd.clrTextBk = back;
      item = notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
      if (!IsWindow(h) || i >= static_cast<int>(s.rows.size())) break;
      const HGDIOBJ chosen = SelectObject(dc, marker);  // the font the handler selected, if any
      if (item & CDRF_NEWFONT) {
        if (chosen != marker)
          if (const auto spec = fontSpecOfObject(chosen)) font = *spec;
        rowText = cd.clrText;
      }
    }
    paintRow(*c, s, g, i, font, rowText, rowBack, focused && (row.state & LVIS_FOCUSED));
    if (item & CDRF_NOTIFYPOSTPAINT) {
      cd.nmcd.dwDrawStage = CDDS_ITEMPOSTPAINT;
      notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
      if (!IsWindow(h)) break;
    }
  }
  if (IsWindow(h)) {
    c->setFont(s.font);
    paintHeader(*c, s, g, client.width());
    if (pre & CDRF_NOTIFYPOSTPAINT) {
      cd.nmcd.dwDrawStage = CDDS_POSTPAINT;
      cd.nmcd.rc = client;
      notify(h, cd.nmcd.hdr, NM_CUSTOMDRAW);
    }
  }
  DeleteDC(dc);
  if (IsWindow(h)) EndPaint(h, ps);
}

// ---- Messages -------------------------------------------------------------------------------

std::optional<LRESULT> message(HWND h, ListViewState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
  const auto index = static_cast<std::int64_t>(static_cast<std::int32_t>(wParam));
  switch (msg) {
    case WM_PAINT: paint(h, s); return 0;
    case WM_SIZE: syncScroll(h, s); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (IsWindow(h)) InvalidateRect(h, nullptr);
      return 0;
    case WM_SETFONT: {
      const auto r = ui_detail::fontMessage(h, msg, wParam, lParam);
      syncScroll(h, s);
      return r;
    }
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN: {
      if (ui_detail::controlInput(h, msg, wParam, lParam) != 0 || !IsWindow(h)) return 0;
      NMLVKEYDOWN key;
      key.wVKey = static_cast<std::uint16_t>(wParam & 0xFFFF);
      notify(h, key.hdr, LVN_KEYDOWN);
      if (!IsWindow(h)) return 0;
      const int next =
          ui_detail::navigate(static_cast<int>(wParam & 0xFF), focusedRow(s),
                              static_cast<int>(s.rows.size()), pageRows(h, s, geometryOf(h, s)));
      if (next >= 0) userSelect(h, s, next);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      ui_detail::controlInput(h, msg, wParam, lParam);
      if (!IsWindow(h)) return 0;
      const POINT p = ui_detail::pointOf(lParam);
      const int i = hitTest(h, s, p, nullptr, nullptr);
      if (i >= 0 && msg != WM_LBUTTONDBLCLK) userSelect(h, s, i);
      if (IsWindow(h))
        sendActivate(h,
                     msg == WM_LBUTTONDOWN   ? NM_CLICK
                     : msg == WM_RBUTTONDOWN ? NM_RCLICK
                                             : NM_DBLCLK,
                     i, p);
      return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
      if (const auto to =
              ui_detail::scrolledRows(h, msg, wParam, s.top, static_cast<int>(s.rows.size()),
                                      pageRows(h, s, geometryOf(h, s)))) {
        s.top = *to;
        syncScroll(h, s);
      }
      return 0;
    case WM_HSCROLL: {
      const int width = clientWidth(h);
      if (const auto to =
              ui_detail::scrolledPosition(h, SB_HORZ, static_cast<int>(LOWORD(wParam)), s.left,
                                          kListScrollAcross, width, allColumnsWidth(s) - width)) {
        s.left = *to;
        syncScroll(h, s);
      }
      return 0;
    }
    case LVM_SETIMAGELIST: {
      HIMAGELIST& slot = wParam == LVSIL_STATE ? s.stateImages : s.small;
      if (wParam != LVSIL_STATE && wParam != LVSIL_SMALL) return 0;
      const HIMAGELIST before = slot;
      slot = static_cast<HIMAGELIST>(lParam);
      syncScroll(h, s);
      return static_cast<LRESULT>(before);
    }
    case LVM_GETITEMCOUNT: return static_cast<LRESULT>(s.rows.size());
    case LVM_INSERTITEM: return insertItem(h, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_SETITEM: return setItem(h, s, reinterpret_cast<const LVITEM*>(lParam));
    case LVM_GETITEM: return getItem(s, reinterpret_cast<LVITEM*>(lParam));
    case LVM_SETITEMTEXT: {
      const auto* item = reinterpret_cast<const LVITEM*>(lParam);
      if (!item || !s.valid(index) || item->iSubItem < 0) return FALSE;
      setText(s.rows[static_cast<std::size_t>(index)], static_cast<std::size_t>(item->iSubItem),
              textOf(item->pszText));
      InvalidateRect(h, nullptr);
      return TRUE;
    }
    case LVM_GETITEMTEXT: {
      auto* item = reinterpret_cast<LVITEM*>(lParam);
      if (!item || !s.valid(index) || item->iSubItem < 0) return 0;
      return ui_detail::copyToBuffer(
          textAt(s.rows[static_cast<std::size_t>(index)], static_cast<std::size_t>(item->iSubItem)),
          item->pszText, item->cchTextMax);
    }
    case LVM_DELETEITEM: return deleteItem(h, s, index);
    case LVM_DELETEALLITEMS:
      s.rows.clear();
      s.top = 0;
      syncScroll(h, s);
      return TRUE;
    case LVM_SETITEMSTATE: {
      const auto* item = reinterpret_cast<const LVITEM*>(lParam);
      if (!item) return FALSE;
      return setStates(h, s, static_cast<int>(index), item->stateMask, item->state);
    }
    case LVM_GETITEMSTATE:
      return s.valid(index)
                 ? s.rows[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam)
                 : 0;
    case LVM_GETNEXTITEM: {
      const auto wanted = static_cast<UINT>(lParam) & kSelection;
      for (std::int64_t r = std::max<std::int64_t>(index + 1, 0); s.valid(r); ++r)
        if ((s.rows[static_cast<std::size_t>(r)].state & wanted) == wanted) return r;
      return -1;
    }
    case LVM_GETITEMRECT: {
      auto* out = reinterpret_cast<RECT*>(lParam);
      if (!out || !s.valid(index)) return FALSE;
      const RowRects r = rectsOf(geometryOf(h, s), s, static_cast<int>(index));
      switch (out->left) {
        case LVIR_BOUNDS: *out = r.bounds; return TRUE;
        case LVIR_ICON: *out = r.icon; return TRUE;
        case LVIR_LABEL: *out = r.label; return TRUE;
        default: return FALSE;
      }
    }
    case LVM_HITTEST: {
      auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (!info) return -1;
      info->iItem = hitTest(h, s, info->pt, &info->flags, &info->iSubItem);
      return info->iItem;
    }
    case LVM_ENSUREVISIBLE:
      if (!s.valid(index)) return FALSE;
      ensureVisible(h, s, static_cast<int>(index));
      return TRUE;
    case LVM_GETTOPINDEX: return s.top;
    case LVM_GETSTRINGWIDTH: {
      const char* text = reinterpret_cast<const char*>(lParam);
      return text ? currentTextMetric().extent(s.font, text).cx : 0;
    }
    case LVM_INSERTCOLUMN:
      return insertColumn(h, s, wParam, reinterpret_cast<const LVCOLUMN*>(lParam));
    case LVM_SETCOLUMNWIDTH:
      if (wParam >= s.columns.size()) return FALSE;
      s.columns[wParam].width = std::max(0, static_cast<int>(static_cast<std::int32_t>(lParam)));
      syncScroll(h, s);
      return TRUE;
    case LVM_GETCOLUMNWIDTH: return columnWidth(s, wParam);
    case LVM_SETCOLUMN: {
      const auto* column = reinterpret_cast<const LVCOLUMN*>(lParam);
      if (!column || wParam >= s.columns.size()) return FALSE;
      Column& c = s.columns[wParam];
      if (column->mask & LVCF_TEXT) c.text = textOf(column->pszText);
      if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
      if (column->mask & LVCF_FMT) c.fmt = column->fmt;
      syncScroll(h, s);
      return TRUE;
    }
    case LVM_GETCOLUMN: {
      auto* column = reinterpret_cast<LVCOLUMN*>(lParam);
      if (!column || wParam >= s.columns.size()) return FALSE;
      const Column& c = s.columns[wParam];
      column->fmt = c.fmt;
      column->cx = c.width;
      column->pszText = c.text.c_str();
      return TRUE;
    }
    default: return std::nullopt;
  }
}

}  // namespace

namespace ui {

ATOM registerListViewClass() {
  static const ATOM atom = RegisterClass(
      {kListViewClass, &ui_detail::stateClassProc<ListViewState, &message, ui::kWindowColor>,
       CS_DBLCLKS});
  return atom;
}

}  // namespace ui
}  // namespace plat
