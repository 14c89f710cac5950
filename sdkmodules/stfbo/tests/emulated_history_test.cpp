// The save-to-file business object end to end: a Vireo 3x R2 instance on the stand-in frame,
// connected to its emulated device, whose SDK manager (the stand-in the business object made)
// hands the object out by its ProgID; a client runs the device's history read and then asks for
// the number of events it found, on the manual clock.
#include "platform/win/clock.h"
#include "sdkmodules/stfbo/tests/stfbo_fixture.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"

namespace stfbo_tests {
namespace {

TEST(SaveToFileObjectOnTheVireo, RunsTheHistoryReadAndAnswersTheEventsFound) {
  registerProgramServers();
  testing_support::MessageControlDouble::registerClass();
  plat::ScopedManualClock clock;
  testing_support::EmulatedSdkInstance dtm("VXRHCRV56E50202");
  ASSERT_TRUE(dtm.connect());
  auto bo = dtm.module<TKCRVSTFBOLibrary::IBO>(TKCRVSTFBOLibrary::kProgId,
                                               "TKCRVCOMMONBOLibrary.SDKAsyncStatus");
  ASSERT_TRUE(bo);
  // The most events a read takes, as the module's user sets it through the DD processing.
  ComPtr<sdk::ISDKDDProcessing> processing;
  ComPtr<sdk::ISDKDDObjectID> most;
  ASSERT_EQ(dtm.manager->get_DDProcessing(processing.put()), plat::S_OK);
  ASSERT_EQ(dtm.manager->GetObjectID(sdk::sdkATonline, "CRV_History_MaxNumberOfEvents", most.put()),
            plat::S_OK);
  auto written = plat::createObject<sdk::ISDKAsyncStatus>("TKCRVCOMMONBOLibrary.SDKAsyncStatus");
  ASSERT_EQ(processing->ExecuteMenuObject(nullptr, most.get(), Variant(20), written.get()),
            plat::S_OK);
  ASSERT_TRUE(dtm.runUntil([&] {
    sdk::enumSDKAsyncStatus now = sdk::sdkASInitialized;
    written->get_Status(&now);
    return now == sdk::sdkASDone;
  }));

  auto client = plat::makeObject<RecordingClient>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->Attach(client.get(), &h), plat::S_OK);
  std::int16_t started = 0;
  ASSERT_EQ(bo->ExecuteMethod("__VXR__CRV_History_Read_Method", client.get(), &started),
            plat::S_OK);
  EXPECT_EQ(started, plat::VARIANT_TRUE);
  ASSERT_TRUE(dtm.runUntil([&] { return !client->lines.empty(); }));
  EXPECT_EQ(client->lines, Lines{"Method True"});
  std::int32_t result = 0;
  ASSERT_EQ(bo->GetVariableExt(h, plat::VARIANT_TRUE, "EventsFound", client.get(), &result),
            plat::S_OK);
  ASSERT_TRUE(dtm.runUntil([&] { return client->lines.size() == 2; }));
  EXPECT_EQ(client->lines[1], "Variable EventsFound - I4:3 '' I4:7 []")
      << "the emulated device's three events";
  std::int32_t gone = -1;
  EXPECT_EQ(bo->Detach(h, &gone), plat::S_OK);
  EXPECT_EQ(gone, h);
}

}  // namespace
}  // namespace stfbo_tests
