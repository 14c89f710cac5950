// The save-to-file business object end to end: a Vireo 3x R2 instance on the stand-in frame,
// connected to its emulated device, whose SDK manager (the stand-in the business object made)
// hands the object out by its ProgID; a client runs the device's history read and then asks for
// the number of events it found, and reads variables one after another as the save-to-file
// module does, each in the time of the device's answers, on the manual clock.
#include <cstdint>

#include "platform/win/clock.h"
#include "sdkmodules/stfbo/tests/stfbo_fixture.h"
#include "testing/doubles/message_control_double.h"
#include "testing/emulated_sdk_instance.h"
#include "testing/manual_clock.h"

namespace stfbo_tests {
namespace {

TEST(SaveToFileObjectOnTheVireo, RunsTheHistoryReadAndAnswersTheEventsFound) {
  registerProgramServers();
  testing_support::MessageControlDouble::registerClass();
  testing_support::ScopedManualClock clock;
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

// Each request is answered when the device's answers for it have come: with every answer a
// quarter of a second late, variables that each need the device take a quarter of a second
// for each command they send (a synchronous one waits in steps of 10 ms), not the GUI's
// refresh interval.
TEST(SaveToFileObjectOnTheVireo, ReadsVariablesOneAfterAnotherInTheTimeOfTheDevicesAnswers) {
  registerProgramServers();
  testing_support::MessageControlDouble::registerClass();
  testing_support::ScopedManualClock clock;
  testing_support::EmulatedSdkInstance dtm("VXRHCRV56E50202");
  ASSERT_TRUE(dtm.connect());
  // What the connection started is done first.
  plat::pumpMessagesFor(5000);
  constexpr std::uint64_t kAnswerMs = 250;
  HartEmulator::Fault late;
  late.kind = HartEmulator::FaultKind::Delay;
  late.arg = kAnswerMs;
  dtm.line->device.addFault(late);
  auto bo = dtm.module<TKCRVSTFBOLibrary::IBO>(TKCRVSTFBOLibrary::kProgId,
                                               "TKCRVCOMMONBOLibrary.SDKAsyncStatus");
  ASSERT_TRUE(bo);
  auto client = plat::makeObject<RecordingClient>();
  std::int32_t h = -1;
  ASSERT_EQ(bo->Attach(client.get(), &h), plat::S_OK);

  const char* const names[] = {"ProbeMount", "ProbeLength", "LevelOffset",
                               "LvlPt01",    "LvlPt03",     "LvlPt05"};
  const std::uint64_t start = plat::currentClock().ticks();
  std::uint64_t wire = 0;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::uint64_t asked = plat::currentClock().ticks();
    const std::size_t before = dtm.line->device.transcript().size();
    std::int32_t result = 0;
    ASSERT_EQ(bo->GetVariableExt(h, plat::VARIANT_TRUE, name, client.get(), &result), plat::S_OK);
    for (int i = 0; i < 1000 && client->lines.empty(); ++i) plat::pumpMessagesFor(10);
    ASSERT_EQ(client->lines.size(), 1u);
    EXPECT_TRUE(client->lines[0].starts_with("Variable " + std::string(name) + " "))
        << client->lines[0];
    client->lines.clear();
    const std::size_t sent = dtm.line->device.transcript().size() - before;
    EXPECT_GE(sent, 1u) << "read from the device";
    const std::uint64_t took = plat::currentClock().ticks() - asked;
    EXPECT_GE(took, sent * kAnswerMs);
    EXPECT_LE(took, sent * (kAnswerMs + 10) + 20);
    wire += sent * (kAnswerMs + 10);
  }
  EXPECT_LE(plat::currentClock().ticks() - start, wire + 20 * std::size(names));
  std::int32_t gone = -1;
  EXPECT_EQ(bo->Detach(h, &gone), plat::S_OK);
}

}  // namespace
}  // namespace stfbo_tests
