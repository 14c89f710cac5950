// The model's upload on an emulated Vireo 3x R2 that does not answer as the driver's commands
// expect: a dynamic-variable slot the device does not use, device-variable codes the driver does
// not list (a command that cannot be sent), a command 3 reply cut after its third variable and a
// warning response code. Every upload ends on the manual clock, with success or a message that
// names its reason, and the instance takes the next job.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "testing/emulated_job_engine.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"
#include "testing/registry_values.h"

namespace {

using testing_support::EmulatedJobEngine;
using Strings = std::vector<std::string>;

constexpr std::string_view kProject = "VXRHCRV56E50202";
constexpr std::string_view kLibraryKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\Vexor\\HART\\DTMs\\CRVH__000";
constexpr std::string_view kCommand3NotSent =
    "Command 3 (read_dynamic_variables_and_pv_current) could not be sent";

class VireoFaultyDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  ~VireoFaultyDevice() override {
    plat::registry().createKey(kLibraryKey).removeValue("ContinueUploadAfterError");
  }
  // The builtin device with the profile lines added (later lines win).
  static HartEmulator::DeviceProfile deviceWith(std::string_view lines) {
    return HartEmulator::readProfile(testing_support::builtinProfileAnd(kProject, lines));
  }
  // The job engine's setting, read when an engine is made.
  static void continueUploadAfterError(bool on) {
    testing_support::setDword(plat::registry().createKey(kLibraryKey), "ContinueUploadAfterError",
                              on ? 1 : 0);
  }
  // Connects the instance; the user closes every message box the DD's evaluation errors show
  // (a device-variable code the driver does not list shows several).
  static bool connect(EmulatedJobEngine& m) {
    for (int i = 0; i < 3000; ++i) m.user->answer(VXRHartComps::BI_SUCCESS);
    return m.connect();
  }
  // Uploads; answers the frame's error messages and upload reports.
  static Strings upload(EmulatedJobEngine& m, std::string_view id = "up") {
    m.frame->clearCalls();
    m.line.device.clearTranscript();
    m.engine->StartJob(id, VXRHCRVH__000Vav::jkUpload);
    EXPECT_TRUE(m.runJobs()) << "the upload does not end";
    Strings out = m.frameCalls("OnErrorMessage");
    for (const auto& c : m.frameCalls("OnUploadFinished")) out.push_back(c);
    return out;
  }
  static std::size_t asked(const EmulatedJobEngine& m, int command) {
    const auto all = m.asked();
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), command));
  }
  static plat::ComPtr<VXRHartTypes::_CVariable> offline(EmulatedJobEngine& m,
                                                        std::string_view name) {
    return EmulatedJobEngine::variable(m.offlineDb.get(), name);
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

const Strings kUploaded{"OnUploadFinished DTM1 up 1"};

// Slot code 250 ("not used") leaves the fourth dynamic variable of command 3 without a device
// variable: the command is sent all the same and brings the values of the three used slots.
TEST_F(VireoFaultyDevice, AnUnusedSlotUploadsTheValuesOfTheUsedSlots) {
  EmulatedJobEngine m(kProject, deviceWith("value quaternary_variable_code 250 unlisted"));
  ASSERT_TRUE(connect(m));
  EXPECT_EQ(upload(m), kUploaded);
  EXPECT_GE(asked(m, 3), 1u);
  // Command 3's values of the used slots in the online data set, their units offline.
  for (std::string_view name : {"loopCurrent", "level_value", "volume_value", "ifclvl_value"}) {
    auto v = EmulatedJobEngine::variable(m.onlineDb.get(), name);
    ASSERT_TRUE(v) << name;
    EXPECT_EQ(v->ErrorCode(), 0) << name << ": " << v->ErrorText();
    EXPECT_TRUE(v->Available()) << name;
  }
  EXPECT_NEAR(EmulatedJobEngine::variable(m.onlineDb.get(), "level_value")->Value().toR8(), 2.437,
              1e-6);
  EXPECT_EQ(offline(m, "level_units")->Value().toI4(), 45);
  EXPECT_EQ(offline(m, "volume_units")->Value().toI4(), 41);
  EXPECT_TRUE(m.prompts().empty()) << m.prompts().front();
}

// An unused slot before used ones: what the device sends for it (the "not used" units and a
// NaN) is passed over, and the later slots' values reach their own variables.
TEST_F(VireoFaultyDevice, AnUnusedSlotBeforeUsedOnesUploadsTheValuesAfterIt) {
  struct Case {
    const char* unused;
    std::vector<std::pair<std::string_view, double>> values;
  };
  const Case cases[] = {
      {"secondary", {{"level_value", 2.437}, {"ifclvl_value", 1.25}, {"ifcvol_value", 7.5}}},
      {"tertiary", {{"level_value", 2.437}, {"volume_value", 18620}, {"ifcvol_value", 7.5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unused);
    EmulatedJobEngine m(kProject, deviceWith(std::string("value ") + c.unused +
                                             "_variable_code 250 unlisted\n"
                                             "value ifclvl_value 1.25\nvalue ifcvol_value 7.5"));
    ASSERT_TRUE(connect(m));
    EXPECT_EQ(upload(m), kUploaded);
    EXPECT_GE(asked(m, 3), 1u);
    for (const auto& [name, value] : c.values) {
      auto v = EmulatedJobEngine::variable(m.onlineDb.get(), name);
      ASSERT_TRUE(v) << name;
      EXPECT_EQ(v->ErrorCode(), 0) << name << ": " << v->ErrorText();
      EXPECT_TRUE(v->Available()) << name;
      EXPECT_NEAR(v->Value().toR8(), value, 1e-6) << name;
    }
    EXPECT_EQ(offline(m, "level_units")->Value().toI4(), 45);
    EXPECT_TRUE(m.prompts().empty()) << m.prompts().front();
  }
}

// A command 50 reply naming a device-variable code the driver does not list (4, or 255) leaves
// command 3 with a reference to nothing in the middle of its reply: it cannot be sent. The
// transaction ends at once as a failed one; the upload fails with a message naming the command,
// continuing after errors once it has read the other variables. Either way the next upload on
// the same instance runs.
TEST_F(VireoFaultyDevice, ACommandThatCannotBeSentEndsTheUploadAndTheNextUploadRuns) {
  const struct Case {
    const char* fault;
    bool continueAfterError;
  } cases[] = {
      {"fault 50 corrupt 2 4", false},
      {"fault 50 corrupt 2 255", false},
      {"fault 50 corrupt 2 4", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + (c.continueAfterError ? ", continuing" : ""));
    continueUploadAfterError(c.continueAfterError);
    EmulatedJobEngine m(kProject, deviceWith(c.fault));
    ASSERT_TRUE(connect(m));
    const Strings failed = upload(m);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_TRUE(failed[0].starts_with("OnErrorMessage DTM1 Upload Failed!\r\n")) << failed[0];
    EXPECT_NE(failed[0].find(kCommand3NotSent), std::string::npos) << failed[0];
    EXPECT_EQ(failed[1], "OnUploadFinished DTM1 up 0");
    if (c.continueAfterError) {
      // The variables of other commands reached the offline data set.
      EXPECT_EQ(offline(m, "tag")->Value().toText().substr(0, 6), "LT-101");
      EXPECT_GT(m.asked().size(), 10u);
    }
    m.line.device.clearFaults();
    EXPECT_EQ(upload(m, "next"), Strings{"OnUploadFinished DTM1 next 1"});
    EXPECT_GE(asked(m, 3), 1u);
    EXPECT_EQ(offline(m, "level_units")->Value().toI4(), 45);
  }
}

// Releasing the instance while an upload whose command cannot be sent is queued: the upload ends
// and the release follows, on the manual clock.
TEST_F(VireoFaultyDevice, ReleasingWithAnUploadInFlightEndsInBoundedTime) {
  EmulatedJobEngine m(kProject, deviceWith("fault 50 corrupt 2 4"));
  ASSERT_TRUE(connect(m));
  // The frame answers the release's save request with no: the release does not wait for a save.
  m.frame->script().saveRequest = false;
  m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
  m.engine->StartJob(VXRHCRVH__000Vav::kReleaseJobId, VXRHCRVH__000Vav::jkRelease);
  ASSERT_TRUE(m.runJobs());
  EXPECT_EQ(m.frameCalls("OnUploadFinished"), Strings{"OnUploadFinished DTM1 up 0"});
  EXPECT_EQ(m.frameCalls("OnPreparedToRelease"), Strings{"OnPreparedToRelease DTM1"});
}

// HART lets a device end command 3 after its last variable: a reply cut after the third (the
// fourth's units and value left out) is too short for the driver's command. The upload fails
// naming the variable it was reading and the reason, a reply too short, never an empty one. Going
// on after errors, it reads every other variable once: command 3 is not sent again for each
// variable its reply left unread, nor for each variable whose attributes read one of them.
TEST_F(VireoFaultyDevice, ACommandThreeReplyCutAfterItsThirdVariableFailsWithItsReason) {
  for (const bool continueAfterError : {false, true}) {
    SCOPED_TRACE(continueAfterError ? "continuing" : "stopping");
    continueUploadAfterError(continueAfterError);
    EmulatedJobEngine m(kProject, deviceWith("fault 3 short 5"));
    ASSERT_TRUE(connect(m));
    const Strings failed = upload(m);
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0],
              "OnErrorMessage DTM1 Upload Failed!\r\n"
              "Level Units (level_units): Not enough bytes received!");
    EXPECT_EQ(failed[1], "OnUploadFinished DTM1 up 0");
    EXPECT_LE(asked(m, 3), 3u);
    if (continueAfterError) {
      EXPECT_EQ(asked(m, 253), 1u) << "the strapping table, read once";
    }
  }
}

// Response code 8 on command 3 is the driver's warning "Update fail": the reply's values are
// taken and the upload succeeds.
TEST_F(VireoFaultyDevice, AWarningResponseCodeIsASuccess) {
  EmulatedJobEngine m(kProject, deviceWith("fault 3 response 8"));
  ASSERT_TRUE(connect(m));
  EXPECT_EQ(upload(m), kUploaded);
  EXPECT_GE(asked(m, 3), 1u);
  auto level = EmulatedJobEngine::variable(m.onlineDb.get(), "level_value");
  EXPECT_EQ(level->ErrorCode(), 0);
  EXPECT_NEAR(level->Value().toR8(), 2.437, 1e-6);
  EXPECT_EQ(offline(m, "level_units")->Value().toI4(), 45);
}

}  // namespace
