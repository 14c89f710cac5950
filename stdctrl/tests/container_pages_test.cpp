// The GUI container's pages: starting and removing them, the state update, the synchronised
// access, the refresh and the release.
#include <gtest/gtest.h>

#include "interfaces/library/gui_manager_class.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/weak_ref.h"
#include "platform/ui/common_controls.h"
#include "runtime/asynchronizer/asynchronizer.h"
#include "stdctrl/tests/container_fixture.h"
#include "stdctrl/tests/gui_container_probe.h"
#include "testing/error_of.h"

namespace container_tests {
namespace {

bool hasControl(ContainerTest::Window& w, std::string_view name) {
  const std::vector<std::string> names = w.container->Controls().names();
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

TEST_F(ContainerTest, AMenuStartsOnceAndAClassNotInstalledChangesNothing) {
  Window& w = pageWindow();
  const std::vector<std::string> before =
      VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container);
  ASSERT_EQ(before, std::vector<std::string>{"page_menu_TestPages_Recording"});
  struct Case {
    std::string_view menu, progId;
  };
  const Case cases[] = {
      {"page_menu", kRecordingPage},        // the same menu with the same page control
      {"other_menu", "TestPages.Missing"},  // a class that is not installed
  };
  for (const Case& c : cases) {
    std::string title = "Again", progId(c.progId);
    std::int32_t actions = 0;
    EXPECT_FALSE(w.container->StartMenu(c.menu, title, actions, progId)) << c.progId;
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container), before) << c.progId;
    EXPECT_EQ(tabCount(w), 1) << c.progId;
    EXPECT_EQ(w.container->MenuTitle("other_menu_TestPages_Missing"), "") << c.progId;
  }
}

TEST_F(ContainerTest, TheDefaultPageClassIsWrittenBackAndTheKeyLosesItsLeadingUnderscores) {
  ScopedDefaultPage page;
  Window& w = pageWindow();
  std::string title = "Communication", progId;
  std::int32_t actions = 7;
  EXPECT_TRUE(w.container->StartMenu("__VXR__connection_menu", title, actions, progId));
  EXPECT_EQ(progId, "VXRHCRVH__000Ctrl.ctrlStdParam");
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).back(),
            "VXR__connection_menu_VXRHCRVH__000Ctrl_ctrlStdParam");
  EXPECT_EQ(logOf("__VXR__connection_menu: SynchronousMode"),
            std::vector<std::string>{"__VXR__connection_menu: SynchronousMode True"});
}

TEST_F(ContainerTest, AControlThatIsNoPageRaisesAndStays) {
  Window& w = pageWindow();
  std::string title = "Plain", progId(kPlainControl);
  std::int32_t actions = 0;
  EXPECT_NE(
      testing_support::errorOf([&] { w.container->StartMenu("plain", title, actions, progId); }),
      0);
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).back(),
            "plain_TestPages_Plain");
  EXPECT_EQ(tabCount(w), 2);
  EXPECT_TRUE(hasControl(w, "plain_TestPages_Plain"));
}

// The report names the page class after the title in the current language: a title of several
// languages does not end the message at its first other language.
TEST_F(ContainerTest, APageThatFailsToStartIsReportedAndRemoved) {
  for (const char* broken : {"Broken", "Broken|de|Kaputt|ru|Broken-ru"}) {
    SCOPED_TRACE(broken);
    Window& w = pageWindow();
    pageScript().failSetStartMenu = true;
    std::string title = broken, progId(kRecordingPage);
    std::int32_t actions = 0;
    pageLog().clear();
    EXPECT_FALSE(w.container->StartMenu("broken_menu", title, actions, progId));
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container),
              std::vector<std::string>{"page_menu_TestPages_Recording"});
    EXPECT_EQ(tabCount(w), 1);
    EXPECT_FALSE(hasControl(w, "broken_menu_TestPages_Recording"));
    EXPECT_EQ(logOf("broken_menu: QueryClose").size(), 1u) << "the page is closed on removal";
    testing_support::MessageControlDouble* messages = testing_support::MessageControlDouble::last();
    ASSERT_TRUE(messages);
    bool reported = false;
    for (const std::string& m : messages->messages())
      reported = reported || m.find(
                                 "Failed to start Menu:broken_menu:Broken with "
                                 "TestPages.Recording") != std::string::npos;
    EXPECT_TRUE(reported) << ::testing::PrintToString(messages->messages());
    pageScript() = PageScript{};
  }
}

