// The standard parameter page in the online parameter window of the Vireo 3x R2, its device
// emulated on the frame's channel: a typed tag reaches the device when the editing ends on a
// synchronous page or with Enter, only while the data set matches the device, an untouched one
// never, the refresh
// cycle asks for the top page's variables only, and the pages a user opened stay through the
// end of a connection, which refreshes them.
#include <gmock/gmock.h>

#include <algorithm>

#include "interfaces/library/data_extensions.h"
#include "interfaces/library/model_provider.h"
#include "stdctrl/param/tests/param_fixture.h"
#include "stdctrl/param/tests/std_param_probe.h"

namespace param_tests {
namespace {

constexpr std::uint16_t kWriteTagCommand = 18;

class OnlineWindowTest : public ParamPageTest {
 protected:
  // The online window's page with the device setup and basic setup menus opened on it.
  void openBasicSetup() {
    openOnline("64");
    if (HasFatalFailure()) return;
    page = showPageOf("root_menu");
    ASSERT_TRUE(page);
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 1);
    ui.click(windowOf(top(page).get(), "device_setup_menu^I0004"));
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2);
    // The connection ends meanwhile, checked and connected: the page the user opened stays.
    for (int i = 0; i < 600 && stored("__VXR__DTMOnlineState").toI4() != 100; ++i)
      plat::pumpMessagesFor(100);
    ASSERT_EQ(stored("__VXR__DTMOnlineState").toI4(), 100) << "the connection ended";
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2)
        << "the end of the connection keeps the user's page";
    ui.click(windowOf(top(page).get(), "basic_setup_menu^I0002"));
    ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 3);
  }
  // Serves the loop until the device has been quiet for 2 s of the clock (at most 60 s): the
  // connect job has ended and the refresh cycle read what the top page shows.
  void settle() {
    std::size_t seen = line->device.transcript().size();
    for (int quiet = 0, i = 0; quiet < 20 && i < 600; ++i) {
      plat::pumpMessagesFor(100);
      const std::size_t now = line->device.transcript().size();
      quiet = now == seen ? quiet + 1 : 0;
      seen = now;
    }
  }
  void synchronized(bool v) {
    plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(
        container->ComponentModel()->DDWorkerDB().get())
        ->IsSynchronized(v);
  }
  // How many tag writes the device received since its transcript was cleared.
  std::size_t tagWrites() const {
    const auto& sent = line->device.transcript();
    return static_cast<std::size_t>(std::count_if(
        sent.begin(), sent.end(), [](const auto& e) { return e.command == kWriteTagCommand; }));
  }
  std::string deviceTag() const {
    std::string tag = line->device.state().profile.tag;
    tag.erase(tag.find_last_not_of(' ') + 1);
    return tag;
  }
  std::vector<std::string> refreshData() {
    auto set = VXRHartTypes::create<VXRHartTypes::_CDefinitionSet>();
    page->CollectRefreshData(set.get());
    std::vector<std::string> names;
    for (std::int32_t i = 1; i <= set->Count(); ++i) names.push_back(set->Item(i)->Name());
    return names;
  }
};

TEST_F(OnlineWindowTest, ATypedTagReachesTheDeviceOnlyOnASynchronizedDataSet) {
  openBasicSetup();
  ASSERT_TRUE(page->IsOnline());
  ASSERT_TRUE(page->SynchronousMode()) << "the online window's action is synchronous";
  const std::string tag = keyOf("tag");
  const std::string next = keyOf("longTag");
  struct Case {
    const char* typed;
    bool synchronousMode;
    bool synchronizedData;
    bool enter;  // else the focus moves on
    std::size_t writes;
  };
  const Case cases[] = {
      {"LT-201", true, true, false, 1},   // the focus change writes on a synchronous page
      {"LT-202", false, true, false, 0},  // not on another page
      {"LT-203", false, true, true, 1},   // where Enter writes
      {"LT-204", true, true, true, 1},    // and on a synchronous page too, once
      // An untouched tag (nothing typed) never: Enter or a focus change writes nothing.
      {"", true, true, true, 0},
      {"", false, true, true, 0},
      {"", true, true, false, 0},
      {"LT-205", true, false, false, 0},  // nothing while the data set differs from the device
      {"LT-206", true, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.enter ? " Enter" : " left"));
    // Every case starts on the next item, the data set synchronized and the device's tag known.
    page->SynchronousMode(true);
    synchronized(true);
    clickValue(next);
    const std::string before = deviceTag();
    line->device.clearTranscript();

    page->SynchronousMode(c.synchronousMode);
    synchronized(c.synchronizedData);
    clickValue(tag);
    ASSERT_EQ(currentKey(), tag);
    ui.type(c.typed);
    if (c.enter) ui.key(plat::VK_RETURN);
    clickValue(next);
    EXPECT_EQ(tagWrites(), c.writes);
    EXPECT_EQ(deviceTag(), c.writes ? std::string(c.typed) : before);
    EXPECT_EQ(currentKey(), next);
  }
}

