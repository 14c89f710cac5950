#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/com/persistence.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/ui/scale.h"
#include "platform/ui/tests/intrinsic_fixture.h"
#include "testing/error_of.h"

using namespace plat;
using testing_support::errorOf;

namespace {

class ListControlsTest : public intrinsic_fixture::IntrinsicControlsTest {
 protected:
  // Adds a control with saved properties (its design-time ones: Style, Sorted and so on).
  HWND addSaved(std::string_view progId, std::string_view name, RECT place,
                std::vector<std::pair<std::string, Variant>> properties) {
    auto store = makePropertyBag();
    for (const auto& [key, value] : properties) store->Write(key, value);
    AddOptions options;
    options.place = &place;
    options.saved = store.get();
    host().Add(progId, name, options);
    host().Visible(name, true);
    ui.pump();
    return host().windowOf(name);
  }
  HWND dropDownList(std::string_view name = "cbo") {
    const HWND h = addSaved(ui::kComboBoxProgId, name, RECT{10, 10, 130, 31},
                            {{"Style", Variant(std::int32_t{2})}});
    for (const char* item : {"Alpha", "Beta", "Gamma", "Delta"})
      callByName(host().Extender(name).get(), "AddItem", {Variant(item)});
    return h;
  }
  void addItems(std::string_view name, std::initializer_list<const char*> items) {
    for (const char* item : items)
      callByName(host().Extender(name).get(), "AddItem", {Variant(item)});
  }
  std::int32_t listIndex(std::string_view name) { return get(name, "ListIndex").toI4(); }
  // The open drop-down list: while it is open it holds the mouse.
  static HWND openList() { return GetCapture(); }
};

TEST_F(ListControlsTest, DropDownListSelectsByCodeAndByKeysWithOneClickEach) {
  const HWND cbo = dropDownList();
  std::vector<std::string> events;
  host().setHandler("cbo", "Click", [&](std::span<Variant>) {
    events.push_back("Click " + std::to_string(listIndex("cbo")));
  });
  host().setHandler("cbo", "DropDown", [&](std::span<Variant>) {
    events.push_back("DropDown open=" + std::to_string(SendMessage(cbo, CB_GETDROPPEDSTATE)));
  });
  put("cbo", "ListIndex", Variant(std::int32_t{1}));
  put("cbo", "ListIndex", Variant(std::int32_t{1}));  // the same: nothing
  EXPECT_EQ(get("cbo", "Text").toText(), "Beta");
  SetFocus(cbo);
  ui.key(VK_DOWN);  // closed: selects at once
  ui.key(VK_F4);
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 1);
  ui.key(VK_DOWN);
  ui.key(VK_DOWN);
  ui.key(VK_ESCAPE);  // closes with no change
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(listIndex("cbo"), 2);
  ui.key(VK_DOWN, 4);  // Alt+Down opens too
  ui.key(VK_DOWN);
  ui.key(VK_RETURN);
  ui.type("a");  // the next item starting with it, from the current one on
  EXPECT_EQ(events, (std::vector<std::string>{"Click 1", "Click 2", "DropDown open=0",
                                              "DropDown open=0", "Click 3", "Click 0"}));
  put("cbo", "ListIndex", Variant(std::int32_t{-1}));
  EXPECT_EQ(get("cbo", "Text").toText(), "");
  EXPECT_EQ(events.back(), "Click -1");
}

