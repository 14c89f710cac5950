// The panel manager on a control window of the test's own: the panels it makes, their layout, and
// the start-up build on the registered description reader, navigation, header, menu bar, display
// dialog and toolbar controls with the scripted SDK manager, one row of settings at a time.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "guifw/genericframe/fuzz/panel_settings_entry.h"
#include "guifw/genericframe/src/panel_manager.h"
#include "guifw/genericframe/tests/display_host_probe.h"
#include "guifw/genericframe/tests/frame_description.h"
#include "guifw/genericframe/tests/frame_hosts_probe.h"
#include "guifw/genericframe/tests/panel_manager_probe.h"
#include "guifw/genericframe/tests/panel_window.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "testing/corpus_replay.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/sdk_test_modules.h"
#include "testing/registered_servers.h"
#include "testing/ui_harness.h"

namespace {

using namespace plat;
using namespace CRVH__000GenericDtmFrame;
namespace sdk = SdkTypeCatalog;

constexpr std::string_view kPanelModuleProgId = "PanelTest.SingleModule";

using frame_testing::boundPanels;

RECT windowIn(HWND parent, HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  POINT p{r.left, r.top};
  ScreenToClient(parent, &p);
  return RECT{p.x, p.y, p.x + r.width(), p.y + r.height()};
}

class PanelManagerTest : public ::testing::Test {
 protected:
  PanelManagerTest() {
    std::tie(parent, control) = frame_testing::makePanelWindows(1000, 800, 800, 600);
    EXPECT_NE(control, 0u);
    panels.emplace();
    boundPanels() = &*panels;
  }
  ~PanelManagerTest() override {
    boundPanels() = nullptr;
    panels.reset();
    DestroyWindow(parent);
  }

  // The panels made and built on the test description with these features of its start module,
  // the layout released and the control sized as the control does it after the build.
  HRESULT build(const std::string& init, const std::string& features = {}, int width = 800,
                bool offlineFunction = false) {
    std::string areas = frame_testing::kFrameAreas;
    const std::string anchor = R"(<FEATURE NAME="InitialMenuExpandLevels" VALUE="3"/>)";
    areas.replace(areas.find(anchor), anchor.size(), anchor + features);
    if (offlineFunction) {
      const std::string function = R"(<FUNCTION_ID ID="1")";
      areas.replace(areas.find(function), function.size(), function + R"( IS_ONLINE="FALSE")");
    }
    frame_testing::writeFrameDescription(files, areas);
    EXPECT_EQ(panels->Create(control), S_OK);
    panels->SetSdkContext("frame", 1, init, manager.get());
    const HRESULT hr = panels->BuildGui(files.folder().path() + "\\ ", "vadade.xml",
                                        "vadadeloc.xml", "en", 1, nullptr, 0);
    // As the control does after the build: one pixel larger and back, so the panels lay out.
    panels->SetLayoutSuppressed(false);
    MoveWindow(control, 0, 0, width + 1, 601);
    MoveWindow(control, 0, 0, width, 600);
    ui.pump();
    return hr;
  }

