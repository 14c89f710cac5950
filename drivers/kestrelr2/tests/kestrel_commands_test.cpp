// The model's commands as their procedures fill them on a kernel of the tests' own
// (kestrel_kernel.h): layouts in wire order with their widths, the selector and strapping
// transactions, the reference items and their reports, the response codes by command, and the
// sweep over all 142 commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/tests/command_fill.h"
#include "drivers/kestrelr2/kestrel_command_records.h"
#include "drivers/kestrelr2/kestrel_driver.h"
#include "drivers/kestrelr2/tests/kestrel_kernel.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::ItemNames;
using driver_framework_tests::reportAt;
using kestrel_tests::KestrelKernel;
using plat::ComPtr;

constexpr std::string_view kDeviceSource = "C:\\Corvane\\DD\\KestrelR2\\kestrelr2.ddl";

class KestrelCommandFill : public driver_framework_tests::CommandFill {
 protected:
  KestrelCommandFill() : CommandFill(prepared(VXRHCRV00005600E20301::kDriver)) {
    assign(0, 1, 2, 3);
    kernel->value("transmitter_variable_code", 0);
    marked = gui->callsOf("EvaluationError").size();
  }
};

// One row per shape of layout: the items of a transaction in wire order and their bytes, the
// reply with its two status bytes.
TEST_F(KestrelCommandFill, LaysOutEachShapeInWireOrder) {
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
      {"read_measure_type", 147, 0, {}, {"measure_type"}, 0, 3},
      {"set_TankHeight", 194, 0, {"TankHeight"}, {"TankHeight"}, 4, 6},
      {"read_NSPValue", 157, 0, {}, {"NSPValue"}, 0, 4},
      {"set_ScatterHighLimit_and_RateHighLimit",
       230,
       0,
       {"ScatterHighLimit", "RateHighLimit"},
       {"ScatterHighLimit", "RateHighLimit"},
       3,
       5},
      {"set_TVG_min_max", 216, 0, {"TVG_min", "TVG_max"}, {"TVG_min", "TVG_max"}, 4, 6},
      {"read_flow_parameters", 130, 0, {"#79"}, {"Range"}, 1, 6},
      {"read_flow_parameters", 130, 1, {"#95"}, {"ref_dist"}, 1, 6},
      {"read_flow_parameters", 130, 2, {"#97"}, {"low_flow_cutoff"}, 1, 6},
      {"read_flow_parameters", 130, 3, {"#96"}, {"max_head"}, 1, 6},
      {"read_flow_parameters", 130, 4, {"#255"}, {"max_flow"}, 1, 6},
      {"set_flow_parameters", 132, 3, {"#96", "max_head"}, {"max_head"}, 5, 6},
      {"set_totalizer_mode_params",
       205,
       0,
       {"#104", "totalizerR_mode"},
       {"#104", "totalizerR_mode"},
       2,
       4},
      {"read_totalizer_mode_params_time", 204, 5, {"#255"}, {"#255", "totalizerNR_places"}, 1, -1},
      {"read_totalizer_mode_params_time", 204, 6, {"#254"}, {"#254", "totalizerR_places"}, 1, -1},
      {"read_Vessel_Settings", 213, 8, {"#109"}, {"#109", "ESIZBtm"}, 1, -1},
      {"set_Vessel_Settings", 214, 9, {"#87", "vol_tbl_type"}, {"#87", "vol_tbl_type"}, 2, 4},
      {"read_Flow_Settings", 219, 6, {"#94"}, {"flow_tbl_type"}, 1, -1},
      {"set_Flow_Settings", 220, 2, {"#90", "factor_K"}, {"factor_K"}, -1, -1},
      {"read_strapping_table",
       183,
       3,
       {"#0", "#6"},
       {"LvlVolPt07", "VolPt07", "LvlVolPt08", "VolPt08"},
       2,
       18},
      {"read_strapping_table",
       183,
       10,
       {"#1", "#0"},
       {"HeadFlowPt01", "FlowPt01", "HeadFlowPt02", "FlowPt02"},
       2,
       18},
      {"set_strapping_table",
       184,
       19,
       {"HeadFlowPt19", "FlowPt19", "HeadFlowPt20", "FlowPt20", "#1", "#18"},
       {"HeadFlowPt19", "FlowPt19", "HeadFlowPt20", "FlowPt20"},
       18,
       18},
      {"copy_echo_list", 149, 0, {"#0"}, {}, 1, 2},
      {"copy_echo_list", 149, 1, {"#1"}, {}, 1, 2},
      {"request_low_VDC_check", 200, 2, {"#2"}, {}, 1, 2},
      {"request_new_echo_rejection_profile", 153, 0, {"new_saved_location"}, {}, 4, 2},
      {"reset_Commands", 253, 0, {"reset_type"}, {}, 1, 2},
      {"read_echo_list_locations",
       155,
       1,
       {"#0", "#3"},
       {"echo4_level", "echo5_level", "echo6_level"},
       2,
       14},
      {"read_echo_list_locations",
       155,
       5,
       {"#1", "#6"},
       {"echorej7_level", "echorej8_level", "echorej9_level"},
       2,
       14},
      {"read_echo_list_strengths",
       156,
       2,
       {"#0", "echo_list_units"},
       {"disp_signal_units", "echofact1_strength", "echofact2_strength", "echofact3_strength",
        "echofact4_strength", "echofact5_strength", "echofact6_strength", "echofact7_strength",
        "echofact8_strength", "echofact9_strength"},
       2,
       21},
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
       {"transmitter_variable_code+info+index", "level_units"},
       {"transmitter_variable_code+info+index", "level_units"},
       2,
       4},
      {"read_unique_identifier", 0, 0, {}, identity, 0, 14},
      {"read_unique_identifier_with_tag", 11, 0, {"tag"}, identity, 6, 14},
      {"read_Trim4mA_Trim20mA", 167, 0, {}, {"Trim4mA", "Trim20mA"}, 0, 6},
      {"enter_exit_fixed_pv_current_mode", 40, 0, {"current"}, {"current"}, 4, 6},
      {"trim_pv_current_dac_zero", 45, 0, {"current"}, {"current"}, 4, 6},
      {"write_pv_damping_value", 34, 0, {"damping"}, {"damping"}, 4, 6},
      {"reset_configuration_change_flag", 38, 0, {}, {}, 0, 2},
      {"read_pv_current_and_percent_range", 2, 1, {}, {"current", "percent_range"}, 0, 10},
      {"read_pv", 1, 1, {}, {"UnitDummy", "level"}, 0, 7},
      {"read_Initials", 159, 0, {}, {"Initials"}, 0, 14},
      {"set_CorvaneSerialNo", 162, 0, {"CorvaneSerialNo"}, {"CorvaneSerialNo"}, 11, 13},
      {"read_FirmwareVersion", 171, 0, {}, {"FirmwareVersion"}, 0, 26},
      {"read_flow_units_and_setpoints",
       146,
       0,
       {},
       {"flow_units", "flow_set4mA", "flow_set20mA", "flow_strap_tbl_length"},
       0,
       12},
      {"read_lvl_vol_set_points",
       182,
       0,
       {},
       {"lvl_set4mA", "lvl_set20mA", "vol_set4mA", "vol_set20mA"},
       0,
       18},
      {"read_ftr_saved_location_state_maturity",
       154,
       0,
       {},
       {"ftr_saved_location", "echo_rejection_status", "echo_profile_maturity"},
       0,
       8},
      {"read_scatter_rate_lvlROC_boundarystate",
       241,
       0,
       {},
       {"Scatter", "lvl_ROC_per_min", "LevelVelocity", "Boundary_State"},
       0,
       9},
      {"read_Later_HistEvent",
       252,
       0,
       {},
       {"Status_event", "Time_Occurred", "Occurred_units", "Duration", "Duration_units"},
       0,
       14},
      {"read_Status_and_Time",
       249,
       0,
       {},
       {"Current_status_hist", "RunTime", "Runtime_units"},
       0,
       9},
      {"read_tag_descriptor_date", 13, 0, {}, {"tag", "descriptor", "date"}, 0, 23},
      {"write_message", 17, 0, {"message"}, {"message"}, 24, 26},
      {"read_transmitter_variable_assignments",
       50,
       0,
       {},
       {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
        "fourth_variable_code"},
       0,
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " transaction " + std::to_string(c.transaction));
    ComPtr<_CCommand> cmd = command(c.command);
    EXPECT_EQ(cmd->Number(), c.number);
    ComPtr<_CTransaction> t = transaction(cmd, c.transaction);
    ASSERT_TRUE(t);
    ItemNames reply = {"response_code", "device_status"};
    reply.insert(reply.end(), c.reply.begin(), c.reply.end());
    EXPECT_EQ(namesOf(t->Request()), c.request);
    EXPECT_EQ(namesOf(t->Reply()), reply);
    if (c.requestBytes >= 0) EXPECT_EQ(bytesOf(t->Request()), c.requestBytes);
    if (c.replyBytes >= 0) EXPECT_EQ(bytesOf(t->Reply()), c.replyBytes);
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(KestrelCommandFill, NumbersItsTransactionsAsEachLayoutDoes) {
  const struct Case {
    std::string_view command;
    std::vector<std::int16_t> numbers;
  } cases[] = {
      {"read_pv", {1, 2}},
      {"read_pv_current_and_percent_range", {1, 2}},
      {"read_dynamic_variables_and_pv_current", {1, 2, 3, 4, 5}},
      {"read_pv_output_info", {1, 2, 3}},
      {"read_transmitter_variables", {1, 2, 3}},
      {"write_pv_range_values", {1, 2, 3}},
      {"read_flow_parameters", {0, 1, 2, 3, 4}},
      {"set_flow_parameters", {0, 1, 2, 3}},
      {"copy_echo_list", {0, 1}},
      {"read_echo_list_locations", {0, 1, 2, 3, 4, 5}},
      {"read_echo_list_strengths", {0, 1, 2}},
      {"request_low_VDC_check", {0, 1, 2}},
      {"read_totalizer_mode_params_time", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"set_totalizer_mode_params", {0, 1, 2}},
      {"read_Vessel_Settings", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"set_Vessel_Settings", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"read_Flow_Settings", {0, 1, 2, 3, 4, 5, 6}},
      {"set_Flow_Settings", {0, 1, 2, 3, 4, 5, 6}},
      {"read_measure_type", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ComPtr<_CTransactionSet> set = command(c.command)->Transactions();
    std::vector<std::int16_t> numbers;
    for (std::int32_t i = 1; i <= set->Count(); ++i) numbers.push_back(set->Item(i)->TNo());
    EXPECT_EQ(numbers, c.numbers);
  }
}

// Command 3 stores, per transaction, only its own pair (the loop current in transaction 1).
TEST_F(KestrelCommandFill, TheDynamicVariablesStoreOnlyTheirOwnPairPerTransaction) {
  ComPtr<_CCommand> c = command("read_dynamic_variables_and_pv_current");
  EXPECT_EQ(namesOf(transaction(c, 1)->Reply()),
            (ItemNames{"response_code", "device_status", "current", "UnitDummy+info", "level+info",
                       "UnitDummy+info", "volume_value+info", "UnitDummy+info",
                       "distance_value+info", "UnitDummy+info", "echo_strength_value+info"}));
  EXPECT_EQ(namesOf(transaction(c, 4)->Reply()),
            (ItemNames{"response_code", "device_status", "current+info", "UnitDummy+info",
                       "level+info", "UnitDummy+info", "volume_value+info", "UnitDummy",
                       "distance_value", "UnitDummy+info", "echo_strength_value+info"}));
  for (std::int16_t t = 1; t <= 5; ++t) EXPECT_TRUE(transaction(c, t)->Request()->Count() == 0);
  EXPECT_EQ(bytesOf(transaction(c, 1)->Reply()), 26);
  EXPECT_TRUE(reports().empty());
}

TEST_F(KestrelCommandFill, TheOutputInfoCarriesTheRangeOfEachKindOfPrimaryVariable) {
  ComPtr<_CCommand> c = command("read_pv_output_info");
  EXPECT_EQ(namesOf(transaction(c, 2)->Reply()),
            (ItemNames{"response_code", "device_status", "SysFault", "level_transfer_function",
                       "LevelUnitAlternate", "lvl_set20mA", "lvl_set4mA", "damping",
                       "write_protect", "private_label_distributor"}));
  EXPECT_EQ(namesOf(transaction(c, 1)->Reply())[4], "FlowUnitAlternate");
  EXPECT_EQ(namesOf(transaction(c, 3)->Reply())[6], "vol_set4mA");
  EXPECT_EQ(bytesOf(transaction(c, 2)->Reply()), 19);  // 17 data bytes, no channel flags

  ComPtr<_CCommand> vars = command("read_transmitter_variables");
  EXPECT_EQ(namesOf(transaction(vars, 3)->Request()), (ItemNames{"#0", "#1", "#2", "#4"}));
  EXPECT_EQ(namesOf(transaction(vars, 2)->Reply()),
            (ItemNames{"response_code", "device_status", "#4", "UnitDummy", "flow_value", "#5",
                       "UnitDummy", "head_value", "#6", "totalizer_units", "totalizerR_value", "#7",
                       "#255", "totalizerNR_value"}));
  EXPECT_EQ(namesOf(transaction(command("write_pv_range_values"), 3)->Request()),
            (ItemNames{"VolumeUnitAlternate", "vol_set20mA", "vol_set4mA"}));
}

// The primary variable's references follow its code: volume in place of level.
TEST_F(KestrelCommandFill, TheReferencesFollowThePrimaryVariable) {
  assign(1, 0, 2, 3);
  EXPECT_EQ(namesOf(transaction(command("read_pv"), 1)->Reply()),
            (ItemNames{"response_code", "device_status", "UnitDummy", "volume_value"}));
  EXPECT_EQ(namesOf(transaction(command("read_pv_sensor_info"), 0)->Reply()).size(), 7u);
  EXPECT_EQ(namesOf(transaction(command("write_pv_damping_value"), 0)->Request()),
            ItemNames{"damping"});
  EXPECT_EQ(namesOf(transaction(command("trim_pv_current_dac_gain"), 0)->Reply()),
            (ItemNames{"response_code", "device_status", "current"}));
  EXPECT_TRUE(reports().empty());
}

// Command 3 with no element 2: each transaction reports its item 7 twice, at that
// transaction's own site, and keeps it in place without a definition.
TEST_F(KestrelCommandFill, AMissingDynamicVariableIsReportedTwiceInEachTransaction) {
  assign(0, 9, 2, 3);
  reports();
  ComPtr<_CCommand> c = command("read_dynamic_variables_and_pv_current");
  std::vector<std::string> expected;
  for (std::int16_t t = 1; t <= 5; ++t) {
    const std::string nothing =
        reportAt(kDeviceSource, 236 + 7 * (t - 1) + 2, 66, "reference evaluates to Nothing");
    expected.push_back(nothing);
    expected.push_back(nothing);
    ItemNames names = namesOf(transaction(c, t)->Reply());
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names[6], t == 3 ? "?" : "?+info");
    EXPECT_EQ(names[8], t == 4 ? "distance_value" : "distance_value+info");
  }
  // The array reports its own missing element once when it is filled.
  std::vector<std::string> got = reports();
  ASSERT_FALSE(got.empty());
  got.erase(got.begin());
  EXPECT_EQ(got, expected);
}

