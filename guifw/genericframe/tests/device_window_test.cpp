// The Vireo 3x R2's device window end to end, headless: the function window opened as the
// command-line frame opens it, on an instance of the stand-in frame connected to the emulated
// device, the real SDK manager, description reader and controls loaded through the registry, on
// the manual clock. Every step is the user's, through the window layer's input router: a unit
// chosen in the menu bar's unit popup reaches the device and the page; the language popup turns
// the tree, the page and the header to German; the channel released and set again disables the
// window and restores it with the same page; offline, a tag typed into its field reaches the
// offline data set and the parameter document.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "guifw/genericframe/tests/device_window_fixture.h"
#include "platform/draw/canvas.h"
#include "platform/draw/raster_target.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/input_router.h"
#include "platform/ui/list_view.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/window_menu.h"
#include "platform/ui/window_paint.h"
#include "testing/observed_screen.h"

namespace {

using namespace device_window_testing;

constexpr std::string_view kCalibrationPath = "Main Menu > Device Setup > Calibration";

class DeviceWindow : public DeviceWindowTest {
 protected:
  // The device window of the online function, opened on the connected instance as the frame
  // opens it, showing its first page with the device's values.
  void openOnlineWithValues() {
    openOnline();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(within([&] { return fieldText("level_units", "ComboBox") == " m"; }))
        << FdtFrame::windowTree();
  }
  // The field of that class in the display control of a variable (the dialog captioned with
  // the variable's name); 0 when the page shows none.
  plat::HWND field(std::string_view variable, std::string_view fieldClass) {
    const plat::HWND control = windowOfClass(root(), "#32770", variable);
    return control ? firstBelow(control,
                                [&](plat::HWND h) { return plat::GetClassName(h) == fieldClass; })
                   : 0;
  }
  std::string fieldText(std::string_view variable, std::string_view fieldClass) {
    const plat::HWND f = field(variable, fieldClass);
    return f ? plat::GetWindowText(f) : std::string("(none)");
  }
  bool shows(std::string_view windowClass, std::string_view caption) {
    return windowOfClass(root(), windowClass, caption) != 0;
  }
  // Every text the window and its visible descendants painted last.
  std::vector<std::string> painted() {
    std::vector<std::string> texts;
    for (plat::HWND h : windowsBelow(root(), plat::IsWindowVisible))
      if (const plat::Canvas* list = ui.displayList(h))
        for (const plat::DrawOp& op : list->ops())
          if (op.kind == plat::OpKind::Text) texts.push_back(op.text);
    return texts;
  }
  // The texts of the navigation tree's rows, top to bottom.
  std::vector<std::string> treeRows() {
    std::vector<std::string> rows;
    const plat::HWND list = windowOfClass(root(), "SysListView32", "");
    if (!list) return rows;
    const auto n = plat::SendMessage(list, plat::LVM_GETITEMCOUNT);
    for (plat::LRESULT i = 0; i < n; ++i) {
      char text[256] = {};
      plat::LVITEM item;
      item.pszText = text;
      item.cchTextMax = sizeof text;
      plat::SendMessage(list, plat::LVM_GETITEMTEXT, static_cast<plat::WPARAM>(i),
                        reinterpret_cast<plat::LPARAM>(&item));
      rows.push_back(text);
    }
    return rows;
  }
  // The display dialog of the page shown (the child of its visible host); 0 for none.
  plat::HWND page() {
    plat::HWND shown = 0;
    for (plat::HWND h : windowsBelow(root(), [](plat::HWND w) {
           return plat::GetClassName(w) == "AtlAxWin" &&
                  plat::GetWindowText(w) == "CRVH__000Gui.DisplayDlgControl" &&
                  plat::IsWindowVisible(w);
         }))
      shown = plat::GetWindow(h, plat::GW_CHILD);
    return shown;
  }
  // The window at that size, laid out.
  void resize(int width, int height) {
    window->form().Move(0, 0, width * 15, height * 15);
    ui.pump();
    plat::pumpMessagesFor(500);
  }
  static plat::RECT screenRect(plat::HWND h) {
    plat::RECT r{};
    plat::GetWindowRect(h, &r);
    return r;
  }
  // A click on the navigation tree's row of that text; false when the tree shows none.
  bool clickTreeRow(std::string_view text) {
    const plat::HWND list = windowOfClass(root(), "SysListView32", "");
    const std::vector<std::string> rows = treeRows();
    const auto at = std::find(rows.begin(), rows.end(), text);
    if (!list || at == rows.end()) return false;
    plat::SendMessage(list, plat::LVM_ENSUREVISIBLE, static_cast<plat::WPARAM>(at - rows.begin()));
    ui.pump();
    plat::RECT row{};
    row.left = plat::LVIR_LABEL;
    plat::SendMessage(list, plat::LVM_GETITEMRECT, static_cast<plat::WPARAM>(at - rows.begin()),
                      reinterpret_cast<plat::LPARAM>(&row));
    ui.click(list, plat::vbLeftButton, row.left + 4, (row.top + row.bottom) / 2);
    return true;
  }
  // The bar's own window: the child of the menu bar control's host.
  plat::HWND menuBar() {
    const plat::HWND host = windowOfClass(root(), "AtlAxWin", "CRVH__000Gui.MenuBarCtrl");
    return host ? plat::GetWindow(host, plat::GW_CHILD) : 0;
  }
  // A press and release on the bar's item (1 the first).
  void clickBarItem(int item) {
    plat::MENUBARINFO info;
    ASSERT_TRUE(plat::GetMenuBarInfo(menuBar(), plat::OBJID_MENU, item, &info));
    const plat::POINT at{info.rcBar.left + 3, info.rcBar.top + 3};
    ui.moveToScreen(at);
    plat::ui::Input::mouseButton(plat::vbLeftButton, true, at);
    plat::ui::Input::mouseButton(plat::vbLeftButton, false, at);
    ui.pump();
  }
  // Opens the bar's popup and answers it: the captions it painted go to choose, which names the
  // entry to click ("" closes the popup with Escape).
  void choose(int item, const std::function<std::string(const std::vector<std::string>&)>& pick) {
    ui.onNextMenu([&](plat::HWND popup) {
      std::vector<std::string> painted;
      for (const plat::DrawOp& op : ui.displayList(popup)->ops())
        if (op.kind == plat::OpKind::Text) painted.push_back(op.text);
      const std::string entry = pick(painted);
      const plat::RECT row = plat::ui::popupMenuEntryRect(popup, entry);
      if (entry.empty() || row.bottom <= row.top) {
        ADD_FAILURE() << "no entry \"" << entry << "\" in the popup";
        ui.key(plat::VK_ESCAPE);
        return;
      }
      const int x = (row.left + row.right) / 2, y = (row.top + row.bottom) / 2;
      ui.moveTo(popup, x, y);
      ui.press(popup, plat::vbLeftButton, x, y);
      ui.release(popup, plat::vbLeftButton, x, y);
    });
    clickBarItem(item);
  }
};

TEST_F(DeviceWindow, AUnitChosenInTheMenuBarsUnitPopupReachesTheDeviceAndThePage) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  HartEmulator::HartDevice& device = line->device;
  const std::string before = device.driver()->value("level_units");
  ASSERT_FALSE(before.empty());
  std::vector<std::string> entries;
  choose(3, [&](const std::vector<std::string>& painted) {
    entries = painted;
    for (const std::string& e : painted)
      if (e != "m" && !e.empty()) return e;
    return std::string();
  });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GE(entries.size(), 2u);
  std::string chosen;
  for (const std::string& e : entries)
    if (e != "m" && !e.empty()) {
      chosen = e;
      break;
    }
  EXPECT_TRUE(within([&] { return device.driver()->value("level_units") != before; }))
      << "the emulator's value store keeps " << before;
  EXPECT_TRUE(within([&] { return fieldText("level_units", "ComboBox") == " " + chosen; }))
      << fieldText("level_units", "ComboBox");
  picture("device_window_unit.png");
}

