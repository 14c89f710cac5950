// The report list: its row geometry, hit test, selection with its notifications, keys, clicks,
// custom drawing, scrolling and the answers to bad input.
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/scroll_bar.h"
#include "platform/ui/tests/common_control_fixture.h"

namespace {

using namespace plat;
using control_fixture::CommonControlTest;
using control_fixture::kLibrary;

class ReportListTest : public CommonControlTest {
 protected:
  ReportListTest() {
    dialog_fixture::hostAnswer() = [this](HWND, UINT msg, WPARAM,
                                          LPARAM lParam) -> std::optional<LONG_PTR> {
      if (msg != WM_NOTIFY) return std::nullopt;
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->hwndFrom != list) return std::nullopt;
      return onNotify(header);
    };
  }
  ~ReportListTest() override {
    if (images) ImageList_Destroy(images);
    if (states) ImageList_Destroy(states);
  }

  // A list of three columns (250, 100, 80) with 16-pixel small and state images and three rows:
  // indents 0, 1 and 2, state images 1, 2 and 3, item data 100, 101, 102.
  void makeList(DWORD style = LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, int height = 200) {
    list = CreateWindowEx(0, kListViewClass, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 460, height,
                          host, 204);
    ASSERT_NE(list, 0u);
    const char* headings[] = {"Label", "Value", "Unit"};
    const int widths[] = {250, 100, 80};
    for (int c = 0; c < 3; ++c) {
      LVCOLUMN col;
      col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      col.pszText = headings[c];
      col.cx = widths[c];
      col.fmt = c == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT;
      ASSERT_EQ(SendMessage(list, LVM_INSERTCOLUMN, static_cast<WPARAM>(c),
                            reinterpret_cast<LPARAM>(&col)),
                c);
    }
    images = ImageList_LoadImage(kLibrary, 203, 16, 1, control_fixture::kOlive);
    states = ImageList_LoadImage(kLibrary, 129, 16, 1, control_fixture::kCyan);
    SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, static_cast<LPARAM>(images));
    SendMessage(list, LVM_SETIMAGELIST, LVSIL_STATE, static_cast<LPARAM>(states));
    for (int r = 0; r < 3; ++r) addRow(r, "row " + std::to_string(r), r);
  }
  int addRow(int at, const std::string& label, int indent) {
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_PARAM | LVIF_INDENT;
    item.iItem = at;
    item.pszText = const_cast<char*>(label.c_str());
    item.iImage = indent;
    item.state = INDEXTOSTATEIMAGEMASK(static_cast<UINT>(indent % 3 + 1));
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.lParam = 100 + indent;
    item.iIndent = indent;
    const auto row =
        static_cast<int>(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)));
    std::string value = "v" + std::to_string(indent);
    LVITEM sub;
    sub.iSubItem = 1;
    sub.pszText = value.data();
    SendMessage(list, LVM_SETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&sub));
    return row;
  }
  RECT itemRect(int row, int part) {
    RECT r{};
    r.left = part;
    EXPECT_TRUE(
        SendMessage(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r)));
    return r;
  }
  UINT stateOf(int row) {
    return static_cast<UINT>(SendMessage(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row),
                                         LVIS_SELECTED | LVIS_FOCUSED));
  }

  // What the parent heard, as text, and how it answers LVN_ITEMCHANGING.
  virtual std::optional<LONG_PTR> onNotify(const NMHDR* header) {
    switch (header->code) {
      case LVN_ITEMCHANGING:
      case LVN_ITEMCHANGED: {
        const auto* nm = reinterpret_cast<const NMLISTVIEW*>(header);
        log.push_back(std::string(header->code == LVN_ITEMCHANGING ? "changing " : "changed ") +
                      std::to_string(nm->iItem) + " " + std::to_string(nm->uOldState & 3) + ">" +
                      std::to_string(nm->uNewState & 3) + " data " + std::to_string(nm->lParam));
        if (header->code == LVN_ITEMCHANGING && veto) return 1;
        return 0;
      }
      case LVN_KEYDOWN:
        log.push_back("keydown " +
                      std::to_string(reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey));
        return 0;
      case NM_CLICK:
      case NM_DBLCLK:
      case NM_RCLICK: {
        const auto* nm = reinterpret_cast<const NMITEMACTIVATE*>(header);
        log.push_back(std::string(header->code == NM_CLICK    ? "click "
                                  : header->code == NM_DBLCLK ? "dblclick "
                                                              : "rclick ") +
                      std::to_string(nm->iItem));
        return 0;
      }
      default: return std::nullopt;
    }
  }

  HWND list = 0;
  HIMAGELIST images = 0, states = 0;
  std::vector<std::string> log;
  bool veto = false;
};

