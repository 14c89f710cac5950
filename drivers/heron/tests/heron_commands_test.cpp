// The model's commands as their procedures fill them on a kernel of the tests' own: layouts in
// wire order with their widths, the transactions of the multi-transaction commands, the
// reference items and their reports, the response codes by command, and the sweep over all
// 145 commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/references.h"
#include "drivers/common/tests/command_views.h"
#include "drivers/common/tests/listed_content.h"
#include "drivers/heron/heron_command_records.h"
#include "drivers/heron/heron_driver.h"

namespace {

using namespace VXRHartTypes;
using namespace DriverFramework;
using driver_framework_tests::AttributeFillingKernel;
using driver_framework_tests::ItemNames;
using driver_framework_tests::itemNames;
using driver_framework_tests::reportAt;
using plat::ComPtr;

constexpr std::string_view kDeviceSource = "C:\\Corvane\\DD\\Heron\\heron.ddl";
constexpr std::string_view kNothing = "reference evaluates to Nothing";
constexpr std::string_view kNotAVariable = "reference must evaluate to variable";

class HeronCommandFill : public ::testing::Test, protected driver_framework_tests::ListedContent {
 protected:
  // PV level, SV flow, TV volume, QV the R totalizer.
  HeronCommandFill() : ListedContent(VXRHCRV56E40101::kDriver, {0, 1, 2, 5}) {
    widths->ComponentModel(model.get());
    // Every variable answers a value, so that the rules a variable's fill reads find one.
    for (std::string_view name : driver.catalogue.variables) widths->value(std::string(name), 0);
  }
  ComPtr<_CCommand> command(std::string_view name, ComPtr<_CCommand> obj = create<_CCommand>()) {
    return fill(driver.dispatch.commands, name, obj);
  }
  static ComPtr<_CTransaction> transaction(const ComPtr<_CCommand>& c, std::int16_t number) {
    return c->Transactions()->FindItem(number);
  }
  static std::vector<std::int16_t> numbersOf(const ComPtr<_CCommand>& c) {
    std::vector<std::int16_t> numbers;
    ComPtr<_CTransactionSet> set = c->Transactions();
    for (std::int32_t i = 1; i <= set->Count(); ++i) numbers.push_back(set->Item(i)->TNo());
    return numbers;
  }
  // Widths come from the variables' types, filled by the driver on a kernel of their own.
  int bytesOf(const ComPtr<_CDataItemList>& list) {
    return driver_framework_tests::listBytes(*widths, list);
  }

