// The model on the library's real kernel and communication wrapper, the device emulated with its
// builtin profile on the stand-in frame's channel: two of its methods run on the line, the low
// voltage check with the device's rating and the history read of the device's three events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/emulated_line.h"
#include "testing/comm_wrapper_probe.h"

namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class EarlierKestrelOnTheEmulatedLine : public driver_framework_tests::EmulatedLine {
 protected:
  EarlierKestrelOnTheEmulatedLine() : EmulatedLine("VXRHCRV56E20101") {}
};

// The device answers 200 by its transaction and 201 from its values: the result shows them.
TEST_F(EarlierKestrelOnTheEmulatedLine, TheLowVoltageCheckShowsTheDevicesRating) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  for (int i = 0; i < 5; ++i) gui->answer(VXRHartComps::BI_SUCCESS);
  kernel->ExecuteMethod(def("lowVDCcheck", ddoKMethodDef).get(), nullptr, false);
  // From the first step on (the rating's variables not yet read are read first).
  std::vector<int> commands = asked();
  commands.erase(commands.begin(), std::find(commands.begin(), commands.end(), 200));
  EXPECT_EQ(commands, (std::vector<int>{200, 200, 201, 200}));
  ASSERT_EQ(gui->messages().size(), 5u);
  const std::string& result = gui->messages()[3].prompt;
  EXPECT_TRUE(result.starts_with("The state of the VDC Check is: VDC @ 20 mA ")) << result;
  EXPECT_NE(result.find(". \r\nThe estimated voltage at 22 mA loop current is: "),
            std::string::npos)
      << result;
  EXPECT_EQ(gui->unanswered(), 0u);
}

// The device's three events, newest first, with markers 3, 2, 1; the read ends on 29.
TEST_F(EarlierKestrelOnTheEmulatedLine, TheHistoryReadTakesTheDevicesThreeEvents) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  db->WriteValue(def("CRV_History_MaxNumberOfEvents").get(), Variant(std::int16_t{19}));
  db->SetVariableAvailable(def("CRV_History_MaxNumberOfEvents").get(), true);
  kernel->ExecuteMethod(def("__VXR__CRV_History_Read_Method", ddoKMethodDef).get(), nullptr, false);
  std::vector<int> commands = asked();
  commands.erase(commands.begin(), std::find(commands.begin(), commands.end(), 251) - 1);
  EXPECT_EQ(commands, (std::vector<int>{249, 251, 251, 251, 251}));
  EXPECT_EQ(stored("EventsFound")->Value().toI4(), 3);
  EXPECT_EQ(stored("CRV_History_Status_viewer")->Value().toI4(), 129);
  const int markers[] = {3, 2, 1, 0, -1};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(stored("Marker" + std::to_string(k))->Value().toI4(), markers[k - 1]) << k;
  EXPECT_EQ(stored("Status_event4")->Value().toI4(), 50);
}

}  // namespace
