// The model's commands as their procedures fill them on the drivers' listed kernel: layouts in
// wire order with their widths, the selector and calibration-table transactions, the reference
// items with their reports, command 33's device-variable slots, the response codes by command,
// and the sweep over all 137 commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/item_commands.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/command_fill.h"
#include "drivers/plover2xr2/plover_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::ItemNames;
using driver_framework_tests::reportAt;
using plat::ComPtr;

constexpr std::string_view kDeviceSource = "C:\\Corvane\\DD\\Plover2xR2\\plover2xr2.ddl";

class PloverCommandFill : public driver_framework_tests::CommandFill {
 protected:
  PloverCommandFill() : CommandFill(prepared(VXRHCRV56E10201::kDriver)) {
    // Flow, temperature and the two totalizers, as the device ships.
    assign(1, 2, 4, 3);
    kernel->value("transmitter_variable_code", 0);
    slots(1, 0, 2, 4);
    marked = gui->callsOf("EvaluationError").size();
  }
  void slots(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
    const std::int32_t codes[] = {a, b, c, d};
    for (int n = 0; n < 4; ++n)
      kernel->value("transmitter_variable_code_" + std::to_string(n + 1), codes[n]);
    kernel->invalidate();
  }
};

// One row per shape of layout: the items of a transaction in wire order and their bytes, the
// reply after its two status items and with their two bytes.
TEST_F(PloverCommandFill, LaysOutEachShapeInWireOrder) {
  const ItemNames& identity = driver_framework_tests::kIdentityReply;
  const struct Case {
    std::string_view command;
    std::int16_t number;
    std::int16_t transaction;
    ItemNames request;
    ItemNames reply;  // after response_code and device_status
    int requestBytes;
    int replyBytes;
  } cases[] = {
      {"read_unique_identifier", 0, 0, {}, identity, 0, 14},
      {"read_unique_identifier_with_tag", 11, 0, {"tag"}, identity, 6, 14},
      {"read_dynamic_variables_and_pv_current",
       3,
       2,
       {},
       {"current", "pv_digital_units", "pv_digital_value", "sv_digital_units", "sv_digital_value",
        "totalizer_units", "totalizerNR_value", "totalizer_units", "totalizerR_value"},
       0,
       26},
      {"write_pv_range_values",
       35,
       0,
       {"flow_units+info", "flow1_set20mA", "flow1_set4mA"},
       {"flow_units+info", "flow1_set20mA", "flow1_set4mA"},
       9,
       11},
      {"reset_configuration_change_flag", 38, 0, {}, {}, 0, 2},
      {"read_additional_transmitter_status",
       48,
       0,
       {},
       {"xmtr_specific_status_0", "xmtr_specific_status_1"},
       0,
       6},
      {"write_transmitter_variable_units",
       53,
       0,
       {"transmitter_variable_code+info+index", "mass_units"},
       {"transmitter_variable_code+info+index", "mass_units"},
       2,
       4},
      {"write_area", 130, 0, {"#0", "area"}, {"#0", "area"}, 5, 7},
      {"write_area", 130, 2, {"#2", "calareaB"}, {"#2", "calareaB"}, 5, 7},
      {"read_signal_and_PV", 141, 0, {}, {"signal", "flow_units", "flow1_value"}, 0, 11},
      {"read_specific_model", 143, 1, {}, {"specific_model"}, 0, 3},
      {"read_low_pv_cutoff",
       159,
       1,
       {},
       {"low_pv_cutoff_A", "low_pv_cutoff_B", "low_pv_cutoff_units"},
       0,
       11},
      {"write_low_pv_cutoff", 160, 1, {"#1", "low_pv_cutoff_B"}, {"#1", "low_pv_cutoff_B"}, 5, 7},
      {"write_zero_flow_sig_A_B",
       186,
       0,
       {"#0", "zero_flow_sig_A"},
       {"#0", "zero_flow_sig_A"},
       5,
       7},
      {"read_cal_params", 193, 0, {"#1"}, {"#1", "fact_param_1"}, 1, 7},
      {"write_cal_params", 194, 4, {"#5", "fact_param_5"}, {"#5", "fact_param_5"}, 5, 7},
      {"read_strapping_table_1",
       221,
       14,
       {"#14"},
       {"#14", "PowerAPt29", "FlowAPt29", "PowerAPt30", "FlowAPt30"},
       1,
       19},
      {"set_strapping_table_1",
       222,
       0,
       {"#0", "PowerAPt01", "FlowAPt01", "PowerAPt02", "FlowAPt02"},
       {"#0", "PowerAPt01", "FlowAPt01", "PowerAPt02", "FlowAPt02"},
       17,
       19},
      {"set_strapping_table_2",
       224,
       14,
       {"#14", "PowerBPt29", "FlowBPt29", "PowerBPt30", "FlowBPt30"},
       {"#14", "PowerBPt29", "FlowBPt29", "PowerBPt30", "FlowBPt30"},
       17,
       19},
      {"write_air_equiv_used",
       226,
       1,
       {"#1", "air_equiv_used_B"},
       {"#1", "air_equiv_used_B"},
       2,
       4},
      {"set_local_tag", 230, 0, {"local_tag"}, {"local_tag"}, 16, 18},
      {"read_SV_range_values",
       238,
       1,
       {"#1"},
       {"#1", "flow2_set20mA", "flow2_set4mA", "flow_minimum_span"},
       1,
       15},
      {"write_SV_range_values",
       239,
       0,
       {"#1", "flow_units+info", "flow2_set20mA", "flow2_set4mA"},
       {"#1", "flow_units+info", "flow2_set20mA", "flow2_set4mA"},
       10,
       12},
      {"write_SV_range_values",
       239,
       1,
       {"#0", "mass_units+info", "mass2_set20mA", "mass2_set4mA"},
       {"#0", "mass_units+info", "mass2_set20mA", "mass2_set4mA"},
       10,
       12},
      {"probe_check_commands", 246, 5, {"#5"}, {"#5"}, 1, 3},
      {"read_transmitter_variables",
       33,
       1,
       {"#1", "#0", "#2", "#4"},
       {"#1", "flow_units", "flow1_value", "#0", "mass_units", "mass1_value", "#2",
        "temperature_units", "temperature_value", "#4", "totalizer_units", "totalizerNR_value"},
       4,
       26},
      {"read_transmitter_variables",
       33,
       2,
       {"#1", "#0", "#2", "#5"},
       {"#1", "#255", "flow1_value_TREND", "#0", "#255", "mass1_value_TREND", "#2", "#255",
        "temperature_value_TREND", "#5", "custom_unit_text_fake", "custom_unit_value"},
       4,
       26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " transaction " + std::to_string(c.transaction));
    ComPtr<_CCommand> cmd = command(c.command);
    EXPECT_EQ(cmd->Number(), c.number);
    ComPtr<_CTransaction> t = transaction(cmd, c.transaction);
    ASSERT_TRUE(t);
    EXPECT_EQ(namesOf(t->Request()), c.request);
    ItemNames reply = {"response_code", "device_status"};
    reply.insert(reply.end(), c.reply.begin(), c.reply.end());
    EXPECT_EQ(namesOf(t->Reply()), reply);
    EXPECT_EQ(bytesOf(t->Request()), c.requestBytes);
    EXPECT_EQ(bytesOf(t->Reply()), c.replyBytes);
  }
  // Slot 4's totalizer has no trend value: transaction 5 reports it at each fill of command 33,
  // nothing else reports.
  const std::string trend = reportAt(kDeviceSource, 873, 92, kNothing);
  EXPECT_EQ(reports(), (std::vector<std::string>{trend, trend}));
}

