// The echo control's life: its creation, Initialize with the business object delivered inside
// the request, the chain of device texts through the asynchronizer, the header icon and the
// shutdown.
#include "sdkmodules/gwrecho/tests/gwr_echo_fixture.h"

namespace gwr_echo_tests {
namespace {

using ::testing::ElementsAre;

TEST_F(GwrEchoTest, CreationSetsTheSignalScaleTheBarsAndTheComments) {
  host(500, 400);
  plat::Unknown* const y = item("Scale2");
  for (plat::DispId id : {sc::RangeMin, sc::ActualRangeMin, sc::DataRangeMin})
    EXPECT_EQ(chartGet(y, id).toR8(), 0.0);
  for (plat::DispId id : {sc::RangeMax, sc::ActualRangeMax, sc::DataRangeMax})
    EXPECT_EQ(chartGet(y, id).toR8(), 100.0);
  EXPECT_TRUE(chartGet(y, sc::DataRangeEnabled).toBool());
  EXPECT_TRUE(visible("cmdComments"));
  EXPECT_EQ(GwrEchoProbe::zoomFactor(*control), 1.0);
  EXPECT_EQ(GwrEchoProbe::unitFactor(*control), 1000.0);
  const auto* bars = GwrEchoProbe::windowScrollBars(*control);
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->VMin(), 3);
  EXPECT_EQ(bars->VMax(), 588) << "the least canvas";
  EXPECT_EQ(bars->HMax(), 700);
  EXPECT_EQ(bars->HSmallChange(), 10);
}

TEST_F(GwrEchoTest, AResultInsideTheRequestStartsTheChainBeforeInitializeReturns) {
  initialized();
  // Attached twice, the serial number asked for, then the first read of Initialize's last step.
  EXPECT_THAT(bo->take(),
              ElementsAre("Attach", "AttachSaveModule -1", "GetVariable 4 -1 sensor_serial_number",
                          "MakeTransaction 3"));
  EXPECT_TRUE(GwrEchoProbe::busy(*control));
  EXPECT_FALSE(enabled("cmdRefresh"));
}

TEST_F(GwrEchoTest, EachDeviceTextIsAskedForFromItsSignalAfterTheReplyReturned) {
  initialized();
  ui.pump();
  bo->take();
  const auto reply = [&](std::string_view name, std::string_view value) {
    EXPECT_EQ(
        bo->client->OnGetVariable(name, Variant(std::string(value)), "", Variant(), Variant()),
        plat::S_OK);
    // Nothing is asked inside the reply.
    EXPECT_TRUE(bo->take().empty());
    ui.pump();
    return bo->take();
  };
  EXPECT_THAT(reply("sensor_serial_number", "  4711 "), ElementsAre("GetVariable 4 -1 tag"));
  EXPECT_THAT(reply("tag", "LT-101"), ElementsAre("GetVariable 4 -1 descriptor"));
  EXPECT_THAT(reply("descriptor", " Tank 3 "), ElementsAre("GetVariable 4 -1 "));
  EXPECT_EQ(GwrEchoProbe::serialNumber(*control), "4711");
  EXPECT_EQ(GwrEchoProbe::tag(*control), "LT-101");
  EXPECT_EQ(GwrEchoProbe::descriptor(*control), "Tank 3");
}

TEST_F(GwrEchoTest, AReplyOfAnotherNameReleasesTheVariableResourceAndEndsTheChain) {
  started();
  bo->take();
  // The names compare case-sensitively.
  EXPECT_EQ(
      bo->client->OnGetVariable("Sensor_Serial_Number", Variant("1"), "", Variant(), Variant()),
      plat::S_OK);
  EXPECT_THAT(bo->take(), ElementsAre("AllocateResource 4 1 0"));
  ui.pump();
  EXPECT_TRUE(bo->take().empty());
  EXPECT_EQ(GwrEchoProbe::serialNumber(*control), "");
}

TEST_F(GwrEchoTest, TheHeaderIconShowsForTheEchoCurveFunctionAlone) {
  for (const auto& [function, icon, headerLeft] :
       {std::tuple{20000, true, 56.0}, std::tuple{20001, false, 8.0},
        std::tuple{5000, false, 8.0}}) {
    SCOPED_TRACE(function);
    started(function);
    EXPECT_EQ(visible("imgIcon"), icon);
    EXPECT_EQ(left("lblHeader"), headerLeft);
  }
}

TEST_F(GwrEchoTest, QueryDisconnectDetachesBothClientsAndReleasesTheRest) {
  ready();
  std::int32_t answer = 0;
  EXPECT_EQ(module->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, 4);
  EXPECT_THAT(bo->take(), ElementsAre("Detach 3", "DetachSaveModule 4"));
  EXPECT_FALSE(GwrEchoProbe::attached(*control));
  EXPECT_EQ(GwrEchoProbe::summary(*control), nullptr);
  // A later refresh starts nothing and a tick of the layout timer raises nothing.
  click("cmdRefresh");
  ui.pump();
  EXPECT_TRUE(bo->take().empty());
  control->workAroundTick();
}

TEST_F(GwrEchoTest, QueryDisconnectWithoutABusinessObjectStillAnswersPrepared) {
  manager = plat::makeObject<testing_support::RecordingSdkManager>();
  manager->dataPath(folder.path());
  started();
  EXPECT_FALSE(GwrEchoProbe::attached(*control));
  std::int32_t answer = 0;
  EXPECT_EQ(module->QueryDisconnect(&answer), plat::S_OK);
  EXPECT_EQ(answer, 4);
  EXPECT_EQ(GwrEchoProbe::summary(*control), nullptr);
}

TEST_F(GwrEchoTest, TheStatusObjectAnswersEmptyAndTakesOnlyABusinessObject) {
  host();
  auto* status = static_cast<sdk::ISDKAsyncStatus*>(control);
  sdk::enumSDKAsyncStatus s = sdk::sdkASDone;
  EXPECT_EQ(status->get_Status(&s), plat::S_OK);
  EXPECT_EQ(s, 0);
  EXPECT_NE(status->put_Result(Variant(5)), plat::S_OK);
  EXPECT_FALSE(GwrEchoProbe::attached(*control));
}

TEST_F(GwrEchoTest, ALanguageChangeAppliesTheTextsAgainWithEnglishAsTheFallback) {
  started();
  EXPECT_EQ(caption("lblThreshold"), "Threshold");
  EXPECT_EQ(module->OnLanguageIDChange("de"), plat::S_OK);
  EXPECT_EQ(caption("lblThreshold"), "Schwelle");
  EXPECT_EQ(caption("lblEoPThreshold"), "End of probe threshold");
  // The first read runs: the refresh button offers the cancel.
  EXPECT_EQ(caption("cmdRefresh"), "Cancel");
  finished();
  EXPECT_EQ(caption("cmdRefresh"), "Aktualisieren");
}

}  // namespace
}  // namespace gwr_echo_tests
