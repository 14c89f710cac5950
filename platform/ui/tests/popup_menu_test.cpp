#include "platform/ui/popup_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/input_router.h"
#include "platform/ui/tests/input_probe.h"
#include "testing/error_of.h"

using namespace plat;
using namespace input_probe;
using testing_support::errorOf;

namespace {

// A context menu as a control that grows it keeps one: element 0 "&Help" of the array "Item"
// is the design's placeholder, never shown; the test loads the others.
class PopupMenus : public InputTest {
 protected:
  PopupMenus() {
    MenuEntry& help = menu.add("Item", "&Help", 0);
    help.Visible = false;
    help.Click = [this](int index) {
      clicks.push_back(index);
      menuGoneAtClick = ui::popupMenuWindow() == 0 && !IsWindow(lastMenu);
    };
    for (const char* caption : {"&Alpha", "-", "&Gamma", "Hidden", "&Off"}) {
      const int i = menu.count("Item");
      menu.Load("Item", i).Caption = caption;
    }
    menu.item("Item", 4).Visible = false;
    menu.item("Item", 5).Enabled = false;
  }
  void show() { ui::popupMenu(menu, form.hWnd(), POINT{20, 20}); }
  // Answers the next menu with the callback after noting its window.
  void answer(std::function<void(HWND)> f) {
    ui.onNextMenu([this, f](HWND w) {
      lastMenu = w;
      f(w);
    });
  }

