// A module's tree through the control: rows at insertion, expansion and visibility, icons,
// selection, the stacked redraw and nested requests, keys and clicks, custom drawing and the
// tooltip text.
#include "guifw/navigation/fuzz/tree_operations.h"
#include "guifw/navigation/tests/navigation_ctrl_probe.h"
#include "guifw/navigation/tests/navigation_fixture.h"

namespace {

using namespace navigation_fixture;

class TreeTest : public NavigationTest {
 protected:
  // A root with three children, the second with two of its own.
  void buildTree(const std::vector<ModuleSpec>& modules = {{"m", {}}}) {
    setUp(modules);
    r = root("r");
    a = child(r, "a");
    b = child(r, "b", 1, 2);
    b1 = child(b, "b1");
    b2 = child(b, "b2");
    c = child(r, "c");
  }
  void expectInvariants() { EXPECT_EQ(navigation_fuzz::brokenTreeInvariant(tree(), true), ""); }
  int r = -1, a = -1, b = -1, b1 = -1, b2 = -1, c = -1;
};

TEST_F(TreeTest, HiddenMenuItemsKeepTheirRootsUntilARevaluation) {
  setUp({{"m", {{"InitialTreeMenuItemsShow", "Disabled"}}}});
  EXPECT_FALSE(NavigationCtrlProbe::showMenuItems(*object));
  const int first = root("first");
  const int second = root("second");
  EXPECT_EQ(rows(), (std::vector<std::string>{"first label", "second label"}));
  EXPECT_EQ(stateImage(0), kStateEmpty);
  const int kid = child(first, "kid");
  EXPECT_EQ(stateImage(0), kStateCollapsed) << "the first child brings the sign";
  EXPECT_FALSE(tree().item(kid).menuVisible);
  ASSERT_EQ(nav->UpdateValidity(0, second, 0), S_OK);
  ASSERT_EQ(nav->UpdateValidity(0, second, 1), S_OK);
  EXPECT_EQ(rows(), (std::vector<std::string>{"first label"})) << "the re-evaluation removed it";
  ASSERT_EQ(nav->UpdateMenuVisibilty(0, second, 1), S_OK);
  EXPECT_EQ(rows(), (std::vector<std::string>{"first label", "second label"}));
  expectInvariants();
}

TEST_F(TreeTest, ExpandingARootOfHiddenChildrenShowsNoRowsButReportsEachChild) {
  setUp({{"m", {{"InitialTreeMenuItemsShow", "Disabled"}}}});
  const int top = root("top");
  const int x = child(top, "x");
  const int y = child(top, "y");
  clearSent();
  tree().Enqueue(kActionExpand, top);
  EXPECT_EQ(rows(), (std::vector<std::string>{"top label"}));
  EXPECT_EQ(sent(), (std::vector<Sent>{{1126, 0, x}, {1126, 0, y}}));
}

TEST_F(TreeTest, ValidityTakesRowsAwayAndPutsThemBackInPlace) {
  buildTree();
  tree().Enqueue(kActionExpand, r);
  tree().Enqueue(kActionExpand, b);
  const std::vector<std::string> all{"r label",  "a label",  "b label",
                                     "b1 label", "b2 label", "c label"};
  ASSERT_EQ(rows(), all);
  ASSERT_EQ(nav->UpdateVariable(0, c, "7"), S_OK);
  clearSent();
  ASSERT_EQ(nav->UpdateValidity(0, b, 0), S_OK);
  EXPECT_EQ(rows(), (std::vector<std::string>{"r label", "a label", "c label"}));
  EXPECT_EQ(text(2, 1), "7") << "renumbered rows keep their texts";
  EXPECT_TRUE(sent().empty());
  expectInvariants();
  ASSERT_EQ(nav->UpdateValidity(0, b, 1), S_OK);
  EXPECT_EQ(rows(), all);
  EXPECT_EQ(sent(), (std::vector<Sent>{{1127, 0, a},
                                       {1127, 0, b},
                                       {1127, 0, b1},
                                       {1127, 0, b2},
                                       {1127, 0, c},
                                       {1126, 0, a},
                                       {1126, 0, b},
                                       {1126, 0, b1},
                                       {1126, 0, b2},
                                       {1126, 0, c}}))
      << "the parent reported collapsed, then expanded";
  expectInvariants();
}

TEST_F(TreeTest, IconsChangeOnlyOnRowsAndFollowExpansion) {
  buildTree();
  ASSERT_EQ(nav->UpdateIcon(0, a, 0x1005), S_OK);
  EXPECT_EQ(tree().item(a).icon, 3) << "no row: no effect";
  tree().Enqueue(kActionExpand, r);
  tree().SetButtonState(r, kStateExpanded);
  EXPECT_EQ(tree().item(a).icon, 3);
  EXPECT_EQ(tree().item(r).icon, kIconRootMenuExpanded) << "0 becomes 6 on expansion";
  ASSERT_EQ(nav->UpdateIcon(0, a, 0x1005), S_OK);
  LVITEM row;
  row.mask = LVIF_IMAGE;
  row.iItem = 1;
  SendMessage(list(), LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&row));
  EXPECT_EQ(row.iImage, 5);
  // A click on the expanded root's sign collapses it and takes the expanded icon back.
  RECT icon{};
  icon.left = LVIR_ICON;
  SendMessage(list(), LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&icon));
  ui.click(list(), vbLeftButton, icon.left - 8, (icon.top + icon.bottom) / 2);
  EXPECT_EQ(rows(), (std::vector<std::string>{"r label"}));
  EXPECT_EQ(tree().item(r).icon, kIconRootMenu);
  EXPECT_EQ(stateImage(0), kStateCollapsed);
}

