// The header, menu bar, navigation and toolbar hosts on recording panel controls registered under
// the real ProgIDs: what each host asks its control and in which order, the header's selection
// and replacement by the connection, the toolbar layout, hosts without a control, and failures
// of the controls raised with their interface's identifier or answered false.
#include <gtest/gtest.h>

#include "guifw/genericframe/src/frame_hosts.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/tests/frame_hosts_probe.h"
#include "guifw/genericframe/tests/recording_panels.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/ax_host.h"
#include "testing/doubles/recording_sdk_manager.h"
#include "testing/doubles/scripted_gui_xml_model.h"
#include "testing/error_of.h"
#include "testing/ui_harness.h"

namespace {

using namespace CRVH__000GenericDtmFrame;
using frame_testing::panelLog;
using frame_testing::ScopedPanelDoubles;
using Calls = std::vector<std::string>;
using plat::HWND;

std::string num(std::int64_t v) { return std::to_string(v); }

class HostFixture {
 protected:
  explicit HostFixture(ScopedPanelDoubles::Kind kind) : doubles(kind) {
    parent =
        plat::CreateWindowEx(0, "Static", "", plat::WS_POPUP | plat::WS_VISIBLE, 0, 0, 800, 600, 0);
  }
  ~HostFixture() { plat::DestroyWindow(parent); }

  // The log since the last take.
  Calls take() { return std::exchange(panelLog().calls, {}); }
  std::string inst() const { return num(FrameLibraryInstance()); }
  std::string parentText() const { return num(parent); }
  static plat::RECT placeOf(HWND w) {
    plat::RECT r;
    plat::GetWindowRectInParent(w, &r);
    return r;
  }

  plat::FixedTextMetric fixed_;
  plat::ScopedTextMetric scoped_{fixed_};
  testing_support::UiHarness ui;
  ScopedPanelDoubles doubles;
  plat::ComPtr<testing_support::ScriptedGuiXmlModel> model =
      plat::makeObject<testing_support::ScriptedGuiXmlModel>();
  plat::ComPtr<testing_support::RecordingSdkManager> manager =
      plat::makeObject<testing_support::RecordingSdkManager>();
  HWND parent = 0;