TEST_F(ContainerTest, APagesMinimumSizeIsMeasuredAndItsSizeRestored) {
  pageScript().minWidth = 4500;
  pageScript().minHeight = 3000;
  Window& w = pageWindow();
  const std::string key = VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container)[0];
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::MinPageWidth(*w.container), 4500);
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::MinPageHeight(*w.container), 3000);
  pageScript() = PageScript{};
  std::string title = "Small", progId(kRecordingPage);
  std::int32_t actions = 0;
  ASSERT_TRUE(w.container->StartMenu("small_menu", title, actions, progId));
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::MinPageWidth(*w.container), 4500)
      << "the largest stays";
  EXPECT_GT(w.container->Controls().Width("small_menu_TestPages_Recording"), 10)
      << "its own size is back";
}

TEST_F(ContainerTest, TheStateUpdateFollowsTheOnlineStateTheActionTypeAndTheLock) {
  struct Case {
    bool onlineFunction;
    std::int32_t state;
    std::int32_t actionType;
    bool lock;
    // Expected.
    bool upload, download, write, reconnect, refresh, pageVisible, statusPicture;
  };
  const Case cases[] = {
      // offline function: pages always show, reconnect and refresh never.
      {false, 0, 7, false, false, false, false, false, false, true, false},
      {false, 100, 7, false, true, true, true, false, false, true, false},
      {false, 100, 1, false, true, false, false, false, false, true, false},
      {false, 3, 5, false, false, false, false, false, false, true, false},
      // online function: the page only while connected; reconnect for 1, 2, 3, refresh for 100.
      {true, 0, 7, false, false, false, false, false, false, false, true},
      {true, 1, 7, false, false, false, false, true, false, false, true},
      {true, 2, 7, false, false, false, false, true, false, false, true},
      {true, 3, 7, false, false, false, false, true, false, false, true},
      {true, 21, 7, false, false, false, false, false, false, false, true},
      {true, 100, 7, false, true, true, true, false, true, true, false},
      {true, 100, 1, false, true, false, false, false, true, true, false},
      {true, 100, 5, false, true, false, true, false, true, true, false},
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.onlineFunction ? "online" : "offline") + " state " +
                             std::to_string(c.state) + " actions " + std::to_string(c.actionType);
    Window& w = pageWindow(c.onlineFunction);
    onlineState(w, c.state);
    std::string title = "Actions", progId(kRecordingPage);
    std::int32_t actions = c.actionType;
    ASSERT_TRUE(w.container->StartMenu("action_menu", title, actions, progId)) << name;
    w.container->UpdatePageState();
    EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnline(*w.container), c.state == 100) << name;
    for (std::string_view b :
         {"cmdUpload", "cmdDownload", "cmdWrite", "cmdUploadS", "cmdDownloadS", "cmdWriteS"})
      EXPECT_FALSE(visible(w, b)) << name << " " << b << ": hidden at every update";
    EXPECT_EQ(enabled(w, "cmdUpload"), c.upload) << name;
    EXPECT_EQ(enabled(w, "cmdUploadS"), c.upload) << name;
    EXPECT_EQ(enabled(w, "cmdDownload"), c.download) << name;
    EXPECT_EQ(enabled(w, "cmdWrite"), c.write) << name;
    EXPECT_EQ(enabled(w, "cmdWriteS"), c.write) << name;
    EXPECT_EQ(enabled(w, "cmdReconnect"), c.reconnect) << name;
    EXPECT_EQ(enabled(w, "cmdReconnectS"), c.reconnect) << name;
    EXPECT_EQ(enabled(w, "cmdRefresh"), c.refresh) << name;
    EXPECT_EQ(enabled(w, "cmdSetDefault"), !c.onlineFunction) << name;
    EXPECT_EQ(visible(w, "action_menu_TestPages_Recording"), c.pageVisible) << name;
    EXPECT_FALSE(visible(w, "page_menu_TestPages_Recording")) << name << ": not selected";
    EXPECT_EQ(visible(w, "picOnlineState"), c.statusPicture) << name;
    EXPECT_EQ(visible(w, "tabSelection"), c.pageVisible) << name << ": two tabs";
  }
  // Locked, the update leaves everything as it was.
  Window& w = pageWindow(true);
  onlineState(w, 100);
  w.container->UpdatePageState();
  ASSERT_TRUE(enabled(w, "cmdRefresh"));
  w.container->LockControls(true);
  onlineState(w, 3);
  w.container->UpdatePageState();
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnline(*w.container));
  EXPECT_TRUE(logOf("page_menu: Enabled False").empty())
      << "a lock holds the input, disables nothing";
  w.container->LockControls(false);
  EXPECT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::IsOnline(*w.container));
  EXPECT_TRUE(enabled(w, "cmdReconnect"));
}