TEST_F(TreeTest, SelectionFindsTheNearestSelectableItem) {
  buildTree();
  clearSent();
  ASSERT_EQ(nav->SelectTreeItem(0, 99, 1), S_OK);
  // Beyond the last: from c, which shows once r is expanded.
  EXPECT_EQ(tree().selectedRow(), tree().item(c).row);
  EXPECT_EQ(rows(), (std::vector<std::string>{"r label", "a label", "b label", "c label"}));
  EXPECT_EQ(sent().back(), (Sent{1125, 0, c}));
  // b1 is shown after b's expansion.
  ASSERT_EQ(nav->SelectTreeItem(0, b1, 0), S_OK);
  EXPECT_EQ(tree().itemOfRow(tree().selectedRow()), b1);
  expectInvariants();
  // Nothing selectable: nothing selected.
  ASSERT_EQ(nav->UpdateValidity(0, r, 0), S_OK);
  EXPECT_EQ(tree().SelectItem(a, true), 0);
  EXPECT_EQ(tree().selectedRow(), -1);
}

TEST_F(TreeTest, RedrawGoesOffAndOnOnlyAroundTheOutermostRequest) {
  buildTree();
  ASSERT_TRUE(SetWindowSubclass(list(), &countRedraw, 1, 0));
  std::vector<int> counterInside;
  bool once = false;
  commandState().onMessage = [&](const Sent& s) {
    if (s.msg != 1126 || s.item != b || once) return;
    once = true;
    counterInside.push_back(TreeActionQueue::current().redrawCounter);
    ASSERT_EQ(nav->UpdateMenuVisibilty(0, a, 0), S_OK);  // hides a
    ASSERT_EQ(nav->SelectTreeItem(0, b2, 1), S_OK);      // expands b
    EXPECT_EQ(rows(), (std::vector<std::string>{"r label", "a label", "b label", "c label"}))
        << "the requests wait for the one under way";
  };
  tree().Enqueue(kActionExpand, r);
  EXPECT_EQ(counterInside, (std::vector<int>{2})) << "the queue's loop and the expansion";
  EXPECT_EQ(rows(),
            (std::vector<std::string>{"r label", "b label", "b1 label", "b2 label", "c label"}))
      << "both applied, in order";
  EXPECT_EQ(redrawCounts()[0], 1);
  EXPECT_EQ(redrawCounts()[1], 1);
  EXPECT_EQ(TreeActionQueue::current().redrawCounter, 0);
  RemoveWindowSubclass(list(), &countRedraw, 1);
  expectInvariants();
}