TEST_F(DeviceWindow, TheMenuBarsLanguagePopupTurnsTheTreeThePageAndTheHeaderToGerman) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  const auto has = [](const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  // The description's German labels: the primary variable's row and field, the header's tag
  // and descriptor; a name without a German label keeps its English one.
  struct Label {
    const char* english;
    const char* german;
  };
  constexpr Label kPageAndHeader[] = {
      {"PV is: ", "PV ist: "}, {"Tag: ", "Messstellenname: "}, {"Descriptor: ", "Beschreibung: "}};
  const std::vector<std::string> before = painted();
  for (const Label& l : kPageAndHeader) EXPECT_TRUE(has(before, l.english)) << l.english;
  ASSERT_TRUE(has(treeRows(), "PV is"));

  choose(2, [](const std::vector<std::string>&) { return std::string("Deutsch"); });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(within([&] { return has(treeRows(), "PV ist"); }));
  const std::vector<std::string> rows = treeRows();
  EXPECT_FALSE(has(rows, "PV is"));
  EXPECT_TRUE(has(rows, "PV MAnf")) << "the lower range value";
  EXPECT_TRUE(has(rows, "Probe Length")) << "no German label: the English one";
  const std::vector<std::string> after = painted();
  for (const Label& l : kPageAndHeader) {
    EXPECT_TRUE(has(after, l.german)) << l.german;
    EXPECT_FALSE(has(after, l.english)) << l.english;
  }
  EXPECT_TRUE(shows("Static", kCalibrationPath)) << "the same page";
  EXPECT_EQ(fieldText("level_units", "ComboBox"), " m") << "its values kept";
  picture("device_window_german.png");
}