TEST_F(ListControlsTest, DropDownListOpensByMessageAndByMouseAndClosesOutside) {
  const HWND cbo = dropDownList();
  int& clicks = count("cbo", "Click");
  SendMessage(cbo, CB_SHOWDROPDOWN, 1);
  ui.pump();
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 1);
  const HWND list = openList();
  ASSERT_TRUE(IsWindowVisible(list));
  // Below the combo, a top-level window, four rows of 13 pixels and its frame.
  RECT combo, drop;
  GetWindowRect(cbo, &combo);
  GetWindowRect(list, &drop);
  EXPECT_EQ(GetParent(list), HWND{0});
  EXPECT_EQ(drop.top, combo.bottom);
  EXPECT_EQ(drop.height(), 4 * 13 + 2);
  // Its edge is drawn over its rows, so that its last row stands apart from what lies below.
  RECT client;
  GetClientRect(list, &client);
  const Canvas* painted = ui.displayList(list);
  ASSERT_TRUE(painted);
  EXPECT_TRUE(std::any_of(painted->ops().begin(), painted->ops().end(), [&](const DrawOp& op) {
    return op.kind == OpKind::FrameRect && op.rect == client &&
           op.color == GetSysColor(COLOR_WINDOWFRAME);
  }));
  SendMessage(cbo, CB_SHOWDROPDOWN, 0);
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 0);
  EXPECT_FALSE(IsWindowVisible(list));
  // A click on the field opens it, a click on its third row chooses that row.
  ui.click(cbo, vbLeftButton, 20, 10);
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 1);
  ui.click(openList(), vbLeftButton, 10, 2 * 13 + 5);
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(listIndex("cbo"), 2);
  EXPECT_EQ(clicks, 1);
  // A press outside closes it without a change.
  ui.click(cbo, vbLeftButton, 20, 10);
  ui.click(form.hWnd(), vbLeftButton, 250, 150);
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListControlsTest, DropDownListOfManyItemsShowsEightRowsAndScrolls) {
  const HWND cbo = addSaved(ui::kComboBoxProgId, "cbo", RECT{10, 10, 130, 31},
                            {{"Style", Variant(std::int32_t{2})}});
  for (int i = 0; i < 20; ++i)
    callByName(host().Extender("cbo").get(), "AddItem", {Variant("Item " + std::to_string(i))});
  SetFocus(cbo);
  ui.key(VK_F4);
  const HWND list = openList();
  RECT client;
  GetClientRect(list, &client);
  EXPECT_EQ(client.height(), 8 * 13);
  EXPECT_TRUE(GetWindowLongPtr(list, GWL_STYLE) & WS_VSCROLL);
  ui.key(VK_END);  // the highlight moves, the list scrolls to it
  EXPECT_EQ(GetScrollPos(list, SB_VERT), 12);
  ui.key(VK_RETURN);
  EXPECT_EQ(listIndex("cbo"), 19);
}

TEST_F(ListControlsTest, DropDownListOpensAboveWithoutRoomBelowAndTheWheelScrollsIt) {
  form.Top(static_cast<std::int32_t>((screenMetrics().heightPixels - 60) * kTwipsPerPixel));
  const HWND cbo = addSaved(ui::kComboBoxProgId, "cbo", RECT{10, 10, 130, 31},
                            {{"Style", Variant(std::int32_t{2})}});
  for (int i = 0; i < 20; ++i)
    callByName(host().Extender("cbo").get(), "AddItem", {Variant("Item " + std::to_string(i))});
  SetFocus(cbo);
  ui.key(VK_F4);
  RECT combo, drop;
  GetWindowRect(cbo, &combo);
  GetWindowRect(openList(), &drop);
  EXPECT_EQ(drop.bottom, combo.top);
  ui.wheel(-WHEEL_DELTA, cbo);
  EXPECT_EQ(GetScrollPos(openList(), SB_VERT), 3);
  ui.key(VK_ESCAPE);
  EXPECT_EQ(listIndex("cbo"), -1);
}

TEST_F(ListControlsTest, SimpleComboShowsItsListBelowTheField) {
  const HWND cbo = addSaved(ui::kComboBoxProgId, "cbo", RECT{10, 10, 130, 110},
                            {{"Style", Variant(std::int32_t{1})}});
  addItems("cbo", {"one", "two", "three"});
  int& clicks = count("cbo", "Click");
  RECT r;
  GetWindowRect(cbo, &r);
  EXPECT_EQ(r.height(), 100);  // a simple combo keeps its height
  ui.click(cbo, vbLeftButton, 20, 21 + 13 + 5);
  EXPECT_EQ(get("cbo", "Text").toText(), "two");
  EXPECT_EQ(clicks, 1);
  SendMessage(cbo, CB_SHOWDROPDOWN, 1);  // nothing to drop down
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 0);
}