  FixedTextMetric fixed_;
  ScopedTextMetric metric_{fixed_};
  testing_support::RegisteredServers servers_{
      {"CRVH__000DtmBaseDisplayCtrl", "CRVH__000GuiXmlReader", "CRVH__000DtmNavigationCtrl",
       "CRVH__000DtmHeaderCtrl", "CRVH__000DtmMenuCtrl", "CRVH__000DtmDisplayDlgCtrl",
       "KWToolbarControl"}};
  testing_support::UiHarness ui;
  testing_support::DescriptionFolder files;
  testing_support::ScopedSdkPanelClass module_{kPanelModuleProgId};
  ComPtr<testing_support::RecordingSdkManager> manager =
      makeObject<testing_support::RecordingSdkManager>();
  HWND parent = 0, control = 0;
  std::optional<CGuiPanelManager> panels;
};

TEST_F(PanelManagerTest, CreateMakesThePanelsInTheirSplitters) {
  EXPECT_EQ(panels->Create(0), E_POINTER);
  ASSERT_EQ(panels->Create(control), S_OK);
  CGuiPanelManager& p = *panels;
  EXPECT_TRUE(p.created());
  ui::Splitter& outer = PanelManagerProbe::outerSplitter(p);
  EXPECT_EQ(GetParent(outer.hWnd()), control);
  EXPECT_EQ(outer.pane(ui::Splitter::Pane::First), PanelManagerProbe::navigationHost(p).window());
  EXPECT_EQ(outer.pane(ui::Splitter::Pane::Second), PanelManagerProbe::innerSplitter(p).hWnd());
  EXPECT_EQ(outer.singlePane(), ui::Splitter::Pane::Second) << "the tree starts hidden";
  EXPECT_EQ(outer.minimumPane(), kMinimumTreeWidth);
  EXPECT_FALSE(outer.style() & ui::Splitter::kProportional);
  EXPECT_FALSE(outer.fullDrag());
  EXPECT_NE(outer.barCursor(), 0u) << "the library's splitter cursor";
  const LONG_PTR ex = GetWindowLongPtr(outer.hWnd(), GWL_EXSTYLE);
  EXPECT_TRUE(ex & WS_EX_CONTROLPARENT);
  EXPECT_TRUE(ex & WS_EX_CLIENTEDGE);
  ui::Splitter& inner = PanelManagerProbe::innerSplitter(p);
  EXPECT_EQ(inner.pane(ui::Splitter::Pane::First), PanelManagerProbe::displayHost(p).window());
  EXPECT_EQ(inner.pane(ui::Splitter::Pane::Second),
            PanelManagerProbe::navigationBarHost(p).window());
  EXPECT_EQ(inner.barWidth(), 0);
  EXPECT_EQ(inner.style(), ui::Splitter::kNonInteractive | ui::Splitter::kBottomAligned);
  EXPECT_EQ(GetParent(PanelManagerProbe::headerHost(p).window()), control);
  EXPECT_EQ(GetParent(PanelManagerProbe::toolbarHost(p).window()), control);
  EXPECT_EQ(PanelManagerProbe::menubarHost(p).window(), 0u) << "the menu bar comes with the build";
  // Suppressed: the client area counts as empty.
  EXPECT_EQ(PanelManagerProbe::mainRect(p).right, -SPACING_RIGHT);
  EXPECT_EQ(PanelManagerProbe::toolbarRect(p).bottom, HEIGHT_TOOLBAR);
}

TEST_F(PanelManagerTest, TheLayoutStacksMenuToolbarHeaderAndMainArea) {
  ASSERT_EQ(build(""), S_OK);
  CGuiPanelManager& p = *panels;
  const RECT menu = PanelManagerProbe::menuRect(p), bar = PanelManagerProbe::toolbarRect(p),
             header = PanelManagerProbe::headerRect(p), main = PanelManagerProbe::mainRect(p);
  for (const RECT& r : {menu, bar, header, main}) {
    EXPECT_EQ(r.left, SPACING_LEFT);
    EXPECT_EQ(r.right, 800 - SPACING_RIGHT);
  }
  EXPECT_EQ(menu.top, 0);
  EXPECT_EQ(bar.top, menu.bottom);
  EXPECT_EQ(bar.height(), HEIGHT_TOOLBAR);
  EXPECT_EQ(header.top, bar.bottom);
  EXPECT_GE(header.height(), HEIGHT_HEADER);
  EXPECT_EQ(main.top, header.bottom);
  EXPECT_EQ(main.bottom, 600);
  // The windows stand where the rectangles say.
  EXPECT_EQ(windowIn(control, PanelManagerProbe::outerSplitter(p).hWnd()), main);
  EXPECT_EQ(windowIn(control, PanelManagerProbe::headerHost(p).window()), header);
  EXPECT_EQ(windowIn(control, PanelManagerProbe::toolbarHost(p).window()), bar);
  // The bottom pane is exactly the navigation bar's height.
  RECT navbar{};
  GetClientRect(PanelManagerProbe::navigationBarHost(p).window(), &navbar);
  EXPECT_EQ(navbar.height(), PanelManagerProbe::navigationBarHost(p).GetNeededHeight());
  RECT display{};
  GetClientRect(PanelManagerProbe::displayHost(p).window(), &display);
  EXPECT_GT(display.height(), 300);
  // The tree shows at a fifth of the width.
  EXPECT_TRUE(PanelManagerProbe::treeShown(p));
  EXPECT_EQ(PanelManagerProbe::outerSplitter(p).singlePane(), ui::Splitter::Pane::None);
  EXPECT_EQ(PanelManagerProbe::outerSplitter(p).position(), 160);
  EXPECT_TRUE(IsWindowVisible(PanelManagerProbe::navigationHost(p).window()));
}

TEST_F(PanelManagerTest, AnUntouchedSplitterFollowsTheWidthADraggedOneStays) {
  ASSERT_EQ(build("", "", 500), S_OK);
  ui::Splitter& outer = PanelManagerProbe::outerSplitter(*panels);
  EXPECT_EQ(outer.position(), 100);
  MoveWindow(control, 0, 0, 700, 600);
  ui.pump();
  EXPECT_EQ(outer.position(), 140) << "a fifth again";
  EXPECT_FALSE(PanelManagerProbe::splitterTouched(*panels));
  const RECT bar = outer.barRect();
  const int y = (bar.top + bar.bottom) / 2;
  ui.drag(outer.hWnd(), POINT{bar.left + 1, y}, POINT{bar.left + 61, y});
  EXPECT_TRUE(PanelManagerProbe::splitterTouched(*panels));
  const int dragged = outer.position();
  EXPECT_EQ(dragged, 200);
  MoveWindow(control, 0, 0, 900, 600);
  ui.pump();
  EXPECT_EQ(outer.position(), dragged) << "the user's place stays";
}

TEST_F(PanelManagerTest, TheShowMembersHideAndShowTheirPanels) {
  ASSERT_EQ(build(""), S_OK);
  CGuiPanelManager& p = *panels;
  p.ShowTree(false);
  EXPECT_FALSE(IsWindowVisible(PanelManagerProbe::navigationHost(p).window()));
  EXPECT_FALSE(IsWindowEnabled(PanelManagerProbe::navigationHost(p).window()));
  EXPECT_EQ(PanelManagerProbe::outerSplitter(p).singlePane(), ui::Splitter::Pane::Second);
  p.ShowTree(true);
  EXPECT_TRUE(IsWindowVisible(PanelManagerProbe::navigationHost(p).window()));
  EXPECT_EQ(PanelManagerProbe::outerSplitter(p).singlePane(), ui::Splitter::Pane::None);
  p.ShowHeader(false);
  EXPECT_EQ(PanelManagerProbe::headerRect(p).height(), 0);
  EXPECT_EQ(windowIn(control, PanelManagerProbe::outerSplitter(p).hWnd()).top,
            PanelManagerProbe::toolbarRect(p).bottom);
  p.ShowPictures(false);
  EXPECT_EQ(PanelManagerProbe::displayStyle(p) & 1, 1);
  p.ShowPictures(true);
  EXPECT_EQ(PanelManagerProbe::displayStyle(p) & 1, 0);
  // The toggles' check states follow.
  std::uint8_t state = 0;
  ASSERT_TRUE(FrameHostsProbe::frameToolbar(PanelManagerProbe::toolbarHost(p)));
  ASSERT_EQ(FrameHostsProbe::frameToolbar(PanelManagerProbe::toolbarHost(p))
                ->GetState(kCmdToggleHeader, &state),
            S_OK);
  EXPECT_EQ(state & 1, 0) << "header unchecked";
  ASSERT_EQ(FrameHostsProbe::frameToolbar(PanelManagerProbe::toolbarHost(p))
                ->GetState(kCmdToggleTree, &state),
            S_OK);
  EXPECT_EQ(state & 1, 1) << "tree checked";
}

TEST_F(PanelManagerTest, TheBottomPaneTakesTheNavigationBarsHeight) {
  ASSERT_EQ(build(""), S_OK);
  CGuiPanelManager& p = *panels;
  // A logo 40 pixels high: the bar needs 40 and the pane follows at the next layout.
  Pixmap logo{60, 40, std::vector<std::uint32_t>(60 * 40, 0x00FF0000u)};
  const auto bytes = writeBmp(logo);
  const std::string path = files.folder().make("logo.bmp", std::string(bytes.begin(), bytes.end()));
  PanelManagerProbe::navigationBarHost(p).Configure(path, true, false);
  ASSERT_EQ(PanelManagerProbe::navigationBarHost(p).GetNeededHeight(), 40);
  p.UpdateLayout();
  RECT bar{}, area{};
  GetClientRect(PanelManagerProbe::navigationBarHost(p).window(), &bar);
  GetClientRect(PanelManagerProbe::innerSplitter(p).hWnd(), &area);
  EXPECT_EQ(bar.height(), 40);
  EXPECT_EQ(windowIn(PanelManagerProbe::innerSplitter(p).hWnd(),
                     PanelManagerProbe::navigationBarHost(p).window())
                .bottom,
            area.height());
  // Without it, back to 24.
  PanelManagerProbe::navigationBarHost(p).Configure("", true, false);
  p.UpdateLayout();
  GetClientRect(PanelManagerProbe::navigationBarHost(p).window(), &bar);
  EXPECT_EQ(bar.height(), 24);
}

TEST_F(PanelManagerTest, DisconnectingForGoodDestroysThePanelsKeepingDisablesThem) {
  ASSERT_EQ(build(""), S_OK);
  panels->Disconnect(true);
  EXPECT_TRUE(panels->created()) << "kept for the connection's return";
  EXPECT_FALSE(IsWindowVisible(PanelManagerProbe::navigationHost(*panels).window()));
  EXPECT_TRUE(GetWindowLongPtr(control, GWL_STYLE) & WS_DISABLED);
  panels->Disconnect(false);
  EXPECT_FALSE(panels->created());
  EXPECT_EQ(PanelManagerProbe::outerSplitter(*panels).hWnd(), 0u);
  EXPECT_EQ(PanelManagerProbe::headerHost(*panels).window(), 0u);
  EXPECT_EQ(PanelManagerProbe::menubarHost(*panels).window(), 0u);
  EXPECT_TRUE(DisplayHostProbe::entries(PanelManagerProbe::displayHost(*panels)).empty());
}

// One start-up setting per row, on the test description's start module "device".
struct SettingCase {
  const char* name;
  std::string init;
  std::string features;
  HRESULT answer = S_OK;
  std::optional<std::int32_t> mru;
  std::optional<std::int32_t> helpImage;  // -1: no help button
  std::optional<std::uint32_t> colour;
  std::optional<bool> menuBar;
  std::optional<bool> headerShown;
  std::optional<std::int32_t> online;
  bool single = false;
  bool offlineFunction = false;
};

std::string feature(const char* name, const char* value) {
  return std::string("<FEATURE NAME=\"") + name + "\" VALUE=\"" + value + "\"/>";
}

TEST_F(PanelManagerTest, EverySettingIsReadAsItsTableSays) {
  const std::string single =
      "LoadModuleId=solo|ModuleProgId=" + std::string(kPanelModuleProgId) + "|";
  const std::string help = feature("EnableUIHelpButton", "ENABLED");
  const SettingCase cases[] = {
      {.name = "defaults",
       .mru = 10,
       .helpImage = -1,
       .colour = kDefaultHeaderColour,
       .menuBar = true,
       .headerShown = true,
       .online = 1},
      {.name = "offline function", .online = 0, .offlineFunction = true},
      {.name = "single module",
       .init = single,
       .answer = E_FAIL,
       .mru = 1,
       .helpImage = -1,
       .headerShown = false,
       .online = 1,
       .single = true},
      {.name = "single module offline",
       .init = single + "RequiresOnline=0",
       .answer = E_FAIL,
       .online = 0,
       .single = true},
      {.name = "single module online",
       .init = single + "RequiresOnline=1",
       .answer = E_FAIL,
       .online = 1,
       .single = true},
      {.name = "MRU 25", .features = feature("MaxMRUdisplays", "25"), .mru = 20},
      {.name = "MRU 7", .features = feature("MaxMRUdisplays", "7"), .mru = 7},
      {.name = "MRU 0", .features = feature("MaxMRUdisplays", "0"), .mru = 10},
      {.name = "MRU -1", .features = feature("MaxMRUdisplays", "-1"), .mru = 10},
      {.name = "MRU 100", .features = feature("MaxMRUdisplays", "100"), .mru = 10},
      {.name = "help image 12345",
       .features = help + feature("UIHelpButtonIconIndex", "12345"),
       .helpImage = 7},
      {.name = "help image x",
       .features = help + feature("UIHelpButtonIconIndex", "x"),
       .helpImage = 0},
      {.name = "help image 3b",
       .features = help + feature("UIHelpButtonIconIndex", "3b"),
       .helpImage = 3},
      {.name = "help without index", .features = help, .helpImage = 7},
      {.name = "help not enabled",
       .features = feature("EnableUIHelpButton", "on"),
       .helpImage = -1},
      {.name = "colour FF00FF",
       .features = feature("HeaderBackgroundColor", "FF00FF"),
       .colour = 0xFF00FF},
      {.name = "colour SYSTEM",
       .features = feature("HeaderBackgroundColor", "SYSTEM"),
       .colour = kDefaultHeaderColour},
      {.name = "colour system",
       .features = feature("HeaderBackgroundColor", "system"),
       .colour = kDefaultHeaderColour},
      {.name = "menu bar DISABLED", .init = "EnableMenuBar=DISABLED", .menuBar = false},
      {.name = "menu bar Disabled2", .init = "EnableMenuBar=Disabled2", .menuBar = true},
      {.name = "header hidden",
       .features = feature("InitialShowHeaderview", "Disabled"),
       .headerShown = false},
      {.name = "header disabled in lower case",
       .features = feature("InitialShowHeaderview", "disabled"),
       .headerShown = true},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    panels.emplace();
    boundPanels() = &*panels;
    EXPECT_EQ(build(c.init, c.features, 800, c.offlineFunction), c.answer);
    CGuiPanelManager& p = *panels;
    if (c.mru) EXPECT_EQ(PanelManagerProbe::mruLimit(p), *c.mru);
    if (c.helpImage) {
      EXPECT_EQ(p.settings().helpImage.value_or(-1), *c.helpImage);
      std::uint8_t state = 0;
      const HRESULT hasButton = FrameHostsProbe::frameToolbar(PanelManagerProbe::toolbarHost(p))
                                    ->GetState(kCmdUiHelp, &state);
      EXPECT_EQ(hasButton == S_OK, *c.helpImage >= 0);
    }
    if (c.colour) EXPECT_EQ(p.settings().headerColour, *c.colour);
    if (c.menuBar) {
      EXPECT_EQ(PanelManagerProbe::menuBarEnabled(p), *c.menuBar);
      EXPECT_EQ(PanelManagerProbe::menubarHost(p).window() != 0, *c.menuBar);
      if (!*c.menuBar)
        EXPECT_EQ(PanelManagerProbe::toolbarRect(p).top, 0) << "the toolbar at the top";
    }
    if (c.headerShown) {
      EXPECT_EQ(PanelManagerProbe::headerShown(p), *c.headerShown);
      if (!*c.headerShown)
        EXPECT_EQ(PanelManagerProbe::mainRect(p).top, PanelManagerProbe::toolbarRect(p).bottom)
            << "right below the toolbar";
      else
        EXPECT_GE(PanelManagerProbe::headerRect(p).height(), HEIGHT_HEADER);
    }
    if (c.online) EXPECT_EQ(p.onlineMode(), *c.online);
    EXPECT_EQ(PanelManagerProbe::singleModule(p), c.single);
    if (c.single) {
      // The module display fills the display area: no tree, header, pictures or bar.
      EXPECT_FALSE(PanelManagerProbe::treeShown(p));
      EXPECT_FALSE(IsWindowVisible(PanelManagerProbe::navigationHost(p).window()));
      EXPECT_EQ(PanelManagerProbe::headerRect(p).height(), 0);
      EXPECT_EQ(PanelManagerProbe::displayStyle(p) & 1, 1);
      EXPECT_EQ(PanelManagerProbe::innerSplitter(p).singlePane(), ui::Splitter::Pane::First);
      EXPECT_FALSE(IsWindowVisible(PanelManagerProbe::navigationBarHost(p).window()));
      EXPECT_EQ(PanelManagerProbe::currentModuleDisplay(p), "solo");
      EXPECT_TRUE(PanelManagerProbe::moduleDisplayActive(p));
      const HWND shown = PanelManagerProbe::displayHost(p).GetDisplayChildWindow("solo");
      ASSERT_NE(shown, 0u);
      EXPECT_TRUE(IsWindowVisible(shown));
      RECT area{}, module{};
      GetClientRect(PanelManagerProbe::displayHost(p).window(), &area);
      GetWindowRect(GetParent(shown), &module);
      EXPECT_EQ(module.width(), area.width());
      EXPECT_EQ(module.height(), area.height());
      EXPECT_EQ(area.height(), PanelManagerProbe::mainRect(p).height() - 4)
          << "the splitter's edge only";
    }
  }
}

TEST_F(PanelManagerTest, WithoutAnSdkManagerTheBuildEndsAfterTheOnlineMode) {
  frame_testing::writeFrameDescription(files);
  ASSERT_EQ(panels->Create(control), S_OK);
  panels->SetSdkContext("frame", 1, "", nullptr);
  EXPECT_EQ(
      panels->BuildGui(files.folder().path(), "vadade.xml", "vadadeloc.xml", "en", 1, nullptr, 0),
      E_FAIL);
  EXPECT_EQ(PanelManagerProbe::presentationModel(*panels).model(), nullptr) << "nothing was read";
  EXPECT_EQ(PanelManagerProbe::menubarHost(*panels).window(), 0u);
  EXPECT_TRUE(panels->created()) << "the panels stay as Create made them";
}

TEST_F(PanelManagerTest, AnUnreadableDescriptionEndsTheBuildWithTheReadersAnswer) {
  CGuiPresentationModel reader;
  const HRESULT expected = reader.Initialize(files.folder().path() + "\\", "missing.xml",
                                             "vadadeloc.xml", "en", 1, 0, "");
  ASSERT_NE(expected, S_OK);
  ASSERT_EQ(panels->Create(control), S_OK);
  panels->SetSdkContext("frame", 1, "", manager.get());
  EXPECT_EQ(
      panels->BuildGui(files.folder().path(), "missing.xml", "vadadeloc.xml", "en", 1, nullptr, 0),
      expected)
      << "the description's answer, not a control's after it";
  EXPECT_EQ(PanelManagerProbe::menubarHost(*panels).window(), 0u)
      << "the build ended after the online mode";
}

TEST_F(PanelManagerTest, WithoutTabModulesTheFirstOtherModuleOpensAsTheStartModule) {
  // One module that is no tab: no tree, its display opens and its features count.
  const std::string areas = R"(
    <FUNCTION_ID ID="1"><MODULE MOD_REF="solo"/></FUNCTION_ID>
    <MODULE_DEC MOD_ID="solo" MOD_INITSTRING="x=1" MOD_INTEGRATION="NONE">
      <FEATURES><FEATURE NAME="MaxMRUdisplays" VALUE="3"/></FEATURES>
      <LINK2MODULE FREF=")" +
                            std::string(kPanelModuleProgId) +
                            R"("/>
    </MODULE_DEC>)";
  frame_testing::writeFrameDescription(files, areas);
  ASSERT_EQ(panels->Create(control), S_OK);
  panels->SetSdkContext("frame", 1, "", manager.get());
  const HRESULT hr =
      panels->BuildGui(files.folder().path(), "vadade.xml", "vadadeloc.xml", "en", 1, nullptr, 0);
  EXPECT_TRUE(succeeded(hr)) << std::hex << hr;
  EXPECT_EQ(PanelManagerProbe::startModule(*panels), "solo");
  EXPECT_EQ(PanelManagerProbe::mruLimit(*panels), 3);
  EXPECT_EQ(PanelManagerProbe::currentModuleDisplay(*panels), "solo");
  EXPECT_TRUE(PanelManagerProbe::displayHost(*panels).IsDisplayCreated("solo"));
}