// A kernel whose primary variable's damping member names a collection, not a variable.
class DampingIsACollectionKernel final : public KestrelKernel {
 public:
  using KestrelKernel::KestrelKernel;
  ComPtr<_CObject> ReadCollectionMember(_CCollection* c, const plat::Variant& ident) override {
    if (ident.toText() == "DAMPING_VALUE")
      return GetCollection(definition("level_reading", ddoKCollectionDef).get())->MakeObject();
    return KestrelKernel::ReadCollectionMember(c, ident);
  }
};

// Command 15 with a damping that is no variable: each transaction reports it once, at its own
// site, and keeps the item in place without a definition.
TEST_F(KestrelCommandFill, ADampingThatIsNoVariableIsReportedOncePerTransaction) {
  auto other = plat::makeObject<DampingIsACollectionKernel>(driver);
  other->ComponentModel(model.get());
  for (const char* code : {"primary_variable_code", "secondary_variable_code",
                           "tertiary_variable_code", "fourth_variable_code"})
    other->value(code, 0);
  reports();
  auto c = create<_CCommand>();
  dispatch(driver.dispatch.commands,
           Context{other.get(), model.get(), "read_pv_output_info", driver}, c.get());
  std::vector<std::string> expected;
  for (std::int16_t t = 1; t <= 3; ++t) {
    expected.push_back(
        reportAt(kDeviceSource, 301 + 9 * (t - 1) + 5, 48, "reference must evaluate to variable"));
    ItemNames names = namesOf(transaction(c, t)->Reply());
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[7], "?");
    EXPECT_EQ(names[2], "SysFault");
  }
  EXPECT_EQ(reports(), expected);
}

