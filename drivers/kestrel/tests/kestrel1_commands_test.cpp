// The model's own commands filled through its dispatch table: transactions with their request
// and reply items in wire order, and the response codes in ascending order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/frame_model.h"
#include "drivers/common/tests/listed_kernel.h"
#include "drivers/kestrel/kestrel1_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using plat::ComPtr;
using Names = std::vector<std::string>;
using Codes = std::vector<std::int32_t>;

class KestrelCommands : public ::testing::Test, protected driver_framework_tests::FrameModel {
 protected:
  KestrelCommands() {
    kernel->ComponentModel(model.get());
    // The level as primary variable, then volume, distance and echo strength.
    kernel->value("primary_variable_code", 0);
    kernel->value("secondary_variable_code", 1);
    kernel->value("tertiary_variable_code", 2);
    kernel->value("fourth_variable_code", 3);
  }
  ComPtr<_CCommand> fill(std::string_view name, ComPtr<_CCommand> c = create<_CCommand>()) {
    return dispatch(driver.dispatch.commands, Context{kernel.get(), model.get(), name, driver},
                    c.get());
  }
  // A variable item by its name, a constant as "=value".
  static Names itemsOf(const ComPtr<_CDataItemList>& list) {
    Names out;
    for (std::int32_t i = 1; i <= list->Count(); ++i) {
      ComPtr<_CDataItem> item = list->Item(plat::Variant(i));
      out.push_back(item->Kind() == dddiTValue ? "=" + std::to_string(item->Value().toI4())
                                               : item->Definition()->Name());
    }
    return out;
  }
  static Codes codesOf(const ComPtr<_CCommand>& c) {
    Codes out;
    ComPtr<_CResponseCodeSet> set = c->ResponseCodes();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
    return out;
  }

  const Driver& driver = prepared(VXRHCRV56E20101::kDriver);
  ComPtr<driver_framework_tests::ListedKernel> kernel =
      plat::makeObject<driver_framework_tests::ListedKernel>(driver);
};