  plat::Unknown* theModel() const {
    return static_cast<CRVH__000GUIXMLREADERLib::IGuiXmlModel*>(model.get());
  }
  plat::Unknown* theManager() const {
    return static_cast<SdkTypeCatalog::ISDKManager*>(manager.get());
  }
};

class FrameHostsTest : public ::testing::Test, public HostFixture {
 protected:
  FrameHostsTest() : HostFixture(ScopedPanelDoubles::Kind::Recording) {}
};

// --- Header host --------------------------------------------------------------------------------

struct HeaderModeCase {
  std::string_view offline, online;
  std::int32_t mode, status, expected;
  bool differ;
};

TEST_F(FrameHostsTest, HeaderModeFollowsTheReferencesAndTheConnection) {
  const HeaderModeCase cases[] = {
      // Without references the mode itself.
      {"", "", 0, 0, 0, false},
      {"", "", 1, 2, 1, false},
      // The offline reference unless the two differ and the device is connected.
      {"OFFLINE", "ONLINE", 0, 0, 1, true},
      {"OFFLINE", "ONLINE", 1, 2, 0, true},
      {"OFFLINE", "ONLINE", 1, 1, 0, true},
      {"ONLINE", "OFFLINE", 0, 2, 1, true},
      {"ONLINE", "OFFLINE", 1, 0, 0, true},
      // An empty reference takes the other's value: they no longer differ.
      {"", "ONLINE", 0, 2, 1, false},
      {"ONLINE", "", 0, 0, 1, false},
      {"OFFLINE", "", 1, 0, 0, false},
      // Only the exact text names the online header.
      {"OFFLINE", "online", 1, 0, 0, true},
  };
  for (const HeaderModeCase& c : cases) {
    CGuiHeaderHost host;
    host.SetHeaderRefs(c.offline, c.online);
    EXPECT_EQ(host.SelectHeaderMode(c.mode, c.status), c.expected)
        << c.offline << "/" << c.online << " mode " << c.mode << " status " << c.status;
    EXPECT_EQ(FrameHostsProbe::referencesDiffer(host), c.differ) << c.offline << "/" << c.online;
    EXPECT_EQ(FrameHostsProbe::referencesGiven(host), !c.offline.empty() || !c.online.empty());
  }
}

TEST_F(FrameHostsTest, HeaderInitializeHandsTheLibraryBeforeTheControlIsInitialised) {
  CGuiHeaderHost host;
  ASSERT_NE(host.Create(parent), 0u);
  EXPECT_EQ(host.hostState(), kHeaderCreated);
  host.SetHeaderRefs("OFFLINE", "ONLINE");
  EXPECT_EQ(host.Initialize(theModel(), theManager(), nullptr, 0, 0, parent, 1, 0, 0xFF00FF,
                            "Device", 20011),
            plat::S_OK);
  EXPECT_EQ(take(),
            (Calls{"SetResourceInstance " + inst() + " " + parentText() + " 202",
                   "Initialize model manager none 1 " + parentText() + " 1 0 16711935 Device 20011",
                   "SetOnline"}));
  EXPECT_EQ(host.hostState(), kHeaderInitialised);
  EXPECT_EQ(FrameHostsProbe::headerStatus(host), 1);
  EXPECT_EQ(host.GetNeededHeight(), 93);
}

TEST_F(FrameHostsTest, HeaderDisconnectAndReconnect) {
  CGuiHeaderHost host;
  host.Create(parent);
  host.Initialize(theModel(), theManager(), nullptr, 0, 2, parent, 1, 1, 0, "Device", 1);
  take();
  host.Disconnect(true);
  EXPECT_EQ(host.hostState(), kHeaderCreated);
  host.Reconnect(theModel(), theManager(), nullptr, 1);
  EXPECT_EQ(take(),
            (Calls{"Disconnect 1", "SetResourceInstance " + inst() + " " + parentText() + " 202",
                   "Connect 1", "SetOnline"}));
  EXPECT_EQ(host.hostState(), kHeaderInitialised);
  EXPECT_EQ(FrameHostsProbe::headerStatus(host), 1);
}

TEST_F(FrameHostsTest, HeaderIsReplacedWhenTheConnectionSelectsTheOtherHeader) {
  CGuiHeaderHost host;
  host.Create(parent);
  plat::MoveWindow(host.window(), 0, 0, 500, 90);
  host.SetHeaderRefs("OFFLINE", "ONLINE");
  // An offline window while the device is disconnected: the offline header.
  host.Initialize(theModel(), theManager(), nullptr, 0, 2, parent, 1, 1, 7, "Device", 3);
  EXPECT_EQ(FrameHostsProbe::headerStatus(host), 0);
  take();
  plat::Unknown* first = FrameHostsProbe::control(host);

  // Connected: the online header, built anew with the stored values.
  host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 0);
  EXPECT_EQ(
      take(),
      (Calls{"Disconnect 0", "SetResourceInstance " + inst() + " " + parentText() + " 202",
             "Initialize model manager none 1 " + parentText() + " 1 1 7 Device 3", "SetOnline"}));
  EXPECT_NE(FrameHostsProbe::control(host), first);
  EXPECT_EQ(FrameHostsProbe::headerStatus(host), 1);
  EXPECT_EQ(placeOf(FrameHostsProbe::containerWindow(host)), (plat::RECT{0, 0, 500, 90}));

  // The same header again: nothing; disconnected again: back to the offline header.
  host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 0);
  EXPECT_EQ(take(), Calls{});
  host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 2);
  EXPECT_EQ(
      take(),
      (Calls{"Disconnect 0", "SetResourceInstance " + inst() + " " + parentText() + " 202",
             "Initialize model manager none 0 " + parentText() + " 1 1 7 Device 3", "SetOffline"}));
  EXPECT_EQ(FrameHostsProbe::headerStatus(host), 0);
}