  ComPtr<AttributeFillingKernel> widths = plat::makeObject<AttributeFillingKernel>(driver);
};

// One row per shape of layout: the items of a transaction in wire order and their bytes, the
// reply with its two status bytes.
TEST_F(HeronCommandFill, LaysOutEachShapeInWireOrder) {
  const ItemNames dynamic4 = {"#0",
                              "#0",
                              "#0",
                              "#0",
                              "level_units+info",
                              "level_value+info",
                              "flow_units+info",
                              "flow_value+info",
                              "volume_units",
                              "volume_value",
                              "totalizer_units+info",
                              "totalizerR_value+info"};
  const struct Case {
    std::string_view command;
    std::int16_t number;
    std::int16_t transaction;
    ItemNames request;
    ItemNames reply;  // after response_code and device_status
    int requestBytes;
    int replyBytes;
  } cases[] = {
      {"read_pv_current_and_percent_range", 2, 0, {}, {"current", "percent_range"}, 0, 10},
      {"read_pv", 1, 0, {}, {"level_units", "level_value"}, 0, 7},
      {"read_dynamic_variables_and_pv_current", 3, 4, {}, dynamic4, 0, 26},
      {"read_pv_output_info",
       15,
       0,
       {},
       {"sysfault", "transfer_function", "level_units", "lvl_set20mA", "lvl_set4mA", "damping",
        "write_protect", "private_label_distributor"},
       0,
       19},
      {"read_transmitter_variables",
       33,
       1,
       {"#0", "#1", "#2", "#4"},
       {"#0", "level_units", "level_value", "#0", "flow_units", "flow_value", "#0", "volume_units",
        "volume_value", "#0", "#0", "distance_value"},
       4,
       26},
      {"read_transmitter_variables",
       33,
       2,
       {"header_read_index", "#3", "#5", "#6"},
       {"#0", "header_unit", "header_meas_value", "#0", "level_units", "head_value", "#0",
        "totalizer_units", "totalizerR_value", "#0", "totalizer_units", "totalizerNR_value"},
       -1,
       -1},
      {"read_transmitter_variables",
       33,
       3,
       {"#7", "#8", "#2", "#0"},
       {"#0", "temperature_units", "transducer_temp", "#0", "custom_unit_text_fake",
        "custom_unit_value", "#0", "volume_units", "volume_value", "#0", "level_units",
        "level_value"},
       4,
       -1},
      {"read_transmitter_variables",
       33,
       4,
       {"#4", "#0", "#2", "#1"},
       {"#0", "#0", "distance_value_Trend", "#0", "level_units", "level_value_Trend", "#0",
        "volume_units", "volume_value_Trend", "#0", "flow_units", "flow_value_Trend"},
       4,
       26},
      {"write_pv_range_values",
       35,
       0,
       {"level_units+info", "lvl_set20mA", "lvl_set4mA"},
       {"level_units+info", "lvl_set20mA", "lvl_set4mA"},
       9,
       11},
      {"write_pv_units", 44, 0, {"level_units"}, {"level_units"}, 1, 3},
      {"write_transmitter_variable_assignments",
       51,
       0,
       {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
        "fourth_variable_code"},
       {"primary_variable_code", "secondary_variable_code", "tertiary_variable_code",
        "fourth_variable_code"},
       4,
       6},
      {"write_transmitter_variable_units",
       53,
       0,
       {"#0", "level_units"},
       {"dummy_1_byte", "level_units"},
       2,
       4},
      {"write_transmitter_variable_units",
       53,
       1,
       {"#1", "flow_units"},
       {"dummy_1_byte", "flow_units"},
       2,
       4},
      {"write_transmitter_variable_units",
       53,
       2,
       {"#2", "volume_units"},
       {"dummy_1_byte", "volume_units"},
       2,
       4},
      {"write_transmitter_variable_units",
       53,
       5,
       {"#5", "totalizer_units"},
       {"dummy_1_byte", "totalizer_units"},
       2,
       4},
      {"read_transmitter_variable_information",
       54,
       1,
       {"#1"},
       {"dummy_1_byte", "sensor_serial_number", "flow_units", "flow_upper_sensor_limit",
        "flow_lower_sensor_limit", "damping", "flow_minimum_span"},
       1,
       -1},
      {"read_transmitter_variable_information",
       54,
       2,
       {"#2"},
       {"dummy_1_byte", "sensor_serial_number", "volume_units", "vol_upper_sensor_limit",
        "vol_lower_sensor_limit", "damping", "vol_minimum_span"},
       1,
       -1},
      {"read_Range", 129, 1, {}, {"Range"}, 0, 6},
      {"read_Range", 129, 2, {}, {"RangeCopy"}, 0, 6},
      {"set_Vessel_Settings",
       134,
       0,
       {"radius", "ellipse_height", "conical_height", "width", "length", "ellipse_end"},
       {"radius", "ellipse_height", "conical_height", "width", "length", "ellipse_end"},
       24,
       26},
      {"set_Flow_Settings",
       136,
       0,
       {"flow_element", "crest_length", "factor_K", "factor_L", "factor_C", "factor_n"},
       {"flow_element", "crest_length", "factor_K", "factor_L", "factor_C", "factor_n"},
       21,
       23},
      {"read_levl_vol_flow_units", 137, 0, {}, {"level_units", "volume_units", "flow_units"}, 0, 5},
      {"set_custom_unit_text_mult",
       140,
       0,
       {"custom_unit_mult", "custom_unit_text"},
       {"custom_unit_mult", "custom_unit_text"},
       7,
       9},
      {"read_Trim4mA_Trim20mA", 165, 0, {}, {"Trim4mA", "Trim20mA"}, 0, 6},
      {"set_local_tag", 167, 0, {"local_tag"}, {"local_tag"}, 12, 14},
      {"set_device_id", 168, 0, {"device_id"}, {"device_id"}, 3, 5},
      {"set_CorvaneSSN", 170, 0, {"CorvaneSSN"}, {"CorvaneSSN"}, 11, 13},
      {"set_Initials", 172, 0, {"Initials"}, {"Initials"}, 12, 14},
      {"read_FirmwareVersion", 173, 0, {}, {"FirmwareVersion"}, 0, 26},
      {"set_EnteredPassword", 174, 0, {"EnteredPassword"}, {"EnteredPassword"}, 2, 4},
      {"request_new_echo_rejection_profile", 183, 0, {"new_saved_location"}, {}, 4, 2},
      {"read_echo_list_4_to_6",
       185,
       0,
       {},
       {"echo4_level", "echo4_strength", "echo5_level", "echo5_strength", "echo6_level",
        "echo6_strength"},
       0,
       17},
      {"read_ftr_saved_location_state_maturity",
       187,
       0,
       {},
       {"ftr_saved_location", "echo_rejection_status", "echo_profile_maturity"},
       0,
       8},
      {"read_echo_data", 189, 0, {}, {"echo_missing", "echo_strength", "num_echos"}, 0, 6},
      {"copy_echo_list", 190, 0, {}, {}, 0, 2},
      {"set_temp_comp_mode_temp_offset",
       196,
       0,
       {"temp_comp_mode", "temp_offset"},
       {"temp_comp_mode", "temp_offset"},
       5,
       7},
      {"read_Temperatures",
       197,
       0,
       {},
       {"temperature_units", "transducer_temp", "max_temp", "min_temp"},
       0,
       15},
      {"reset_Commands", 198, 0, {"reset_type"}, {}, 1, 2},
      {"set_echo_loss_delay", 208, 0, {"echo_loss_delay"}, {"echo_loss_delay"}, 2, 4},
      {"read_Status_and_Time", 210, 0, {}, {"Status_event", "RunTime", "Runtime_units"}, 0, 9},
      {"read_Time_variables",
       211,
       0,
       {},
       {"Time_Occurred", "Occurred_units", "Duration", "Duration_units"},
       0,
       12},
      {"read_Earlier_HistEvent",
       212,
       0,
       {},
       {"Status_event", "Time_Occurred", "Occurred_units", "Duration", "Duration_units"},
       0,
       14},
      {"read_totalizers_mult",
       219,
       1,
       {},
       {"totalizerNR_mult", "totalizerR_mult", "totalizerNR_value", "totalizerR_value",
        "totalizerNR_places", "totalizerR_places"},
       0,
       14},
      {"read_totalizers_mult",
       219,
       2,
       {},
       {"#0", "#0", "totalizerNR_value2", "totalizerR_value2", "#0", "#0"},
       0,
       14},
      {"read_totalizer_flow_time", 221, 0, {}, {"totalizerNR_time", "totalizerR_time"}, 0, 10},
      {"read_strap_tbl_length_type",
       224,
       0,
       {},
       {"vol_strap_tbl_length", "flow_strap_tbl_length", "vol_tbl_type", "flow_tbl_type"},
       0,
       6},
      {"set_lvlflow_19_20_21",
       226,
       0,
       {"HeadFlowPt19", "FlowPt19", "HeadFlowPt20", "FlowPt20", "HeadFlowPt21", "FlowPt21"},
       {"HeadFlowPt19", "FlowPt19", "HeadFlowPt20", "FlowPt20", "HeadFlowPt21", "FlowPt21"},
       24,
       26},
      {"read_lvlflow_07_08_09",
       235,
       0,
       {},
       {"HeadFlowPt07", "FlowPt07", "HeadFlowPt08", "FlowPt08", "HeadFlowPt09", "FlowPt09"},
       0,
       26},
      {"set_lvlvol_19_20_21",
       240,
       0,
       {"LvlVolPt19", "VolPt19", "LvlVolPt20", "VolPt20", "LvlVolPt21", "VolPt21"},
       {"LvlVolPt19", "VolPt19", "LvlVolPt20", "VolPt20", "LvlVolPt21", "VolPt21"},
       24,
       26},
      {"read_lvlvol_01_02_03",
       253,
       0,
       {},
       {"LvlVolPt01", "VolPt01", "LvlVolPt02", "VolPt02", "LvlVolPt03", "VolPt03"},
       0,
       26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " transaction " + std::to_string(c.transaction));
    ComPtr<_CCommand> cmd = command(c.command);
    EXPECT_EQ(cmd->Number(), c.number);
    ComPtr<_CTransaction> t = transaction(cmd, c.transaction);
    ASSERT_TRUE(t);
    ItemNames reply = {"response_code", "device_status"};
    reply.insert(reply.end(), c.reply.begin(), c.reply.end());
    EXPECT_EQ(itemNames(t->Request()), c.request);
    EXPECT_EQ(itemNames(t->Reply()), reply);
    if (c.requestBytes >= 0) EXPECT_EQ(bytesOf(t->Request()), c.requestBytes);
    if (c.replyBytes >= 0) EXPECT_EQ(bytesOf(t->Reply()), c.replyBytes);
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(HeronCommandFill, NumbersItsTransactionsAsTheDeviceDescriptionDoes) {
  const struct Case {
    std::string_view command;
    std::vector<std::int16_t> numbers;
  } cases[] = {
      {"read_pv", {0}},
      {"read_dynamic_variables_and_pv_current", {1, 2, 3, 4, 5}},
      {"read_transmitter_variables", {1, 2, 3, 4}},
      {"write_transmitter_variable_units", {0, 1, 2, 5}},
      {"read_transmitter_variable_information", {1, 2}},
      {"read_Range", {1, 2}},
      {"read_totalizers_mult", {1, 2}},
      {"set_Range", {0}},
      {"read_lvlvol_10_11_12", {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(numbersOf(command(c.command)), c.numbers);
  }
}

// Command 3: transaction 1 stores only the loop current, transaction k + 1 only dynamic
// variable k, after four constants where the loop current stands.
TEST_F(HeronCommandFill, TheDynamicVariablesStoreOnlyTheirOwnPairPerTransaction) {
  ComPtr<_CCommand> c = command("read_dynamic_variables_and_pv_current");
  EXPECT_EQ(
      itemNames(transaction(c, 1)->Reply()),
      (ItemNames{"response_code", "device_status", "current", "level_units+info",
                 "level_value+info", "flow_units+info", "flow_value+info", "volume_units+info",
                 "volume_value+info", "totalizer_units+info", "totalizerR_value+info"}));
  EXPECT_EQ(bytesOf(transaction(c, 1)->Reply()), 26);
  for (std::int16_t t = 2; t <= 5; ++t) {
    SCOPED_TRACE(t);
    const ItemNames names = itemNames(transaction(c, t)->Reply());
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ((ItemNames(names.begin() + 2, names.begin() + 6)),
              (ItemNames{"#0", "#0", "#0", "#0"}));
    for (std::size_t i = 6; i < 14; ++i)
      EXPECT_EQ(names[i].ends_with("+info"), (i - 6) / 2 + 2 != static_cast<std::size_t>(t))
          << names[i];
    EXPECT_EQ(transaction(c, t)->Request()->Count(), 0);
  }
  EXPECT_TRUE(reports().empty());
}

// read_pv without element 1: both items stay without a definition, each reported twice at its
// own site; the codes are still filled.
TEST_F(HeronCommandFill, AMissingPrimaryVariableIsReportedTwiceAtEachSite) {
  kernel->drop("dynamic_variables", "1");
  ComPtr<_CCommand> c = command("read_pv");
  EXPECT_EQ(itemNames(transaction(c, 0)->Reply()),
            (ItemNames{"response_code", "device_status", "?", "?"}));
  const std::string universal(kUniversalSource);
  const std::string units = reportAt(universal, 232, 48, kNothing);
  const std::string value = reportAt(universal, 233, 48, kNothing);
  // The list is built from its last item: the value's site reports first.
  EXPECT_EQ(reports(), (std::vector<std::string>{value, value, units, units}));
  EXPECT_EQ(c->ResponseCodes()->Count(), 4);
}

// Each DD source names its own sites: one whole text per source, and as many reports as the
// command has sites.
TEST_F(HeronCommandFill, EachSourceReportsAtItsOwnSites) {
  kernel->drop("dynamic_variables", "1");
  const struct Case {
    std::string_view command;
    std::string first;  // the site of the first item of the first list
    std::size_t count;  // two per site of element 1
  } cases[] = {
      {"read_pv_output_info", reportAt(kUniversalSource, 374, 48, kNothing), 12},
      {"write_pv_range_values", reportAt(kCommonPracticeSource, 186, 48, kNothing), 12},
      {"write_pv_units", reportAt(kCommonPracticeSource, 459, 48, kNothing), 4},
      {"read_dynamic_variables_and_pv_current", reportAt(kDeviceSource, 414, 48, kNothing), 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    command(c.command);
    const std::vector<std::string> got = reports();
    ASSERT_EQ(got.size(), c.count);
    EXPECT_NE(std::find(got.begin(), got.end(), c.first), got.end());
    EXPECT_EQ(std::set<std::string>(got.begin(), got.end()).size(), c.count / 2);
  }
  command("write_pv_units");
  EXPECT_EQ(reports().back(), reportAt(kCommonPracticeSource, 464, 78, kNothing));
  // Request first, each list from its last item.
  command("write_pv_range_values");
  EXPECT_EQ(reports().front(), reportAt(kCommonPracticeSource, 188, 48, kNothing));
}

// A member that names a collection, not a variable: one report at its site, the item in place
// without a definition.
TEST_F(HeronCommandFill, AMemberThatIsACollectionIsReportedOnce) {
  kernel->redirect("level_reading", "DIGITAL_VALUE", "flow_reading", ddoKCollectionDef);
  ComPtr<_CCommand> c = command("read_pv");
  EXPECT_EQ(itemNames(transaction(c, 0)->Reply()),
            (ItemNames{"response_code", "device_status", "level_units", "?"}));
  EXPECT_EQ(reports(),
            std::vector<std::string>{reportAt(kUniversalSource, 233, 48, kNotAVariable)});
}

// The reading collections' members of 53 and 54 are taken as the kernel gives them: a member
// that is missing ends the fill with an error.
TEST_F(HeronCommandFill, AMissingReadingMemberEndsTheFill) {
  kernel->drop("volume_reading", "DIGITAL_UNITS");
  auto c = create<_CCommand>();
  EXPECT_ANY_THROW(command("write_transmitter_variable_units", c));
  EXPECT_EQ(numbersOf(c), (std::vector<std::int16_t>{0, 1}));
  EXPECT_TRUE(reports().empty());
}

TEST_F(HeronCommandFill, AFillRepeatedKeepsOneTransactionPerNumberAndOneCodeSet) {
  auto c = create<_CCommand>();
  c->Definition(definition("read_dynamic_variables_and_pv_current", ddoKCommandDef).get());
  command("read_dynamic_variables_and_pv_current", c);
  command("read_dynamic_variables_and_pv_current", c);
  EXPECT_EQ(numbersOf(c), (std::vector<std::int16_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(c->ResponseCodes()->Count(), 4);
  EXPECT_EQ(transaction(c, 3)->Reply()->Count(), 14);
}

// What a code means is the answering command's: text and kind by (command, code).
TEST_F(HeronCommandFill, DescribesEachCodeAsItsCommandDefinesIt) {
  const std::string invalid =
      "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
  const struct Case {
    std::string_view command;
    std::vector<std::int16_t> codes;
    std::int16_t code;
    enumDDResponseCodeType kind;
    std::string description;
  } cases[] = {
      {"read_pv_current_and_percent_range",
       {0, 6, 8, 16},
       8,
       ddrcTMISC_WARNING,
       "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni "
       "siltupaisimasita"},
      {"read_pv_current_and_percent_range",
       {0, 6, 8, 16},
       6,
       ddrcTMISC_ERROR,
       "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|"
       "kt|fwi-rudodebaisu era-"},
      {"read_pv_output_info",
       {0, 6, 16},
       0,
       ddrcTSUCCESS,
       "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
       "arimasenn"},
      {"write_pv_range_values",
       {0, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16},
       14,
       ddrcTDATA_ENTRY_WARNING,
       "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
       "hirogetekudasai"},
      {"write_pv_range_values",
       {0, 2, 5, 6, 7, 9, 10, 11, 12, 13, 14, 16},
       2,
       ddrcTDATA_ENTRY_ERROR,
       invalid},
      {"read_transmitter_variables", {0, 2, 5, 6, 8, 16}, 2, ddrcTMISC_ERROR, invalid},
      {"read_transmitter_variable_information", {0, 2, 5, 6, 16}, 2, ddrcTMISC_ERROR, invalid},
      {"write_transmitter_variable_units",
       {0, 5, 6, 7, 11, 12, 16},
       12,
       ddrcTDATA_ENTRY_ERROR,
       "Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu"},
      {"set_Flow_Settings", {0, 2, 3, 4, 5, 16}, 2, ddrcTDATA_ENTRY_ERROR, invalid},
      {"set_run_average",
       {0, 3, 4, 5, 16},
       3,
       ddrcTDATA_ENTRY_ERROR,
       "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
      {"set_measure_type",
       {0, 2, 5, 16},
       16,
       ddrcTMODE_ERROR,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
      {"set_CorvaneSSN",
       {0, 5, 16},
       5,
       ddrcTMISC_ERROR,
       "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
       "empfang|kt|tadasiku tuusinnsaremasenndesita"},
      {"set_EnteredPassword",
       {0, 3, 5},
       3,
       ddrcTDATA_ENTRY_ERROR,
       "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
      {"set_UserPassword",
       {0, 3, 5, 16},
       16,
       ddrcTMODE_ERROR,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
      {"set_NSPValue", {0, 2, 5, 16}, 2, ddrcTDATA_ENTRY_ERROR, invalid},
      {"reset_Commands",
       {0, 5, 16},
       16,
       ddrcTMODE_ERROR,
       "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
      {"read_Earlier_HistEvent", {0, 29}, 29, ddrcTMISC_WARNING, "No earlier event"},
      {"read_Later_HistEvent", {0, 29}, 29, ddrcTMISC_WARNING, "No later event"},
      {"request_new_echo_rejection_profile",
       {0, 5, 9, 10, 16},
       9,
       ddrcTMISC_ERROR,
       "Rejection Request Denied - Level Too Close"},
      {"request_new_echo_rejection_profile",
       {0, 5, 9, 10, 16},
       10,
       ddrcTMISC_ERROR,
       "Rejection Request Denied - Echo Strength Too High"},
      {"copy_echo_list",
       {0},
       0,
       ddrcTSUCCESS,
       "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
       "arimasenn"},
      {"set_temp_comp_mode_temp_offset",
       {0, 2, 3, 4, 5, 16},
       4,
       ddrcTDATA_ENTRY_ERROR,
       "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
      {"set_lvlflow_19_20_21",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       9,
       ddrcTDATA_ENTRY_ERROR,
       "Level point value too high"},
      {"set_lvlflow_01_02_03",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       12,
       ddrcTDATA_ENTRY_ERROR,
       "Flow point value too low"},
      {"set_lvlflow_01_02_03",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       13,
       ddrcTDATA_ENTRY_ERROR,
       "Head and Flow values out of range"},
      {"set_lvlflow_10_11_12",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       8,
       ddrcTMISC_WARNING,
       "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf "
       "nächstmögl.Wert gesetzt|kt|tikai ataini seltutosimasu"},
      {"set_lvlvol_19_20_21",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       13,
       ddrcTDATA_ENTRY_ERROR,
       "Head and Vol values out of range"},
      {"set_lvlvol_16_17_18",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       13,
       ddrcTDATA_ENTRY_ERROR,
       "Lvl and Vol values out of range"},
      {"set_lvlvol_01_02_03",
       {0, 5, 8, 9, 10, 11, 12, 13, 16},
       11,
       ddrcTDATA_ENTRY_ERROR,
       "Volume point value too high"},
      {"read_lvlvol_01_02_03",
       {0},
       0,
       ddrcTSUCCESS,
       "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
       "arimasenn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.code));
    ComPtr<_CResponseCodeSet> set = command(c.command)->ResponseCodes();
    std::vector<std::int16_t> values;
    for (std::int32_t i = 1; i <= set->Count(); ++i) values.push_back(set->Item(i)->Value());
    EXPECT_EQ(values, c.codes);
    ComPtr<_CResponseCode> rc = set->FindItem(c.code);
    ASSERT_TRUE(rc);
    EXPECT_EQ(rc->Kind(), c.kind);
    EXPECT_EQ(rc->Description(), c.description);
    EXPECT_EQ(rc->Help(), "");
  }
}

// ---- the sweep over all 145 commands --------------------------------------------------------

TEST_F(HeronCommandFill, EveryCommandHoldsTheLayoutsCountsAndRules) {
  std::set<std::string> variables(driver.catalogue.variables.begin(),
                                  driver.catalogue.variables.end());
  std::map<int, int> operations;
  std::map<std::int16_t, int> transactionsOf;
  std::map<std::string_view, int> setUsers;
  std::map<std::int16_t, ItemNames> readReplies, writeReplies;
  int transactions = 0;
  std::set<std::int16_t> numbers;
  std::set<std::int16_t> own;
  for (const auto& b : driver.dispatch.commands)
    if (b.procedure == &Heron::fillHeronCommand)
      own.insert(static_cast<const Heron::CommandRows*>(b.record)->number);
  // Strapping point -> (read transactions, write transactions).
  std::map<std::string, std::pair<int, int>> points;
  std::int16_t lastNumber = -1;
  for (std::string_view name : driver.catalogue.commands) {
    SCOPED_TRACE(std::string(name));
    ComPtr<_CCommand> c = command(name);
    const std::int16_t number = c->Number();
    EXPECT_TRUE(numbers.insert(number).second);
    EXPECT_GT(number, lastNumber);
    lastNumber = number;
    ++operations[c->Operation()];
    ComPtr<_CTransactionSet> set = c->Transactions();
    transactionsOf[number] = set->Count();
    transactions += set->Count();
    std::int16_t lastTransaction = -1;
    for (std::int32_t i = 1; i <= set->Count(); ++i) {
      ComPtr<_CTransaction> t = set->Item(i);
      EXPECT_GT(t->TNo(), lastTransaction);
      lastTransaction = t->TNo();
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
            // A constant: one 16-bit value, of the model's own only in 3, 33, 53, 54 and 219.
            EXPECT_EQ(item->Value().vt(), plat::VT_I2);
            if (own.contains(number))
              EXPECT_TRUE(number == 3 || number == 33 || number == 53 || number == 54 ||
                          number == 219);
            continue;
          }
          EXPECT_FALSE(item->Index());
          if (own.contains(number)) EXPECT_EQ(item->Mask(), 0);
          if (item->Info()) EXPECT_TRUE(number == 3 || number == 35);
          const std::string v = item->Definition()->Name();
          EXPECT_TRUE(variables.contains(v)) << v;
          const bool point = v.starts_with("LvlVolPt") || v.starts_with("VolPt") ||
                             v.starts_with("HeadFlowPt") || v.starts_with("FlowPt");
          if (point && list.get() == reply.get() && c->Operation() == ddcoTRead) ++points[v].first;
          if (point && list.get() != reply.get() && c->Operation() == ddcoTWrite)
            ++points[v].second;
        }
      }
      // A write echoes its request; a read and its write carry the same items.
      const ItemNames replied = itemNames(reply);
      const ItemNames data(replied.begin() + 2, replied.end());
      // (53 reads its echoed code into dummy_1_byte.)
      if (c->Operation() == ddcoTWrite) {
        if (number != 53) EXPECT_EQ(data, itemNames(t->Request()));
        writeReplies.emplace(number, data);
      }
      if (c->Operation() == ddcoTRead) readReplies.emplace(number, data);
    }
    if (!own.contains(number)) continue;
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
    for (const Heron::NamedCodeSet& s : Heron::kNamedCodeSets) {
      std::vector<std::tuple<int, int, std::string>> rows;
      for (const ResponseCodeRow* r : s.codes)
        rows.emplace_back(r->value, r->kind, std::string(r->description));
      if (rows == got) matched = s.name;
    }
    EXPECT_FALSE(matched.empty());
    ++setUsers[matched];
  }
  EXPECT_EQ(own.size(), 128u);
  EXPECT_EQ(numbers.size(), 145u);
  EXPECT_EQ(operations[ddcoTRead], 77);
  EXPECT_EQ(operations[ddcoTWrite], 60);
  EXPECT_EQ(operations[ddcoTCommand], 8);
  EXPECT_EQ(transactions, 158);
  const std::map<std::int16_t, int> several = {{3, 5},  {33, 4},  {53, 4},
                                               {54, 2}, {129, 2}, {219, 2}};
  std::map<std::int16_t, int> gotSeveral;
  for (const auto& [number, count] : transactionsOf)
    if (count != 1) gotSeveral[number] = count;
  EXPECT_EQ(gotSeveral, several);
  EXPECT_EQ(setUsers.size(), Heron::kNamedCodeSets.size());
  EXPECT_EQ(setUsers["success"], 63);
  EXPECT_EQ(setUsers["value_write"], 17);
  EXPECT_EQ(setUsers["selection_write"], 12);
  EXPECT_EQ(setUsers["volume_table_write"], 6);
  // Each read at n and its write at n + 1 carry the same items (129 through transaction 1).
  const std::int16_t pairs[] = {129, 131, 133, 135, 139, 141, 143, 145, 147, 149, 151,
                                155, 157, 159, 161, 163, 166, 169, 171, 175, 177, 179,
                                181, 195, 201, 203, 205, 207, 214, 217, 222};
  for (std::int16_t n : pairs) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(readReplies.contains(n) && writeReplies.contains(n + 1));
    EXPECT_EQ(readReplies[n], writeReplies[n + 1]);
  }
  for (std::int16_t n = 227; n <= 253; n += 2) EXPECT_EQ(readReplies[n], writeReplies[n - 1]) << n;
  // Each of the 84 points lies in one read reply and one write request.
  ASSERT_EQ(points.size(), 84u);
  for (const auto& [point, uses] : points) EXPECT_EQ(uses, std::make_pair(1, 1)) << point;
  EXPECT_FALSE(numbers.contains(154) || numbers.contains(192) || numbers.contains(199) ||
               numbers.contains(209) || numbers.contains(216));
  EXPECT_TRUE(reports().empty());
}

}  // namespace
