// The download check as the frame's download runs it, through the library's job engine on the
// emulated device, for the Plover 2x R2 and its earlier revision, the Plover 2x, which shares
// the check (both deliverables loaded through the registry): a data set of another specific
// model is refused before anything is written, and the device's model that the check reads
// stays in the online data set's copy, put there by the read's own post-read action inside the
// check; the offline data set keeps the model it was given, so the next download is refused
// again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/emulated_job_engine.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"

namespace {

using testing_support::EmulatedJobEngine;
using Strings = std::vector<std::string>;

constexpr std::string_view kMismatch = "Download aborted, specific model number does not match";

class PloverDownloadCheckJobs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_)
      servers_ = new testing_support::RegisteredServers(
          {"VXRAsynchronizer", "VXRHCRV56E10201", "VXRHCRV56E10101"});
  }
  static std::int32_t valueOf(VXRHartComps::IDDWorkerDB* db, std::string_view name) {
    auto v = EmulatedJobEngine::variable(db, name);
    EXPECT_TRUE(v) << name;
    return v ? v->Value().toI4() : -1;
  }
  static void setOffline(EmulatedJobEngine& m, std::string_view name, std::int16_t value) {
    auto v = EmulatedJobEngine::variable(m.offlineDb.get(), name);
    ASSERT_TRUE(v) << name;
    v->Value(plat::Variant(value));
    m.offlineDb->WriteObject(v->MakeObject().get());
  }
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The device is a Plover-A0 (model 2), the data set a Plover-A4 (0): every download is refused
// with the mismatch's text and writes nothing (after the job's read of the variable assignments
// the check's commands alone: the Plover 2x R2 hands the device the password first, its earlier
// revision does not); after each the online data set's model is the device's, the offline one
// the model the user set.
TEST_F(PloverDownloadCheckJobs, TheDevicesModelReadInsideTheCheckStaysInTheOnlineDataSet) {
  const struct {
    std::string_view project;
    std::vector<int> asked;
  } models[] = {{"VXRHCRV56E10201", {50, 172, 143}}, {"VXRHCRV56E10101", {50, 143}}};
  for (const auto& model : models) {
    SCOPED_TRACE(std::string(model.project));
    const std::string profile = testing_support::builtinProfileWith(
        model.project, "value specific_model 0", "value specific_model 2");
    ASSERT_NE(profile.find("\nvalue specific_model 2\n"), std::string::npos);
    EmulatedJobEngine m(model.project, HartEmulator::readProfile(profile));
    ASSERT_TRUE(m.connect());
    m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
    ASSERT_TRUE(m.runJobs());
    ASSERT_EQ(m.frameCalls("OnUploadFinished"), Strings{"OnUploadFinished DTM1 up 1"});
    ASSERT_EQ(valueOf(m.offlineDb.get(), "local_specific_model"), 2);
    setOffline(m, "local_specific_model", 0);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      SCOPED_TRACE(attempt);
      m.line.device.clearTranscript();
      m.frame->clearCalls();
      m.engine->StartJob("down", VXRHCRVH__000Vav::jkDownload);
      ASSERT_TRUE(m.runJobs());
      EXPECT_EQ(m.frameCalls("OnErrorMessage"),
                (Strings{"OnErrorMessage DTM1 " + std::string(kMismatch),
                         "OnErrorMessage DTM1 Download Failed!"}));
      EXPECT_EQ(m.frameCalls("OnDownloadFinished"), Strings{"OnDownloadFinished DTM1 down 0"});
      EXPECT_EQ(m.asked(), model.asked);
      EXPECT_EQ(valueOf(m.onlineDb.get(), "__VXR__abort_process"), 4);
      EXPECT_EQ(valueOf(m.onlineDb.get(), "specific_model"), 2);
      EXPECT_EQ(valueOf(m.onlineDb.get(), "local_specific_model"), 2);
      EXPECT_EQ(valueOf(m.offlineDb.get(), "local_specific_model"), 0);
    }
  }
}

}  // namespace
