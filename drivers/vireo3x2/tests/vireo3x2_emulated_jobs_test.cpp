// The model's download as the frame asks for it, through the library's job engine on the
// emulated Vireo 3x 2: the extended download with the switch and the password set offline (the
// twins reach the device, or with a wrong password do not), and the target calibration on the
// device's steady target.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/emulated_job_engine.h"
#include "testing/profile_text.h"
#include "testing/registered_servers.h"

namespace {

using testing_support::EmulatedJobEngine;
using Strings = std::vector<std::string>;

constexpr const char* kWrong =
    "The password set in the offline menu is wrong! The download will NOT include the extended "
    "part. Start download?";
constexpr const char* kRight = "The download will also include the extended part. Start download?";

class Vireo3x2Jobs : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  static bool upload(EmulatedJobEngine& m) {
    m.engine->StartJob("up", VXRHCRVH__000Vav::jkUpload);
    EXPECT_TRUE(m.runJobs());
    return m.frameCalls("OnUploadFinished") == Strings{"OnUploadFinished DTM1 up 1"};
  }
  static void setOffline(EmulatedJobEngine& m, std::string_view name, const plat::Variant& value) {
    auto v = EmulatedJobEngine::variable(m.offlineDb.get(), name);
    ASSERT_TRUE(v) << name;
    v->Value(value);
    m.offlineDb->WriteObject(v->MakeObject().get());
    m.offlineDb->SetVariableToBeWritten(v->Definition().get(), true);
  }
  static std::string device(EmulatedJobEngine& m, std::string_view name) {
    return m.line.device.driver()->value(std::string(name));
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The switch and the password set offline: with the test write accepted and "Yes" the twins are
// written to the device, the one set offline with its new value; with the test write refused (a
// wrong password) and "Yes" the download goes on without them.
TEST_F(Vireo3x2Jobs, TheExtendedDownloadWritesTheTwinsOnlyWithTheRightPassword) {
  const struct Case {
    const char* name;
    std::uint32_t testWriteCode;
    std::int32_t answer;
    const char* prompt;
    std::vector<int> twins;                 // the twins' write commands after the check
    std::vector<std::uint8_t> sensitivity;  // the request of 160 among them
  } cases[] = {
      {"right password, Yes", 0, 0, kRight, {160, 140, 158, 183, 185, 195}, {60}},
      {"wrong password, Yes", 16, 1, kWrong, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmulatedJobEngine m("VXRHCRV56E50101A");
    ASSERT_TRUE(m.connect());
    ASSERT_TRUE(upload(m));
    m.userLevel(2);
    setOffline(m, "VXRsingleStorage___ExtendedDownload", plat::Variant(std::int16_t{1}));
    setOffline(m, "VXRsingleStorage___EnteredPassword", plat::Variant(std::int32_t{4711}));
    setOffline(m, "Sensitivity2", plat::Variant(std::uint8_t{60}));
    setOffline(m, "damping", plat::Variant(2.5f));
    m.line.device.clearTranscript();
    m.frame->clearCalls();
    if (c.testWriteCode) {
      HartEmulator::Fault f;
      f.command = 160;
      f.arg = c.testWriteCode;
      m.line.device.addFault(f);
    }
    m.user->answerInput(plat::Variant(c.answer));
    m.engine->StartJob("down", VXRHCRVH__000Vav::jkDownload);
    ASSERT_TRUE(m.runJobs());
    EXPECT_EQ(m.prompts(), Strings{c.prompt});
    EXPECT_EQ(m.frameCalls("OnDownloadFinished"), Strings{"OnDownloadFinished DTM1 down 1"});
    EXPECT_EQ(device(m, "damping"), "2.5");
    // After the check (171, 159, 160) the twins' writes, with the value set offline: the
    // emulated device tells the transactions of one command by their bytes alone, which the
    // twin's write shares with the parameter's.
    const auto& transcript = m.line.device.transcript();
    ASSERT_GE(transcript.size(), 3u);
    EXPECT_EQ(transcript[0].command, 171);
    EXPECT_EQ(transcript[1].command, 159);
    EXPECT_EQ(transcript[2].command, 160);
    std::vector<int> twins;
    std::vector<std::uint8_t> sensitivity;
    for (std::size_t i = 3; i < transcript.size(); ++i)
      for (int twin : {160, 140, 158, 183, 185, 195})
        if (transcript[i].command == twin) {
          twins.push_back(twin);
          if (twin == 160)
            sensitivity.assign(transcript[i].requestBytes().begin(),
                               transcript[i].requestBytes().end());
        }
    EXPECT_EQ(twins, c.twins);
    EXPECT_EQ(sensitivity, c.sensitivity);
    // After the download the twins are open again.
    EXPECT_EQ(EmulatedJobEngine::variable(m.onlineDb.get(), "var_use_ExtendedDownloadParameters")
                  ->Value()
                  .toI4(),
              2);
  }
}

// The calibration on the device's steady target: run mode left for calibration (174), one
// reading before the loop and eighteen in it (177), the value written (176), run mode again.
TEST_F(Vireo3x2Jobs, TheTargetCalibrationCapturesTheSteadyTarget) {
  EmulatedJobEngine m("VXRHCRV56E50101A");
  ASSERT_TRUE(m.connect());
  for (int i = 0; i < 40; ++i) m.user->answer(VXRHartComps::BI_SUCCESS);
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize("AutoTargCalib_method", VXRHartTypes::ddoKMethodDef);
  m.onlineKernel->ExecuteMethod(d.get(), nullptr, false);
  std::vector<int> own;
  for (int c : m.asked())
    if (c == 174 || c == 176 || c == 177) own.push_back(c);
  std::vector<int> expected{174};
  expected.insert(expected.end(), 19, 177);
  expected.push_back(176);
  expected.push_back(174);
  EXPECT_EQ(own, expected);
  EXPECT_EQ(device(m, "TargOperMode"), "0");
  EXPECT_EQ(device(m, "TargetCalValue"), device(m, "TargetTicks"));
}

// A dynamic-variable slot the device does not use (code 250) before used ones: command 3 is read
// all the same, its later slots' values reach their own variables.
TEST_F(Vireo3x2Jobs, AnUnusedSlotBeforeUsedOnesLeavesTheLaterSlotsReadable) {
  EmulatedJobEngine m("VXRHCRV56E50101A",
                      HartEmulator::readProfile(testing_support::builtinProfileAnd(
                          "VXRHCRV56E50101A",
                          "value secondary_variable_code 250 unlisted\nvalue ifclvl_value 1.25\n"
                          "value ifcvol_value 7.5")));
  for (int i = 0; i < 3000; ++i) m.user->answer(VXRHartComps::BI_SUCCESS);
  ASSERT_TRUE(m.connect());
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize("read_dynamic_variables_and_pv_current", VXRHartTypes::ddoKCommandDef);
  auto command = m.onlineKernel->GetCommand(d.get());
  ASSERT_TRUE(command);
  m.onlineKernel->ExecuteCommand(command.get(), 0);
  const auto asked = m.asked();
  EXPECT_NE(std::find(asked.begin(), asked.end(), 3), asked.end());
  EXPECT_TRUE(m.prompts().empty()) << m.prompts().front();
  for (const auto& [name, value] : {std::pair<std::string_view, double>{"level_value", 2.437},
                                    {"ifclvl_value", 1.25},
                                    {"ifcvol_value", 7.5}}) {
    auto v = EmulatedJobEngine::variable(m.onlineDb.get(), name);
    ASSERT_TRUE(v) << name;
    EXPECT_EQ(v->ErrorCode(), 0) << name << ": " << v->ErrorText();
    EXPECT_NEAR(v->Value().toR8(), value, 1e-6) << name;
  }
}

}  // namespace