// The view popup's entries are the description's modules: Diagnosis shows its menu's first
// page, Main Menu brings back the page the tree showed, and the tabs the tree then has switch
// between the two the same way.
TEST_F(DeviceWindow, EachViewShowsItsPageAndTheMainMenuThePageThatWasShown) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  // A field of the page shown now: the display control of that variable below the page.
  const auto pageShows = [&](std::string_view variable) {
    const plat::HWND shown = page();
    return shown && windowOfClass(shown, "#32770", variable) != 0;
  };
  const auto view = [&](const char* entry) {
    choose(1, [&](const std::vector<std::string>&) { return std::string(entry); });
  };
  ASSERT_TRUE(clickTreeRow("Basic Setup"));
  ASSERT_TRUE(within([&] { return pageShows("tag"); })) << FdtFrame::windowTree();

  view("Diagnosis");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(within([&] { return pageShows("device_status"); }))
      << "the diagnosis menu's first page\n"
      << FdtFrame::windowTree();
  picture("device_window_view_diagnosis.png");

  view("Main Menu");
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(within([&] { return pageShows("tag"); })) << "the page shown before\n"
                                                        << FdtFrame::windowTree();
  EXPECT_FALSE(pageShows("device_status"));

  // Diagnosis again, then its tab's neighbour: the tab of the main menu shows its page too.
  view("Diagnosis");
  ASSERT_TRUE(within([&] { return pageShows("device_status"); }));
  const plat::HWND tabs = windowOfClass(root(), "SysTabControl32", "");
  ASSERT_TRUE(tabs);
  ASSERT_EQ(plat::SendMessage(tabs, plat::TCM_GETITEMCOUNT), 2);
  plat::RECT first{};
  plat::SendMessage(tabs, plat::TCM_GETITEMRECT, 0, reinterpret_cast<plat::LPARAM>(&first));
  ui.click(tabs, plat::vbLeftButton, (first.left + first.right) / 2,
           (first.top + first.bottom) / 2);
  EXPECT_TRUE(within([&] { return pageShows("tag"); })) << "the main menu's tab\n"
                                                        << FdtFrame::windowTree();
  picture("device_window_view_main_menu.png");
}

