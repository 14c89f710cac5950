// The observe and simulation pages opened by the GUI container as the pages of a driver's
// registry function, on the business object of the tests' driver (offline): the container
// starts, refreshes, locks and closes them, they reach its model through it, and the mouse
// wheel turned over them scrolls them until they are asked to close.
#include <gtest/gtest.h>

#include <algorithm>

#include "interfaces/library/gui_manager_class.h"
#include "platform/com/classes.h"
#include "platform/registry/registry.h"
#include "platform/ui/input_router.h"
#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/observe/tests/observe_page_probe.h"
#include "stdctrl/observe/tests/simulation_page_probe.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"

using namespace VXRHCRVH__000Ctrl;
using container_tests::ContainerTest;

namespace {

class HostedPagesTest : public ContainerTest {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {std::string(testing_support::kTestDriverServer), "VXRHartTypes", "VXRHartComps",
           "VXRAsynchronizer", "VXRFDTTools", "VXRHCRVH__000Vav", "CURVIXLib"});
    ContainerTest::SetUpTestSuite();
  }
  // The window of a registry function that opens the page class on the menu, with its page.
  template <class Page>
  Page* hostedPage(std::string_view menu, std::string_view progId, Window*& window) {
    registryFunction("Pages", 20, "Pages", false, menu, progId);
    dtm_ = instance();
    Window& w = this->window();
    EXPECT_TRUE(init(w, dtm_.get(), container_tests::functionCall("20")));
    ui.pump();  // the start signal refreshes the pages
    window = &w;
    for (const std::string& name : w.container->Controls().names())
      if (auto* p = dynamic_cast<Page*>(w.container->Controls().Item(name))) return p;
    ADD_FAILURE() << "no page";
    return nullptr;
  }
  // A point of a window inside a page where the page shows it.
  static plat::POINT shownPoint(plat::HWND inside) {
    plat::RECT shown{}, up{};
    plat::GetWindowRect(inside, &shown);
    for (plat::HWND w = plat::GetParent(inside); w; w = plat::GetParent(w)) {
      plat::GetWindowRect(w, &up);
      shown = {std::max(shown.left, up.left), std::max(shown.top, up.top),
               std::min(shown.right, up.right), std::min(shown.bottom, up.bottom)};
    }
    EXPECT_TRUE(shown.right > shown.left && shown.bottom > shown.top) << "the window shows";
    return {shown.left + 1, shown.top + 1};
  }
  // A wheel turn (one notch, positive away from the user) with the pointer resting at a point of
  // a page, as the input reaches it: to the window under the pointer, passed up to the page.
  void wheelAt(plat::POINT at, int delta) {
    plat::ui::Input::wheel(delta, at);
    ui.pump();
  }
  static std::int32_t scrollValue(plat::UserControl* p) {
    return plat::getProperty(p->Controls().Item("VScroll"), "Value").toI4();
  }
  // The page made lower than its content (in pixels), as its container would size it.
  static void lower(Window& w, plat::UserControl* p, int pixels) {
    for (const std::string& name : w.container->Controls().names())
      if (w.container->Controls().Item(name) == static_cast<plat::IHostedControl*>(p))
        w.container->Controls().Move(name, w.container->Controls().Left(name),
                                     w.container->Controls().Top(name), p->Width(), pixels * 15);
  }
  std::string methodLog(Window& w) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize("method_log", VXRHartTypes::ddoKVariableDef);
    return w.container->ComponentModel()
        ->DDWorkerDB()
        ->ReadObject(d.get())
        ->MakeVariable()
        ->Value()
        .toText();
  }
};