// The header shown is the one compared with: a window whose connection comes after its build, or
// that loses it again, gets the header the connection selects whatever its online mode.
TEST_F(FrameHostsTest, HeaderReplacementComparesWithTheHeaderShown) {
  struct Case {
    std::int32_t onlineMode, statusAtBuild, newStatus;
    bool replaced;
    std::int32_t headerAfter;
  };
  const Case cases[] = {
      {1, 2, 0, true, 1},   // online window connected after its build
      {0, 2, 0, true, 1},   // offline window, device connected
      {0, 0, 2, true, 0},   // offline window losing the device
      {1, 0, 1, true, 0},   // disconnecting
      {1, 0, 0, false, 1},  // the header already shown
      {0, 2, 1, false, 0},
  };
  for (const Case& c : cases) {
    CGuiHeaderHost host;
    host.Create(parent);
    host.SetHeaderRefs("OFFLINE", "ONLINE");
    host.Initialize(theModel(), theManager(), nullptr, c.onlineMode, c.statusAtBuild, parent, 1, 1,
                    0, "Device", 1);
    plat::Unknown* before = FrameHostsProbe::control(host);
    host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", c.newStatus);
    EXPECT_EQ(FrameHostsProbe::control(host) != before, c.replaced)
        << c.onlineMode << " " << c.statusAtBuild << " " << c.newStatus;
    EXPECT_EQ(FrameHostsProbe::headerStatus(host), c.headerAfter)
        << c.onlineMode << " " << c.statusAtBuild << " " << c.newStatus;
    EXPECT_EQ(host.hostState(), kHeaderInitialised);
  }
}

TEST_F(FrameHostsTest, HeaderStaysWhenTheReferencesAgreeOrTheControlWasDisconnected) {
  CGuiHeaderHost host;
  host.Create(parent);
  host.SetHeaderRefs("ONLINE", "");
  host.Initialize(theModel(), theManager(), nullptr, 0, 2, parent, 1, 1, 0, "Device", 1);
  take();
  host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 0);
  host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 2);
  EXPECT_EQ(take(), Calls{});

  // A control disconnected already (state 1) is not disconnected again before it goes.
  host.SetHeaderRefs("OFFLINE", "ONLINE");
  host.Disconnect(true);
  take();
  host.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 2);
  EXPECT_EQ(take().front(), "SetResourceInstance " + inst() + " " + parentText() + " 202");
}

TEST_F(FrameHostsTest, HeaderDestroyLetsTheControlGo) {
  CGuiHeaderHost host;
  host.Create(parent);
  host.Destroy(false);
  EXPECT_EQ(host.hostState(), kHeaderNoControl);
  EXPECT_TRUE(host.IsWindow());
  EXPECT_EQ(FrameHostsProbe::containerWindow(host), 0u);
  EXPECT_EQ(host.GetNeededHeight(), 0);
  host.Destroy(true);
  EXPECT_FALSE(host.IsWindow());
}

TEST_F(FrameHostsTest, HeaderFollowsItsDialogsSize) {
  CGuiHeaderHost host;
  host.Create(parent);
  plat::MoveWindow(host.window(), 3, 24, 640, 85);
  EXPECT_EQ(placeOf(FrameHostsProbe::containerWindow(host)), (plat::RECT{0, 0, 640, 85}));
}

// --- Menu bar host ------------------------------------------------------------------------------