TEST_F(ReportListTest, RowsPlaceTheirIndentStateCellIconAndLabelExactly) {
  makeList();
  // The header row is 19 pixels high, each row 18; the icon follows the indent (16 pixels a
  // level) and the 16-pixel state cell; the label runs from the icon to column 0's edge.
  struct Case {
    int row;
    RECT icon, label, bounds;
  };
  const Case cases[] = {
      {0, {16, 19, 32, 37}, {32, 19, 250, 37}, {0, 19, 430, 37}},
      {1, {32, 37, 48, 55}, {48, 37, 250, 55}, {0, 37, 430, 55}},
      {2, {48, 55, 64, 73}, {64, 55, 250, 73}, {0, 55, 430, 73}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemRect(c.row, LVIR_ICON), c.icon) << c.row;
    EXPECT_EQ(itemRect(c.row, LVIR_LABEL), c.label) << c.row;
    EXPECT_EQ(itemRect(c.row, LVIR_BOUNDS), c.bounds) << c.row;
    EXPECT_EQ(c.icon.left, ui::listIconLeft(c.row, 16, ui::kListStateCell));
  }
  EXPECT_EQ(SendMessage(list, LVM_GETCOLUMNWIDTH, 1, 0), 100);
  EXPECT_TRUE(SendMessage(list, LVM_SETCOLUMNWIDTH, 1, 120));
  EXPECT_EQ(SendMessage(list, LVM_GETCOLUMNWIDTH, 1, 0), 120);
  EXPECT_EQ(itemRect(0, LVIR_BOUNDS).right, 450);

  // Each row keeps its text per column, image, state image, indent and item data.
  char text[32] = {};
  LVITEM item;
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_STATE | LVIF_PARAM | LVIF_INDENT;
  item.iItem = 2;
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.pszText = text;
  item.cchTextMax = sizeof text;
  ASSERT_TRUE(SendMessage(list, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
  EXPECT_STREQ(text, "row 2");
  EXPECT_EQ(item.iImage, 2);
  EXPECT_EQ(stateImageIndex(item.state), 3u);
  EXPECT_EQ(item.lParam, 102);
  EXPECT_EQ(item.iIndent, 2);
  LVITEM sub;
  sub.iSubItem = 1;
  sub.pszText = text;
  sub.cchTextMax = sizeof text;
  EXPECT_EQ(SendMessage(list, LVM_GETITEMTEXT, 1, reinterpret_cast<LPARAM>(&sub)), 2);
  EXPECT_STREQ(text, "v1");
  EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(list, LVM_GETSTRINGWIDTH, 0, reinterpret_cast<LPARAM>("row 2")), 30);

  // The header and the rows in the display list: state images, icons and texts where the
  // rectangles say.
  const Canvas* shown = ui.displayList(list);
  const DrawOp* heading = control_fixture::textOp(shown, "Unit");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->points[0].x, 250 + 120 + 4);  // column 1 is 120 wide now
  const DrawOp* label = control_fixture::textOp(shown, "row 1");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->points[0], (POINT{48 + ui::kListLabelInset, 37 + 2}));
  const DrawOp* value = control_fixture::textOp(shown, "v1");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->points[0].x, 250 + 120 - ui::kListLabelInset - 12);  // right-aligned
  int images16 = 0;
  for (const DrawOp& op : shown->ops())
    if (op.kind == OpKind::Image && op.rect.width() == 16) ++images16;
  EXPECT_EQ(images16, 6);  // a state image and an icon on each row
}

TEST_F(ReportListTest, AHitTestNamesTheRowAndThePartUnderAPoint) {
  makeList();
  struct Case {
    POINT at;
    int row;
    UINT part;
  };
  const Case cases[] = {
      {{20, 40}, 1, LVHT_ONITEMSTATEICON},  // row 1's state cell: 16 to 32
      {{40, 40}, 1, LVHT_ONITEMICON},       // its icon: 32 to 48
      {{60, 40}, 1, LVHT_ONITEMLABEL},      // its label
      {{300, 60}, 2, LVHT_ONITEMLABEL},     // another column of row 2
      {{20, 60}, 2, LVHT_ONITEMLABEL},      // row 2's indent
      {{40, 25}, 0, LVHT_ONITEMLABEL},      // row 0's label, right of its icon
      {{20, 10}, -1, LVHT_NOWHERE},         // the header
      {{20, 120}, -1, LVHT_NOWHERE},        // below the rows
      {{440, 40}, -1, LVHT_NOWHERE},        // right of every column
  };
  for (const Case& c : cases) {
    LVHITTESTINFO info;
    info.pt = c.at;
    EXPECT_EQ(SendMessage(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), c.row)
        << c.at.x << "," << c.at.y;
    EXPECT_EQ(info.iItem, c.row);
    EXPECT_EQ(info.flags, c.part) << c.at.x << "," << c.at.y;
  }
}