TEST_F(ContainerTest, OneTabHidesTheTabStripTwoShowIt) {
  Window& w = pageWindow();
  EXPECT_FALSE(visible(w, "tabSelection"));
  std::string title = "Second", progId(kRecordingPage);
  std::int32_t actions = 0;
  ASSERT_TRUE(w.container->StartMenu("second_menu", title, actions, progId));
  EXPECT_TRUE(visible(w, "tabSelection"));
  EXPECT_EQ(tabCount(w), 2);
  w.container->RemoveMenu("second_menu", progId);
  EXPECT_EQ(tabCount(w), 1);
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container),
            std::vector<std::string>{"page_menu_TestPages_Recording"});
  EXPECT_FALSE(visible(w, "tabSelection"));
}

// The user's click on a tab shows that tab's page and hides the other.
TEST_F(ContainerTest, ClickingATabShowsItsPage) {
  Window& w = pageWindow();
  std::string title = "Second", progId(kRecordingPage);
  std::int32_t actions = 0;
  ASSERT_TRUE(w.container->StartMenu("second_menu", title, actions, progId));
  const std::string first = "page_menu_TestPages_Recording",
                    second = "second_menu_TestPages_Recording";
  const plat::HWND strip = w.container->Controls().windowOf("tabSelection");
  struct Step {
    int tab;
    const std::string& shown;
    const std::string& hidden;
  };
  const Step steps[] = {{1, second, first}, {0, first, second}};
  for (const Step& s : steps) {
    plat::RECT r{};
    plat::SendMessage(strip, plat::TCM_GETITEMRECT, static_cast<plat::WPARAM>(s.tab),
                      reinterpret_cast<plat::LPARAM>(&r));
    ui.click(strip, plat::vbLeftButton, r.left + r.width() / 2, r.top + r.height() / 2);
    EXPECT_TRUE(visible(w, s.shown)) << "tab " << s.tab;
    EXPECT_FALSE(visible(w, s.hidden)) << "tab " << s.tab;
  }
}

TEST_F(ContainerTest, RemovingAllMenusLeavesNoTabPageOrHeader) {
  setting(std::string(kFamilyKeyPath), "UseErrorHandler", 1);
  plat::registry()
      .createKey(std::string(kFamilyKeyPath))
      .setString("HeaderControl", kRecordingPage);
  Window& w = pageWindow();
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::HasHeaderControl(*w.container));
  std::string title = "Second", progId(kRecordingPage);
  std::int32_t actions = 0;
  ASSERT_TRUE(w.container->StartMenu("second_menu", title, actions, progId));
  w.container->RemoveAllMenus();
  EXPECT_EQ(tabCount(w), 0);
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).empty());
  EXPECT_FALSE(VXRHCRVH__000Ctrl::GuiContainerProbe::HasHeaderControl(*w.container));
  EXPECT_FALSE(hasControl(w, "ManufacturerSpecHeader"));
  EXPECT_FALSE(hasControl(w, "second_menu_TestPages_Recording"));
  EXPECT_EQ(logOf("QueryClose").size(), 3u) << "the header and both pages";
}

