// The echo control's reads: the start and end of a read, the errors with their texts, the
// progress, the cyclic mode and a zoomed refresh.
#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"

namespace gwr_echo_tests {
namespace {

using ::testing::ElementsAre;

constexpr std::string_view kReadControls[] = {"cmdRefresh",
                                              "cmdPrint",
                                              "cmdSave",
                                              "cmdZoomIn",
                                              "cmdZoomOut",
                                              "ctrlHScroll",
                                              "chkInterfaceIndicators"};

TEST_F(GwrEchoTest, AnErrorCodeWithoutItsTextFallsBackTwice) {
  struct Case {
    std::string_view messages;
    std::int32_t code;
    std::string_view shown;
  };
  const std::string withoutGeneral = [] {
    std::string m(kGwrTestMessages);
    const auto at = m.find("    <Message id=\"Message.ErrorComm\">");
    m.erase(at, m.find('\n', at) - at + 1);
    return m;
  }();
  const Case cases[] = {{kGwrTestMessages, 7, "Error seven."},
                        {kGwrTestMessages, 9, "The curve could not be read."},
                        {withoutGeneral, 9, "Unknown Error!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    folder.make("CVEchoMessages.xml", std::string(c.messages));
    if (control) {
      std::int32_t answer = 0;
      module->QueryDisconnect(&answer);
    }
    started();
    managerCalls();
    EXPECT_EQ(bo->client->OnErrorInfo(Variant(c.code)), plat::S_OK);
    EXPECT_THAT(managerCalls("ErrorMessage"),
                ElementsAre("ErrorMessage 20000 " + std::string(c.shown)));
    // The error lamp for a second; the read still runs.
    EXPECT_EQ(property("tmrOffIndicator", "Interval").toI4(), 1000);
    EXPECT_TRUE(property("tmrOffIndicator", "Enabled").toBool());
    EXPECT_TRUE(GwrEchoProbe::busy(*control));
  }
}

TEST_F(GwrEchoTest, ProgressAbove100ShowsAs100) {
  started();
  for (const auto& [given, shown] :
       {std::pair{40, 40.0}, std::pair{150, 100.0}, std::pair{0, 0.0}}) {
    EXPECT_EQ(bo->client->OnProgress(Variant("reading"), Variant(std::uint8_t(given))), plat::S_OK);
    EXPECT_EQ(property("ProgressBar1", "Value").toR8(), shown);
  }
}

TEST_F(GwrEchoTest, AReadDisablesItsControlsUntilItsEndWhichReleasesTheCurveResource) {
  started();
  for (std::string_view name : kReadControls) EXPECT_FALSE(enabled(name)) << name;
  bo->take();
  GwrSummary s;
  wholeRead(s);
  for (std::string_view name :
       {"cmdRefresh", "cmdPrint", "cmdSave", "cmdZoomIn", "chkInterfaceIndicators"})
    EXPECT_TRUE(enabled(name)) << name;
  EXPECT_FALSE(enabled("cmdZoomOut"));
  EXPECT_FALSE(GwrEchoProbe::busy(*control));
  EXPECT_EQ(property("ProgressBar1", "Value").toR8(), 0.0);
  EXPECT_THAT(bo->take(), ElementsAre("AllocateResource 3 0 0"));
}

TEST_F(GwrEchoTest, AServerAnsweringAtOnceLeavesNoControlDisabled) {
  bo->onRead = [](ScriptedEchoBO::Callback& c) {
    Variant s = GwrSummary{}.array();
    c.OnGetSummaryData(&s);
    Variant p = valueArray(std::vector<double>(384, 30));
    c.OnGetCurveData(&p);
    c.OnDataFinished();
  };
  started();
  EXPECT_FALSE(GwrEchoProbe::busy(*control));
  for (std::string_view name : {"cmdRefresh", "cmdPrint", "cmdSave", "chkInterfaceIndicators"})
    EXPECT_TRUE(enabled(name)) << name;
  EXPECT_EQ(pointCount(0), 384);
}

TEST_F(GwrEchoTest, PrintAndSaveFollowTheManagersDialogPermissionAtTheEnd) {
  started();
  manager->privateDialogs(false);
  finished();
  EXPECT_FALSE(enabled("cmdPrint"));
  EXPECT_FALSE(enabled("cmdSave"));
  EXPECT_TRUE(enabled("cmdRefresh"));
}

TEST_F(GwrEchoTest, ARefusedReadLeavesTheControlsAsTheyWere) {
  bo->readAnswer = 0;
  started();
  EXPECT_FALSE(GwrEchoProbe::busy(*control));
  EXPECT_TRUE(enabled("cmdRefresh"));
}

TEST_F(GwrEchoTest, TheCyclicBoxSwitchesTheBusinessObjectsCyclicMode) {
  ready();
  tick("chkCyclicUpdate", true);
  tick("chkCyclicUpdate", false);
  EXPECT_THAT(bo->take(), ElementsAre("SetCyclicMode 3 -1", "SetCyclicMode 3 0"));
}

TEST_F(GwrEchoTest, AZoomedRefreshWithoutPointsAtTheWindowsEndsStartsNothing) {
  ready();
  EXPECT_EQ(summary(), plat::S_OK);
  finished();
  bo->take();
  click("cmdZoomIn");
  ui.pump();
  EXPECT_GT(GwrEchoProbe::zoomFactor(*control), 1.0);
  EXPECT_FALSE(enabled("cmdRefresh"));
  // The refresh asked for while zoomed (the button enabled again by hand).
  plat::putProperty(control->Controls().Extender("cmdRefresh").get(), "Enabled", Variant(true));
  click("cmdRefresh");
  ui.pump();
  EXPECT_TRUE(bo->take().empty());
  EXPECT_FALSE(GwrEchoProbe::busy(*control));
  EXPECT_TRUE(enabled("cmdZoomOut"));
  EXPECT_TRUE(enabled("cmdPrint"));
  EXPECT_TRUE(GwrEchoProbe::partialReadDone(*control));
}

TEST_F(GwrEchoTest, AZoomedRefreshReadsTheWindowAndZoomingOutReadsTheWholeCurve) {
  ready();
  wholeRead();
  bo->take();
  click("cmdZoomIn");
  ui.pump();
  plat::putProperty(control->Controls().Extender("cmdRefresh").get(), "Enabled", Variant(true));
  click("cmdRefresh");
  ui.pump();
  // The window 0 to 1250 mm: points 0 to 57 of 384 over 8345 mm (21.79 mm apart).
  EXPECT_THAT(bo->take(), ElementsAre("MakePartialTransaction 3 0 57"));
  finished();
  bo->take();
  click("cmdZoomOut");
  ui.pump();
  EXPECT_THAT(bo->take(), ElementsAre("MakeTransaction 3"));
  EXPECT_FALSE(GwrEchoProbe::partialReadDone(*control));
}

}  // namespace
}  // namespace gwr_echo_tests