TEST(PanelSettingsReaders, ReadTheirValuesAsTheSettingsTableSays) {
  struct Mru {
    const char* value;
    std::int32_t limit;
  };
  for (const Mru& m : {Mru{"25", 20}, Mru{"20", 20}, Mru{"1", 1}, Mru{"0", 10}, Mru{"-1", 10},
                       Mru{"100", 10}, Mru{"", 10}, Mru{"9x", 9}, Mru{"x9", 10}, Mru{" 5", 5}})
    EXPECT_EQ(MruLimitSetting(m.value, 10), m.limit) << m.value;
  struct Colour {
    const char* value;
    std::uint32_t colour;
  };
  for (const Colour& c :
       {Colour{"FF00FF", 0xFF00FF}, Colour{"SYSTEM", kDefaultHeaderColour},
        Colour{"", kDefaultHeaderColour}, Colour{"0x10", 0x10}, Colour{"123", 0x123},
        Colour{"zz", kDefaultHeaderColour}, Colour{"ffffffffff", 0xFFFFFFFF}})
    EXPECT_EQ(HeaderColourSetting(c.value), c.colour) << c.value;
  struct Path {
    const char* path;
    const char* directory;
  };
  for (const Path& d : {Path{"C:\\data", "C:\\data\\"}, Path{"C:\\data\\ \\  ", "C:\\data\\"},
                        Path{"", "\\"}, Path{"/tmp/x", "/tmp/x\\"}})
    EXPECT_EQ(DataDirectory(d.path), d.directory) << d.path;
}

TEST(PanelSettingsCorpus, EverySeedKeepsTheSettingsWithinTheirRules) {
  testing_support::UiHarness ui;
  const std::size_t n = testing_support::replayCorpus(
      "guifw/genericframe/fuzz/panel_settings_corpus", [](const std::uint8_t* d, std::size_t size) {
        EXPECT_TRUE(panel_settings_fuzz::checkPanelSettings(
            std::string_view(reinterpret_cast<const char*>(d), size)));
      });
  EXPECT_GE(n, 7u);
  EXPECT_TRUE(ui.errors().empty());
}

}  // namespace