TEST_F(ReportListTest, AClickAndDownSelectRowsThroughVetoableChanges) {
  makeList();
  ui.click(list, vbLeftButton, 100, 25);  // row 0
  EXPECT_EQ(log, (std::vector<std::string>{"changing 0 0>3 data 100", "changed 0 0>3 data 100",
                                           "click 0"}));
  EXPECT_EQ(stateOf(0), LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(ui.focused(), list);

  log.clear();
  veto = true;  // the parent refuses: the old row stays
  ui.key(VK_DOWN);
  EXPECT_EQ(log, (std::vector<std::string>{"keydown 40", "changing 0 3>0 data 100"}));
  EXPECT_EQ(stateOf(0), LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(stateOf(1), 0u);

  log.clear();
  veto = false;
  ui.key(VK_DOWN);
  EXPECT_EQ(log, (std::vector<std::string>{"keydown 40", "changing 0 3>0 data 100",
                                           "changing 1 0>3 data 101", "changed 0 3>0 data 100",
                                           "changed 1 0>3 data 101"}));
  EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
  EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 1);
  EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, 1, LVNI_SELECTED), -1);

  // A veto of the new row's change keeps the old row too: nothing changes before all agreed.
  log.clear();
  int asked = 0;
  dialog_fixture::hostAnswer() = [&](HWND, UINT msg, WPARAM,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    const auto* h = reinterpret_cast<const NMHDR*>(lParam);
    if (msg != WM_NOTIFY || h->code != LVN_ITEMCHANGING) return std::nullopt;
    return ++asked == 2 ? 1 : 0;
  };
  ui.key(VK_END);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(stateOf(1), LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(stateOf(2), 0u);
}

TEST_F(ReportListTest, ClicksTellTheParentWhichRow) {
  makeList();
  ui.doubleClick(list, vbLeftButton, 100, 45);
  ui.click(list, vbLeftButton, 100, 150);  // below the rows
  ui.click(list, vbRightButton, 100, 60);
  const std::vector<std::string> expected{"changing 1 0>3 data 101",
                                          "changed 1 0>3 data 101",
                                          "click 1",
                                          "dblclick 1",
                                          "click -1",
                                          "changing 1 3>0 data 101",
                                          "changing 2 0>3 data 102",
                                          "changed 1 3>0 data 101",
                                          "changed 2 0>3 data 102",
                                          "rclick 2"};
  EXPECT_EQ(log, expected);
}