TEST_F(PloverCommandFill, NumbersItsTransactionsAsEachLayoutDoes) {
  const auto numbers = [&](std::string_view name) {
    std::vector<std::int16_t> out;
    ComPtr<_CTransactionSet> set = command(name)->Transactions();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->TNo());
    return out;
  };
  const auto upTo = [](std::int16_t first, std::int16_t last) {
    std::vector<std::int16_t> out;
    for (std::int16_t n = first; n <= last; ++n) out.push_back(n);
    return out;
  };
  EXPECT_EQ(numbers("read_dynamic_variables_and_pv_current"), upTo(1, 2));
  EXPECT_EQ(numbers("read_specific_model"), upTo(1, 1));
  EXPECT_EQ(numbers("read_low_pv_cutoff"), upTo(1, 1));
  EXPECT_EQ(numbers("read_transmitter_variables"), upTo(1, 6));
  EXPECT_EQ(numbers("read_strapping_table_1"), upTo(0, 14));
  EXPECT_EQ(numbers("set_strapping_table_2"), upTo(0, 14));
  EXPECT_EQ(numbers("probe_check_commands"), upTo(0, 5));
  EXPECT_EQ(numbers("reset_Commands"), upTo(0, 4));
  // The selectors: the transaction's number, one more in 193 and 194, 1, 0, 2 in 239.
  const auto selector = [&](std::string_view name, std::int16_t t) {
    return namesOf(transaction(command(name), t)->Request()).front();
  };
  for (std::int16_t t = 0; t <= 4; ++t) {
    EXPECT_EQ(selector("read_cal_params", t), "#" + std::to_string(t + 1));
    EXPECT_EQ(selector("write_cal_params", t), "#" + std::to_string(t + 1));
  }
  EXPECT_EQ(selector("write_SV_range_values", 2), "#2");
  for (std::int16_t t = 0; t <= 2; ++t)
    EXPECT_EQ(selector("write_area", t), "#" + std::to_string(t));
  for (std::int16_t t = 0; t <= 1; ++t) {
    EXPECT_EQ(selector("write_low_pv_cutoff", t), "#" + std::to_string(t));
    EXPECT_EQ(selector("write_zero_flow_sig_A_B", t), "#" + std::to_string(t));
  }
}