TEST_F(TreeTest, ATreeThatIsNotActiveReportsAsItselfAndNestedRequestsRunOnTheirOwnTree) {
  setUp({{"first", {}}, {"second", {{"InitialMenuExpandLevels", "1"}}}});
  const int top0 = root("top", 0, 1, 0);
  const int leaf0 = child(top0, "leaf", 3, 3, 0);
  const int top1 = root("top", 0, 1, 1);
  const int menu1 = child(top1, "menu", 1, 2, 1);
  child(menu1, "leaf", 3, 3, 1);
  clearSent();
  ASSERT_EQ(nav->ExpandRoot(1), S_OK);  // module 0 stays the active one
  EXPECT_EQ(sent(), (std::vector<Sent>{{1126, 1, top1}, {1126, 1, menu1}}));
  // While module 0 reports, the frame hides module 1's item of the same handle.
  commandState().onMessage = [&](const Sent& s) {
    if (s.msg == 1126 && s.module == 0) nav->UpdateMenuVisibilty(1, leaf0, 0);
  };
  tree(0).Enqueue(kActionExpand, top0);
  EXPECT_EQ(rows(0), (std::vector<std::string>{"top label", "leaf label"}));
  EXPECT_EQ(rows(1), (std::vector<std::string>{"top label"}));
  EXPECT_EQ(navigation_fuzz::brokenTreeInvariant(tree(1), true), "");
}

TEST_F(TreeTest, TheCursorShowsBusyOverTheTreeWhileRedrawIsOff) {
  buildTree();
  ui.moveTo(list(), 40, 30);
  HCURSOR inside = 0;
  bool busy = false;
  commandState().onMessage = [&](const Sent&) {
    inside = GetCursor();
    busy = NavigationCtrlProbe::tabs(*object).tree(0)->BusyCursorTest();
  };
  SetCursor(IDC_ARROW);
  tree().Enqueue(kActionExpand, r);
  EXPECT_EQ(inside, IDC_WAIT);
  EXPECT_TRUE(busy);
  EXPECT_FALSE(tree().BusyCursorTest()) << "redraw is on again";
}

TEST_F(TreeTest, KeysAndClicksExpandAndCollapse) {
  buildTree();
  tree().Enqueue(kActionExpand, r);
  const int rowB = tree().item(b).row;
  const auto select = [&](int row) {
    LVITEM s;
    s.state = s.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessage(list(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&s));
  };
  const auto press = [&](char ch) {
    SetFocus(NavigationCtrlProbe::tabs(*object).m_hWnd);
    SendMessage(NavigationCtrlProbe::tabs(*object).m_hWnd, WM_CHAR, static_cast<unsigned char>(ch),
                0);
  };
  RECT icon{};
  icon.left = LVIR_ICON;
  SendMessage(list(), LVM_GETITEMRECT, static_cast<WPARAM>(rowB), reinterpret_cast<LPARAM>(&icon));
  const int y = (icon.top + icon.bottom) / 2;
  struct Step {
    const char* what;
    testing_support::TableStep<void()> act;
    bool bExpanded;
    int selectedItem;
  };
  // Each step starts with b collapsed or expanded as the step before left it.
  const std::vector<Step> steps = {
      {"Enter expands", [&] { select(rowB), press('\r'); }, true, b},
      {"m collapses", [&] { press('m'); }, false, b},
      {"k expands", [&] { press('k'); }, true, b},
      {"k leaves an expanded item", [&] { press('k'); }, true, b},
      {"% collapses", [&] { press('%'); }, false, b},
      {"' expands", [&] { press('\''); }, true, b},
      {"' moves to the deeper row", [&] { press('\''); }, true, b1},
      {"j on the leaf does nothing to b", [&] { press('j'); }, true, b1},
      {"a click on the sign collapses", [&] { ui.click(list(), vbLeftButton, icon.left - 8, y); },
       false, b},
      {"a click on the label does not", [&] { ui.click(list(), vbLeftButton, icon.right + 20, y); },
       false, b},
      {"a double click on the label toggles",
       [&] { ui.doubleClick(list(), vbLeftButton, icon.right + 20, y); }, true, b},
      {"a click far left of the sign does not",
       [&] { ui.click(list(), vbLeftButton, icon.left - 17, y); }, true, b},
      {"minus collapses", [&] { press('m'); }, false, b},
      {"j expands every level", [&] { press('j'); }, true, b},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(!tree().item(b).collapsed, s.bExpanded) << s.what;
    EXPECT_EQ(stateImage(tree().item(b).row), s.bExpanded ? kStateExpanded : kStateCollapsed)
        << s.what;
    EXPECT_EQ(tree().itemOfRow(tree().selectedRow()), s.selectedItem) << s.what;
    expectInvariants();
  }
}