TEST_F(FrameHostsTest, MenubarForwardsWithTheHostsParentAsCommandWindow) {
  CGuiMenubarHost host;
  ASSERT_NE(host.Create(parent), 0u);
  take();
  host.Initialize(theModel(), theManager(), 1);
  std::int32_t height = 0;
  EXPECT_TRUE(host.LoadDtmMenu(theModel(), &height));
  EXPECT_EQ(height, 22);
  EXPECT_TRUE(host.LoadModuleMenu(theModel(), 77, "Trend"));
  EXPECT_TRUE(host.LoadModuleMenuH(5, 6, 0x4400, nullptr));
  host.Disconnect();
  EXPECT_EQ(take(),
            (Calls{"Initialize model manager 1", "LoadDtmMenu model " + parentText(),
                   "LoadModuleMenu 77 Trend", "LoadModuleMenuH 5 6 17408 none", "Disconnect"}));
}

TEST_F(FrameHostsTest, MenubarForwardKeyAnswersWhatTheControlsWindowAnswers) {
  CGuiMenubarHost host;
  host.Create(parent);
  plat::MSG message{};
  message.message = plat::WM_KEYDOWN;
  for (const plat::LRESULT answer : {1, 0}) {
    panelLog().acceleratorAnswer = answer;
    EXPECT_EQ(host.ForwardKey(&message), answer != 0);
    EXPECT_EQ(panelLog().acceleratorMessage, reinterpret_cast<plat::LPARAM>(&message));
  }
  panelLog().acceleratorAnswer = 1;
  panelLog().failures["GetControlWindow"] = plat::E_FAIL;
  EXPECT_FALSE(host.ForwardKey(&message));
  panelLog().failures.clear();
  host.DestroyWindow();
  EXPECT_FALSE(host.ForwardKey(&message));
}

// --- Navigation host ----------------------------------------------------------------------------

TEST_F(FrameHostsTest, NavigationGetsTheStandardTreePicturesAndForwards) {
  CGuiNavigationHost host;
  ASSERT_NE(host.Create(parent), 0u);
  EXPECT_EQ(take(), (Calls{"LoadStdImageList " + inst() + " 254 8421376"}));
  host.SetStatus(1);
  EXPECT_EQ(host.GetControlWindow(), 4242u);
  plat::Variant menu;
  host.GetLastMenu(&menu);
  host.ExpandTreePath("Device/setup");
  EXPECT_EQ(take(), (Calls{"SetStatus 1", "GetControlWindow", "GetLastMenu",
                           "ExpandTreePath Device/setup"}));
  plat::MoveWindow(host.window(), 0, 0, 200, 300);
  EXPECT_EQ(placeOf(FrameHostsProbe::containerWindow(host)), (plat::RECT{0, 0, 200, 300}));
}

// --- Toolbar host -------------------------------------------------------------------------------

TEST_F(FrameHostsTest, ToolbarsStartWithTheirPicturesAndButtons) {
  CGuiToolbarHost host;
  ASSERT_NE(host.Create(parent), 0u);
  const std::string p = parentText();
  EXPECT_EQ(take(),
            (Calls{"m LoadImageList " + inst() + " 204 16 16 8 8421376",
                   "m AddButton 0 32768 - " + p + " 8 0",
                   "f LoadImageList " + inst() + " 205 16 16 8 8421376",
                   "f AddButton 12 32771 toolBarToggleTree " + p + " 5 2",
                   "f AddButton 13 32783 toolBarToggleHeader " + p + " 5 2",
                   "f AddButton 14 32784 toolBarTogglePictures " + p + " 5 2",
                   "f AddButton 0 0 - " + p + " 0 1",
                   "f AddButton 10 57670 toolBarDtmHelp " + p + " 4 0", "f AutoSize " + inst()}));
  // The frame toolbar shows only once a model is given.
  EXPECT_FALSE(FrameHostsProbe::frameToolbarShown(host));
  EXPECT_FALSE(plat::IsWindowVisible(FrameHostsProbe::frameToolbarWindow(host)));
}

TEST_F(FrameHostsTest, ToolbarStartStopsAtTheFirstFailure) {
  panelLog().failures["f AddButton"] = plat::E_INVALIDARG;
  CGuiToolbarHost host;
  ASSERT_NE(host.Create(parent), 0u);
  const Calls calls = take();
  EXPECT_EQ(calls.back(), "f AddButton 12 32771 toolBarToggleTree " + parentText() + " 5 2");
}