TEST_F(DeviceWindow, TheChannelReleasedAndSetAgainDisablesTheWindowAndRestoresTheSamePage) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  // The panels the frame control shows: the menu bar's, the header's and the tree's hosts.
  const auto panelHost = [&](std::string_view progId) {
    const plat::HWND control = windowOfClass(root(), "AtlAxWin", progId);
    return control ? plat::GetParent(control) : 0;
  };
  const plat::HWND tree = panelHost("CRVH__000Gui.NavigationCtrl");
  const plat::HWND header = panelHost("CRVH__000Gui.HeaderControl");
  ASSERT_TRUE(tree && header);
  const auto usable = [](plat::HWND h) {
    return plat::IsWindowVisible(h) && plat::IsWindowEnabled(h);
  };
  ASSERT_TRUE(usable(tree) && usable(header));

  disconnect();
  EXPECT_TRUE(within([&] { return !usable(tree) && !usable(header); }))
      << "the window is disabled without its device\n"
      << FdtFrame::windowTree();
  picture("device_window_disconnected.png");

  connect();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(within([&] { return usable(tree) && usable(header); })) << "restored\n"
                                                                      << FdtFrame::windowTree();
  EXPECT_TRUE(within([&] { return shows("Static", kCalibrationPath); })) << "the same page";
  EXPECT_TRUE(within([&] { return fieldText("level_units", "ComboBox") == " m"; }))
      << fieldText("level_units", "ComboBox");
  picture("device_window_reconnected.png");
}

TEST_F(DeviceWindow, OfflineATagTypedIntoItsFieldReachesTheParameterDocument) {
  instance();
  ASSERT_FALSE(HasFatalFailure());
  open(kOfflineWindow);
  ASSERT_TRUE(within([&] { return shows("Static", kCalibrationPath); })) << FdtFrame::windowTree();
  ASSERT_TRUE(clickTreeRow("Basic Setup"));
  ASSERT_TRUE(within([&] { return field("tag", "Edit") != 0; })) << FdtFrame::windowTree();
  const plat::HWND tag = field("tag", "Edit");
  EXPECT_EQ(plat::GetWindowText(tag), stored(sdkAToffline, "tag").toText())
      << "the offline data set's tag";
  ui.click(tag, plat::vbLeftButton, 4, 4);
  ui.key(plat::VK_END);
  for (int i = 0; i < 12; ++i) ui.key(plat::VK_BACK);
  const std::string typed = "LT-OFF1";
  ui.type(typed);
  ui.key(plat::VK_RETURN);
  ASSERT_TRUE(within([&] { return stored(sdkAToffline, "tag").toText() == typed; }))
      << stored(sdkAToffline, "tag").toText();
  picture("device_window_offline.png");

  // What the frame's parameters step prints: the DTM's parameter document, whose device
  // element carries the instance's tag.
  std::string document;
  ASSERT_EQ(plat::query<FDT::IDtmParameter>(dtm.get())->GetParameters("FDT", &document),
            plat::S_OK);
  EXPECT_NE(document.find("<DtmDevice fdt:tag=\"" + typed + "\""), std::string::npos) << document;
}

// Each field of the calibration page lies whole inside its row and the page, down to the
// damping at the bottom of its column, at every height of the window: a row that would not fit
// makes the page scroll.
TEST_F(DeviceWindow, EveryFieldOfThePageLiesWholeInItsRowOrThePageScrolls) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  for (const int height : {657, 600, 560}) {
    SCOPED_TRACE(height);
    resize(1017, height);
    const plat::HWND shown = page();
    ASSERT_TRUE(shown);
    plat::RECT client{};
    plat::GetClientRect(shown, &client);
    const plat::RECT pageArea = screenRect(shown);
    const bool scrolls = (plat::GetWindowLongPtr(shown, plat::GWL_STYLE) & plat::WS_VSCROLL) != 0;
    for (const char* variable : {"damping", "upperRange_value", "ProbeLength", "Sensitivity"}) {
      const plat::HWND row = windowOfClass(root(), "#32770", variable);
      const plat::HWND value = field(variable, "Edit");
      ASSERT_TRUE(row && value) << variable;
      const plat::RECT r = screenRect(row), f = screenRect(value);
      EXPECT_TRUE(f.top >= r.top && f.bottom <= r.bottom)
          << variable << ": its field " << f.top << "-" << f.bottom << " in its row " << r.top
          << "-" << r.bottom;
      EXPECT_TRUE(scrolls || r.bottom <= pageArea.top + client.height())
          << variable << " ends at " << r.bottom << ", the page at "
          << pageArea.top + client.height();
    }
  }
  picture("device_window_lower.png");
}