TEST_F(ReportListTest, SetItemStateNotifiesAsTheUserWouldAndDeletingPassesTheFocus) {
  makeList();
  LVITEM state;
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  EXPECT_TRUE(SendMessage(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state)));
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  EXPECT_TRUE(SendMessage(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state)));
  EXPECT_EQ(log, (std::vector<std::string>{"changing 2 0>3 data 102", "changed 2 0>3 data 102",
                                           "changing 2 3>0 data 102", "changing 1 0>3 data 101",
                                           "changed 2 3>0 data 102", "changed 1 0>3 data 101"}));
  // The state image alone is a change too.
  log.clear();
  state.stateMask = LVIS_STATEIMAGEMASK;
  state.state = INDEXTOSTATEIMAGEMASK(1);
  EXPECT_TRUE(SendMessage(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&state)));
  EXPECT_EQ(log, (std::vector<std::string>{"changing 1 3>3 data 101", "changed 1 3>3 data 101"}));

  // Deleting the focused row gives the focus to the row that takes its place.
  log.clear();
  EXPECT_TRUE(SendMessage(list, LVM_DELETEITEM, 1, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"changing 1 0>1 data 102", "changed 1 0>1 data 102"}));
  EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_TRUE(SendMessage(list, LVM_DELETEALLITEMS, 0, 0));
  EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST_F(ReportListTest, CustomDrawingChangesTheFontAndColourOfOneRowOnly) {
  makeList();
  LOGFONT bold;
  bold.faceName = "MS Sans Serif";
  bold.height = -11;
  bold.weight = FW_BOLD;
  const HFONT font = CreateFontIndirect(bold);
  std::vector<std::string> stages;
  dialog_fixture::hostAnswer() = [&](HWND, UINT msg, WPARAM,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
    if (msg != WM_NOTIFY || cd->nmcd.hdr.code != NM_CUSTOMDRAW) return std::nullopt;
    switch (cd->nmcd.dwDrawStage) {
      case CDDS_PREPAINT: stages.push_back("pre"); return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        stages.push_back("item " + std::to_string(cd->nmcd.dwItemSpec) + " data " +
                         std::to_string(cd->nmcd.lItemlParam));
        if (cd->nmcd.dwItemSpec != 1) return CDRF_DODEFAULT;
        SelectObject(cd->nmcd.hdc, font);
        cd->clrText = RGB(255, 0, 0);
        return CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
      case CDDS_ITEMPOSTPAINT:
        stages.push_back("post " + std::to_string(cd->nmcd.dwItemSpec));
        return CDRF_DODEFAULT;
      default: return CDRF_DODEFAULT;
    }
  };
  InvalidateRect(list, nullptr);
  const Canvas* shown = ui.displayList(list);
  EXPECT_EQ(stages, (std::vector<std::string>{"pre", "item 0 data 100", "item 1 data 101", "post 1",
                                              "item 2 data 102"}));
  for (const char* text : {"row 0", "row 1", "v1", "row 2"}) {
    const DrawOp* op = control_fixture::textOp(shown, text);
    ASSERT_NE(op, nullptr) << text;
    const bool special = std::string(text) == "row 1" || std::string(text) == "v1";
    EXPECT_EQ(op->font.bold(), special) << text;
    EXPECT_EQ(op->color, special ? RGB(255, 0, 0) : GetSysColor(COLOR_WINDOWTEXT)) << text;
    EXPECT_EQ(op->bkMode, TRANSPARENT) << "the row's background shows behind " << text;
  }
  dialog_fixture::hostAnswer() = nullptr;
  DeleteObject(font);
}

TEST_F(ReportListTest, RedrawOffHoldsTheInsertionsPaintUntilItIsOn) {
  makeList();
  int paints = 0;
  dialog_fixture::hostAnswer() = [&](HWND, UINT msg, WPARAM,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    const auto* cd = reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
    if (msg == WM_NOTIFY && cd->hdr.code == NM_CUSTOMDRAW && cd->dwDrawStage == CDDS_PREPAINT)
      ++paints;
    return std::nullopt;
  };
  ui.displayList(list);
  paints = 0;
  SendMessage(list, WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < 100; ++i) addRow(3 + i, "more " + std::to_string(i), 0);
  ui.pump();
  EXPECT_EQ(paints, 0);
  SendMessage(list, WM_SETREDRAW, TRUE, 0);
  ui.pump();
  EXPECT_EQ(paints, 1);
  EXPECT_NE(control_fixture::textOp(windowSurface(list), "more 5"), nullptr);
  dialog_fixture::hostAnswer() = nullptr;
}

TEST_F(ReportListTest, KeysTheWheelAndEnsureVisibleScrollRowsIntoView) {
  makeList(LVS_REPORT | LVS_SINGLESEL, 19 + 5 * 18);  // five rows show
  for (int i = 3; i < 20; ++i) addRow(i, "row " + std::to_string(i), 0);
  EXPECT_TRUE(GetWindowLongPtr(list, GWL_STYLE) & WS_VSCROLL);
  ui.click(list, vbLeftButton, 100, 25);
  ui.key(VK_END);
  EXPECT_EQ(stateOf(19), LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 15);
  ui.key(VK_HOME);
  EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 0);
  ui.key(VK_NEXT);
  EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 4);
  ui.wheel(-WHEEL_DELTA, list);
  EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 3);
  EXPECT_TRUE(SendMessage(list, LVM_ENSUREVISIBLE, 12, FALSE));
  EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 8);
  SendMessage(list, WM_VSCROLL, SB_LINEUP, 0);
  EXPECT_EQ(SendMessage(list, LVM_GETTOPINDEX, 0, 0), 7);
  // A row's rectangle follows the scrolling.
  EXPECT_EQ(itemRect(7, LVIR_BOUNDS).top, 19);
}