TEST_F(FrameHostsTest, ToolbarLayoutPutsTheFrameToolbarFirstWhileItShows) {
  CGuiToolbarHost host;
  host.Create(parent);
  plat::MoveWindow(host.window(), 3, 0, 600, 24);
  EXPECT_EQ(placeOf(FrameHostsProbe::moduleToolbarWindow(host)), (plat::RECT{0, 0, 600, 24}));

  EXPECT_TRUE(host.Initialize(theModel()));
  EXPECT_TRUE(FrameHostsProbe::frameToolbarShown(host));
  EXPECT_TRUE(plat::IsWindowVisible(FrameHostsProbe::frameToolbarWindow(host)));
  EXPECT_EQ(placeOf(FrameHostsProbe::frameToolbarWindow(host)), (plat::RECT{0, 0, 120, 24}));
  EXPECT_EQ(placeOf(FrameHostsProbe::moduleToolbarWindow(host)), (plat::RECT{120, 0, 600, 24}));

  // Without a model the frame toolbar goes and the module toolbar takes the whole host.
  EXPECT_TRUE(host.Initialize(nullptr));
  EXPECT_FALSE(plat::IsWindowVisible(FrameHostsProbe::frameToolbarWindow(host)));
  EXPECT_EQ(placeOf(FrameHostsProbe::moduleToolbarWindow(host)), (plat::RECT{0, 0, 600, 24}));
}

TEST_F(FrameHostsTest, ToolbarMembersReachTheirToolbar) {
  CGuiToolbarHost host;
  host.Create(parent);
  take();
  const std::string p = parentText();
  EXPECT_TRUE(host.LoadModuleToolbar(300, 0x4400, 55, nullptr));
  host.Initialize(theModel());
  EXPECT_TRUE(host.LoadModuleToolbar(300, 0x4400, 55, nullptr));
  host.AddHelpButton(7);
  host.ResetModuleToolbar();
  host.SetWriteHandling(false);
  host.SetText("20010, 20011");
  host.OnConnectionStatusChange("bus", 0);
  host.SetCheck(kCmdToggleHeader, false);
  host.Enable(kCmdTogglePictures, true);
  EXPECT_EQ(take(), (Calls{"m LoadModuleToolbar 300 17408 55 none 1", "f Initialize model " + p,
                           "m LoadModuleToolbar 300 17408 55 none 0",
                           "f AddButton 7 32785 toolBarUIHelp " + p + " 4 0",
                           "m LoadImageList " + inst() + " 204 16 16 8 8421376",
                           "m AddButton 0 32768 - " + p + " 8 0", "f SetWriteHandling 0",
                           "f SetText 20010, 20011", "f OnConnectionStatusChange bus 0",
                           "f SetCheck 32783 0", "f Enable 32784 1"}));
}

// --- Failures -----------------------------------------------------------------------------------