TEST_F(TreeTest, IconBitsDrawBoldAndColouredRows) {
  buildTree();
  tree().Enqueue(kActionExpand, r);
  struct Case {
    int item, icon;
    bool bold;
    COLORREF colour;
  } cases[] = {
      {a, 0x1100 | 3, true, 0x0000FF},
      {b, 0x2000 | 1, false, 0xC08000},
      {c, 0x7000 | 3, false, 0xF00000},
      {r, 0x3000, false, 0x00E6FF},
  };
  for (const Case& k : cases) ASSERT_EQ(nav->UpdateIcon(0, k.item, k.icon), S_OK);
  const Canvas* shown = ui.displayList(list());
  ASSERT_TRUE(shown);
  for (const Case& k : cases) {
    const std::string label = tree().item(k.item).texts[0];
    bool found = false;
    for (const DrawOp& op : shown->ops())
      if (op.kind == OpKind::Text && op.text == label) {
        found = true;
        EXPECT_EQ(op.font.bold(), k.bold) << label;
        EXPECT_EQ(op.color, k.colour) << label;
      }
    EXPECT_TRUE(found) << label;
  }
}

TEST_F(TreeTest, TheTooltipShowsOnlyALabelThatDoesNotFit) {
  setUp({{"m", {{"InitialTreeColumnLabelWidth", "800"}}}});
  const std::string longLabel(120, 'L');
  std::int32_t item = -1;
  ASSERT_EQ(nav->AddRootMenu(0, "short", "Short", 0, 1, &item), S_OK);
  ASSERT_EQ(nav->AddRootMenu(0, "long", longLabel, 0, 1, &item), S_OK);
  for (int row : {0, 1}) {
    RECT label{};
    label.left = LVIR_LABEL;
    SendMessage(list(), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                reinterpret_cast<LPARAM>(&label));
    ui.moveTo(list(), label.left + 3, (label.top + label.bottom) / 2);
    NMTTDISPINFO info;
    tree().OnGetDispInfo(info);
    EXPECT_EQ(std::string(info.lpszText), row == 0 ? "" : std::string(79, 'L')) << row;
    // The list's tooltip asks the same through the tab window when the cursor rests.
    ui.advance(ui::kTooltipRestMs);
    EXPECT_EQ(IsWindowVisible(tree().tooltip()), row == 1) << row;
    if (row == 1) EXPECT_EQ(GetWindowText(tree().tooltip()), std::string(79, 'L'));
    ui.moveTo(frame, 610, 410);  // off the list: a new rest
  }
}

TEST_F(TreeTest, TheWindowsAnswerFocusMessagesAndHandTheirCharactersOn) {
  buildTree();
  const HWND tabs = NavigationCtrlProbe::tabs(*object).m_hWnd;
  for (UINT msg : {static_cast<UINT>(gx::WM_KW_SETFOCUS), static_cast<UINT>(gx::WM_KW_KILLFOCUS)})
    EXPECT_EQ(SendMessage(object->hWnd(), msg, 0, 0), 1) << msg;
  for (UINT msg : {WM_SETFOCUS, WM_KILLFOCUS}) EXPECT_EQ(SendMessage(tabs, msg, 0, 0), 1) << msg;
  // A character typed while the tab control has the focus reaches the active tree.
  LVITEM s;
  s.state = s.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessage(list(), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&s));
  SetFocus(tabs);
  ui.type("k");
  EXPECT_FALSE(tree().item(r).collapsed);
  ASSERT_EQ(nav->KWSetFocus(), S_OK);
  EXPECT_EQ(GetFocus(), list());
}

}  // namespace
