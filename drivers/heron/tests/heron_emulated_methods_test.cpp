// Two of the model's methods on the emulated Heron (its built-in profile) through the library's
// job engine of one instance, the user scripted: the history read over the device's three
// events, and the loop test fixing 20 mA and ending, which leaves the device's loop free again.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testing/emulated_job_engine.h"
#include "testing/registered_servers.h"

namespace {

using namespace VXRHartTypes;
using testing_support::EmulatedJobEngine;

plat::ComPtr<_CDefinition> definitionOf(std::string_view name, enumDDObjectKind kind) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class HeronMethodsOnTheDevice : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  void run(std::string_view method) {
    m.onlineKernel->ExecuteMethod(definitionOf(method, ddoKMethodDef).get(), nullptr, false);
  }
  std::int32_t stored(std::string_view name) {
    return EmulatedJobEngine::variable(m.onlineDb.get(), name)->Value().toI4();
  }
  // The commands the device received from the first of Command on.
  std::vector<int> askedFrom(int command) const {
    std::vector<int> asked = m.asked();
    asked.erase(asked.begin(), std::find(asked.begin(), asked.end(), command));
    return asked;
  }

  EmulatedJobEngine m{"VXRHCRV56E40101"};
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

TEST_F(HeronMethodsOnTheDevice, TheHistoryReadTakesTheDevicesThreeEvents) {
  ASSERT_TRUE(m.connect());
  // At most 19 events, as the history page shows.
  auto most = definitionOf("CRV_History_MaxNumberOfEvents", ddoKVariableDef);
  m.onlineDb->WriteValue(most.get(), plat::Variant(std::uint8_t{19}));
  m.onlineDb->SetVariableAvailable(most.get(), true);
  m.line.device.clearTranscript();
  run("__VXR__CRV_History_Read_Method");
  EXPECT_EQ(askedFrom(210), (std::vector<int>{210, 212, 212, 212, 212}));
  EXPECT_EQ(stored("EventsFound"), 3);
  EXPECT_EQ(stored("CRV_History_Status_viewer"), 129);
  const int markers[] = {3, 2, 1, 0};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(stored("Marker" + std::to_string(k)), markers[k - 1]) << k;
  EXPECT_EQ(stored("Status_event1"), 13);
  EXPECT_EQ(stored("Status_event3"), 2);
  EXPECT_TRUE(m.prompts().empty());
}

TEST_F(HeronMethodsOnTheDevice, TheLoopTestFixesTwentyMilliampsAndLetsTheLoopGo) {
  ASSERT_TRUE(m.connect());
  m.line.device.clearTranscript();
  // The warning, 20mA, its confirmation, End, the waiting message, the note.
  m.user->answer(VXRHartComps::BI_SUCCESS);
  m.user->answerInput(plat::Variant(std::int32_t{1}));
  m.user->answer(VXRHartComps::BI_SUCCESS);
  m.user->answerInput(plat::Variant(std::int32_t{3}));
  m.user->answer(VXRHartComps::BI_SUCCESS);
  m.user->answer(VXRHartComps::BI_SUCCESS);
  run("loop_test");
  EXPECT_EQ(askedFrom(40), (std::vector<int>{40, 40}));
  std::vector<float> currents;
  for (const HartEmulator::Exchange& e : m.line.device.transcript())
    if (e.command == 40) {
      const auto bytes = e.requestBytes();
      ASSERT_EQ(bytes.size(), 4u);
      std::uint32_t bits = 0;
      for (std::uint8_t b : bytes) bits = bits << 8 | b;
      currents.push_back(std::bit_cast<float>(bits));
    }
  EXPECT_EQ(currents, (std::vector<float>{20.0f, 0.0f}));
  EXPECT_FALSE(m.line.device.state().fixedCurrent);
  EXPECT_EQ(m.user->unanswered(), 0u);
}

}  // namespace