// Command 1 without element 1 of the dynamic variables: the reply's last item reports first,
// each twice (the element and the member), and both items stay in place undefined.
TEST_F(PloverCommandFill, AMissingPrimaryVariableIsReportedTwicePerItemFromTheLast) {
  kernel->drop("dynamic_variables", "1");
  ComPtr<_CCommand> c = command("read_pv");
  EXPECT_EQ(namesOf(transaction(c, 0)->Reply()),
            (ItemNames{"response_code", "device_status", "?", "?"}));
  const std::string value = reportAt(kUniversalSource, 676, 132, kNothing);
  const std::string units = reportAt(kUniversalSource, 676, 94, kNothing);
  EXPECT_EQ(reports(), (std::vector<std::string>{value, value, units, units}));
  EXPECT_EQ(units.substr(units.size() - 41), ": 676, 94: reference evaluates to Nothing");
}

TEST_F(PloverCommandFill, TheRangeAndUnitsCommandsFollowTheCodesAtEachFill) {
  assign(0, 2, 4, 3);
  EXPECT_EQ(namesOf(transaction(command("write_pv_range_values"), 0)->Request()),
            (ItemNames{"mass_units+info", "mass1_set20mA", "mass1_set4mA"}));
  EXPECT_EQ(namesOf(transaction(command("read_signal_and_PV"), 0)->Reply()),
            (ItemNames{"response_code", "device_status", "signal", "mass_units", "mass1_value"}));
  kernel->value("transmitter_variable_code", 2);
  EXPECT_EQ(namesOf(transaction(command("write_transmitter_variable_units"), 0)->Request())[1],
            "temperature_units");
  kernel->value("transmitter_variable_code", 6);
  const std::size_t read = kernel->readsOf("transmitter_variable_code");
  ComPtr<_CTransaction> t = transaction(command("write_transmitter_variable_units"), 0);
  EXPECT_EQ(namesOf(t->Request()), (ItemNames{"transmitter_variable_code+info+index", "?"}));
  EXPECT_EQ(namesOf(t->Reply()), (ItemNames{"response_code", "device_status",
                                            "transmitter_variable_code+info+index", "?"}));
  const std::string request = reportAt(kCommonPracticeSource, 1447, 74, kNothing);
  const std::string reply = reportAt(kCommonPracticeSource, 1453, 74, kNothing);
  EXPECT_EQ(reports(), (std::vector<std::string>{request, request, reply, reply}));
  EXPECT_EQ(kernel->readsOf("transmitter_variable_code"), read + 2);
}