TEST_F(ContainerTest, OneSynchronousAccessAtATime) {
  Window& w = pageWindow();
  ComPtr<VXRHartComps::IDDComponents> model = w.container->ComponentModel();
  VXRHCRVH__000Vav::IGuiContainer* container = w.container;
  ComPtr<VXRHartComps::IDDComponents> first = container->GetComponentModel(true);
  ASSERT_TRUE(first);
  EXPECT_NE(first, model) << "a wrapper";
  EXPECT_EQ(first->DDWorkerDB(), model->DDWorkerDB());
  EXPECT_TRUE(container->SyncProcessLock());
  EXPECT_FALSE(container->GetComponentModel(true));
  EXPECT_FALSE(container->GetComponentModel(false));
  first = nullptr;
  EXPECT_FALSE(container->SyncProcessLock());
  EXPECT_TRUE(container->GetComponentModel(true));
}

TEST_F(ContainerTest, TheStartSignalRefreshesThePagesAfterInitReturned) {
  Window& w = pageWindow();
  EXPECT_TRUE(logOf("RefreshView").empty()) << "not from Init";
  ui.pump();
  EXPECT_EQ(logOf("RefreshView"), std::vector<std::string>{"page_menu: RefreshView"});
  w.container->LockUpdate(true);
  EXPECT_EQ(logOf("LockUpdate"), std::vector<std::string>{"page_menu: LockUpdate True"});
  EXPECT_TRUE(w.container->LockUpdate());
}

TEST_F(ContainerTest, ReleaseTellsTheBusinessObjectAndUnregisters) {
  Window& w = pageWindow();
  auto manager =
      plat::query<VXRHCRVH__000Vav::_CDDDTMGUI>(w.container->ComponentModel()->DDGUI().get());
  ASSERT_TRUE(manager);
  EXPECT_TRUE(prepareToRelease(w));
  EXPECT_FALSE(w.container->ComponentModel());
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).empty());
  EXPECT_EQ(logOf("QueryClose").size(), 1u);
  // The function is given back: a second window of it opens again while only one may.
  setting(kDriverKeyPath, "EnableMultipleInstances", 0);
  Window& again = window();
  EXPECT_TRUE(init(again, dtm_.get(), functionCall("20"), "{AGAIN}"));
}

// The frame may close a function window without asking its PrepareToRelease (the form goes
// with the control): the window lets go of the instance then, and the instance is freed with its
// models when the frame lets it go, after its PrepareToRelease or without one.
TEST_F(ContainerTest, AWindowClosedWithoutPrepareToReleaseLeavesTheInstanceFree) {
  for (const bool prepared : {true, false}) {
    SCOPED_TRACE(prepared ? "the instance prepared to release" : "the instance let go at once");
    pageWindow();
    const plat::WeakRef<FDT::IDtm> instance(dtm_.get());
    const plat::WeakRef<VXRHartComps::IDDComponents> offline(
        plat::query<VXRHCRVH__000Vav::IFdtModelProvider>(dtm_)->OfflineComponentsObject());
    windows_.clear();
    ui.pump();
    if (prepared) {
      frame->clearCalls();
      FDT::FdtBool ok = 0;
      ASSERT_EQ(dtm_->PrepareToRelease(&ok), plat::S_OK);
      ASSERT_NE(ok, 0);
      EXPECT_TRUE(testing_support::frameTold(*frame, "OnPreparedToRelease DTM1"));
    }
    frame->remove(kTag);
    dtm_ = nullptr;
    instances_.clear();
    ui.pump();
    EXPECT_FALSE(instance.get()) << "the instance is freed";
    EXPECT_FALSE(offline.get()) << "its offline model is freed";
  }
}