TEST_F(HostedPagesTest, TheContainersRefreshGivesTheObservePageABarPerVariableOfItsMenu) {
  Window* w = nullptr;
  auto* p = hostedPage<ctrlObserve>("settings_menu", kObserveProgId, w);
  ASSERT_TRUE(p);
  EXPECT_EQ(ObservePageProbe::startMenu(*p), "settings_menu");
  std::vector<std::string> names;
  for (const auto& b : p->Bars()) names.push_back(b->Index());
  EXPECT_EQ(names, (std::vector<std::string>{"mode", "damping", "limit"}))
      << "the enumerated variable too";
  EXPECT_EQ(p->Bars()[0]->BarColor(), 0x0000FF);
  EXPECT_EQ(p->Bars()[2]->BarColor(), 0xFF00FF);
  EXPECT_FALSE(p->LockUpdate());
  EXPECT_EQ(p->Controls().Height("limit"), 0) << "valid only while mode is 1";
  auto observed = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
  p->CollectObservedData(observed.get());
  ASSERT_EQ(observed->Count(), 1) << "the invalid variable is not read";
  EXPECT_EQ(observed->Item(1)->Name(), "damping")
      << "nor the enumeration, whose range its bar could not take";
  // The container passes its update lock on to its pages.
  w->container->LockUpdate(true);
  EXPECT_TRUE(p->LockUpdate());
  w->container->LockUpdate(false);
  EXPECT_FALSE(p->LockUpdate());
}

TEST_F(HostedPagesTest, TheSimulationPageRunsTheDriversHooksWhenRefreshedAndClosed) {
  Window* w = nullptr;
  auto* p = hostedPage<ctrlSimulation>("root_menu", kSimulationProgId, w);
  ASSERT_TRUE(p);
  EXPECT_EQ(methodLog(*w), "__VXR__PreSimulationMethod;");
  EXPECT_FALSE(SimulationPageProbe::fixedCurrentCommand(*p))
      << "the tests' driver has no command 40";
  EXPECT_EQ(p->LanguageID(), w->container->LanguageID());
  EXPECT_TRUE(prepareToRelease(*w));
}