TEST_F(KestrelCommandFill, AFillRepeatedKeepsOneTransactionPerNumberAndTheCodesOfTheLast) {
  auto c = create<_CCommand>();
  c->Definition(definition("read_strapping_table", ddoKCommandDef).get());
  command("read_strapping_table", c);
  command("read_strapping_table", c);
  ComPtr<_CTransactionSet> ts = c->Transactions();
  ASSERT_EQ(ts->Count(), 20);
  for (std::int32_t i = 1; i <= 20; ++i) EXPECT_EQ(ts->Item(i)->TNo(), i - 1);
  EXPECT_EQ(c->ResponseCodes()->Count(), 1);
  EXPECT_EQ(namesOf(transaction(c, 19)->Reply()),
            (ItemNames{"response_code", "device_status", "HeadFlowPt19", "FlowPt19", "HeadFlowPt20",
                       "FlowPt20"}));
}

// What a code means is the answering command's: text and kind by (command, code).
TEST_F(KestrelCommandFill, DescribesEachCodeAsItsCommandDefinesIt) {
  const std::string nearest =
      "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf "
      "nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu";
  const std::string invalid =
      "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
  const struct Case {
    std::string_view command;
    std::int16_t code;
    enumDDResponseCodeType kind;
    std::string description;
  } cases[] = {
      {"read_pv", 8, ddrcTMISC_WARNING,
       "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni "
       "siltupaisimasita"},
      {"read_additional_transmitter_status", 8, ddrcTMISC_WARNING,
       "Update In progress|fr|Mise à jour en cours|de|Aktualis.in Arbeit|kt|altupude-to "
       "ziltukoutyuudesu"},
      {"write_pv_damping_value", 8, ddrcTDATA_ENTRY_WARNING, nearest},
      {"set_strapping_table", 8, ddrcTMISC_WARNING, nearest},
      {"read_transmitter_variables", 2, ddrcTMISC_ERROR, invalid},
      {"write_pv_range_values", 2, ddrcTDATA_ENTRY_ERROR, invalid},
      {"write_pv_range_values", 14, ddrcTDATA_ENTRY_WARNING,
       "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
       "hirogetekudasai"},
      {"write_pv_range_values", 9, ddrcTDATA_ENTRY_ERROR,
       "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower "
       ".e.rennzino ataiga takasugimasu"},
      {"read_Earlier_HistEvent", 29, ddrcTMISC_WARNING, "No earlier event"},
      {"read_Later_HistEvent", 29, ddrcTMISC_WARNING, "No later event"},
      {"request_new_echo_rejection_profile", 11, ddrcTMISC_ERROR,
       "Rejection Request Denied - Echo Profile In Progress"},
      {"request_new_echo_rejection_profile", 9, ddrcTMISC_ERROR,
       "Rejection Request Denied - Level Too Close"},
      {"set_CorvaneSerialNo", 16, ddrcTMODE_ERROR,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
      {"set_strapping_table", 9, ddrcTDATA_ENTRY_ERROR, "Level or head point value too high"},
      {"set_strapping_table", 13, ddrcTDATA_ENTRY_ERROR, "Lvl/Hd and Vol/Flo values out of range"},
      {"write_transmitter_variable_units", 11, ddrcTDATA_ENTRY_ERROR,
       "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:"
       "Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
      {"trim_pv_current_dac_zero", 9, ddrcTMODE_ERROR,
       "Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf "
       "Festwert|kt|kotei dennryuumo-doni naltuteimasenn"},
      {"set_totalizer_mode_params", 64, ddrcTMISC_ERROR, "Command not implemented"},
      {"reset_Commands", 64, ddrcTMISC_ERROR, "Command not implemented"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.code));
    ComPtr<_CResponseCode> rc = command(c.command)->ResponseCodes()->FindItem(c.code);
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->Kind(), c.kind);
    EXPECT_EQ(rc->Description(), c.description);
    EXPECT_EQ(rc->Help(), "");
  }
  // Codes a command does not describe: the library's own text serves.
  const std::pair<std::string_view, std::int16_t> undescribed[] = {{"read_Later_HistEvent", 0},
                                                                   {"set_Initials", 16},
                                                                   {"read_measure_type", 32},
                                                                   {"set_strapping_table", 64},
                                                                   {"read_pv", 32}};
  for (const auto& [name, code] : undescribed) {
    ComPtr<_CResponseCodeSet> set = command(name)->ResponseCodes();
    for (std::int32_t i = 1; i <= set->Count(); ++i) EXPECT_NE(set->Item(i)->Value(), code) << name;
  }
}