// A write: one transaction 0 that sends its variables and receives them back.
TEST_F(KestrelCommands, WritesSendTheirVariablesAndHaveNoCodeTwo) {
  const struct Case {
    const char* name;
    std::int16_t number;
    Names items;
    Codes codes;
  } cases[] = {
      {"set_SensorOffset", 140, {"SensorOffset"}, {0, 3, 4, 5}},
      {"set_Initials", 160, {"Initials"}, {0, 5}},
      {"set_device_id", 164, {"device_id"}, {0, 5, 16}},
      {"set_EnteredPassword", 168, {"EnteredPassword"}, {0, 3, 5}},
      {"write_user_password", 170, {"user_password"}, {0, 3, 5}},
      {"set_LOEDelay", 178, {"LOEDelay"}, {0, 3, 4, 5}},
      {"set_TankHeight", 194, {"TankHeight"}, {0, 3, 4, 5}},
      {"set_TrimLevel", 196, {"TrimLevel"}, {0, 3, 4, 5}},
      {"set_Window", 218, {"window"}, {0, 3, 4, 5, 16}},
      {"set_ScatterHighLimit_and_RateHighLimit",
       230,
       {"ScatterHighLimit", "RateHighLimit"},
       {0, 3, 4, 5, 16}},
      {"set_FactPar1_and_FactPar2", 248, {"FactPar1", "FactPar2"}, {0, 3, 4, 5, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto command = create<_CCommand>();
    for (int twice = 0; twice < 2; ++twice) fill(c.name, command);
    EXPECT_EQ(command->Number(), c.number);
    EXPECT_EQ(command->Operation(), ddcoTWrite);
    ComPtr<_CTransactionSet> transactions = command->Transactions();
    ASSERT_EQ(transactions->Count(), 1);
    ComPtr<_CTransaction> t = transactions->Item(1);
    EXPECT_EQ(t->TNo(), 0);
    EXPECT_EQ(itemsOf(t->Request()), c.items);
    Names reply{"response_code", "device_status"};
    reply.insert(reply.end(), c.items.begin(), c.items.end());
    EXPECT_EQ(itemsOf(t->Reply()), reply);
    EXPECT_EQ(codesOf(command), c.codes);
  }
}

// The tank height is read in two transactions, 1 and 2, one variable each.
TEST_F(KestrelCommands, TheTankHeightIsReadIntoEitherVariable) {
  ComPtr<_CCommand> command = fill("read_TankHeight");
  EXPECT_EQ(command->Number(), 193);
  EXPECT_EQ(command->Operation(), ddcoTRead);
  ComPtr<_CTransactionSet> transactions = command->Transactions();
  ASSERT_EQ(transactions->Count(), 2);
  const Names replies[] = {{"response_code", "device_status", "TankHeight"},
                           {"response_code", "device_status", "TankHeight2"}};
  for (std::int32_t i = 1; i <= 2; ++i) {
    ComPtr<_CTransaction> t = transactions->Item(i);
    EXPECT_EQ(t->TNo(), i);
    EXPECT_EQ(t->Request()->Count(), 0);
    EXPECT_EQ(itemsOf(t->Reply()), replies[i - 1]);
  }
  EXPECT_EQ(codesOf(command), Codes{0});
}

// The echo locations: nine transactions of three, the second rejection set asking as the first.
TEST_F(KestrelCommands, TheEchoListsAreReadInTheirTransactions) {
  ComPtr<_CCommand> locations = fill("read_echo_list_locations");
  ComPtr<_CTransactionSet> t = locations->Transactions();
  ASSERT_EQ(t->Count(), 9);
  EXPECT_EQ(itemsOf(t->Item(1)->Request()), (Names{"=0", "=0"}));
  EXPECT_EQ(itemsOf(t->Item(5)->Request()), (Names{"=1", "=3"}));
  EXPECT_EQ(itemsOf(t->Item(8)->Request()), (Names{"=1", "=3"}));
  EXPECT_EQ(itemsOf(t->Item(8)->Reply()),
            (Names{"response_code", "device_status", "echorej4_level2", "echorej5_level2",
                   "echorej6_level2"}));
  EXPECT_EQ(t->Item(9)->TNo(), 8);
  EXPECT_EQ(codesOf(locations), Codes{0});

  ComPtr<_CCommand> strengths = fill("read_echo_list_strengths");
  ComPtr<_CTransactionSet> s = strengths->Transactions();
  ASSERT_EQ(s->Count(), 4);
  EXPECT_EQ(itemsOf(s->Item(3)->Request()), (Names{"=0", "echo_list_units"}));
  EXPECT_EQ(itemsOf(s->Item(4)->Request()), (Names{"=1", "=0"}));
  const Names reply = itemsOf(s->Item(4)->Reply());
  ASSERT_EQ(reply.size(), 12u);
  EXPECT_EQ(reply[2], "disp_signal_units");
  EXPECT_EQ(reply[3], "echorej1_strength2");
  EXPECT_EQ(reply[11], "echorej9_strength2");
}

// The history's reads and the reset, and the strapping table read two points a transaction.
TEST_F(KestrelCommands, TheHistoryResetAndStrappingTableReads) {
  const struct Case {
    const char* name;
    std::int16_t number;
    enumDDCommandOperationType operation;
    Names request, reply;
    Codes codes;
  } cases[] = {
      {"read_Status_and_Time",
       249,
       ddcoTRead,
       {},
       {"response_code", "device_status", "Status_event", "RunTime", "Runtime_units"},
       {0}},
      {"read_Time_variables",
       250,
       ddcoTRead,
       {},
       {"response_code", "device_status", "Time_Occurred", "Occurred_units", "Duration",
        "Duration_units"},
       {0}},
      {"read_Later_HistEvent",
       252,
       ddcoTRead,
       {},
       {"response_code", "device_status", "Status_event", "Time_Occurred", "Occurred_units",
        "Duration", "Duration_units"},
       {0, 29}},
      {"reset_Commands",
       253,
       ddcoTCommand,
       {"reset_type"},
       {"response_code", "device_status"},
       {0, 5, 16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ComPtr<_CCommand> command = fill(c.name);
    EXPECT_EQ(command->Number(), c.number);
    EXPECT_EQ(command->Operation(), c.operation);
    ASSERT_EQ(command->Transactions()->Count(), 1);
    ComPtr<_CTransaction> t = command->Transactions()->Item(1);
    EXPECT_EQ(itemsOf(t->Request()), c.request);
    EXPECT_EQ(itemsOf(t->Reply()), c.reply);
    EXPECT_EQ(codesOf(command), c.codes);
  }
  ComPtr<_CCommand> table = fill("read_strapping_table");
  ASSERT_EQ(table->Transactions()->Count(), 10);
  ComPtr<_CTransaction> last = table->Transactions()->Item(10);
  EXPECT_EQ(last->TNo(), 9);
  EXPECT_EQ(itemsOf(last->Request()), (Names{"=0", "=18"}));
  EXPECT_EQ(itemsOf(last->Reply()), (Names{"response_code", "device_status", "LvlVolPt19",
                                           "VolPt19", "LvlVolPt20", "VolPt20"}));
}

// The dynamic variables reach their variables through the codes; each transaction stores its
// own group, the other items are for information.
TEST_F(KestrelCommands, TheDynamicVariablesAreReadThroughTheirCodes) {
  ComPtr<_CCommand> pv = fill("read_pv");
  EXPECT_EQ(itemsOf(pv->Transactions()->Item(1)->Reply()),
            (Names{"response_code", "device_status", "level_units", "level"}));
  EXPECT_EQ(itemsOf(pv->Transactions()->Item(2)->Reply()),
            (Names{"response_code", "device_status", "pv_digital_units", "pv_digital_value"}));
  EXPECT_EQ(codesOf(pv), (Codes{0, 6, 8, 16}));

  ComPtr<_CCommand> dynamic = fill("read_dynamic_variables_and_pv_current");
  ASSERT_EQ(dynamic->Transactions()->Count(), 5);
  ComPtr<_CTransaction> secondary = dynamic->Transactions()->Item(3);
  EXPECT_EQ(secondary->TNo(), 3);
  ComPtr<_CDataItemList> reply = secondary->Reply();
  EXPECT_EQ(itemsOf(reply),
            (Names{"response_code", "device_status", "current", "level_units", "level",
                   "volume_units", "volume_value", "level_units", "distance_value",
                   "echo_strength_units", "echo_strength_value"}));
  std::vector<bool> stored;
  for (std::int32_t i = 3; i <= reply->Count(); ++i)
    stored.push_back(!reply->Item(plat::Variant(i))->Info());
  EXPECT_EQ(stored,
            (std::vector<bool>{false, false, false, true, true, false, false, false, false}));

  ComPtr<_CCommand> variables = fill("read_transmitter_variables");
  ComPtr<_CTransaction> trends = variables->Transactions()->Item(2);
  EXPECT_EQ(itemsOf(trends->Request()), (Names{"=0", "=1", "=2", "=3"}));
  EXPECT_EQ(itemsOf(trends->Reply()),
            (Names{"response_code", "device_status", "=0", "level_units", "level_Trend", "=1",
                   "volume_units", "volume_value_Trend", "=2", "=255", "distance_value_Trend", "=3",
                   "echo_strength_units", "echo_strength_value"}));
  EXPECT_EQ(codesOf(variables), (Codes{0, 2, 5, 6, 8, 16}));
}

// The range write carries the units for information and has codes of its own texts; the table
// write sends its four values before the table and point bytes.
TEST_F(KestrelCommands, TheRangeAndTableWritesCarryTheirOwnCodes) {
  ComPtr<_CCommand> range = fill("write_pv_range_values");
  ComPtr<_CTransaction> t = range->Transactions()->Item(1);
  EXPECT_EQ(itemsOf(t->Request()), (Names{"level_units", "lvl_set20mA", "lvl_set4mA"}));
  EXPECT_TRUE(t->Request()->Item(plat::Variant(1))->Info());
  EXPECT_FALSE(t->Request()->Item(plat::Variant(2))->Info());
  EXPECT_EQ(codesOf(range), (Codes{0, 2, 5, 6, 9, 10, 11, 12, 13}));
  EXPECT_TRUE(range->ResponseCodes()->Item(4)->Description().starts_with("Span too small|fr|"));
  EXPECT_EQ(range->ResponseCodes()->Item(4)->Kind(), ddrcTMISC_ERROR);

  ComPtr<_CCommand> table = fill("set_strapping_table");
  ASSERT_EQ(table->Transactions()->Count(), 10);
  ComPtr<_CTransaction> fifth = table->Transactions()->Item(5);
  EXPECT_EQ(fifth->TNo(), 4);
  EXPECT_EQ(itemsOf(fifth->Request()),
            (Names{"LvlVolPt09", "VolPt09", "LvlVolPt10", "VolPt10", "=0", "=8"}));
  EXPECT_EQ(codesOf(table), (Codes{0, 5, 8, 9, 10, 11, 12, 13, 16}));
  EXPECT_EQ(table->ResponseCodes()->Item(4)->Description(), "Level point value too high");
}

}  // namespace
