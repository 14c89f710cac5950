// A download of the model's data set that was never uploaded, through the library's job engine
// on the emulated Heron, whose primary variable is the flow: the data set makes the level the
// primary variable, so the device is given the new assignment before the units and the range
// it addresses through the primary variable, whatever the measurement type the user chose.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "testing/emulated_job_engine.h"
#include "testing/registered_servers.h"

namespace {

using testing_support::EmulatedJobEngine;

class HeronDownloadOnTheDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!downloadServers_)
      downloadServers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  static void setOfflineValue(EmulatedJobEngine& m, std::string_view name, std::int16_t value) {
    auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    d->Initialize(name, VXRHartTypes::ddoKVariableDef);
    auto v = m.offlineKernel->GetVariable(d.get());  // its attributes filled
    ASSERT_TRUE(v) << name;
    v->Value(plat::Variant(value).changeType(v->Value().vt()));  // the variable's own type
    m.offlineDb->WriteObject(v->MakeObject().get());
  }
  static inline testing_support::RegisteredServers* downloadServers_ = nullptr;
};

// Where the command stands among those asked (the first time); the end when never.
std::ptrdiff_t firstAsked(const std::vector<int>& asked, int command) {
  return std::find(asked.begin(), asked.end(), command) - asked.begin();
}

TEST_F(HeronDownloadOnTheDevice, TheNewPrimaryVariableIsWrittenBeforeItsUnitsAndRange) {
  constexpr int kAssignments = 51, kPvUnits = 44, kPvRange = 35;
  for (std::int16_t measureType : {0, 1, 2}) {
    SCOPED_TRACE(measureType);
    EmulatedJobEngine m("VXRHCRV56E40101");
    ASSERT_TRUE(m.connect());
    // The offline data set as the business object makes it (every value counts as set), for a
    // user who may edit.
    m.offlineDb->SetVariableAvailable(nullptr, true);
    m.userLevel(2);
    setOfflineValue(m, "measure_type", measureType);
    m.engine->StartJob("down", VXRHCRVH__000Vav::jkDownload);
    ASSERT_TRUE(m.runJobs());
    EXPECT_EQ(m.frameCalls("OnDownloadFinished"),
              std::vector<std::string>{"OnDownloadFinished DTM1 down 1"});
    EXPECT_EQ(m.frameCalls("OnErrorMessage"), std::vector<std::string>{});
    const std::vector<int> asked = m.asked();
    const auto assignments = firstAsked(asked, kAssignments), units = firstAsked(asked, kPvUnits),
               range = firstAsked(asked, kPvRange);
    ASSERT_LT(std::max({assignments, units, range}), static_cast<std::ptrdiff_t>(asked.size()));
    EXPECT_LT(assignments, units);
    EXPECT_LT(assignments, range);
    // The range of the data set, 0 to 0, is taken with the device's warning of a small span.
    for (const HartEmulator::Exchange& x : m.line.device.transcript())
      if (x.command == kPvUnits || x.command == kPvRange || x.command == kAssignments)
        EXPECT_EQ(x.reply.responseCode(), x.command == kPvRange ? 14 : 0) << x.command;
  }
}

}  // namespace