TEST_F(ContainerTest, AnotherModalFunctionKeepsTheWindowWithAWarning) {
  Window& w = pageWindow();
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize("__VXR__ACTIVEMODALFUNCTIONID", VXRHartTypes::ddoKVariableDef);
  w.container->ComponentModel()->DDWorkerDB()->WriteValue(d.get(), Variant(std::int16_t{5}));
  EXPECT_FALSE(prepareToRelease(w));
  EXPECT_TRUE(w.container->ComponentModel()) << "the window stays";
  testing_support::MessageControlDouble* messages = testing_support::MessageControlDouble::last();
  ASSERT_TRUE(messages);
  ASSERT_FALSE(messages->messages().empty());
  EXPECT_NE(messages->messages().back().find("Warning Please close the function \"\" first."),
            std::string::npos)
      << messages->messages().back();
  w.container->ComponentModel()->DDWorkerDB()->WriteValue(d.get(), Variant(std::int16_t{20}));
  EXPECT_TRUE(prepareToRelease(w)) << "its own function is no other";
}

TEST_F(ContainerTest, ABusyReleaseIsDeferredAndTheFrameToldOnce) {
  Window& w = pageWindow();
  VXRHCRVH__000Vav::IGuiContainer* container = w.container;
  // Busy: a page holds the model synchronously inside a nested loop.
  ComPtr<VXRAsynchronizer::IMessageLoopMT> loop;
  ASSERT_EQ(plat::createInstance(VXRAsynchronizer::IMessageLoopMT::clsid,
                                 VXRAsynchronizer::IMessageLoopMT::iid, loop.putVoid()),
            plat::S_OK);
  std::int16_t started = 0;
  ASSERT_EQ(loop->InitializeLoop(0, 0, &started), plat::S_OK);
  ComPtr<VXRHartComps::IDDComponents> held = container->GetComponentModel(true);
  ASSERT_TRUE(w.container->IsBusy());
  frame->clearCalls();
  EXPECT_TRUE(prepareToRelease(w));
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::ReleaseState(*w.container), 2);
  auto told = [&] {
    std::size_t n = 0;
    for (const std::string& call : frame->calls())
      n += call.starts_with("OnParameterChanged") || call.starts_with("OnInvokedFunctionFinished");
    return n;
  };
  ui.advance(20 * 200);
  EXPECT_EQ(told(), 0u);
  ui.advance(200);
  EXPECT_EQ(told(), 2u) << "after 21 ticks";
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::ReleaseState(*w.container), 1);
  ui.advance(5 * 200);
  EXPECT_EQ(told(), 2u) << "once";
  held = nullptr;
  loop->TerminateLoop();
  ui.advance(200);
  EXPECT_EQ(told(), 2u) << "the release completes without telling again";
  EXPECT_FALSE(w.container->ComponentModel());
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::ReleaseState(*w.container), 0);
}

TEST_F(ContainerTest, HidingWhileBusyKeepsThePages) {
  Window& w = pageWindow();
  ComPtr<VXRAsynchronizer::IMessageLoopMT> loop;
  ASSERT_EQ(plat::createInstance(VXRAsynchronizer::IMessageLoopMT::clsid,
                                 VXRAsynchronizer::IMessageLoopMT::iid, loop.putVoid()),
            plat::S_OK);
  std::int16_t started = 0;
  loop->InitializeLoop(0, 0, &started);
  ComPtr<VXRHartComps::IDDComponents> held =
      static_cast<VXRHCRVH__000Vav::IGuiContainer*>(w.container)->GetComponentModel(true);
  w.form->Controls().Visible("container", false);
  EXPECT_EQ(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*w.container).size(), 1u);
  held = nullptr;
  loop->TerminateLoop();
  Window& idle = pageWindow();
  idle.form->Controls().Visible("container", false);
  EXPECT_TRUE(VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*idle.container).empty())
      << "not busy: the pages close";
}

}  // namespace container_tests