// The wheel over a page that scrolls moves it, with nothing clicked before: the page under the
// pointer takes the wheel wherever the focus is.
TEST_F(DeviceWindow, TheWheelScrollsThePageUnderThePointerWithoutAClickFirst) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  resize(1017, 520);
  const plat::HWND shown = page();
  ASSERT_TRUE(shown);
  ASSERT_TRUE(plat::GetWindowLongPtr(shown, plat::GWL_STYLE) & plat::WS_VSCROLL)
      << "the calibration page is higher than the window";
  ASSERT_EQ(plat::GetScrollPos(shown, plat::SB_VERT), 0);
  const plat::HWND focus = plat::GetFocus();
  EXPECT_FALSE(focus && plat::IsChild(shown, focus)) << "nothing of the page was clicked";
  // The pointer on a field of the page: the field passes the wheel on to the page.
  const plat::HWND probeLength = field("ProbeLength", "Edit");
  ASSERT_TRUE(probeLength);
  ui.wheel(-plat::WHEEL_DELTA, probeLength);
  EXPECT_TRUE(within([&] { return plat::GetScrollPos(shown, plat::SB_VERT) > 0; }))
      << "the wheel turned towards the user scrolls the page down";
  picture("device_window_wheel.png");
}

// A page that holds only its headline (a menu of menus) shows the headline whole: the label's
// text fits the headline's window.
TEST_F(DeviceWindow, APageOfMenusShowsItsHeadlineWhole) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(clickTreeRow("Device Setup"));
  plat::HWND headline = 0;
  ASSERT_TRUE(within([&] {
    const plat::HWND shown = page();
    headline = shown ? windowOfClass(shown, "#32770", "headline_device_setup_menu") : 0;
    return headline != 0;
  })) << FdtFrame::windowTree();
  ui.pump();
  const plat::HWND link = windowOfClass(headline, "GuiFrameworkHyperLink", "Device Setup");
  ASSERT_TRUE(link);
  // The label's window is as wide as its text; the headline's window must hold it.
  const plat::RECT box = screenRect(headline), label = screenRect(link);
  EXPECT_GE(box.right, label.right) << "the headline's window ends " << label.right - box.right
                                    << " pixels before its text does\n"
                                    << FdtFrame::windowTree();
  picture("device_window_menus_page.png");
}

