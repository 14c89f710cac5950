// The model on the library's real kernel and communication wrapper, the device emulated with its
// builtin profile on the stand-in frame's channel: a response code the device is made to give
// reaches the variable as its error, and a method of the driver runs on the line.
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

class KestrelOnTheEmulatedLine : public driver_framework_tests::EmulatedLine {
 protected:
  KestrelOnTheEmulatedLine() : EmulatedLine("VXRHCRV00005600E20301") {}
};

// The device refuses the measurement type's write (148) with 16: the read back (147) gives the
// device's own value again; where the device refuses that read too, the variable carries the
// code's text of the command's set.
TEST_F(KestrelOnTheEmulatedLine, ARefusedWriteKeepsTheDevicesValueOrTheRefusalsText) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  const std::string restricted =
      "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu|ru|"
      "Доступ ограничен";
  const struct {
    const char* name;
    std::vector<int> faulted;
    std::int32_t value, error;
    std::string text;
  } cases[] = {
      {"the write refused", {148}, 1, 0, ""},
      {"the write and its read back refused", {148, 147}, 2, 16, restricted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.device.clearFaults();
    line.device.clearTranscript();
    db->SetVariableError(def("measure_type").get(), 0, "");
    for (int command : c.faulted)
      line.device.addFault(
          {command, HartEmulator::FaultKind::ResponseCode, 16, 0, HartEmulator::kAlways});
    kernel->WriteVariable(def("measure_type").get(), Variant(std::int16_t{2}));
    ComPtr<_CVariable> type = stored("measure_type");
    EXPECT_EQ(asked(), (std::vector<int>{148, 147}));
    EXPECT_EQ(type->Value().toI4(), c.value);
    EXPECT_EQ(type->ErrorCode(), c.error);
    EXPECT_EQ(type->ErrorText(), c.text);
  }
}

// The low voltage check on the device: its commands in order and the device's rating shown.
TEST_F(KestrelOnTheEmulatedLine, TheLowVoltageCheckShowsTheDevicesRating) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  for (int i = 0; i < 5; ++i) gui->answer(VXRHartComps::BI_SUCCESS);
  kernel->ExecuteMethod(def("lowVDCcheck", ddoKMethodDef).get(), nullptr, false);
  // From the first step on (the rating's variables not yet read are read first).
  std::vector<int> commands = asked();
  commands.erase(commands.begin(), std::find(commands.begin(), commands.end(), 200));
  EXPECT_EQ(commands, (std::vector<int>{200, 200, 201, 200}));
  ASSERT_EQ(gui->messages().size(), 5u);
  EXPECT_EQ(gui->messages()[3].prompt,
            "The state of the VDC Check is: VDC @ 20 mA OK. \r\nThe estimated voltage at 22 mA "
            "loop current is: 17.80 VDC.");
  EXPECT_EQ(gui->unanswered(), 0u);
}

// The history read on the device: its three events, newest first, with markers 3, 2, 1 and the
// entries past them empty; then a clear answered No leaves the clearing cancelled and the
// history as read.
TEST_F(KestrelOnTheEmulatedLine, TheHistoryReadTakesTheDevicesEvents) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  db->WriteValue(def("CRV_History_MaxNumberOfEvents").get(), Variant(std::int16_t{20}));
  db->SetVariableAvailable(def("CRV_History_MaxNumberOfEvents").get(), true);
  kernel->ExecuteMethod(def("__VXR__CRV_History_Read_Method", ddoKMethodDef).get(), nullptr, false);
  // From the method's own 249 on (a value a builtin touches that is not read yet is read first).
  std::vector<int> commands = asked();
  commands.erase(commands.begin(), std::find(commands.begin(), commands.end(), 251) - 1);
  EXPECT_EQ(commands, (std::vector<int>{249, 251, 251, 251, 251}));
  EXPECT_EQ(stored("EventsFound")->Value().toI4(), 3);
  EXPECT_EQ(stored("CRV_History_Status_viewer")->Value().toI4(), 129);
  const int markers[] = {3, 2, 1, 0, -1};
  for (int k = 1; k <= 5; ++k)
    EXPECT_EQ(stored("Marker" + std::to_string(k))->Value().toI4(), markers[k - 1]) << k;
  EXPECT_EQ(stored("Marker19")->Value().toI4(), -15);
  EXPECT_EQ(stored("Status_event1")->Value().toI4(), 19);
  EXPECT_FLOAT_EQ(static_cast<float>(stored("Time_Occurred2")->Value().toR8()), 1840.25f);
  EXPECT_EQ(stored("Status_event4")->Value().toI4(), 50);
  EXPECT_EQ(stored("Occurred_units4")->Value().toI4(), 0);
  EXPECT_EQ(stored("Lastread")->Value().toR8(), stored("RunTime")->Value().toR8());

  line.device.clearTranscript();
  gui->answerInput(Variant(0));           // "Are You Sure?": No
  gui->answer(VXRHartComps::BI_SUCCESS);  // the note of return_to_normal
  kernel->ExecuteMethod(def("__VXR__CRV_History_Clear_Method", ddoKMethodDef).get(), nullptr,
                        false);
  EXPECT_TRUE(asked().empty());
  EXPECT_EQ(stored("CRV_History_Status_viewer")->Value().toI4(), 3);
  EXPECT_EQ(stored("EventsFound")->Value().toI4(), 3);
  EXPECT_EQ(gui->unanswered(), 0u);
}

}  // namespace