// Columns wider than the list: its own horizontal bar scrolls the header and the rows across,
// the rectangles and the hit test follow, and room enough for every column takes the bar away
// with the columns back at the left edge.
TEST_F(ReportListTest, ColumnsWiderThanTheListScrollAcross) {
  makeList();
  EXPECT_FALSE(GetWindowLongPtr(list, GWL_STYLE) & WS_HSCROLL) << "430 pixels of columns fit";
  MoveWindow(list, 0, 0, 200, 200);
  ui.pump();
  ASSERT_TRUE(GetWindowLongPtr(list, GWL_STYLE) & WS_HSCROLL);
  RECT client;
  GetClientRect(list, &client);
  const RECT label = itemRect(0, LVIR_LABEL);
  EXPECT_EQ(label.right, 250);
  SendMessage(list, WM_HSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(itemRect(0, LVIR_LABEL).left, label.left - 16);
  EXPECT_EQ(itemRect(0, LVIR_BOUNDS).left, -16);
  SendMessage(list, WM_HSCROLL, SB_BOTTOM, 0);
  const int last = 430 - client.width();
  EXPECT_EQ(GetScrollPos(list, SB_HORZ), last);
  EXPECT_EQ(itemRect(0, LVIR_BOUNDS).right, client.width()) << "the last column ends at the edge";
  // The row under a point is the same; its column is the one scrolled there.
  LVHITTESTINFO hit;
  hit.pt = POINT{client.width() - 5, 19 + 3};
  EXPECT_EQ(SendMessage(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
  EXPECT_EQ(hit.iSubItem, 2);
  MoveWindow(list, 0, 0, 460, 200);
  ui.pump();
  EXPECT_FALSE(GetWindowLongPtr(list, GWL_STYLE) & WS_HSCROLL);
  EXPECT_EQ(itemRect(0, LVIR_BOUNDS).left, 0);
}

TEST_F(ReportListTest, BadInputAnswersFailureAndChangesNothing) {
  makeList(LVS_REPORT | LVS_NOCOLUMNHEADER);
  LVITEM item;
  item.iItem = 7;
  RECT r{};
  char small[4] = {};
  LVITEM sub;
  sub.pszText = small;
  sub.cchTextMax = sizeof small;
  control_fixture::expectAnswers(
      list,
      {
          {"insert a null record", LVM_INSERTITEM, 0, 0, -1},
          {"set a row that is not there", LVM_SETITEM, 0, reinterpret_cast<LPARAM>(&item), FALSE},
          {"get a row that is not there", LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item), FALSE},
          {"rectangle of a row that is not there", LVM_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&r),
           FALSE},
          {"rectangle into nothing", LVM_GETITEMRECT, 0, 0, FALSE},
          {"delete a row that is not there", LVM_DELETEITEM, 3, 0, FALSE},
          {"state of a row that is not there", LVM_SETITEMSTATE, 5, reinterpret_cast<LPARAM>(&item),
           FALSE},
          {"a null state record", LVM_SETITEMSTATE, 0, 0, FALSE},
          {"a column that is not there", LVM_SETCOLUMNWIDTH, 3, 10, FALSE},
          {"its width", LVM_GETCOLUMNWIDTH, 3, 0, 0},
          {"a null column", LVM_INSERTCOLUMN, 0, 0, -1},
          {"a null hit test", LVM_HITTEST, 0, 0, -1},
          {"ensure a row that is not there", LVM_ENSUREVISIBLE, 3, 0, FALSE},
          {"text cut to the buffer", LVM_GETITEMTEXT, 0, reinterpret_cast<LPARAM>(&sub), 3},
          {"the width of no text", LVM_GETSTRINGWIDTH, 0, 0, 0},
      });
  EXPECT_STREQ(small, "row");
  EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 3);
  // Without a header the rows start at the top; an insertion far past the end appends.
  EXPECT_EQ(itemRect(0, LVIR_BOUNDS).top, 0);
  std::string far = "far";
  LVITEM append;
  append.mask = LVIF_TEXT;
  append.iItem = 99;
  append.pszText = far.data();
  EXPECT_EQ(SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&append)), 3);
  // A state image index beyond the list draws nothing on its row.
  LVITEM beyond;
  beyond.stateMask = LVIS_STATEIMAGEMASK;
  beyond.state = INDEXTOSTATEIMAGEMASK(9);
  SendMessage(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&beyond));
  int onRow0 = 0;
  for (const DrawOp& op : ui.displayList(list)->ops())
    if (op.kind == OpKind::Image && op.rect.top < 18) ++onRow0;
  EXPECT_EQ(onRow0, 1);  // the icon alone
}

}  // namespace