TEST_F(ListControlsTest, SimpleCombosOverflowingListScrollsByItsBarAndToTheSelection) {
  const HWND cbo = addSaved(ui::kComboBoxProgId, "cbo", RECT{10, 10, 130, 110},
                            {{"Style", Variant(std::int32_t{1})}});
  // Inside the client edge (116 x 96): rows of 13 from 21 to 95, five shown; the bar, when
  // there, takes 99..115 of them, its arrows 16 high at either end.
  addItems("cbo", {"i0", "i1", "i2", "i3", "i4"});
  const int barX = 107, firstRowY = 21 + 5;
  auto clickRow = [&](int x, int row) {
    ui.click(cbo, vbLeftButton, x, firstRowY + row * 13);
    return listIndex("cbo");
  };
  EXPECT_EQ(clickRow(barX, 0), 0);  // five fit: no bar, the row reaches the frame
  addItems("cbo", {"i5", "i6", "i7", "i8", "i9"});
  ui.click(cbo, vbLeftButton, barX, 90);  // the bar's down arrow: one row on
  EXPECT_EQ(listIndex("cbo"), 0);
  EXPECT_EQ(clickRow(20, 0), 1);
  ui.click(cbo, vbLeftButton, barX, 75);  // the track below the thumb: a page, kept in range
  EXPECT_EQ(clickRow(20, 0), 5);
  EXPECT_EQ(clickRow(20, 4), 9);
  ui.wheel(WHEEL_DELTA, cbo);  // three rows back
  EXPECT_EQ(clickRow(20, 0), 2);
  put("cbo", "ListIndex", Variant(std::int32_t{8}));  // code scrolls the selection into view
  EXPECT_EQ(clickRow(20, 4), 8);
  callByName(host().Extender("cbo").get(), "Clear", {});
  addItems("cbo", {"only"});
  EXPECT_EQ(clickRow(barX, 0), 0);  // the bar went with the rows
}

TEST_F(ListControlsTest, LockedComboRefusesTheUserButNotCode) {
  const HWND cbo = dropDownList();
  int& clicks = count("cbo", "Click");
  int& drops = count("cbo", "DropDown");
  put("cbo", "Locked", Variant(true));
  SetFocus(cbo);
  ui.key(VK_DOWN);
  ui.key(VK_F4);
  ui.click(cbo, vbLeftButton, 20, 10);
  EXPECT_EQ(SendMessage(cbo, CB_GETDROPPEDSTATE), 0);
  EXPECT_EQ(listIndex("cbo"), -1);
  EXPECT_EQ(drops, 0);
  put("cbo", "ListIndex", Variant(std::int32_t{3}));
  EXPECT_EQ(listIndex("cbo"), 3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListControlsTest, ComboHeightFollowsTheFontWhateverIsSet) {
  const HWND cbo = dropDownList();
  RECT r;
  GetWindowRect(cbo, &r);
  EXPECT_EQ(r.height(), 21);
  put("cbo", "Height", Variant(100.0 * 15));
  GetWindowRect(cbo, &r);
  EXPECT_EQ(r.height(), 21);
  EXPECT_DOUBLE_EQ(get("cbo", "Height").toR8(), 21.0 * 15);
}

TEST_F(ListControlsTest, UpperCaseStyleSetLaterUpperCasesTheNextItems) {
  const HWND cbo = dropDownList();
  SetWindowLongPtr(cbo, GWL_STYLE, GetWindowLongPtr(cbo, GWL_STYLE) | CBS_UPPERCASE);
  addItems("cbo", {"epsilon"});
  auto item = [&](std::int32_t i) {
    return getProperty(host().Extender("cbo").get(), "List", {Variant(i)}).toText();
  };
  EXPECT_EQ(item(4), "EPSILON");
  EXPECT_EQ(item(0), "Alpha");
}

TEST_F(ListControlsTest, DropDownComboHasAnEditFieldThatTakesTheFocus) {
  const HWND cbo = addSaved(ui::kComboBoxProgId, "cbo", RECT{10, 10, 130, 31}, {});
  addItems("cbo", {"one", "two"});
  int& changes = count("cbo", "Change");
  int& clicks = count("cbo", "Click");
  SetFocus(cbo);
  const HWND edit = GetFocus();
  ASSERT_NE(edit, cbo);
  EXPECT_EQ(GetParent(edit), cbo);
  EXPECT_EQ(GetClassName(edit), kEditClass);
  ui.type("tw");
  EXPECT_EQ(get("cbo", "Text").toText(), "tw");
  EXPECT_EQ(changes, 2);
  ui.key(VK_DOWN);  // the arrows still select from the list
  EXPECT_EQ(get("cbo", "Text").toText(), "one");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 2);
  SetWindowLongPtr(cbo, GWL_STYLE, GetWindowLongPtr(cbo, GWL_STYLE) | CBS_UPPERCASE);
  SendMessage(edit, EM_SETSEL, 0, 0);
  ui.type("x");
  EXPECT_EQ(get("cbo", "Text").toText().substr(0, 1), "X");
}

