// The model on the library's real kernel and communication wrapper, the device emulated with its
// builtin profile on the stand-in frame's channel: a response code the device is made to give
// reaches the variable as its error, and a method of the driver runs on the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "testing/emulated_wrapper_model.h"
#include "testing/registered_servers.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using plat::Variant;

ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
  auto d = create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

class KestrelOnTheEmulatedLine : public ::testing::Test,
                                 public testing_support::EmulatedWrapperModel {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  KestrelOnTheEmulatedLine() : EmulatedWrapperModel("VXRHCRV00005600E20301") {}

  ComPtr<_CVariable> stored(std::string_view name) const {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  std::vector<int> asked() const {
    std::vector<int> out;
    for (const HartEmulator::Exchange& e : line.device.transcript()) out.push_back(e.command);
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

// The device refuses the measurement type's write (148) with 16: the read back (147) gives the
// device's own value again; where the device refuses that read too, the variable carries the
// code's text of the command's set.
TEST_F(KestrelOnTheEmulatedLine, ARefusedWriteKeepsTheDevicesValueOrTheRefusalsText) {
  ASSERT_FALSE(comm->CommunicationReference().empty());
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
  ASSERT_FALSE(comm->CommunicationReference().empty());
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

}  // namespace