// ---- the sweep over all 142 commands --------------------------------------------------------

TEST_F(KestrelCommandFill, EveryCommandHoldsTheDescriptionsCountsAndRules) {
  std::set<std::string> variables(driver.catalogue.variables.begin(),
                                  driver.catalogue.variables.end());
  std::map<int, int> operations;
  std::map<std::int16_t, int> transactionsOf;
  std::map<std::string_view, int> setUsers;
  int transactions = 0;
  std::set<std::int16_t> numbers;
  // Strapping point -> (read transaction, write transaction) as "command/transaction".
  std::map<std::string, std::pair<std::vector<std::string>, std::vector<std::string>>> points;
  for (std::string_view name : driver.catalogue.commands) {
    SCOPED_TRACE(std::string(name));
    ComPtr<_CCommand> c = command(name);
    EXPECT_TRUE(numbers.insert(c->Number()).second);
    ++operations[c->Operation()];
    ComPtr<_CTransactionSet> set = c->Transactions();
    transactionsOf[c->Number()] = set->Count();
    transactions += set->Count();
    std::int16_t lastNumber = -1;
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      ComPtr<_CTransaction> t = set->Item(i);
      EXPECT_GT(t->TNo(), lastNumber);
      lastNumber = t->TNo();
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
            // A constant: one 16-bit value, nothing else.
            EXPECT_EQ(item->Value().vt(), plat::VT_I2);
            EXPECT_EQ(item->Mask(), 0);
            EXPECT_FALSE(item->Info() || item->Index());
            continue;
          }
          // Masks only in the identity, INFO with INDEX only in 53, INFO alone only in the
          // replies of 3.
          const std::int16_t number = c->Number();
          if (item->Mask() != 0) EXPECT_TRUE(number == 0 || number == 11);
          if (item->Index()) EXPECT_TRUE(number == 53 && item->Info());
          if (item->Info() && !item->Index()) EXPECT_TRUE(number == 3 && list.get() == reply.get());
          const std::string v = item->Definition()->Name();
          EXPECT_TRUE(variables.contains(v)) << v;
          const bool point = v.starts_with("LvlVolPt") || v.starts_with("VolPt") ||
                             v.starts_with("HeadFlowPt") || v.starts_with("FlowPt");
          const std::string at = std::to_string(c->Number()) + "/" + std::to_string(t->TNo());
          if (point && list.get() == reply.get() && c->Operation() == ddcoTRead)
            points[v].first.push_back(at);
          if (point && list.get() != reply.get() && c->Operation() == ddcoTWrite)
            points[v].second.push_back(at);
        }
      }
    }
    // The codes ascend, one per value, and are one of the named sets.
    ComPtr<_CResponseCodeSet> codes = c->ResponseCodes();
    std::vector<std::tuple<int, int, std::string>> got;
    for (std::int32_t i = 1; i <= codes->Count(); ++i) {
      ComPtr<_CResponseCode> rc = codes->Item(i);
      if (!got.empty()) EXPECT_GT(rc->Value(), std::get<0>(got.back()));
      got.emplace_back(rc->Value(), rc->Kind(), rc->Description());
      EXPECT_EQ(rc->Help(), "");
    }
    std::string_view matched;
    for (const KestrelR2::NamedCodeSet& s : KestrelR2::kNamedCodeSets) {
      std::vector<std::tuple<int, int, std::string>> rows;
      for (KestrelR2::Rc key : s.codes) {
        const ResponseCodeRow& r = KestrelR2::kestrelCode(key);
        rows.emplace_back(r.value, r.kind, std::string(r.description));
      }
      if (rows == got) matched = s.name;
    }
    EXPECT_FALSE(matched.empty());
    ++setUsers[matched];
  }
  EXPECT_EQ(numbers.size(), 142u);
  EXPECT_EQ(operations[ddcoTRead], 76);
  EXPECT_EQ(operations[ddcoTWrite], 57);
  EXPECT_EQ(operations[ddcoTCommand], 9);
  EXPECT_EQ(transactions, 248);
  const std::map<std::int16_t, int> several = {{1, 2},   {2, 2},    {3, 5},    {15, 3},  {33, 3},
                                               {35, 3},  {130, 5},  {132, 4},  {149, 2}, {155, 6},
                                               {156, 3}, {183, 20}, {184, 20}, {200, 3}, {204, 9},
                                               {205, 3}, {213, 9},  {214, 10}, {219, 7}, {220, 7}};
  std::map<std::int16_t, int> gotSeveral;
  for (const auto& [number, count] : transactionsOf)
    if (count != 1) gotSeveral[number] = count;
  EXPECT_EQ(gotSeveral, several);
  EXPECT_EQ(setUsers.size(), 26u);
  EXPECT_EQ(setUsers["rcs_success"], 63);
  EXPECT_EQ(setUsers["rcs_write_value_restricted"], 13);
  EXPECT_EQ(setUsers["rcs_write_selection_restricted"], 12);
  EXPECT_EQ(setUsers["rcs_write_block"], 4);
  ASSERT_EQ(points.size(), 80u);
  for (const auto& [point, uses] : points) {
    ASSERT_EQ(uses.first.size(), 1u) << point;
    ASSERT_EQ(uses.second.size(), 1u) << point;
    EXPECT_EQ(uses.first[0].substr(0, 4), "183/") << point;
    EXPECT_EQ(uses.second[0].substr(0, 4), "184/") << point;
    EXPECT_EQ(uses.first[0].substr(4), uses.second[0].substr(4)) << point;
  }
  EXPECT_TRUE(reports().empty());
}

}  // namespace
