// The model's own commands on the library's real kernel, the device answering through the
// scripted communication wrapper: the tank height's second variable and the trends read through
// their own transactions, and a dynamic variables reply stored only for the transaction's group.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/library_kernel_model.h"

namespace {

using namespace VXRHartTypes;
using plat::ComPtr;
using testing_support::floatBytes;

class KestrelOnTheKernel : public ::testing::Test,
                           protected driver_framework_tests::ModelOnTheLibrarysKernel {
 protected:
  KestrelOnTheKernel() : ModelOnTheLibrarysKernel("VXRHCRV56E20101") {}
  static ComPtr<_CDefinition> def(std::string_view name, enumDDObjectKind kind = ddoKVariableDef) {
    return DriverFramework::definition(name, kind);
  }
  std::string reader(std::string_view variable) {
    ComPtr<_CTransactionDef> t = kernel->FindReadCommand(def(variable).get(), nullptr);
    if (!t) return "-";
    return std::to_string(t->Command()->Number()) + "/" + std::to_string(t->Number());
  }
  ComPtr<_CVariable> stored(std::string_view name) {
    return db->ReadObject(def(name).get())->MakeVariable();
  }
  void reply(std::int16_t command, std::int16_t transaction, std::vector<std::uint8_t> payload) {
    testing_support::CommReply r;
    r.data = testing_support::replyBytes(0, 0, std::move(payload));
    comm->reply(command, transaction, r);
  }
};

TEST_F(KestrelOnTheKernel, TheTankHeightsAndTrendsAreReadThroughTheirOwnTransactions) {
  EXPECT_EQ(reader("TankHeight"), "193/1");
  EXPECT_EQ(reader("TankHeight2"), "193/2");
  EXPECT_EQ(reader("level_Trend"), "33/2");
  EXPECT_EQ(reader("distance_value_Trend"), "33/2");
  reply(193, 2, floatBytes(6.5f));
  EXPECT_EQ(kernel->ReadVariable(def("TankHeight2").get())->Value().toR8(), 6.5);
}

// Transaction 4 of command 3 stores the tertiary variable (the distance, in the level's unit)
// alone: the loop current and the other variables keep what they held.
TEST_F(KestrelOnTheKernel, ADynamicVariablesReplyStoresOnlyItsTransactionsGroup) {
  for (const char* name :
       {"current", "level", "volume_value", "distance_value", "echo_strength_value"}) {
    db->WriteValue(def(name).get(), plat::Variant(1.0f));
    db->SetVariableAvailable(def(name).get(), true);
  }
  // The level's unit as the device reports it, so that no conversion comes between.
  db->WriteValue(def("level_units").get(), plat::Variant(std::int16_t{45}));
  db->SetVariableAvailable(def("level_units").get(), true);
  std::vector<std::uint8_t> payload = floatBytes(12.0f);
  for (const auto& [units, value] : {std::pair{std::uint8_t{45}, 3.5f},
                                     {std::uint8_t{41}, 900.0f},
                                     {std::uint8_t{45}, 2.25f},
                                     {std::uint8_t{251}, 60.0f}}) {
    payload.push_back(units);
    for (std::uint8_t b : floatBytes(value)) payload.push_back(b);
  }
  reply(3, 4, payload);
  kernel->ExecuteCommand(
      kernel->GetCommand(def("read_dynamic_variables_and_pv_current", ddoKCommandDef).get()).get(),
      4);
  EXPECT_EQ(stored("distance_value")->Value().toR8(), 2.25);
  EXPECT_EQ(stored("level_units")->Value().toI4(), 45);
  EXPECT_EQ(stored("current")->Value().toR8(), 1.0);
  EXPECT_EQ(stored("level")->Value().toR8(), 1.0);
  EXPECT_EQ(stored("volume_value")->Value().toR8(), 1.0);
  EXPECT_EQ(stored("echo_strength_value")->Value().toR8(), 1.0);
}

}  // namespace