TEST_F(OnlineWindowTest, TheRefreshCycleAsksForTheTopPagesUnreadVariablesOnly) {
  openBasicSetup();
  // The connection read the tag, descriptor, date, polling address and the rest; these three
  // the device has not yet been asked for.
  EXPECT_THAT(refreshData(),
              ::testing::UnorderedElementsAre("longTag", "message", "final_assembly_number"));
  page->IsOnline(false);
  EXPECT_THAT(refreshData(), ::testing::IsEmpty()) << "offline";
  page->IsOnline(true);
  for (const std::string& key : VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container))
    if (container->Controls().Item(key) == static_cast<plat::IHostedControl*>(page))
      container->Controls().Visible(key, false);
  EXPECT_THAT(refreshData(), ::testing::IsEmpty()) << "hidden";
  for (const std::string& key : VXRHCRVH__000Ctrl::GuiContainerProbe::PageKeys(*container))
    if (container->Controls().Item(key) == static_cast<plat::IHostedControl*>(page))
      container->Controls().Visible(key, true);
  ASSERT_FALSE(refreshData().empty());
  clickValue(keyOf("tag"));
  ui.key(plat::VK_ESCAPE);
  ASSERT_EQ(StdParamProbe::Stack(*page)->Count(), 2);
  EXPECT_THAT(refreshData(), ::testing::IsEmpty()) << "the device setup page shows menus only";
}

// A method's question answered with Enter, as a user does: the box goes at the key's press, the
// focus comes back to the method's entry, and the key's release, which comes then, starts nothing
// again (a second box would fail the test: no answer waits for it).
TEST_F(OnlineWindowTest, TheEnterThatAnswersAMethodsQuestionStartsNothingAsItGoesUp) {
  openOnline("64");
  ASSERT_FALSE(HasFatalFailure());
  page = showPageOf("root_menu");
  ASSERT_TRUE(page);
  ui.click(windowOf(top(page).get(), keyOf("device_setup_menu")));
  ui.click(windowOf(top(page).get(), keyOf("calibration_menu")));
  const plat::HWND method = windowOf(top(page).get(), keyOf("SZAlarmReset_method"));
  ASSERT_TRUE(method);
  settle();
  line->device.clearTranscript();
  int questions = 0;
  ui.onNextModal([&](plat::HWND box) {
    ++questions;
    ASSERT_TRUE(box == plat::GetFocus() || plat::IsChild(box, plat::GetFocus()))
        << "the question takes the keys";
    ui.keyDown(plat::VK_RETURN);
    EXPECT_FALSE(plat::IsWindowVisible(box)) << "Enter answers the question";
  });
  ui.click(method);
  ASSERT_EQ(questions, 1);
  ASSERT_EQ(plat::GetFocus(), method) << "the focus is back on the method's entry";
  ui.keyUp(plat::VK_RETURN);
  EXPECT_EQ(questions, 1) << "the key's release started the method again";
  EXPECT_EQ(plat::GetFocus(), method);
  for (const auto& sent : line->device.transcript())
    EXPECT_NE(sent.command, 206) << "the answer No resets nothing";
}

// A connection made while the user has pages open keeps them and refreshes them: they show
// what the device holds now, read again as the connection makes every device value unread.
TEST_F(OnlineWindowTest, AConnectionKeepsTheOpenPagesAndShowsWhatTheDeviceHoldsNow) {
  openBasicSetup();
  settle();
  const std::string tag = keyOf("tag");
  const auto shownTag = [&] {
    std::string text = editOf(top(page).get(), tag)->ValueText();
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  ASSERT_EQ(shownTag(), deviceTag());
  // The frame ends the connection as a frame does; another master changes the tag meanwhile;
  // the frame makes the connection again.
  FDT::FdtBool ok = 0;
  std::size_t from = mark();
  ASSERT_EQ(dtm->PrepareToReleaseCommunication(&ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  ASSERT_TRUE(frameTold("OnPreparedToReleaseCommunication DTM1", from));
  ASSERT_EQ(dtm->ReleaseCommunication(&ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  ASSERT_TRUE(line->writeTagAsAnotherMaster("LT-777"));
  frame->clearCalls();
  from = mark();
  ASSERT_EQ(dtm->SetCommunication(line->channel.get(), &ok), plat::S_OK);
  ASSERT_NE(ok, 0);
  ASSERT_TRUE(frameTold("OnOnlineStateChanged DTM1 1", from));
  settle();
  EXPECT_EQ(StdParamProbe::Stack(*page)->Count(), 3) << "the user's pages stay";
  EXPECT_EQ(shownTag(), "LT-777");
  EXPECT_EQ(stored("__VXR__DTMOnlineState").toI4(), 100) << "the connection was checked";
}

}  // namespace
}  // namespace param_tests