TEST_F(ListControlsTest, ComboTextOfADropDownListMustNameAnItem) {
  dropDownList();
  int& clicks = count("cbo", "Click");
  put("cbo", "Text", Variant("Gamma"));
  EXPECT_EQ(listIndex("cbo"), 2);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(errorOf([&] { put("cbo", "Text", Variant("Omega")); }), 383);
  EXPECT_EQ(listIndex("cbo"), 2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListControlsTest, BadIndexesRaiseOnTheFormFaceAndAnswerErrOnTheMessageFace) {
  const HWND cbo = dropDownList();
  const std::pair<std::function<void()>, std::int32_t> cases[] = {
      {[&] { getProperty(host().Extender("cbo").get(), "List", {Variant(std::int32_t{4})}); }, 381},
      {[&] { getProperty(host().Extender("cbo").get(), "ItemData", {Variant(std::int32_t{-1})}); },
       381},
      {[&] { callByName(host().Extender("cbo").get(), "RemoveItem", {Variant(std::int32_t{9})}); },
       381},
      {[&] {
         callByName(host().Extender("cbo").get(), "AddItem",
                    {Variant("x"), Variant(std::int32_t{5})});
       },
       5},
      {[&] { put("cbo", "ListIndex", Variant(std::int32_t{-2})); }, 380},
      {[&] { put("cbo", "ListIndex", Variant(std::int32_t{4})); }, 380},
  };
  for (const auto& [call, number] : cases) EXPECT_EQ(errorOf(call), number);
  EXPECT_EQ(get("cbo", "ListCount").toI4(), 4);
  EXPECT_EQ(SendMessage(cbo, CB_GETLBTEXTLEN, 4), CB_ERR);
  EXPECT_EQ(SendMessage(cbo, CB_DELETESTRING, 7), CB_ERR);
  EXPECT_EQ(SendMessage(cbo, CB_SETITEMDATA, 4, 1), CB_ERR);
  EXPECT_EQ(SendMessage(cbo, CB_INSERTSTRING, 5, reinterpret_cast<LPARAM>("x")), CB_ERR);
  EXPECT_EQ(SendMessage(cbo, CB_SETCURSEL, 9), CB_ERR);
  EXPECT_EQ(SendMessage(cbo, CB_GETCOUNT), 4);
}

TEST_F(ListControlsTest, ListMessagesAddFindAndKeepData) {
  const HWND cbo = dropDownList();
  EXPECT_EQ(SendMessage(cbo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Beta two")), 4);
  EXPECT_EQ(
      SendMessage(cbo, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("beta")),
      1);
  EXPECT_EQ(SendMessage(cbo, CB_FINDSTRING, 1, reinterpret_cast<LPARAM>("beta")), 4);
  EXPECT_EQ(SendMessage(cbo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("BETA TWO")),
            4);
  EXPECT_EQ(SendMessage(cbo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>("Bet")),
            CB_ERR);
  putProperty(host().Extender("cbo").get(), "ItemData", Variant(std::int32_t{-7}),
              {Variant(std::int32_t{2})});
  EXPECT_EQ(static_cast<std::int32_t>(SendMessage(cbo, CB_GETITEMDATA, 2)), -7);
  // An item's text ends at a zero character; NewIndex is where the last one went.
  callByName(host().Extender("cbo").get(), "AddItem",
             {Variant(std::string("ab\0cd", 5)), Variant(std::int32_t{0})});
  EXPECT_EQ(get("cbo", "NewIndex").toI4(), 0);
  EXPECT_EQ(getProperty(host().Extender("cbo").get(), "List", {Variant(std::int32_t{0})}).toText(),
            "ab");
  EXPECT_EQ(static_cast<std::int32_t>(SendMessage(cbo, CB_GETITEMDATA, 3)), -7);
  SendMessage(cbo, CB_RESETCONTENT);
  EXPECT_EQ(get("cbo", "ListCount").toI4(), 0);
}

TEST_F(ListControlsTest, SortedListsInsertInOrderIgnoringCase) {
  addSaved(ui::kListBoxProgId, "lst", RECT{10, 10, 130, 110}, {{"Sorted", Variant(true)}});
  addItems("lst", {"delta", "Alpha", "charlie", "Bravo"});
  EXPECT_EQ(get("lst", "NewIndex").toI4(), 1);
  std::string order;
  for (std::int32_t i = 0; i < 4; ++i)
    order += getProperty(host().Extender("lst").get(), "List", {Variant(i)}).toText() + " ";
  EXPECT_EQ(order, "Alpha Bravo charlie delta ");
}

// A list saves every item, an empty one too, so that the items after it read back: list and
// drop-down list, sorted or not, each item with its data.
TEST_F(ListControlsTest, ASavedListKeepsAnEmptyItemAndTheItemsAfterIt) {
  const struct Case {
    std::string_view progId;
    bool sorted;
  } cases[] = {{ui::kListBoxProgId, false},
               {ui::kListBoxProgId, true},
               {ui::kComboBoxProgId, false},
               {ui::kComboBoxProgId, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.progId) + (c.sorted ? " sorted" : ""));
    addSaved(c.progId, "list", RECT{10, 10, 130, 110}, {{"Sorted", Variant(c.sorted)}});
    addItems("list", {"b", "", "c"});
    const auto list = [&](std::string_view name) {
      std::string shown;
      const ComPtr<IDispatch> face = host().Extender(name);
      for (std::int32_t i = 0; i < getProperty(face.get(), "ListCount").toI4(); ++i)
        shown += "[" + getProperty(face.get(), "List", {Variant(i)}).toText() + ":" +
                 getProperty(face.get(), "ItemData", {Variant(i)}).toText() + "]";
      return shown;
    };
    const ComPtr<IDispatch> face = host().Extender("list");
    for (std::int32_t i = 0; i < 3; ++i)
      putProperty(face.get(), "ItemData", Variant(std::int32_t{10 + i}), {Variant(i)});
    const std::string before = list("list");
    auto written = makePropertyBag();
    ControlPropertyBag out(written.get());
    host().Item("list")->WriteProperties(out);
    AddOptions options;
    options.saved = written.get();
    host().Add(c.progId, "again", options);
    EXPECT_EQ(list("again"), before);
    EXPECT_EQ(before, c.sorted ? "[:10][b:11][c:12]" : "[b:10][:11][c:12]");
    host().Remove("again");
    host().Remove("list");
  }
}

TEST_F(ListControlsTest, CheckListTogglesByBoxClickByCodeAndBySpace) {
  const HWND lst = addSaved(ui::kListBoxProgId, "lst", RECT{10, 10, 150, 110},
                            {{"Style", Variant(std::int32_t{1})}});
  addItems("lst", {"Bit 0", "Bit 1", "Bit 2", "Bit 3"});
  std::vector<std::string> events;
  host().setHandler("lst", "ItemCheck", typedHandler<std::int16_t&>([&](std::int16_t& item) {
                      events.push_back("ItemCheck " + std::to_string(item));
                    }));
  host().setHandler("lst", "Click", [&](std::span<Variant>) { events.push_back("Click"); });
  auto selected = [&](std::int32_t i) {
    return getProperty(host().Extender("lst").get(), "Selected", {Variant(i)}).toBool();
  };
  EXPECT_EQ(SendMessage(lst, LB_GETITEMHEIGHT), 15);
  ui.click(lst, vbLeftButton, 6, 1 * 15 + 7);  // the box of row 1
  EXPECT_TRUE(selected(1));
  EXPECT_EQ(listIndex("lst"), 1);
  ui.click(lst, vbLeftButton, 60, 3 * 15 + 7);  // row 3 beside its box: selects only
  EXPECT_FALSE(selected(3));
  putProperty(host().Extender("lst").get(), "Selected", Variant(true), {Variant(std::int32_t{2})});
  putProperty(host().Extender("lst").get(), "Selected", Variant(true), {Variant(std::int32_t{2})});
  ui.key(VK_SPACE);  // the selected row (3)
  EXPECT_TRUE(selected(3));
  EXPECT_EQ(get("lst", "SelCount").toI4(), 3);
  EXPECT_EQ(events, (std::vector<std::string>{"Click", "ItemCheck 1", "Click", "ItemCheck 2",
                                              "ItemCheck 3"}));
}

TEST_F(ListControlsTest, IntegralHeightRoundsDownToWholeRowsUnlessFalse) {
  const HWND kept =
      addSaved(ui::kListBoxProgId, "kept", RECT{10, 10, 150, 110},
               {{"Style", Variant(std::int32_t{1})}, {"IntegralHeight", Variant(false)}});
  const HWND whole = addSaved(ui::kListBoxProgId, "whole", RECT{160, 10, 300, 110},
                              {{"Style", Variant(std::int32_t{1})}});
  RECT r;
  GetWindowRect(kept, &r);
  EXPECT_EQ(r.height(), 100);
  RECT client;
  GetClientRect(kept, &client);
  EXPECT_EQ(client.height() / 15, 6);  // six whole rows and a part
  EXPECT_GT(client.height() % 15, 0);
  GetWindowRect(whole, &r);
  GetClientRect(whole, &client);
  EXPECT_EQ(client.height(), 6 * 15);
  EXPECT_EQ(r.height(), 6 * 15 + 4);
}

TEST_F(ListControlsTest, ListBoxKeysMoveTheSelectionAndScrollTheRows) {
  const HWND lst = addSaved(ui::kListBoxProgId, "lst", RECT{10, 10, 150, 69},
                            {{"IntegralHeight", Variant(false)}});
  for (int i = 0; i < 12; ++i)
    callByName(host().Extender("lst").get(), "AddItem", {Variant("Row " + std::to_string(i))});
  addItems("lst", {"Zulu"});
  int& clicks = count("lst", "Click");
  int& scrolls = count("lst", "Scroll");
  SetFocus(lst);
  ui.key(VK_DOWN);
  EXPECT_EQ(listIndex("lst"), 0);
  ui.key(VK_END);
  EXPECT_EQ(listIndex("lst"), 12);
  EXPECT_EQ(SendMessage(lst, LB_GETTOPINDEX), 12 - 55 / 13 + 1);
  EXPECT_TRUE(GetWindowLongPtr(lst, GWL_STYLE) & WS_VSCROLL);
  ui.key(VK_HOME);
  ui.type("z");
  EXPECT_EQ(listIndex("lst"), 12);
  EXPECT_EQ(clicks, 4);
  ui.key(VK_HOME);
  ui.wheel(-WHEEL_DELTA, lst);
  EXPECT_EQ(SendMessage(lst, LB_GETTOPINDEX), 3);
  EXPECT_EQ(scrolls, 1);
  int& dbl = count("lst", "DblClick");
  ui.doubleClick(lst, vbLeftButton, 20, 5);
  EXPECT_EQ(dbl, 1);
  EXPECT_EQ(listIndex("lst"), 3);
}

TEST_F(ListControlsTest, MultiSelectListsKeepASelectionOfTheirOwn) {
  const HWND lst = addSaved(ui::kListBoxProgId, "lst", RECT{10, 10, 150, 110},
                            {{"MultiSelect", Variant(std::int32_t{1})}});
  addItems("lst", {"a", "b", "c", "d"});
  ui.click(lst, vbLeftButton, 20, 0 * 13 + 5);
  ui.click(lst, vbLeftButton, 20, 2 * 13 + 5);
  EXPECT_EQ(get("lst", "SelCount").toI4(), 2);
  ui.click(lst, vbLeftButton, 20, 0 * 13 + 5);  // toggles it off again
  EXPECT_EQ(get("lst", "SelCount").toI4(), 1);
  EXPECT_EQ(SendMessage(lst, LB_GETSEL, 2), 1);
  const HWND ext = addSaved(ui::kListBoxProgId, "ext", RECT{160, 10, 300, 110},
                            {{"MultiSelect", Variant(std::int32_t{2})}});
  addItems("ext", {"a", "b", "c", "d"});
  ui.click(ext, vbLeftButton, 20, 0 * 13 + 5);
  ui.click(ext, vbLeftButton, 20, 2 * 13 + 5, 1);  // Shift: the range
  EXPECT_EQ(get("ext", "SelCount").toI4(), 3);
  ui.click(ext, vbLeftButton, 20, 1 * 13 + 5, 2);  // Ctrl: one toggled
  EXPECT_EQ(get("ext", "SelCount").toI4(), 2);
}

}  // namespace