// Each host raises its control's failure with the control's interface as the source.
TEST_F(FrameHostsTest, ControlFailuresAreRaisedWithTheirInterface) {
  CGuiHeaderHost header;
  CGuiMenubarHost menubar;
  CGuiNavigationHost navigation;
  CGuiToolbarHost toolbar;
  for (CGuiHostDialog* h :
       std::initializer_list<CGuiHostDialog*>{&header, &menubar, &navigation, &toolbar})
    ASSERT_NE(h->Create(parent), 0u);
  struct Case {
    std::string member;
    std::function<void()> call;
    plat::Iid iid;
  };
  const Case cases[] = {
      {"Initialize",
       [&] { header.Initialize(theModel(), nullptr, nullptr, 0, 0, parent, 1, 1, 0, "m", 1); },
       CRVH__000DTMHEADERCTRLLib::IHeaderControl::iid},
      {"GetNeededHeight", [&] { header.GetNeededHeight(); },
       CRVH__000DTMHEADERCTRLLib::IHeaderControl::iid},
      {"SetOffline", [&] { header.SetHeaderStatus(0); },
       CRVH__000DTMHEADERCTRLLib::IHeaderControl::iid},
      {"Disconnect", [&] { menubar.Disconnect(); }, CRVH__000DTMMENUCTRLLib::IMenuBarCtrl::iid},
      {"SetStatus", [&] { navigation.SetStatus(0); },
       CRVH__000DtmNavigationCtrl::INavigationCtrl::iid},
      {"f SetCheck", [&] { toolbar.SetCheck(kCmdToggleTree, true); },
       KWToolbarControl::IToolbarControl::iid},
      {"m LoadImageList", [&] { toolbar.ResetModuleToolbar(); },
       KWToolbarControl::IToolbarControl::iid},
  };
  for (const Case& c : cases) {
    panelLog().failures = {{c.member, plat::E_INVALIDARG}};
    const plat::ComError e = testing_support::raised(c.call);
    EXPECT_EQ(e.hresult(), plat::E_INVALIDARG) << c.member;
    EXPECT_EQ(e.source(), c.iid.toString()) << c.member;
  }
}

TEST_F(FrameHostsTest, SwallowingMembersAnswerFalse) {
  CGuiMenubarHost menubar;
  CGuiNavigationHost navigation;
  CGuiToolbarHost toolbar;
  menubar.Create(parent);
  navigation.Create(parent);
  toolbar.Create(parent);
  panelLog().failures = {{"LoadDtmMenu", plat::E_FAIL},     {"LoadModuleMenu", plat::E_FAIL},
                         {"LoadModuleMenuH", plat::E_FAIL}, {"ExpandTreePath", plat::E_FAIL},
                         {"f Initialize", plat::E_FAIL},    {"m LoadModuleToolbar", plat::E_FAIL}};
  std::int32_t height = 0;
  EXPECT_FALSE(menubar.LoadDtmMenu(theModel(), &height));
  EXPECT_FALSE(menubar.LoadModuleMenu(theModel(), 1, "m"));
  EXPECT_FALSE(menubar.LoadModuleMenuH(1, 2, 3, nullptr));
  EXPECT_NO_THROW(navigation.ExpandTreePath("a/b"));
  EXPECT_FALSE(toolbar.Initialize(theModel()));
  EXPECT_FALSE(FrameHostsProbe::frameToolbarShown(toolbar));
  EXPECT_FALSE(toolbar.LoadModuleToolbar(1, 2, 3, nullptr));
}

TEST_F(FrameHostsTest, FailureInsideTheDialogsStartFailsItsCreation) {
  // The navigation control's picture load fails inside WM_INITDIALOG: Create raises it, the
  // dialog destroyed again.
  panelLog().failures = {{"LoadStdImageList", plat::E_FAIL}};
  CGuiNavigationHost host;
  const plat::ComError e = testing_support::raised([&] { host.Create(parent); });
  EXPECT_EQ(e.source(), CRVH__000DtmNavigationCtrl::INavigationCtrl::iid.toString());
  EXPECT_FALSE(host.IsWindow());
}