// Transactions 4 to 6 reach the device variables the four code variables hold at the fill.
TEST_F(PloverCommandFill, TheDeviceVariableSlotsFollowTheirCodes) {
  ComPtr<_CCommand> c = command("read_transmitter_variables");
  const auto replyOf = [&](std::int16_t t) {
    ItemNames names = namesOf(transaction(c, t)->Reply());
    names.erase(names.begin(), names.begin() + 2);
    return names;
  };
  const ItemNames fixed = {"transmitter_variable_code_1", "flow_units",        "flow1_value",
                           "transmitter_variable_code_2", "mass_units",        "mass1_value",
                           "transmitter_variable_code_3", "temperature_units", "temperature_value",
                           "transmitter_variable_code_4", "totalizer_units",   "totalizerNR_value"};
  EXPECT_EQ(replyOf(4), fixed);
  ItemNames six = fixed;
  six[8] = "temperature_value_Plover_A4";
  EXPECT_EQ(replyOf(6), six);
  ItemNames five = fixed;
  five[2] = "flow1_value_TREND";
  five[5] = "mass1_value_TREND";
  five[8] = "temperature_value_TREND";
  five[11] = "?";
  EXPECT_EQ(replyOf(5), five);
  EXPECT_EQ(reports(), (std::vector<std::string>{reportAt(kDeviceSource, 873, 92, kNothing)}));
  for (std::int16_t t = 4; t <= 6; ++t)
    EXPECT_EQ(
        namesOf(transaction(c, t)->Request()),
        (ItemNames{
            "transmitter_variable_code_1+info+index", "transmitter_variable_code_2+info+index",
            "transmitter_variable_code_3+info+index", "transmitter_variable_code_4+info+index"}));

  // A code without an element: both items of slot 1 report twice in each transaction.
  slots(7, 0, 2, 4);
  c = command("read_transmitter_variables");
  std::vector<std::string> expected;
  for (const std::int16_t line : {873, 864, 863, 836, 835, 892, 891}) {
    const std::string report = reportAt(kDeviceSource, line, 92, kNothing);
    expected.push_back(report);
    if (line != 873) expected.push_back(report);
  }
  std::vector<std::string> got = reports();
  std::sort(got.begin(), got.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(got, expected);
  for (std::int16_t t = 4; t <= 6; ++t) {
    EXPECT_EQ(replyOf(t)[1], "?");
    EXPECT_EQ(replyOf(t)[2], "?");
  }
}

TEST_F(PloverCommandFill, AFillRepeatedKeepsOneTransactionPerNumberAndOneCodeSet) {
  auto c = create<_CCommand>();
  command("read_strapping_table_1", c);
  command("read_strapping_table_1", c);
  EXPECT_EQ(c->Transactions()->Count(), 15);
  EXPECT_EQ(c->ResponseCodes()->Count(), 1);
  command("set_strapping_table_1", c);
  EXPECT_EQ(c->Number(), 222);
  EXPECT_EQ(c->Transactions()->Count(), 15);
  EXPECT_EQ(c->ResponseCodes()->Count(), 9);
}

TEST_F(PloverCommandFill, DescribesEachCodeAsItsCommandDefinesIt) {
  const struct Case {
    std::string_view command;
    std::int16_t code;
    enumDDResponseCodeType kind;
    std::string description;
  } cases[] = {
      {"read_unique_identifier", 0, ddrcTSUCCESS,
       "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
       "arimasenn|ru|Нет специфичных ошибок"},
      {"write_install_factors_A_B_C", 9, ddrcTDATA_ENTRY_ERROR,
       "Install Factor A too large|ru|Значение установочного коэффициента А слишком большое"},
      {"write_install_factors_A_B_C", 10, ddrcTDATA_ENTRY_ERROR,
       "Install Factor A too small|ru|Значение установочного коэффициента А слишком большое"},
      {"write_install_factors_A_B_C", 15, ddrcTDATA_ENTRY_ERROR,
       "Install Factor C too small|ru|Значение установочного коэффициента С слишком маленькое"},
      {"write_pv_range_values", 14, ddrcTDATA_ENTRY_WARNING,
       "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
       "hirogetekudasai"},
      {"write_SV_range_values", 14, ddrcTDATA_ENTRY_WARNING,
       "Span too small|ru|Диапазон слишком маленький"},
      {"write_SV_range_values", 12, ddrcTDATA_ENTRY_ERROR,
       "Upper range value too small|ru|Значение верхнего предела слишком маленькое"},
      {"read_transmitter_variables", 2, ddrcTMISC_ERROR,
       "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
      {"write_polling_address", 2, ddrcTDATA_ENTRY_ERROR,
       "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu"},
      {"write_pv_damping_value", 3, ddrcTDATA_ENTRY_ERROR,
       "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu|ru| "
       "Значение слишком большое"},
      {"read_additional_transmitter_status", 8, ddrcTMISC_WARNING,
       "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to "
       "ziltukoutyuudesu"},
      {"set_strapping_table_1", 8, ddrcTMISC_WARNING,
       "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf "
       "nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu"},
      {"set_strapping_table_1", 13, ddrcTDATA_ENTRY_ERROR,
       "Power and Flow values out of range|ru|Значения мощности и расхода вне диапазона"},
      {"set_strapping_table_2", 13, ddrcTDATA_ENTRY_ERROR,
       "Power and Flow values out of range|ru|Значения мощности и расхода находятся вне "
       "пределов измерений"},
      {"pulse_output_test_commands", 10, ddrcTMISC_ERROR,
       "Device not in Pulse Output Mode|ru|Устройство не в импульсном режиме"},
      {"read_Earlier_HistEvent", 29, ddrcTDATA_ENTRY_ERROR, "No earlier event"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.code));
    ComPtr<_CResponseCode> rc = command(c.command)->ResponseCodes()->FindItem(c.code);
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->Kind(), c.kind);
    EXPECT_EQ(rc->Description(), c.description);
    EXPECT_EQ(rc->Help(), "");
  }
  const auto codesOf = [&](std::string_view name) {
    std::vector<std::int16_t> out;
    ComPtr<_CResponseCodeSet> set = command(name)->ResponseCodes();
    for (std::int32_t i = 1; i <= set->Count(); ++i) out.push_back(set->Item(i)->Value());
    return out;
  };
  EXPECT_EQ(codesOf("write_pv_range_values"),
            (std::vector<std::int16_t>{0, 2, 5, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(codesOf("write_install_factors_A_B_C"),
            (std::vector<std::int16_t>{0, 5, 9, 10, 11, 12, 13, 15, 16}));
  EXPECT_EQ(codesOf("set_entered_password"), (std::vector<std::int16_t>{0, 3, 5}));
  EXPECT_EQ(codesOf("write_To_Fo"), (std::vector<std::int16_t>{0, 5, 9, 10, 11, 12, 16}));
  EXPECT_EQ(codesOf("trim_pv_current_dac_gain"), codesOf("trim_pv_current_dac_zero"));
  EXPECT_EQ(codesOf("trim_sv_current_dac_gain"), codesOf("trim_sv_current_dac_zero"));
  EXPECT_EQ(codesOf("read_transmitter_variables"), (std::vector<std::int16_t>{0, 2, 5, 6, 8, 16}));
}

// The whole model: counts, the status items opening every reply, every item decoding, the
// reference items, and the codes ascending.
TEST_F(PloverCommandFill, EveryCommandHoldsItsCountsAndRules) {
  slots(1, 0, 2, 1);  // every slot with a trend value: each item decodes
  std::set<std::string> variables(driver.catalogue.variables.begin(),
                                  driver.catalogue.variables.end());
  std::map<int, int> operations;
  std::map<std::int16_t, int> several;
  std::set<std::int16_t> numbers;
  int transactions = 0;
  for (std::string_view name : driver.catalogue.commands) {
    SCOPED_TRACE(std::string(name));
    ComPtr<_CCommand> c = command(name);
    EXPECT_TRUE(numbers.insert(c->Number()).second);
    ++operations[c->Operation()];
    ComPtr<_CTransactionSet> set = c->Transactions();
    transactions += set->Count();
    if (set->Count() != 1) several[c->Number()] = set->Count();
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      ComPtr<_CTransaction> t = set->Item(i);
      EXPECT_EQ(t->ResponseCodes()->Count(), 0);
      ComPtr<_CDataItemList> reply = t->Reply();
      ASSERT_GE(reply->Count(), 2);
      EXPECT_EQ(reply->Item(1)->Definition()->Name(), "response_code");
      EXPECT_EQ(reply->Item(2)->Definition()->Name(), "device_status");
      for (const ComPtr<_CDataItemList>& list : {t->Request(), reply}) {
        bytesOf(list);  // every variable item has a width
        for (std::int32_t k = 1; k <= list->Count(); ++k) {
          ComPtr<_CDataItem> item = list->Item(k);
          if (item->Kind() != dddiTDefinition) {
            EXPECT_EQ(item->Value().vt(), plat::VT_I2);
            continue;
          }
          const std::string v = item->Definition()->Name();
          EXPECT_TRUE(variables.contains(v)) << v;
          if (k > 2 || list.get() != reply.get())
            EXPECT_TRUE(v != "response_code" && v != "device_status");
          const std::int16_t number = c->Number();
          if (item->Mask() != 0) EXPECT_TRUE(number == 0 || number == 11);
          if (item->Index()) EXPECT_TRUE(number == 53 || number == 33);
          if (item->Info())
            EXPECT_TRUE(number == 35 || number == 53 || number == 239 || number == 33) << v;
        }
      }
    }
    ComPtr<_CResponseCodeSet> codes = c->ResponseCodes();
    ASSERT_GE(codes->Count(), 1);
    EXPECT_EQ(codes->Item(1)->Value(), 0);
    for (std::int32_t i = 2; i <= codes->Count(); ++i)
      EXPECT_GT(codes->Item(i)->Value(), codes->Item(i - 1)->Value());
  }
  EXPECT_EQ(numbers.size(), 137u);
  EXPECT_EQ(operations[ddcoTRead], 71);
  EXPECT_EQ(operations[ddcoTWrite], 52);
  EXPECT_EQ(operations[ddcoTCommand], 14);
  EXPECT_EQ(transactions, 243);
  const std::map<std::int16_t, int> expected = {
      {3, 2},   {33, 6},   {130, 3},  {160, 2},  {186, 2},  {190, 2}, {192, 2},
      {193, 5}, {194, 5},  {198, 2},  {200, 2},  {202, 2},  {204, 2}, {206, 2},
      {210, 2}, {221, 15}, {222, 15}, {223, 15}, {224, 15}, {226, 2}, {237, 3},
      {238, 3}, {239, 3},  {246, 6},  {248, 4},  {250, 3},  {252, 4}, {253, 5}};
  EXPECT_EQ(several, expected);
  EXPECT_TRUE(reports().empty());

  // The reference items stand in the records: 79 in 17 commands.
  int references = 0;
  std::set<std::string_view> referring;
  for (const auto& b : driver.dispatch.commands) {
    ASSERT_EQ(b.procedure, &fillItemCommand) << b.name;
    for (const TransactionRow& t : static_cast<const ItemCommandRecord*>(b.record)->transactions)
      for (auto list : {t.request, t.reply})
        for (const ItemRow& i : list)
          if (i.reference) {
            ++references;
            referring.insert(b.name);
          }
  }
  EXPECT_EQ(references, 79);
  EXPECT_EQ(referring.size(), 17u);
}

}  // namespace
