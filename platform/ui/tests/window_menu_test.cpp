// Window menus: their handles and items, a window's bar with owner-drawn pop-ups measured and
// drawn by message, the cursor and the pop-up loop on it, a bar on a window whose WS_CHILD was
// cleared, a dialog template's menu, and accelerator tables.
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/raster_target.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/tests/common_control_fixture.h"

namespace {

using namespace plat;
using control_fixture::CommonControlTest;
using control_fixture::kLibrary;

std::string menuText(HMENU menu, UINT item, UINT flags) {
  char buffer[64] = {};
  GetMenuString(menu, item, buffer, sizeof buffer, flags);
  return buffer;
}

TEST_F(CommonControlTest, MenuHandlesAnswerForTheirItems) {
  const HMENU bar = CreateMenu(), file = CreatePopupMenu();
  ASSERT_TRUE(AppendMenu(file, MF_STRING, 1, "One"));
  ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0));
  ASSERT_TRUE(AppendMenu(file, MF_STRING | MF_GRAYED, 3, std::string_view("Three\0hidden", 12)));
  ASSERT_TRUE(AppendMenu(bar, MF_POPUP, file, "&File"));
  ASSERT_TRUE(AppendMenu(bar, MF_STRING, 9, "Nine"));
  ASSERT_TRUE(InsertMenu(file, 3, MF_BYCOMMAND, 2, "Two"));  // before the item of command 3
  ASSERT_TRUE(InsertMenu(bar, 0, MF_BYPOSITION, 8, "Eight"));
  ASSERT_TRUE(InsertMenu(bar, 99, MF_BYPOSITION, 7, "Seven"));  // past the end: appended

  EXPECT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(GetSubMenu(bar, 1), file);
  EXPECT_EQ(GetSubMenu(bar, 0), 0u);
  struct Item {
    HMENU menu;
    int position;
    UINT id;
    std::string text;
    UINT state;
  };
  const Item items[] = {
      {bar, 0, 8, "Eight", 0}, {bar, 1, 0xFFFFFFFFu, "&File", (4u << 8) | MF_POPUP},
      {bar, 2, 9, "Nine", 0},  {bar, 3, 7, "Seven", 0},
      {file, 0, 1, "One", 0},  {file, 1, 0, "", MF_SEPARATOR},
      {file, 2, 2, "Two", 0},  {file, 3, 3, "Three", MF_GRAYED},
  };
  for (const Item& i : items) {
    const auto p = static_cast<UINT>(i.position);
    EXPECT_EQ(GetMenuItemID(i.menu, i.position), i.id) << i.text;
    EXPECT_EQ(menuText(i.menu, p, MF_BYPOSITION), i.text);
    EXPECT_EQ(GetMenuState(i.menu, p, MF_BYPOSITION), i.state) << i.text;
  }
  // By command, the sub-menus are searched too.
  EXPECT_EQ(menuText(bar, 2, MF_BYCOMMAND), "Two");
  EXPECT_EQ(CheckMenuItem(bar, 2, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(CheckMenuItem(bar, 2, MF_BYCOMMAND | MF_CHECKED), MF_CHECKED);
  EXPECT_EQ(GetMenuState(file, 2, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(EnableMenuItem(file, 3, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(file, 3, MF_BYCOMMAND | MF_DISABLED), static_cast<int>(MF_ENABLED));
  char small[4] = {};
  EXPECT_EQ(GetMenuString(bar, 8, small, sizeof small, MF_BYCOMMAND), 3);
  EXPECT_STREQ(small, "Eig");
  EXPECT_EQ(GetMenuString(bar, 8, nullptr, 0, MF_BYCOMMAND), 5);
  EXPECT_TRUE(ModifyMenu(bar, 9, MF_BYCOMMAND | MF_STRING, 10, "Ten"));
  EXPECT_EQ(GetMenuItemID(bar, 2), 10u);

  // RemoveMenu keeps a sub-menu, DeleteMenu destroys it.
  EXPECT_TRUE(RemoveMenu(bar, 1, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(file));
  EXPECT_EQ(GetMenuItemCount(bar), 3);
  ASSERT_TRUE(AppendMenu(bar, MF_POPUP, file, "File"));
  EXPECT_TRUE(DeleteMenu(bar, 3, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(file));

  // What names nothing answers false, -1 or 0 and changes nothing.
  const HMENU sub = CreatePopupMenu();
  ASSERT_TRUE(AppendMenu(bar, MF_POPUP, sub, "Sub"));
  EXPECT_FALSE(AppendMenu(sub, MF_POPUP, bar, "Loop")) << "a menu that holds the one it joins";
  EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x12345, "None")) << "no sub-menu";
  EXPECT_FALSE(InsertMenu(bar, 555, MF_BYCOMMAND, 1, "x"));
  EXPECT_FALSE(ModifyMenu(bar, 7, MF_BYPOSITION, 1, "x"));
  EXPECT_FALSE(RemoveMenu(bar, 555, MF_BYCOMMAND));
  EXPECT_FALSE(DeleteMenu(bar, 9, MF_BYPOSITION));
  EXPECT_EQ(GetMenuState(bar, 9, MF_BYPOSITION), 0xFFFFFFFFu);
  EXPECT_EQ(CheckMenuItem(bar, 555, MF_BYCOMMAND), 0xFFFFFFFFu);
  EXPECT_EQ(EnableMenuItem(bar, 555, MF_BYCOMMAND), -1);
  EXPECT_EQ(GetMenuItemID(bar, 9), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuItemID(bar, -1), 0xFFFFFFFFu);
  EXPECT_EQ(GetMenuString(bar, 9, small, sizeof small, MF_BYPOSITION), 0);
  EXPECT_EQ(GetMenuItemCount(bar), 4);
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_FALSE(IsMenu(sub)) << "destroyed with its menu";
  for (HMENU gone : {bar, sub}) {
    EXPECT_FALSE(DestroyMenu(gone));
    EXPECT_FALSE(AppendMenu(gone, MF_STRING, 1, "x"));
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    EXPECT_EQ(GetSubMenu(gone, 0), 0u);
  }

  // A menu of another thread is no menu here.
  HMENU foreign = 0;
  std::thread([&] {
    foreign = CreateMenu();
    AppendMenu(foreign, MF_STRING, 1, "There");
  }).join();
  ASSERT_NE(foreign, 0u);
  EXPECT_FALSE(IsMenu(foreign));
  EXPECT_EQ(GetMenuItemCount(foreign), -1);
  EXPECT_FALSE(AppendMenu(foreign, MF_STRING, 2, "Here"));
  EXPECT_FALSE(DestroyMenu(foreign));
}

TEST_F(CommonControlTest, LoadMenuMakesANewMenuOfTheResourceEachCall) {
  const HMENU first = LoadMenu(kLibrary, 210), second = LoadMenu(kLibrary, 210);
  ASSERT_NE(first, 0u);
  EXPECT_NE(first, second);
  EXPECT_EQ(GetMenuItemCount(first), 2);
  EXPECT_EQ(menuText(first, 1, MF_BYPOSITION), "&Edit");
  const HMENU file = GetSubMenu(first, 0);
  EXPECT_EQ(GetMenuItemCount(file), 4);
  EXPECT_EQ(GetMenuState(file, 102, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuState(file, 103, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(menuText(first, 202, MF_BYCOMMAND), "&Paste");
  const HMENU help = LoadMenu(kLibrary, 204);
  EXPECT_EQ(menuText(GetSubMenu(help, 0), 32773, MF_BYCOMMAND), "Contents");
  EXPECT_EQ(LoadMenu(kLibrary, 999), 0u);
  EXPECT_EQ(LoadMenu(0x4444, 210), 0u);
  for (HMENU m : {first, second, help}) EXPECT_TRUE(DestroyMenu(m));
}

// A top-level window with a bar whose two pop-ups are owner-drawn as the menu bar control
// draws them: measured 50 and 60 pixels wide and 24 high, their drawing logged.
class MenuBarTest : public CommonControlTest {
 protected:
  MenuBarTest() {
    dialog_fixture::hostAnswer() = [this](HWND w, UINT msg, WPARAM wParam,
                                          LPARAM lParam) -> std::optional<LONG_PTR> {
      if (w != window && w != host) return std::nullopt;
      switch (msg) {
        case WM_MEASUREITEM: {
          auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
          log.push_back("measure " + std::to_string(m->itemData));
          m->itemWidth = 40 + 10 * static_cast<UINT>(m->itemData);
          m->itemHeight = 24;
          return TRUE;
        }
        case WM_DRAWITEM: {
          const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
          log.push_back("draw " + std::to_string(d->itemData) + " " + stateText(d->itemState));
          last = *d;
          FillRect(d->hDC, d->rcItem, CreateSolidBrush(control_fixture::kRed));
          return TRUE;
        }
        case WM_COMMAND: log.push_back("command " + std::to_string(wParam)); return 0;
        case WM_ENTERIDLE:
          log.push_back("idle " + std::to_string(wParam) +
                        (static_cast<HWND>(lParam) == ui::popupMenuWindow() ? " popup" : " ?"));
          if (onIdle) onIdle();
          return 0;
        case WM_SIZE: log.push_back("size " + std::to_string((lParam >> 16) & 0xFFFF)); return 0;
        default: return std::nullopt;
      }
    };
    window =
        CreateWindowEx(0, "DialogTestHost", "Menus", WS_POPUP | WS_VISIBLE, 100, 100, 400, 200, 0);
  }
  ~MenuBarTest() override {
    dialog_fixture::hostAnswer() = nullptr;
    DestroyWindow(window);
  }
  static std::string stateText(UINT state) {
    std::string s;
    if (state & ODS_HOTLIGHT) s += "hot";
    if (state & ODS_SELECTED) s += s.empty() ? "selected" : "+selected";
    if (state & ODS_GRAYED) s += s.empty() ? "grayed" : "+grayed";
    return s.empty() ? "-" : s;
  }
  // The main menu with its two pop-ups owner-drawn, values 1 and 2.
  HMENU ownerDrawnBar() {
    const HMENU bar = LoadMenu(kLibrary, 210);
    for (UINT i = 0; i < 2; ++i)
      EXPECT_TRUE(ModifyMenu(bar, i, MF_BYPOSITION | MF_POPUP | MF_OWNERDRAW,
                             GetSubMenu(bar, static_cast<int>(i)), std::uint64_t{i + 1}));
    return bar;
  }
  RECT barItem(HWND w, int item) {
    MENUBARINFO info;
    EXPECT_TRUE(GetMenuBarInfo(w, OBJID_MENU, item, &info));
    return info.rcBar;
  }
  void moveOnto(const RECT& screen) {
    ui.moveToScreen((screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2);
  }
  void pressOn(const RECT& screen) {
    const POINT p{(screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2};
    ui.moveToScreen(p);
    ui::Input::mouseButton(vbLeftButton, true, p);
    ui.pump();
    ui::Input::mouseButton(vbLeftButton, false, p);
    ui.pump();
  }

  HWND window = 0;
  std::vector<std::string> log;
  DRAWITEMSTRUCT last;
  std::function<void()> onIdle;
};

TEST_F(MenuBarTest, OwnerDrawnBarItemsAreMeasuredAndDrawnByMessage) {
  const HMENU bar = ownerDrawnBar();
  ASSERT_TRUE(SetMenu(window, bar));
  EXPECT_EQ(GetMenu(window), bar);
  EXPECT_EQ(log, (std::vector<std::string>{"measure 1", "measure 2", "size 176", "draw 1 -",
                                           "draw 2 -"}));
  EXPECT_EQ(last.CtlType, ODT_MENU);
  EXPECT_EQ(last.itemID, GetSubMenu(bar, 1)) << "a pop-up item names its sub-menu";
  EXPECT_EQ(last.hwndItem, bar);
  EXPECT_EQ(last.rcItem, (RECT{50, 0, 110, 24}));
  EXPECT_NE(last.hDC, 0u);
  // The bar in screen pixels, the client area below it.
  EXPECT_EQ(barItem(window, 0), (RECT{100, 100, 500, 124}));
  EXPECT_EQ(barItem(window, 1), (RECT{100, 100, 150, 124}));
  EXPECT_EQ(barItem(window, 2), (RECT{150, 100, 210, 124}));
  MENUBARINFO info;
  EXPECT_FALSE(GetMenuBarInfo(window, OBJID_MENU, 3, &info));
  EXPECT_FALSE(GetMenuBarInfo(window, 0, 0, &info)) << "another object";
  EXPECT_FALSE(GetMenuBarInfo(window, OBJID_MENU, 0, nullptr));
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client, (RECT{0, 0, 400, 176}));
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  EXPECT_EQ(origin, (POINT{100, 124}));
  EXPECT_EQ(ui::Input::hitTest(POINT{120, 110}), window);
  LRESULT hit = 0;
  ui::Input::hitTest(POINT{120, 110}, &hit);
  EXPECT_EQ(hit, HTMENU);

  // DrawMenuBar measures again; a text item is its text's width plus 12, 19 high with none
  // owner-drawn.
  log.clear();
  ASSERT_TRUE(DrawMenuBar(window));
  EXPECT_EQ(log, (std::vector<std::string>{"measure 1", "measure 2", "draw 1 -", "draw 2 -"}));
  const HMENU plain = LoadMenu(kLibrary, 210);
  ASSERT_TRUE(SetMenu(window, plain));
  EXPECT_TRUE(IsMenu(bar)) << "the old bar stays the caller's";
  EXPECT_EQ(barItem(window, 1), (RECT{100, 100, 100 + 24 + 12, 119}));  // "File"
  GetClientRect(window, &client);
  EXPECT_EQ(client.bottom, 200 - 19);
  ASSERT_TRUE(SetMenu(window, 0));
  GetClientRect(window, &client);
  EXPECT_EQ(client.bottom, 200);
  EXPECT_EQ(GetMenu(window), 0u);
  EXPECT_FALSE(DrawMenuBar(window));
  EXPECT_TRUE(DestroyMenu(bar));
  EXPECT_TRUE(DestroyMenu(plain));
  // A child window and a handle that is no menu get no bar.
  const HWND child = CreateWindowEx(0, "DialogTestHost", "", WS_CHILD, 0, 0, 10, 10, window);
  const HMENU other = CreateMenu();
  EXPECT_FALSE(SetMenu(child, other));
  EXPECT_FALSE(SetMenu(window, 0x12345));
  DestroyMenu(other);
}

TEST_F(MenuBarTest, TheBarDrawsItsItemsHotAndSelectedAsTheCursorMovesAndAPopupOpens) {
  ASSERT_TRUE(SetMenu(window, ownerDrawnBar()));
  const RECT file = barItem(window, 1), edit = barItem(window, 2);
  log.clear();
  moveOnto(file);
  EXPECT_EQ(log, (std::vector<std::string>{"draw 1 hot", "draw 2 -"}));
  log.clear();
  moveOnto(edit);
  EXPECT_EQ(log, (std::vector<std::string>{"draw 1 -", "draw 2 hot"}));
  log.clear();
  ui.moveTo(window, 200, 100);  // into the client area: the cursor left the bar
  EXPECT_EQ(log, (std::vector<std::string>{"draw 1 -", "draw 2 -"}));

  // A press opens the pop-up: its item is drawn selected while it is open.
  log.clear();
  std::vector<std::string> whileOpen;
  ui.onNextMenu([&](HWND popup) {
    whileOpen = log;
    RECT r;
    GetWindowRect(popup, &r);
    EXPECT_EQ(r.left, file.left);
    EXPECT_EQ(r.top, file.bottom) << "below its bar item";
    ui.key(VK_ESCAPE);
  });
  pressOn(file);
  EXPECT_EQ(whileOpen, (std::vector<std::string>{"draw 1 hot", "draw 2 -", "draw 1 hot+selected",
                                                 "draw 2 -"}));
  EXPECT_EQ(std::vector<std::string>(log.begin() + 4, log.end()),
            (std::vector<std::string>{"draw 1 hot", "draw 2 -"}))
      << "drawn again as the pop-up closed";
}

TEST_F(MenuBarTest, AChosenItemSendsItsCommandAfterTheLoopAndAGrayedOneRefuses) {
  ASSERT_TRUE(SetMenu(window, LoadMenu(kLibrary, 210)));
  const RECT file = barItem(window, 1);
  log.clear();
  HWND openAtCommand = 1;
  auto answer = std::move(dialog_fixture::hostAnswer());
  dialog_fixture::hostAnswer() = [&](HWND w, UINT msg, WPARAM wParam,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    if (w == window && msg == WM_COMMAND) openAtCommand = ui::popupMenuWindow();
    return answer(w, msg, wParam, lParam);
  };
  ui.chooseMenuEntry("Open");
  pressOn(file);
  EXPECT_EQ(log, std::vector<std::string>{"command " + std::to_string(MAKEWPARAM(101, 0))});
  EXPECT_EQ(openAtCommand, 0u) << "the loop had ended";

  // "Save" is grayed: a click on it chooses nothing, Esc closes the menu.
  log.clear();
  ui.onNextMenu([&](HWND popup) {
    const RECT save = ui::popupMenuEntryRect(popup, "Save");
    ui.click(popup, vbLeftButton, (save.left + save.right) / 2, (save.top + save.bottom) / 2);
    EXPECT_EQ(ui::popupMenuWindow(), popup) << "still open";
    ui.key(VK_ESCAPE);
  });
  pressOn(file);
  EXPECT_TRUE(log.empty());

  // A disabled bar item opens nothing; a bar item without a pop-up is chosen by the press.
  const HMENU bar = GetMenu(window);
  EnableMenuItem(bar, 1, MF_BYPOSITION | MF_GRAYED);
  ASSERT_TRUE(AppendMenu(bar, MF_STRING, 77, "Now"));
  DrawMenuBar(window);
  pressOn(barItem(window, 2));
  pressOn(barItem(window, 3));
  EXPECT_EQ(log, std::vector<std::string>{"command 77"});
}

TEST_F(MenuBarTest, TheWindowHearsOfTheIdlePopupOncePerSpellOfWaiting) {
  ASSERT_TRUE(SetMenu(window, LoadMenu(kLibrary, 210)));
  log.clear();
  int spells = 0;
  onIdle = [&] {
    if (++spells == 1)
      ui::Input::mouseMove(POINT{300, 300});  // something to do: the spell ends
    else
      ui.key(VK_ESCAPE);
  };
  ui.onNextMenu([](HWND) {});
  pressOn(barItem(window, 1));
  const std::string idle = "idle " + std::to_string(MSGF_MENU) + " popup";
  EXPECT_EQ(log, (std::vector<std::string>{idle, idle}));
  EXPECT_EQ(ui::popupMenuWindow(), 0u);
}

TEST_F(MenuBarTest, LeftAndRightOpenTheNeighbouringPopup) {
  ASSERT_TRUE(SetMenu(window, LoadMenu(kLibrary, 210)));
  log.clear();
  std::vector<std::string> opened;
  auto firstEntry = [&](HWND popup) {
    opened.push_back(ui::popupMenuEntryRect(popup, "Open").bottom > 0 ? "File" : "Edit");
  };
  ui.onNextMenu([&](HWND popup) {
    firstEntry(popup);
    ui.key(VK_RIGHT);
  });
  ui.onNextMenu([&](HWND popup) {
    firstEntry(popup);
    ui.key(VK_RIGHT);  // wraps to the first
  });
  ui.onNextMenu([&](HWND popup) {
    firstEntry(popup);
    ui.key(VK_LEFT);
  });
  ui.onNextMenu([&](HWND popup) {
    firstEntry(popup);
    const RECT paste = ui::popupMenuEntryRect(popup, "Paste");
    ui.click(popup, vbLeftButton, paste.left + 5, paste.top + 5);
  });
  pressOn(barItem(window, 1));
  EXPECT_EQ(opened, (std::vector<std::string>{"File", "Edit", "File", "Edit"}));
  EXPECT_EQ(log, std::vector<std::string>{"command " + std::to_string(MAKEWPARAM(202, 0))});
}

TEST_F(MenuBarTest, OwnerDrawnPopupItemsAreMeasuredBeforeTheirPopupOpens) {
  const HMENU bar = LoadMenu(kLibrary, 204);
  ASSERT_TRUE(AppendMenu(GetSubMenu(bar, 0), MF_OWNERDRAW, 301, std::uint64_t{7}));
  ASSERT_TRUE(SetMenu(window, bar));
  log.clear();
  ui.onNextMenu([&](HWND popup) {
    EXPECT_EQ(log, std::vector<std::string>{"measure 7"});
    ui.pump();
    EXPECT_EQ(log.back(), "draw 7 -") << "drawn on the pop-up";
    const RECT row = ui::popupMenuEntryRect(popup, 1);
    EXPECT_EQ(row.bottom - row.top, 24);
    log.clear();
    ui.click(popup, vbLeftButton, row.left + 5, row.top + 5);
  });
  pressOn(barItem(window, 1));
  EXPECT_EQ(log.back(), "command " + std::to_string(MAKEWPARAM(301, 0)));
}

TEST_F(CommonControlTest, ABarOnAWindowWhoseChildStyleWasClearedStaysInsideItsParent) {
  const HWND inner =
      CreateWindowEx(0, "DialogTestHost", "", WS_CHILD | WS_VISIBLE, 20, 30, 200, 100, host);
  const HMENU bar = LoadMenu(kLibrary, 210);
  EXPECT_FALSE(SetMenu(inner, bar)) << "a child gets no bar";
  SetWindowLongPtr(inner, GWL_STYLE, GetWindowLongPtr(inner, GWL_STYLE) & ~WS_CHILD);
  ASSERT_TRUE(SetMenu(inner, bar));
  EXPECT_EQ(GetParent(inner), host);
  MENUBARINFO info;
  ASSERT_TRUE(GetMenuBarInfo(inner, OBJID_MENU, 0, &info));
  EXPECT_EQ(info.rcBar, (RECT{30, 40, 230, 59}));  // the host's client area is at 10, 10
  RECT client;
  GetClientRect(inner, &client);
  EXPECT_EQ(client, (RECT{0, 0, 200, 81}));
  LRESULT hit = 0;
  EXPECT_EQ(ui::Input::hitTest(POINT{200, 45}, &hit), inner);
  EXPECT_EQ(hit, HTMENU);
  EXPECT_EQ(ui::Input::hitTest(POINT{200, 70}, &hit), inner);
  EXPECT_EQ(hit, HTCLIENT);

  // Rendered with its parent: the bar at the top of its window, its client area painted below.
  ui.pump();
  RasterTarget image(500, 300);
  renderWindow(host, image);
  const Pixmap& p = image.snapshot();
  EXPECT_EQ(p.at(20 + 150, 30 + 9) & 0xFFFFFF, pixelOfColor(GetSysColor(COLOR_MENU)));
  EXPECT_EQ(p.at(20 + 150, 30 + 19 + 9) & 0xFFFFFF, 0xFFFFFFu) << "the inner window's paint";
  EXPECT_EQ(p.at(10, 10) & 0xFFFFFF, 0xFFFFFFu) << "the host's paint";
  bool fileDrawn = false;
  for (int x = 20; x < 20 + 36; ++x)
    for (int y = 30; y < 30 + 19; ++y)
      if ((p.at(x, y) & 0xFFFFFF) == 0) fileDrawn = true;  // the black text of "File"
  EXPECT_TRUE(fileDrawn);
}

TEST_F(CommonControlTest, ADialogTemplatesMenuBecomesTheBarOfADialogThatIsNoChild) {
  const HWND d = CreateDialogParam(kLibrary, 103, 0, &dialog_fixture::recordingDialogProc, 0);
  ASSERT_NE(d, 0u);
  const HMENU bar = GetMenu(d);
  ASSERT_NE(bar, 0u);
  EXPECT_EQ(GetMenuItemCount(bar), 2);
  RECT client, outer;
  GetClientRect(d, &client);
  GetWindowRect(d, &outer);
  EXPECT_EQ(client, (RECT{0, 0, 150, 65}));  // 100 x 40 dialog units of 6 x 13
  EXPECT_EQ(outer.height(), 65 + 19);
  DestroyWindow(d);
  EXPECT_FALSE(IsMenu(bar)) << "a window's bar goes with it";
  static constexpr DialogTemplate childWithMenu{WS_CHILD | DS_SETFONT, 0,  0,  0,  100, 40,
                                                {"MS Sans Serif", 8},  {}, {}, 210};
  const HWND c = CreateDialogIndirectParam(kLibrary, &childWithMenu, host,
                                           &dialog_fixture::recordingDialogProc, 0);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(GetMenu(c), 0u);
  DestroyWindow(c);
}

TEST_F(CommonControlTest, AnAcceleratorTableTurnsCtrlSIntoACommand) {
  std::vector<WPARAM> commands;
  dialog_fixture::hostAnswer() = [&](HWND, UINT msg, WPARAM wParam,
                                     LPARAM lParam) -> std::optional<LONG_PTR> {
    if (msg != WM_COMMAND) return std::nullopt;
    EXPECT_EQ(lParam, 0);
    commands.push_back(wParam);
    return 0;
  };
  const HACCEL keys = LoadAccelerators(kLibrary, 205);
  ASSERT_NE(keys, 0u);
  struct Case {
    UINT msg;
    WPARAM key;
    int shift;  // 1 Shift, 2 Ctrl, 4 Alt
    int translated;
  };
  const Case cases[] = {
      {WM_KEYDOWN, 'S', 2, 1}, {WM_KEYDOWN, 'S', 0, 0},      {WM_KEYDOWN, 'S', 3, 0},
      {WM_KEYUP, 'S', 2, 0},   {WM_SYSKEYDOWN, VK_F1, 0, 1}, {WM_KEYDOWN, VK_F1, 4, 0},
      {WM_CHAR, 's', 2, 0},    {WM_KEYDOWN, 'T', 2, 0},
  };
  for (const Case& c : cases) {
    setKeyState(VK_SHIFT, c.shift & 1);
    setKeyState(VK_CONTROL, c.shift & 2);
    setKeyState(VK_MENU, c.shift & 4);
    const MSG m{host, c.msg, c.key, 1, 0, {}};
    EXPECT_EQ(TranslateAccelerator(host, keys, &m), c.translated) << c.msg << " " << c.key;
  }
  EXPECT_EQ(commands, (std::vector<WPARAM>{(1u << 16) | 102, (1u << 16) | 32773}));
  const MSG ctrlS{host, WM_KEYDOWN, 'S', 1, 0, {}};
  setKeyState(VK_CONTROL, true);
  EXPECT_EQ(TranslateAccelerator(host, keys, nullptr), 0);
  EXPECT_EQ(TranslateAccelerator(0x7FFFFFF, keys, &ctrlS), 0) << "no window";
  EXPECT_TRUE(DestroyAcceleratorTable(keys));
  EXPECT_FALSE(DestroyAcceleratorTable(keys));
  EXPECT_EQ(TranslateAccelerator(host, keys, &ctrlS), 0) << "a table that is gone";
  const ACCEL own[] = {{FVIRTKEY | FALT, 'X', 5}};
  const HACCEL made = CreateAcceleratorTable(own);
  setKeyState(VK_CONTROL, false);
  setKeyState(VK_MENU, true);
  const MSG altX{host, WM_SYSKEYDOWN, 'X', 1, 0, {}};
  EXPECT_EQ(TranslateAccelerator(host, made, &altX), 1);
  setKeyState(VK_MENU, false);
  EXPECT_EQ(commands.back(), (1u << 16) | 5u);
  EXPECT_EQ(LoadAccelerators(kLibrary, 999), 0u);
  EXPECT_EQ(CreateAcceleratorTable({}), 0u);
  DestroyAcceleratorTable(made);
  dialog_fixture::hostAnswer() = nullptr;
}

}  // namespace