  MenuEntry menu;
  std::vector<int> clicks;
  bool menuGoneAtClick = false;
  HWND lastMenu = 0;
};

TEST_F(PopupMenus, AChosenEntryClicksWithItsIndexAfterTheMenuClosed) {
  answer([&](HWND w) {
    EXPECT_EQ(ui::popupMenuEntryRect(w, "Help"), RECT{});    // the placeholder is not shown
    EXPECT_EQ(ui::popupMenuEntryRect(w, "Hidden"), RECT{});  // nor an invisible entry
    const RECT gamma = ui::popupMenuEntryRect(w, "Gamma");
    ui.click(w, vbLeftButton, gamma.left + 5, gamma.top + 5);
  });
  show();
  EXPECT_EQ(clicks, std::vector<int>{3});
  EXPECT_TRUE(menuGoneAtClick);
  EXPECT_EQ(ui::popupMenuWindow(), 0u);

  ui.chooseMenuEntry("Alpha");
  show();
  EXPECT_EQ(clicks, (std::vector<int>{3, 1}));
}

TEST_F(PopupMenus, EscOrAPressOutsideReturnsWithoutAClick) {
  ui.dismissMenu();
  show();
  answer([&](HWND w) { ui.click(form.hWnd(), vbLeftButton, 300, 200); });
  show();
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(IsWindow(lastMenu));
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(PopupMenus, AnotherFormActivatedWhileTheMenuIsOpenDismissesIt) {
  ProbeForm other;
  other.Move(6000, 0, 1500, 1500);
  other.Load();
  answer([&](HWND) { other.Show(); });
  show();
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(IsWindow(lastMenu));
  EXPECT_EQ(activeForm(), &other);
}

TEST_F(PopupMenus, AMenuWithoutAVisibleEntryShowsNothingAndReturnsAtOnce) {
  for (int i = 1; i <= 5; ++i) menu.item("Item", i).Visible = false;
  show();  // the harness fails the test when a menu opens unanswered
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PopupMenus, KeysSkipSeparatorsAndDisabledEntriesAndAccessKeysChoose) {
  const struct {
    const char* what;
    std::vector<int> keys;
    std::string typed;
    std::vector<int> expected;
  } cases[] = {
      {"down twice skips the separator", {VK_DOWN, VK_DOWN, VK_RETURN}, "", {3}},
      {"down wraps past the disabled entry", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, "", {1}},
      {"up from the start wraps to the last enabled", {VK_UP, VK_RETURN}, "", {3}},
      {"an access key", {}, "g", {3}},
      {"the access key of a disabled entry does nothing", {VK_ESCAPE}, "o", {}},
  };
  for (const auto& c : cases) {
    clicks.clear();
    answer([&](HWND) {
      ui.type(c.typed);
      for (int k : c.keys) ui.key(k);
    });
    show();
    EXPECT_EQ(clicks, c.expected) << c.what;
  }
}

TEST_F(PopupMenus, TheHighlightedEntryShowsItsTextOnTheHighlight) {
  answer([&](HWND w) {
    ui.key(VK_DOWN);
    for (const DrawOp& op : ui.displayList(w)->ops())
      if (op.kind == OpKind::Text && op.text == "Alpha") {
        EXPECT_EQ(op.color, GetSysColor(COLOR_HIGHLIGHTTEXT));
        EXPECT_EQ(op.bkMode, TRANSPARENT) << "the text leaves the highlight behind it";
      }
    ui.key(VK_ESCAPE);
  });
  show();
}

TEST_F(PopupMenus, RightOpensASubMenuAndLeftClosesIt) {
  MenuEntry& more = menu.add("More", "&More");
  MenuEntry& deep = more.add("Deep", "&Deep");
  std::vector<std::string> chosen;
  deep.Click = [&](int) { chosen.push_back("Deep"); };
  answer([&](HWND) {
    ui.key(VK_UP);  // More, the last entry
    ui.key(VK_RIGHT);
    // the sub-menu's answer below runs here; back in the menu, Esc closes it
    ui.key(VK_ESCAPE);
  });
  ui.onNextMenu([&](HWND) { ui.key(VK_LEFT); });
  show();
  EXPECT_TRUE(chosen.empty());

  answer([&](HWND) {
    ui.key(VK_UP);
    ui.key(VK_RIGHT);
  });
  ui.chooseMenuEntry("Deep");
  show();
  EXPECT_EQ(chosen, std::vector<std::string>{"Deep"});
}

TEST_F(PopupMenus, TheMenuOpensAtThePointInScaleUnitsAndStaysOnTheScreen) {
  RECT at, edge;
  answer([&](HWND w) {
    GetWindowRect(w, &at);
    ui.key(VK_ESCAPE);
  });
  ui::popupMenu(menu, form.hWnd(), form.scale(), 1500, 750);
  answer([&](HWND w) {
    GetWindowRect(w, &edge);
    ui.key(VK_ESCAPE);
  });
  ui::popupMenu(menu, form.hWnd(), POINT{1010, 760});
  EXPECT_EQ(at.left, 100);
  EXPECT_EQ(at.top, 50);
  EXPECT_EQ(edge.right, 1024);
  EXPECT_EQ(edge.bottom, 768);
}

TEST(MenuArrays, LoadingAndUnloadingByIndexKeepsTheArrayInOrderAndRefusesMistakes) {
  MenuEntry menu;
  menu.add("Item", "&Help", 0);
  menu.Load("Item", 3).Caption = "Three";
  menu.Load("Item", 1).Caption = "One";
  std::vector<int> order;
  for (const auto& e : menu.entries()) order.push_back(e->Index);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 3}));
  const struct {
    const char* what;
    std::function<void()> call;
    int error;
  } cases[] = {
      {"loading a loaded index", [&] { menu.Load("Item", 3); }, 360},
      {"reading a missing element", [&] { menu.item("Item", 2); }, 340},
      {"unloading a missing element", [&] { menu.Unload("Item", 2); }, 340},
      {"unloading the design's element", [&] { menu.Unload("Item", 0); }, 362},
      {"loading into no array", [&] { menu.Load("Other", 1); }, 340},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf(c.call), c.error) << c.what;
    EXPECT_EQ(menu.count("Item"), 3) << c.what;
  }
  menu.Unload("Item", 3);
  EXPECT_EQ(menu.count("Item"), 2);
}

}  // namespace