// A query of the control's interface that fails otherwise than with E_NOINTERFACE makes the
// header, menu bar and navigation hosts' Create raise it with the interface; the toolbar host
// is made without its toolbars.
TEST(FrameHostsRefusedTest, InterfaceQueryFailureIsRaisedByCreate) {
  plat::FixedTextMetric fixed;
  plat::ScopedTextMetric scoped{fixed};
  testing_support::UiHarness ui;
  ScopedPanelDoubles refusing(ScopedPanelDoubles::Kind::Refusing);
  const HWND parent =
      plat::CreateWindowEx(0, "Static", "", plat::WS_POPUP | plat::WS_VISIBLE, 0, 0, 800, 600, 0);
  CGuiHeaderHost header;
  CGuiMenubarHost menubar;
  CGuiNavigationHost navigation;
  const std::pair<CGuiHostDialog*, plat::Iid> cases[] = {
      {&header, CRVH__000DTMHEADERCTRLLib::IHeaderControl::iid},
      {&menubar, CRVH__000DTMMENUCTRLLib::IMenuBarCtrl::iid},
      {&navigation, CRVH__000DtmNavigationCtrl::INavigationCtrl::iid},
  };
  for (const auto& c : cases) {
    CGuiHostDialog* host = c.first;
    const plat::ComError e = testing_support::raised([&] { host->Create(parent); });
    EXPECT_EQ(e.hresult(), plat::E_ACCESSDENIED);
    EXPECT_EQ(e.source(), c.second.toString());
    EXPECT_FALSE(host->IsWindow());
  }
  CGuiToolbarHost toolbar;
  EXPECT_NE(toolbar.Create(parent), 0u);
  EXPECT_EQ(FrameHostsProbe::frameToolbar(toolbar), nullptr);
  plat::DestroyWindow(parent);
}

// --- Hosts without a control ---------------------------------------------------------------

class HostsWithoutControlTest : public ::testing::TestWithParam<ScopedPanelDoubles::Kind>,
                                public HostFixture {
 protected:
  HostsWithoutControlTest() : HostFixture(GetParam()) {}
};

// A control that cannot be hosted (no windowed control) or lacks the interface: every host is
// made, and its members do nothing.
TEST_P(HostsWithoutControlTest, EveryMemberDoesNothing) {
  CGuiHeaderHost header;
  CGuiMenubarHost menubar;
  CGuiNavigationHost navigation;
  CGuiToolbarHost toolbar;
  ASSERT_NE(header.Create(parent), 0u);
  ASSERT_NE(menubar.Create(parent), 0u);
  ASSERT_NE(navigation.Create(parent), 0u);
  ASSERT_NE(toolbar.Create(parent), 0u);
  EXPECT_EQ(FrameHostsProbe::control(header), nullptr);
  header.SetHeaderRefs("OFFLINE", "ONLINE");
  EXPECT_EQ(header.Initialize(theModel(), theManager(), nullptr, 0, 0, parent, 1, 1, 0, "m", 1),
            plat::S_FALSE);
  EXPECT_EQ(FrameHostsProbe::headerStatus(header), 1);
  EXPECT_NO_THROW({
    header.Reconnect(theModel(), theManager(), nullptr, 1);
    header.Disconnect(true);
    header.OnConnectionStatusChange(theModel(), theManager(), nullptr, "bus", 2);
    header.OnLanguageIDChange(theModel());
    header.LockGUI();
    header.UnlockGUI();
    menubar.Initialize(theModel(), theManager(), 1);
    menubar.Disconnect();
    navigation.SetStatus(1);
    navigation.ExpandTreePath("a");
    toolbar.AddHelpButton(7);
    toolbar.ResetModuleToolbar();
    toolbar.SetWriteHandling(true);
    toolbar.SetText("x");
    toolbar.OnConnectionStatusChange("bus", 0);
    toolbar.SetCheck(kCmdToggleTree, true);
    toolbar.Enable(kCmdToggleTree, true);
  });
  EXPECT_EQ(header.GetNeededHeight(), 0);
  std::int32_t height = 0;
  EXPECT_FALSE(menubar.LoadDtmMenu(theModel(), &height));
  plat::MSG message{};
  EXPECT_FALSE(menubar.ForwardKey(&message));
  EXPECT_EQ(navigation.GetControlWindow(), 0u);
  EXPECT_FALSE(toolbar.Initialize(theModel()));
  EXPECT_FALSE(toolbar.LoadModuleToolbar(1, 2, 3, nullptr));
  EXPECT_EQ(panelLog().calls, Calls{});
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostsWithoutControlTest,
                         ::testing::Values(ScopedPanelDoubles::Kind::Bare,
                                           ScopedPanelDoubles::Kind::Nothing));

}  // namespace
