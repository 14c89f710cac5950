// The model's upload and download as the frame asks for them: the library's job engine on the
// emulated Vireo 3x R2, with the download's password check and the revision check that the
// upload's read of the device type runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/emulated_job_engine.h"
#include "testing/registered_servers.h"

namespace {

using testing_support::EmulatedJobEngine;
using Strings = std::vector<std::string>;

constexpr const char* kWrongPassword =
    "The password set in the offline menu is wrong! The download will NOT be executed.";
constexpr std::string_view kRevisionMessage =
    "This DTM matches to devices with device rev. 2. Your device shows device rev. ";

class VireoJobs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  static HartEmulator::DeviceProfile profile() {
    return HartEmulator::readProfile(HartEmulator::builtinProfile("VXRHCRV56E50202"));
  }
  static void fault(EmulatedJobEngine& m, int command, std::uint32_t code) {
    HartEmulator::Fault f;
    f.command = command;
    f.arg = code;
    m.line.device.addFault(f);
  }
  // Uploads into the offline data set; answers whether the frame heard of a success.
  static bool upload(EmulatedJobEngine& m) {
    m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
    EXPECT_TRUE(m.runJobs());
    return m.frameCalls("OnUploadFinished") == Strings{"OnUploadFinished DTM1 up 1"};
  }
  static std::string offlineText(EmulatedJobEngine& m, std::string_view name) {
    return EmulatedJobEngine::variable(m.offlineDb.get(), name)->Value().toText();
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The upload reads the device's values into the offline data set; a device of the revision the
// driver is made for shows no message.
TEST_F(VireoJobs, AnUploadCopiesTheDevicesValuesOffline) {
  EmulatedJobEngine m("VXRHCRV56E50202");
  ASSERT_TRUE(m.connect());
  ASSERT_TRUE(upload(m));
  EXPECT_TRUE(m.frameCalls("OnErrorMessage").empty());
  EXPECT_EQ(offlineText(m, "tag").substr(0, 6), "LT-101");
  EXPECT_EQ(offlineText(m, "message").substr(0, 27), "GUIDED WAVE RADAR ON TANK 4");
  // The upload list's reads, down to the strapping table (253 reads its last points).
  const std::vector<int> asked = m.asked();
  EXPECT_NE(std::find(asked.begin(), asked.end(), 253), asked.end());
  EXPECT_TRUE(m.prompts().empty());
}

// Every enumerated value the emulated device is given is one its driver can hold: the upload
// brings it offline as it stands, and the document would show a bare number for any other.
TEST_F(VireoJobs, TheEmulatedDeviceHoldsOnlyValuesItsEnumerationsList) {
  EmulatedJobEngine m("VXRHCRV56E50202");
  ASSERT_TRUE(m.connect());
  ASSERT_TRUE(upload(m));
  int enumerated = 0;
  for (const auto& [name, text] : profile().values) {
    auto v = EmulatedJobEngine::variable(m.offlineDb.get(), name);
    ASSERT_TRUE(v) << name;
    if (v->TypeInfo()->Kind() != VXRHartTypes::ddvTEnumerator) continue;
    ++enumerated;
    EXPECT_EQ(v->Value().toText(), text) << name << " is not what the device sent";
    EXPECT_TRUE(v->IsLegalValue()) << name << " = " << text;
  }
  EXPECT_GT(enumerated, 0);
}

// A device of revision 3: the read of its identity shows the revision message once, which the
// user closes, and the upload goes on to its end.
TEST_F(VireoJobs, ANewerRevisionIsShownAndTheUploadGoesOn) {
  auto p = profile();
  p.deviceRevision = 3;
  EmulatedJobEngine m("VXRHCRV56E50202", p);
  m.user->answer(VXRHartComps::BI_SUCCESS);
  ASSERT_TRUE(m.connect());
  ASSERT_TRUE(upload(m));
  ASSERT_EQ(m.prompts().size(), 1u);
  EXPECT_TRUE(m.prompts()[0].starts_with(kRevisionMessage)) << m.prompts()[0];
  EXPECT_NE(m.prompts()[0].find("rev. 3"), std::string::npos) << m.prompts()[0];
  EXPECT_EQ(offlineText(m, "tag").substr(0, 6), "LT-101");
}

// The download's hook sends the password (171), reads the sensitivity (159) and writes it back
// (160): a refused test write shows one message, sets the hook's answer to 2 and stops the
// download before any write, the user's edit left unwritten; an accepted one lets the download
// write it.
TEST_F(VireoJobs, TheDownloadsPasswordCheckDecidesWhetherItGoesOn) {
  const struct Case {
    const char* name;
    std::uint32_t testWriteCode;
    Strings prompts;
    int abortProcess;
    bool goesOn;
  } cases[] = {
      {"a refused test write", 16, {kWrongPassword}, 2, false},
      {"an accepted test write", 0, {}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmulatedJobEngine m("VXRHCRV56E50202");
    ASSERT_TRUE(m.connect());
    ASSERT_TRUE(upload(m));
    // A user who may edit edits the probe length offline.
    m.userLevel(2);
    auto length = EmulatedJobEngine::variable(m.offlineDb.get(), "ProbeLength");
    length->Value(plat::Variant(5.5));
    m.offlineDb->WriteObject(length->MakeObject().get());
    m.offlineDb->SetVariableToBeWritten(length->Definition().get(), true);
    m.line.device.clearTranscript();
    m.frame->clearCalls();
    if (c.testWriteCode) {
      fault(m, 160, c.testWriteCode);
      m.user->answer(VXRHartComps::BI_SUCCESS);
    }
    m.engine->StartJob("down", VXRHCRVH__000Vav::jkDownload);
    ASSERT_TRUE(m.runJobs());
    EXPECT_EQ(m.prompts(), c.prompts);
    EXPECT_EQ(EmulatedJobEngine::variable(m.onlineDb.get(), "__VXR__abort_process")->Value().toI4(),
              c.abortProcess);
    const std::vector<int> asked = m.asked();
    const int kCheck[] = {171, 159, 160};
    const auto check =
        std::search(asked.begin(), asked.end(), std::begin(kCheck), std::end(kCheck));
    ASSERT_NE(check, asked.end());
    EXPECT_EQ(check + 3 != asked.end(), c.goesOn) << "the writes after the check";
    EXPECT_EQ(m.line.device.driver()->value("ProbeLength"), c.goesOn ? "5.5" : "6.1");
    EXPECT_EQ(m.frameCalls("OnDownloadFinished"),
              Strings{std::string("OnDownloadFinished DTM1 down ") + (c.goesOn ? "1" : "0")});
  }
}

}  // namespace