// The wheel reaches a page through the hook on its window: both wheel messages move its scroll
// bar one step each; after QueryClose the page's window has its own procedure back and the
// wheel reaches the page no more.
TEST_F(HostedPagesTest, AWheelTurnOverAHostedPageScrollsItUntilThePageIsAskedToClose) {
  struct Case {
    const char* what;
    std::string_view menu, progId, inside;
    std::string_view top;  // a control the scrolling moves
  };
  const Case cases[] = {
      {"observe page, over a bar", "settings_menu", kObserveProgId, "mode", "mode"},
      {"simulation page, over its switch", "root_menu", kSimulationProgId, "picSimulation",
       "picSimulationFrame"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window* w = nullptr;
    plat::UserControl* p = nullptr;
    if (c.progId == kObserveProgId)
      p = hostedPage<ctrlObserve>(c.menu, c.progId, w);
    else
      p = hostedPage<ctrlSimulation>(c.menu, c.progId, w);
    ASSERT_TRUE(p);
    auto wheel = plat::query<IObserveWheel>(static_cast<plat::IHostedControl*>(p));
    auto simulationWheel = plat::query<ISimulationWheel>(static_cast<plat::IHostedControl*>(p));
    ASSERT_TRUE(c.progId == kObserveProgId ? !!wheel : !!simulationWheel)
        << "each page answers the hook's interface of its own";
    EXPECT_FALSE(wheel && simulationWheel);
    const auto previous = [&] {
      return wheel ? wheel->PrevWndProc() : simulationWheel->PrevWndProc();
    };
    const plat::WNDPROC own = previous();
    EXPECT_NE(own, nullptr) << "hooked since its making";
    EXPECT_NE(plat::GetWindowProc(p->hWnd()), own);
    lower(*w, p, 60);
    ASSERT_TRUE(p->Controls().Visible("VScroll")) << "the content is taller than the page";
    const plat::POINT inside = shownPoint(p->Controls().windowOf(c.inside));
    const double top = p->Controls().Top(c.top);
    wheelAt(inside, -120);
    EXPECT_EQ(scrollValue(p), 1) << "towards the user: one step down";
    EXPECT_LT(p->Controls().Top(c.top), top) << "the content moved up";
    wheelAt(inside, -120);
    EXPECT_EQ(scrollValue(p), 2);
    wheelAt(inside, 120);
    EXPECT_EQ(scrollValue(p), 1) << "away from the user: one step up";
    const plat::UINT roll = plat::RegisterWindowMessage("MSWHEEL_ROLLMSG");
    EXPECT_EQ(plat::SendMessage(p->hWnd(), roll, static_cast<std::uint32_t>(120 << 16), 0), 0);
    EXPECT_EQ(scrollValue(p), 0) << "the registered wheel message too";
    EXPECT_EQ(p->Controls().Top(c.top), top);

    auto gui = plat::query<VXRHCRVH__000Vav::IGuiCtrl>(static_cast<plat::IHostedControl*>(p));
    EXPECT_FALSE(gui->QueryClose());
    wheelAt(inside, -120);
    plat::SendMessage(p->hWnd(), roll, static_cast<std::uint32_t>(-120 << 16), 0);
    EXPECT_EQ(scrollValue(p), 0) << "closed: the wheel no longer reaches the page";
    EXPECT_EQ(p->Controls().Top(c.top), top);
    EXPECT_EQ(plat::GetWindowProc(p->hWnd()), own) << "its own procedure back";
    EXPECT_EQ(previous(), nullptr);
    EXPECT_FALSE(gui->QueryClose()) << "a second close finds nothing to undo";
    EXPECT_EQ(plat::GetWindowProc(p->hWnd()), own);
    // The page's own procedure serves its window again: a resize still lays it out.
    lower(*w, p, 400);
    EXPECT_FALSE(p->Controls().Visible("VScroll"));
    EXPECT_TRUE(prepareToRelease(*w));
  }
}

// A page's refresh shows its progress title in the status bar of the container the focus is in,
// and clears it after: once the page is done the status bar shows the container's own text again
// (the last online-state text, which its tooltip keeps) and its busy marker does not run.
TEST_F(HostedPagesTest, TheStatusBarShowsNoBusyMarkerOnceAPageHasRefreshed) {
  struct Case {
    const char* what;
    std::string_view menu, progId, inside;
  };
  const Case cases[] = {
      {"observe page", "settings_menu", kObserveProgId, "damping"},
      {"simulation page", "root_menu", kSimulationProgId, "ctrlBarGraph"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window* w = nullptr;
    plat::UserControl* p = nullptr;
    if (c.progId == kObserveProgId)
      p = hostedPage<ctrlObserve>(c.menu, c.progId, w);
    else
      p = hostedPage<ctrlSimulation>(c.menu, c.progId, w);
    ASSERT_TRUE(p);
    const auto expectIdle = [&](const char* when) {
      EXPECT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::AutoProgressOn(*w->container))
          << when << ": the busy marker runs";
      EXPECT_EQ(
          VXRHCRVH__000Ctrl::GuiContainerProbe::StatusControl(*w->container)->text(),
          plat::getProperty(w->container->Controls().Extender("ctrlDTMStatus").get(), "ToolTipText")
              .toText())
          << when;
    };
    expectIdle("the window opened");
    // The focus in the page: the container is the GUI manager's active control.
    plat::SetFocus(p->Controls().windowOf(c.inside));
    ui.pump();
    auto manager =
        plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(w->container->ComponentModel()->DDGUI().get());
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->ActiveControl().get(), static_cast<VXRHartComps::IDDDTMGUI*>(w->container));
    plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(static_cast<plat::IHostedControl*>(p))
        ->RefreshView();
    ui.pump();
    expectIdle("refreshed in the active container");
    EXPECT_TRUE(prepareToRelease(*w));
  }
}

TEST(RegisteredPages, TheObserveAndSimulationPagesAreRegisteredAndTheBarHolderIsNot) {
  testing_support::RegisteredServers servers({"VXRHCRVH__000Ctrl"});
  EXPECT_EQ(plat::clsidFromProgId(kObserveProgId), _ctrlObserve::clsid);
  EXPECT_EQ(plat::clsidFromProgId(kSimulationProgId), _ctrlSimulation::clsid);
  EXPECT_EQ(_ctrlObserve::clsid, plat::guid("{9BAA5490-3BDB-4267-8FEC-97416B4F4794}"));
  EXPECT_EQ(_ctrlSimulation::clsid, plat::guid("{64C9F61C-152A-4B4F-B023-60E510132C0C}"));
  EXPECT_EQ(__ctrlObserve::iid, plat::guid("{5BFF8B9A-BF3B-4ECF-85C4-30BCA440D2A5}"));
  EXPECT_EQ(__ctrlSimulation::iid, plat::guid("{1F22C672-72C8-453C-B35F-525A838E2C1F}"));
  EXPECT_FALSE(plat::registry().openKey("HKEY_CLASSES_ROOT\\" + std::string(kBarHolderProgId)));
}

}  // namespace