// A menu bar entry shows that it is the one: raised under the pointer, pressed while its popup
// is open; the others stay flat.
TEST_F(DeviceWindow, AMenuBarEntryHighlightsUnderThePointerAndWhileOpen) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  const plat::HWND bar = menuBar();
  ASSERT_TRUE(bar);
  plat::MENUBARINFO whole, view, language;
  ASSERT_TRUE(plat::GetMenuBarInfo(bar, plat::OBJID_MENU, 0, &whole));
  ASSERT_TRUE(plat::GetMenuBarInfo(bar, plat::OBJID_MENU, 1, &view));
  ASSERT_TRUE(plat::GetMenuBarInfo(bar, plat::OBJID_MENU, 2, &language));
  const plat::COLORREF light = plat::GetSysColor(plat::COLOR_BTNHIGHLIGHT),
                       dark = plat::GetSysColor(plat::COLOR_BTNSHADOW);
  // The colours of an entry's top and bottom rows in the bar as the window shows it: the
  // share of each row's points that are light and dark.
  struct Edges {
    double topLight = 0, topDark = 0, bottomLight = 0, bottomDark = 0;
  };
  const auto edgesOf = [&](const plat::MENUBARINFO& item) {
    // The bar lies at the top of the window's picture.
    plat::RasterTarget image(whole.rcBar.width(), whole.rcBar.height());
    plat::renderWindow(bar, image);
    Edges e;
    const int top = 0, bottom = whole.rcBar.height() - 1;
    const int width = item.rcBar.width();
    for (int x = item.rcBar.left - whole.rcBar.left; x < item.rcBar.right - whole.rcBar.left; ++x) {
      e.topLight += image.pixel({x, top}) == light ? 1.0 / width : 0;
      e.topDark += image.pixel({x, top}) == dark ? 1.0 / width : 0;
      e.bottomLight += image.pixel({x, bottom}) == light ? 1.0 / width : 0;
      e.bottomDark += image.pixel({x, bottom}) == dark ? 1.0 / width : 0;
    }
    return e;
  };
  const Edges flat = edgesOf(view);
  EXPECT_LT(flat.topLight + flat.topDark, 0.5) << "nothing under the pointer: flat";
  testing_support::ObservedScreen screen(root());
  ui.moveToScreen({view.rcBar.left + 4, view.rcBar.top + 4});
  EXPECT_EQ(screen.stalePixels(), 0u) << "the screen is told of the raised entry";
  const Edges hot = edgesOf(view);
  EXPECT_GT(hot.topLight, 0.8) << "raised under the pointer";
  EXPECT_GT(hot.bottomDark, 0.8);
  const Edges beside = edgesOf(language);
  EXPECT_LT(beside.topLight + beside.topDark, 0.5) << "the neighbour stays flat";
  Edges open;
  std::size_t staleWhileOpen = 0;
  ui.onNextMenu([&](plat::HWND) {
    open = edgesOf(view);
    staleWhileOpen = screen.stalePixels();
    ui.key(plat::VK_ESCAPE);
  });
  clickBarItem(1);
  EXPECT_GT(open.topDark, 0.8) << "pressed while its popup is open";
  EXPECT_GT(open.bottomLight, 0.8);
  EXPECT_EQ(staleWhileOpen, 0u) << "the screen is told of the pressed entry";
  picture("device_window_menu_hot.png");
}

// Enter in a field writes it and leaves the focus there: the next Tab goes on to the next field
// of the page, not to the page's first.
TEST_F(DeviceWindow, EnterKeepsTheFocusInItsFieldAndTabGoesOnToTheNext) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  const plat::HWND probeLength = field("ProbeLength", "Edit");
  const plat::HWND levelOffset = field("LevelOffset", "Edit");
  ASSERT_TRUE(probeLength && levelOffset);
  ui.click(probeLength, plat::vbLeftButton, 4, 4);
  ASSERT_EQ(plat::GetFocus(), probeLength);
  ui.key(plat::VK_END);
  ui.type("1");
  ui.key(plat::VK_RETURN);
  plat::pumpMessagesFor(2000);
  EXPECT_EQ(plat::GetFocus(), probeLength)
      << "the focus is on " << plat::GetClassName(plat::GetFocus()) << " \""
      << plat::GetWindowText(plat::GetFocus()) << "\"";
  ui.key(plat::VK_TAB);
  EXPECT_EQ(plat::GetFocus(), levelOffset)
      << "the focus is on " << plat::GetClassName(plat::GetFocus()) << " \""
      << plat::GetWindowText(plat::GetFocus()) << "\"";
}

