// The response codes of the model Heron and its own universal and common-practice commands:
// the primary variable and the loop current, the dynamic variables, the output information,
// the device variables, the range values and units of the primary variable, the assignments,
// and the units and information of a device variable.
#include <array>
#include <vector>

#include "drivers/common/references.h"
#include "drivers/shared/heron_common_commands.h"

namespace SharedContent::HeronCommands {

using namespace VXRHartTypes;
using DriverFramework::constant;
using DriverFramework::dynamicMember;
using DriverFramework::item;
using DriverFramework::ItemReference;
using DriverFramework::ItemRow;
using DriverFramework::kCommonPracticeSource;
using DriverFramework::kReadOnce;
using DriverFramework::kUniversalSource;
using DriverFramework::kWriteOnce;
using DriverFramework::memberOf;
using DriverFramework::ref;
using DriverFramework::TransactionRow;
using plat::ComPtr;

namespace {

constexpr std::string_view kInvalidSelection =
    "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";

}  // namespace

// In the order of Rc: ascending by value.
constexpr ResponseCodeRow kHeronCodes[kHeronCodeCount] = {
    {0, ddrcTSUCCESS,
     "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
     "arimasenn",
     ""},
    {2, ddrcTDATA_ENTRY_ERROR, kInvalidSelection, ""},
    {2, ddrcTMISC_ERROR, kInvalidSelection, ""},
    {3, ddrcTDATA_ENTRY_ERROR,
     "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu", ""},
    {4, ddrcTDATA_ENTRY_ERROR,
     "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu", ""},
    {5, ddrcTMISC_ERROR,
     "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes "
     "empfang|kt|tadasiku tuusinnsaremasenndesita",
     ""},
    {6, ddrcTMISC_ERROR,
     "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
     "fwi-rudodebaisu era-",
     ""},
    {7, ddrcTMODE_ERROR,
     "In write protect mode|fr|En mode protection d'écriture|de|Schreibschutz aktiv|kt|"
     "kakikomikinnsi mo-do",
     ""},
    {8, ddrcTMISC_WARNING,
     "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert "
     "gesetzt|kt|tikai ataini seltutosimasu",
     ""},
    {8, ddrcTMISC_WARNING,
     "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni "
     "siltupaisimasita",
     ""},
    {9, ddrcTDATA_ENTRY_ERROR, "Level point value too high", ""},
    {9, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {9, ddrcTMISC_ERROR, "Rejection Request Denied - Level Too Close", ""},
    {10, ddrcTDATA_ENTRY_ERROR, "Level point value too low", ""},
    {10, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {10, ddrcTMISC_ERROR, "Rejection Request Denied - Echo Strength Too High", ""},
    {11, ddrcTDATA_ENTRY_ERROR, "Flow point value too high", ""},
    {11, ddrcTDATA_ENTRY_ERROR, "Volume point value too high", ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ungült.Code:"
     "Feldgeräte Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu",
     ""},
    {12, ddrcTDATA_ENTRY_ERROR, "Flow point value too low", ""},
    {12, ddrcTDATA_ENTRY_ERROR, "Volume point value too low", ""},
    {12, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {12, ddrcTDATA_ENTRY_ERROR,
     "Invalid unit|fr|Mauvaise unité|de|Ungült.phys.Einh|kt|mukouna tannidesu", ""},
    {13, ddrcTDATA_ENTRY_ERROR, "Head and Flow values out of range", ""},
    {13, ddrcTDATA_ENTRY_ERROR, "Lvl and Vol values out of range", ""},
    {13, ddrcTDATA_ENTRY_ERROR, "Head and Vol values out of range", ""},
    {13, ddrcTDATA_ENTRY_ERROR,
     "Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors "
     "limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito "
     ".b.Upper .e.rennzino ataiga rimiltutowo koeteimasu",
     ""},
    {14, ddrcTDATA_ENTRY_WARNING,
     "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
     "hirogetekudasai",
     ""},
    {16, ddrcTMODE_ERROR,
     "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu", ""},
    {29, ddrcTMISC_WARNING, "No earlier event", ""},
    {29, ddrcTMISC_WARNING, "No later event", ""},
};
static_assert(static_cast<std::size_t>(k29b) + 1 == kHeronCodeCount);
static_assert([] {
  for (std::size_t i = 1; i < kHeronCodeCount; ++i)
    if (kHeronCodes[i].value < kHeronCodes[i - 1].value) return false;
  return true;
}());

namespace {

constexpr NamedCodeSet kSets[] = {
    {"success", rcs::success},
    {"dynamic_read", rcs::dynamicRead},
    {"output_info", rcs::outputInfo},
    {"variables_read", rcs::variablesRead},
    {"range_write", rcs::rangeWrite},
    {"protected_write", rcs::protectedWrite},
    {"units_write", rcs::unitsWrite},
    {"variable_info_read", rcs::variableInfoRead},
    {"value_write", rcs::valueWrite},
    {"selection_write", rcs::selectionWrite},
    {"settings_write", rcs::settingsWrite},
    {"text_write", rcs::textWrite},
    {"entered_password", rcs::enteredPassword},
    {"user_password", rcs::userPassword},
    {"earlier_event", rcs::earlierEvent},
    {"later_event", rcs::laterEvent},
    {"echo_rejection", rcs::echoRejection},
    {"flow_table_write", rcs::flowTableWrite},
    {"volume_table_write", rcs::volumeTableWrite},
    {"last_volume_group_write", rcs::lastVolumeGroupWrite},
};
// Each set's codes ascend by value, each value once.
static_assert([] {
  for (const NamedCodeSet& s : kSets)
    for (std::size_t i = 1; i < s.codes.size(); ++i)
      if (s.codes[i]->value <= s.codes[i - 1]->value) return false;
  return true;
}());

// ---- reference items ------------------------------------------------------------------------

// Command 1 as the universal commands' source has it.
constexpr ItemReference kPvUnits = dynamicMember(1, "DIGITAL_UNITS", kUniversalSource, 232, 48);
constexpr ItemReference kPvValue = dynamicMember(1, "DIGITAL_VALUE", kUniversalSource, 233, 48);

// Command 3 in the device's own source: transaction t (1 to 5) has a block of its own, dynamic
// variable k's units and value on a line each.
constexpr std::int16_t kDynamicBlockLine = 412;
constexpr std::int16_t kDynamicBlockStep = 14;
constexpr auto kDynamicRefs = [] {
  std::array<std::array<ItemReference, 8>, 5> r{};
  for (std::int16_t t = 0; t < 5; ++t)
    for (std::int16_t k = 1; k <= 4; ++k) {
      const auto line =
          static_cast<std::int16_t>(kDynamicBlockLine + kDynamicBlockStep * t + 2 * k);
      r[t][2 * k - 2] = dynamicMember(k, "DIGITAL_UNITS", {}, line, 48);
      r[t][2 * k - 1] =
          dynamicMember(k, "DIGITAL_VALUE", {}, static_cast<std::int16_t>(line + 1), 48);
    }
  return r;
}();

// Command 15 as the universal commands' source has it.
constexpr std::string_view kOutputMembers[] = {"ALARM_CODE",        "TRANSFER_FUNCTION",
                                               "RANGE_UNITS",       "UPPER_RANGE_VALUE",
                                               "LOWER_RANGE_VALUE", "DAMPING_VALUE"};
constexpr auto kOutputRefs = [] {
  std::array<ItemReference, 6> r{};
  for (std::int16_t m = 0; m < 6; ++m)
    r[m] = dynamicMember(1, kOutputMembers[m], kUniversalSource, static_cast<std::int16_t>(374 + m),
                         48);
  return r;
}();

// Commands 35 and 44 as the common-practice commands' source has them: the request's items on
// their lines at column 48, the reply's at column 78.
constexpr ItemReference kRangeUnitsRequest =
    dynamicMember(1, "RANGE_UNITS", kCommonPracticeSource, 186, 48);
constexpr ItemReference kUpperRequest =
    dynamicMember(1, "UPPER_RANGE_VALUE", kCommonPracticeSource, 187, 48);
constexpr ItemReference kLowerRequest =
    dynamicMember(1, "LOWER_RANGE_VALUE", kCommonPracticeSource, 188, 48);
constexpr ItemReference kRangeUnitsReply =
    dynamicMember(1, "RANGE_UNITS", kCommonPracticeSource, 193, 78);
constexpr ItemReference kUpperReply =
    dynamicMember(1, "UPPER_RANGE_VALUE", kCommonPracticeSource, 194, 78);
constexpr ItemReference kLowerReply =
    dynamicMember(1, "LOWER_RANGE_VALUE", kCommonPracticeSource, 195, 78);
constexpr ItemReference kUnitsRequest =
    dynamicMember(1, "DIGITAL_UNITS", kCommonPracticeSource, 459, 48);
constexpr ItemReference kUnitsReply =
    dynamicMember(1, "DIGITAL_UNITS", kCommonPracticeSource, 464, 78);

// ---- items ----------------------------------------------------------------------------------

constexpr ItemRow kPv[] = {ref(kPvUnits), ref(kPvValue)};
constexpr ItemRow kPvCurrent[] = {item("current"), item("percent_range")};

// Command 3: transaction 1 stores the loop current, transaction k + 1 (k = 1 to 4) dynamic
// variable k after four constants where the loop current stands.
constexpr auto kCurrentReply = [] {
  std::array<ItemRow, 9> r{};
  r[0] = item("current");
  for (std::size_t k = 0; k < 8; ++k) r[1 + k] = ref(kDynamicRefs[0][k], true);
  return r;
}();
constexpr auto kDynamicReplies = [] {
  std::array<std::array<ItemRow, 12>, 4> r{};
  for (std::size_t t = 0; t < 4; ++t) {
    for (std::size_t c = 0; c < 4; ++c) r[t][c] = constant(0);
    for (std::size_t k = 0; k < 8; ++k) r[t][4 + k] = ref(kDynamicRefs[t + 1][k], k / 2 != t);
  }
  return r;
}();

constexpr ItemRow kOutputInfo[] = {ref(kOutputRefs[0]),   ref(kOutputRefs[1]),
                                   ref(kOutputRefs[2]),   ref(kOutputRefs[3]),
                                   ref(kOutputRefs[4]),   ref(kOutputRefs[5]),
                                   item("write_protect"), item("private_label_distributor")};

// Command 33: four device variables per transaction, each an echoed code (a constant 0), its
// units and its value.
constexpr ItemRow kCodes0124[] = {constant(0), constant(1), constant(2), constant(4)};
constexpr ItemRow kHeaderCodes[] = {item("header_read_index"), constant(3), constant(5),
                                    constant(6)};
constexpr ItemRow kCodes7820[] = {constant(7), constant(8), constant(2), constant(0)};
constexpr ItemRow kCodes4021[] = {constant(4), constant(0), constant(2), constant(1)};
constexpr ItemRow kReadings0124[] = {constant(0), item("level_units"),  item("level_value"),
                                     constant(0), item("flow_units"),   item("flow_value"),
                                     constant(0), item("volume_units"), item("volume_value"),
                                     constant(0), constant(0),          item("distance_value")};
constexpr ItemRow kReadingsHeader[] = {
    constant(0), item("header_unit"),     item("header_meas_value"),
    constant(0), item("level_units"),     item("head_value"),
    constant(0), item("totalizer_units"), item("totalizerR_value"),
    constant(0), item("totalizer_units"), item("totalizerNR_value")};
constexpr ItemRow kReadings7820[] = {
    constant(0), item("temperature_units"),     item("transducer_temp"),
    constant(0), item("custom_unit_text_fake"), item("custom_unit_value"),
    constant(0), item("volume_units"),          item("volume_value"),
    constant(0), item("level_units"),           item("level_value")};
constexpr ItemRow kTrends4021[] = {constant(0), constant(0),          item("distance_value_Trend"),
                                   constant(0), item("level_units"),  item("level_value_Trend"),
                                   constant(0), item("volume_units"), item("volume_value_Trend"),
                                   constant(0), item("flow_units"),   item("flow_value_Trend")};

constexpr ItemRow kRangeRequest[] = {ref(kRangeUnitsRequest, true), ref(kUpperRequest),
                                     ref(kLowerRequest)};
constexpr ItemRow kRangeReply[] = {ref(kRangeUnitsReply, true), ref(kUpperReply), ref(kLowerReply)};
constexpr ItemRow kUnitsRequestItems[] = {ref(kUnitsRequest)};
constexpr ItemRow kUnitsReplyItems[] = {ref(kUnitsReply)};
constexpr ItemRow kAssignments[] = {item("primary_variable_code"), item("secondary_variable_code"),
                                    item("tertiary_variable_code"), item("fourth_variable_code")};

// Commands 53 and 54 name the reading collections of the device variables by code.
struct UnitsTransaction {
  std::array<ItemRow, 2> request;
  std::array<ItemRow, 2> reply;
};
constexpr UnitsTransaction unitsOf(std::int16_t code, std::string_view reading) {
  return {{constant(code), memberOf(reading, "DIGITAL_UNITS")},
          {item("dummy_1_byte"), memberOf(reading, "DIGITAL_UNITS")}};
}
constexpr UnitsTransaction kLevelUnits = unitsOf(0, "level_reading");
constexpr UnitsTransaction kFlowUnits = unitsOf(1, "flow_reading");
constexpr UnitsTransaction kVolumeUnits = unitsOf(2, "volume_reading");
constexpr UnitsTransaction kTotalizerUnits = unitsOf(5, "totalizerR_reading");

constexpr std::array<ItemRow, 7> informationOf(std::string_view reading) {
  return {item("dummy_1_byte"),
          memberOf(reading, "SENSOR_SERIAL_NUMBER"),
          memberOf(reading, "SENSOR_UNITS"),
          memberOf(reading, "UPPER_SENSOR_LIMIT"),
          memberOf(reading, "LOWER_SENSOR_LIMIT"),
          memberOf(reading, "DAMPING_VALUE"),
          memberOf(reading, "MINIMUM_SPAN")};
}
constexpr ItemRow kFlowCode[] = {constant(1)};
constexpr ItemRow kVolumeCode[] = {constant(2)};
constexpr auto kFlowInformation = informationOf("flow_reading");
constexpr auto kVolumeInformation = informationOf("volume_reading");

// ---- transactions ---------------------------------------------------------------------------

constexpr TransactionRow kReadDynamic[] = {{1, {}, kCurrentReply},
                                           {2, {}, kDynamicReplies[0]},
                                           {3, {}, kDynamicReplies[1]},
                                           {4, {}, kDynamicReplies[2]},
                                           {5, {}, kDynamicReplies[3]}};
constexpr TransactionRow kReadDeviceVariables[] = {{1, kCodes0124, kReadings0124},
                                                   {2, kHeaderCodes, kReadingsHeader},
                                                   {3, kCodes7820, kReadings7820},
                                                   {4, kCodes4021, kTrends4021}};
constexpr TransactionRow kWriteRange[] = {{0, kRangeRequest, kRangeReply}};
constexpr TransactionRow kWriteUnits[] = {{0, kUnitsRequestItems, kUnitsReplyItems}};
constexpr TransactionRow kWriteCodeUnits[] = {{0, kLevelUnits.request, kLevelUnits.reply},
                                              {1, kFlowUnits.request, kFlowUnits.reply},
                                              {2, kVolumeUnits.request, kVolumeUnits.reply},
                                              {5, kTotalizerUnits.request, kTotalizerUnits.reply}};
constexpr TransactionRow kReadInformation[] = {{1, kFlowCode, kFlowInformation},
                                               {2, kVolumeCode, kVolumeInformation}};

}  // namespace

const std::span<const NamedCodeSet> kNamedCodeSets{kSets};

ComPtr<_CCommand> fillHeronCommand(const DriverFramework::Context& c, _CCommand* obj) {
  const auto& r = DriverFramework::recordOf<CommandRows>(c);
  DriverFramework::fillTransactions(c, obj, r.number, r.operation, r.transactions);
  std::vector<ResponseCodeRow> codes;
  codes.reserve(r.codes.size());
  for (const ResponseCodeRow* row : r.codes) codes.push_back(*row);
  obj->ResponseCodes(DriverFramework::keptResponseCodeSet(r.codes.data(), codes).get());
  return obj;
}

constexpr CommandRows kCmd1{1, ddcoTRead, kReadOnce<kPv>, rcs::dynamicRead};
constexpr CommandRows kCmd2{2, ddcoTRead, kReadOnce<kPvCurrent>, rcs::dynamicRead};
constexpr CommandRows kCmd3{3, ddcoTRead, kReadDynamic, rcs::dynamicRead};
constexpr CommandRows kCmd15{15, ddcoTRead, kReadOnce<kOutputInfo>, rcs::outputInfo};
constexpr CommandRows kCmd33{33, ddcoTRead, kReadDeviceVariables, rcs::variablesRead};
constexpr CommandRows kCmd35{35, ddcoTWrite, kWriteRange, rcs::rangeWrite};
constexpr CommandRows kCmd44{44, ddcoTWrite, kWriteUnits, rcs::protectedWrite};
constexpr CommandRows kCmd51{51, ddcoTWrite, kWriteOnce<kAssignments>, rcs::protectedWrite};
constexpr CommandRows kCmd53{53, ddcoTWrite, kWriteCodeUnits, rcs::unitsWrite};
constexpr CommandRows kCmd54{54, ddcoTRead, kReadInformation, rcs::variableInfoRead};

}  // namespace SharedContent::HeronCommands
