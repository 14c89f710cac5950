// The model on the library's real kernel and communication wrapper, the device emulated with its
// builtin profile on the stand-in frame's channel: the device's values read through the driver's
// commands, and a response code the device is made to give reaching the variable as its error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "drivers/common/tests/emulated_line.h"
#include "testing/comm_wrapper_probe.h"

namespace {

using VXRHCRVH__000Vav::CommWrapperProbe;

using namespace VXRHartTypes;
using DriverFramework::definition;
using plat::ComPtr;
using plat::Variant;

class PloverOnTheEmulatedLine : public driver_framework_tests::EmulatedLine {
 protected:
  PloverOnTheEmulatedLine() : EmulatedLine("VXRHCRV56E10201") {}
};

// The readings come from the device through the commands the kernel picks for them.
TEST_F(PloverOnTheEmulatedLine, ReadsTheDevicesValues) {
  ASSERT_FALSE(CommWrapperProbe::CommunicationReference(*comm).empty());
  const struct {
    const char* name;
    double value;
  } cases[] = {{"sensor_type", 5}, {"flow_units", 123}, {"diameter", 4.026}, {"PowerAPt02", 18.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    kernel->ReadVariable(definition(c.name, ddoKVariableDef).get());
    EXPECT_FLOAT_EQ(static_cast<float>(stored(c.name)->Value().toR8()),
                    static_cast<float>(c.value));
    EXPECT_EQ(stored(c.name)->ErrorCode(), 0);
  }
}

// The device refuses the sensor type's write (138) with 16: the read back (137) gives the
// device's own value again; where the device refuses that read too, the variable carries the
// library's own text for 16, which the read's set (success alone) lacks.
TEST_F(PloverOnTheEmulatedLine, ARefusedWriteKeepsTheDevicesValueOrTheRefusalsText) {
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
      {"the write refused", {138}, 5, 0, ""},
      {"the write and its read back refused", {138, 137}, 3, 16, restricted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    line.device.clearFaults();
    line.device.clearTranscript();
    db->SetVariableError(definition("sensor_type", ddoKVariableDef).get(), 0, "");
    for (int command : c.faulted)
      line.device.addFault(
          {command, HartEmulator::FaultKind::ResponseCode, 16, 0, HartEmulator::kAlways});
    kernel->WriteVariable(definition("sensor_type", ddoKVariableDef).get(),
                          Variant(std::int16_t{3}));
    ComPtr<_CVariable> type = stored("sensor_type");
    EXPECT_EQ(asked(), (std::vector<int>{138, 137}));
    EXPECT_EQ(type->Value().toI4(), c.value);
    EXPECT_EQ(type->ErrorCode(), c.error);
    EXPECT_EQ(type->ErrorText(), c.text);
  }
}

}  // namespace