// The review page is wider than its window: an arrow of its horizontal bar moves it by a line,
// the last position shows the page's right edge with nothing cut and no blank page, and the
// wheel with Shift held moves it sideways.
TEST_F(DeviceWindow, TheReviewPageScrollsSidewaysByLinesUpToItsRightEdge) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(clickTreeRow("Review"));
  ASSERT_TRUE(within([&] {
    const plat::HWND shown = page();
    return shown && windowOfClass(shown, "#32770", "CorvaneSSN") != 0;
  })) << FdtFrame::windowTree();
  const plat::HWND shown = page();
  ASSERT_TRUE(plat::GetWindowLongPtr(shown, plat::GWL_STYLE) & plat::WS_HSCROLL)
      << "the review page is wider than the window";
  plat::RECT client{};
  plat::GetClientRect(shown, &client);
  const int width = client.width();
  // The right end of the page's rightmost field, in the page's client coordinates.
  const auto rightEnd = [&] {
    int right = 0;
    const plat::RECT area = screenRect(shown);
    for (plat::HWND host : plat::GetChildren(shown))
      right = std::max(right, static_cast<int>(screenRect(host).right - area.left));
    return right;
  };
  const auto position = [&] { return plat::GetScrollPos(shown, plat::SB_HORZ); };
  const plat::RECT arrow =
      plat::ui::scrollBarPart(shown, plat::ui::ScrollPart::DownArrow, plat::SB_HORZ);
  const auto clickArrow = [&] {
    ui.click(shown, plat::vbLeftButton, (arrow.left + arrow.right) / 2,
             (arrow.top + arrow.bottom) / 2);
    ui.pump();
  };
  ASSERT_GT(rightEnd(), width);
  clickArrow();
  const int line = position();
  EXPECT_GT(line, 0);
  EXPECT_LT(line, width / 2) << "an arrow moves a line, not the page";
  for (int i = 0, before = -1; i < 100 && position() != before; ++i) {
    before = position();
    clickArrow();
  }
  EXPECT_LE(rightEnd(), width) << "the last position shows the page's right edge";
  EXPECT_GE(rightEnd(), width - 30) << "and no blank page beside it";
  picture("device_window_review_right.png");

  // Shift and the wheel turned away from the user: back to the left.
  const int last = position();
  const plat::HWND field = windowOfClass(shown, "#32770", "request_preambles");
  ASSERT_TRUE(field);
  ui.keyDown(plat::VK_SHIFT);
  ui.wheel(plat::WHEEL_DELTA, field);
  ui.keyUp(plat::VK_SHIFT);
  EXPECT_TRUE(within([&] { return position() < last; })) << "Shift and the wheel scroll sideways";
  EXPECT_EQ(plat::GetScrollPos(shown, plat::SB_VERT), 0) << "not down";
}

// A label wider than the navigation tree's column can be brought into view: the tree's list
// scrolls across, and scrolled to its end shows the whole label.
TEST_F(DeviceWindow, TheTreesLongLabelsScrollIntoView) {
  openOnlineWithValues();
  ASSERT_FALSE(HasFatalFailure());
  const plat::HWND list = windowOfClass(root(), "SysListView32", "");
  ASSERT_TRUE(list);
  plat::RECT client{};
  plat::GetClientRect(list, &client);
  const std::vector<std::string> rows = treeRows();
  const auto at = std::find(rows.begin(), rows.end(), "Measurement Type");
  ASSERT_NE(at, rows.end());
  const auto row = static_cast<plat::WPARAM>(at - rows.begin());
  const auto labelEnd = [&] {
    plat::RECT label{};
    label.left = plat::LVIR_LABEL;
    plat::SendMessage(list, plat::LVM_GETITEMRECT, row, reinterpret_cast<plat::LPARAM>(&label));
    return label.left + 2 +
           static_cast<int>(plat::SendMessage(list, plat::LVM_GETSTRINGWIDTH, 0,
                                              reinterpret_cast<plat::LPARAM>(at->c_str())));
  };
  ASSERT_GT(labelEnd(), client.width()) << "the label is cut where the tree ends";
  ASSERT_TRUE(plat::GetWindowLongPtr(list, plat::GWL_STYLE) & plat::WS_HSCROLL);
  plat::SendMessage(list, plat::WM_HSCROLL, plat::SB_BOTTOM, 0);
  ui.pump();
  EXPECT_LE(labelEnd(), client.width());
  picture("device_window_tree_across.png");
}

}  // namespace
