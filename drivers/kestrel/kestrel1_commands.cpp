// The model's HART commands, in DD order (the command list's order): those of its own, in the
// Kestrel R2's record form, and those whose definitions are the Kestrel R2's and the Vireo 3x
// R2's.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_catalogue.h"
#include "drivers/kestrelr2/kestrel_command_records.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_names.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The Kestrel R2's device commands less those of its flow, totalizers and vessel shapes, which
// this revision lacks, with its own device id write and time read in their places.
constexpr auto kDeviceCommandNames = withPlaced(
    without<108>(KestrelR2::kDeviceCommandNames,
                 names({"read_flow_parameters", "set_flow_parameters",
                        "read_flow_units_and_setpoints", "read_totalizer_mode_params_time",
                        "set_totalizer_mode_params", "read_Vessel_Settings", "set_Vessel_Settings",
                        "read_Flow_Settings", "set_Flow_Settings"})),
    {{"set_CorvaneSerialNo", "set_device_id"}, {"read_Status_and_Time", "read_Time_variables"}});
constexpr auto kCommandNames = join(SharedContent::kUniversalCommandNames, kDeviceCommandNames);
static_assert(kCommandNames.size() == 136);

// ---- tank, signal processing and calibration ------------------------------------------------

using KestrelR2::CommandRecord;
using KestrelR2::item;
using KestrelR2::ItemRow;
using KestrelR2::kWriteOnce;
using KestrelR2::Rc;
using KestrelR2::TransactionRow;

// The tank height in two variables, one transaction each; no transaction 0.
constexpr ItemRow kTankHeight[] = {item("TankHeight")};
constexpr ItemRow kTankHeight2[] = {item("TankHeight2")};
constexpr TransactionRow kReadTankHeights[] = {{1, {}, kTankHeight}, {2, {}, kTankHeight2}};

constexpr ItemRow kTrimLevel[] = {item("TrimLevel")};
constexpr ItemRow kConversionFactor[] = {item("ConversionFactor")};
constexpr ItemRow kScaleOffset[] = {item("ScaleOffset")};
constexpr ItemRow kTvg[] = {item("TVG_min"), item("TVG_max")};
constexpr ItemRow kWindow[] = {item("window")};
constexpr ItemRow kSystemGain[] = {item("SystemGain")};
constexpr ItemRow kAdaptiveAverage[] = {item("AdaptiveAverage")};
constexpr ItemRow kHighLimits[] = {item("ScatterHighLimit"), item("RateHighLimit")};
constexpr ItemRow kMinThreshold[] = {item("MinThreshold")};
constexpr ItemRow kMaxRate[] = {item("MaxRate")};
constexpr ItemRow kMaxDistanceJump[] = {item("MaxDistanceJump")};
constexpr ItemRow kVdcMidpoint[] = {item("VDCChkMidpoint")};
constexpr ItemRow kEsDelay[] = {item("ESDelay")};
constexpr ItemRow kFactoryParameters[] = {item("FactPar1"), item("FactPar2")};

// The write family: no code 2; the tank's settings are not restricted.
constexpr Rc kWriteValue[] = {Rc::k0, Rc::k3, Rc::k4, Rc::k5};
constexpr Rc kWriteValueRestricted[] = {Rc::k0, Rc::k3, Rc::k4, Rc::k5, Rc::k16};
constexpr Rc kSuccess[] = {Rc::k0};

constexpr CommandRecord writeOf(std::int16_t number, std::span<const TransactionRow> transactions,
                                std::span<const Rc> codes = kWriteValueRestricted) {
  return {number, ddcoTWrite, transactions, codes};
}
constexpr CommandRecord kCmd193{193, ddcoTRead, kReadTankHeights, kSuccess};
constexpr CommandRecord kCmd194 = writeOf(194, kWriteOnce<kTankHeight>, kWriteValue);
constexpr CommandRecord kCmd196 = writeOf(196, kWriteOnce<kTrimLevel>, kWriteValue);
constexpr CommandRecord kCmd208 = writeOf(208, kWriteOnce<kConversionFactor>);
constexpr CommandRecord kCmd210 = writeOf(210, kWriteOnce<kScaleOffset>);
constexpr CommandRecord kCmd216 = writeOf(216, kWriteOnce<kTvg>);
constexpr CommandRecord kCmd218 = writeOf(218, kWriteOnce<kWindow>);
constexpr CommandRecord kCmd222 = writeOf(222, kWriteOnce<kSystemGain>);
constexpr CommandRecord kCmd228 = writeOf(228, kWriteOnce<kAdaptiveAverage>);
constexpr CommandRecord kCmd230 = writeOf(230, kWriteOnce<kHighLimits>);
constexpr CommandRecord kCmd236 = writeOf(236, kWriteOnce<kMinThreshold>);
constexpr CommandRecord kCmd238 = writeOf(238, kWriteOnce<kMaxRate>);
constexpr CommandRecord kCmd240 = writeOf(240, kWriteOnce<kMaxDistanceJump>);
constexpr CommandRecord kCmd244 = writeOf(244, kWriteOnce<kVdcMidpoint>);
constexpr CommandRecord kCmd246 = writeOf(246, kWriteOnce<kEsDelay>);
constexpr CommandRecord kCmd248 = writeOf(248, kWriteOnce<kFactoryParameters>);

// ---- distance settings and the echo lists -----------------------------------------------------

using KestrelR2::constant;

constexpr ItemRow kSensorOffset[] = {item("SensorOffset")};
constexpr ItemRow kLevelOffset[] = {item("LevelOffset")};
constexpr ItemRow kBlockingDistance[] = {item("BlockingDistance")};
constexpr ItemRow kLoeDelay[] = {item("LOEDelay")};
constexpr ItemRow kSafeZoneHeight[] = {item("SZHeight")};

// Nine transactions of three locations each: the list (0 echoes, 1 rejections) and the first
// echo's number; the second set of rejections asks as the first does.
template <std::size_t N>
constexpr std::array<std::array<ItemRow, 3>, N / 3> triples(
    const std::array<std::string_view, N>& names) {
  std::array<std::array<ItemRow, 3>, N / 3> out{};
  for (std::size_t i = 0; i < N; ++i) out[i / 3][i % 3] = item(names[i]);
  return out;
}
constexpr auto kLocations =
    triples(join(kRun<"echo", 1, 9, 1, "_level">, kRun<"echorej", 1, 9, 1, "_level">,
                 kRun<"echorej", 1, 9, 1, "_level2">));
constexpr std::array<std::array<ItemRow, 2>, 9> kLocationRequests = [] {
  std::array<std::array<ItemRow, 2>, 9> out{};
  for (std::size_t t = 0; t < 9; ++t)
    out[t] = {constant(t < 3 ? 0 : 1), constant(static_cast<std::int16_t>(3 * (t % 3)))};
  return out;
}();
constexpr std::array<TransactionRow, 9> kReadLocations = [] {
  std::array<TransactionRow, 9> out{};
  for (std::size_t t = 0; t < 9; ++t)
    out[t] = {static_cast<std::int16_t>(t), kLocationRequests[t], kLocations[t]};
  return out;
}();

// Four transactions of nine strengths each, after the signal units; the factory strengths ask
// in the unit the echo list is shown in.
template <std::size_t N>
constexpr std::array<ItemRow, N + 1> strengths(const std::array<std::string_view, N>& names) {
  std::array<ItemRow, N + 1> out{};
  out[0] = item("disp_signal_units");
  for (std::size_t i = 0; i < N; ++i) out[i + 1] = item(names[i]);
  return out;
}
constexpr auto kEchoStrengths = strengths(kRun<"echo", 1, 9, 1, "_strength">);
constexpr auto kRejectionStrengths = strengths(kRun<"echorej", 1, 9, 1, "_strength">);
constexpr auto kFactoryStrengths = strengths(kRun<"echofact", 1, 9, 1, "_strength">);
constexpr auto kRejectionStrengths2 = strengths(kRun<"echorej", 1, 9, 1, "_strength2">);
constexpr ItemRow kEchoListRequest[] = {constant(0), constant(0)};
constexpr ItemRow kRejectionListRequest[] = {constant(1), constant(0)};
constexpr ItemRow kFactoryListRequest[] = {constant(0), item("echo_list_units")};
constexpr TransactionRow kReadStrengths[] = {{0, kEchoListRequest, kEchoStrengths},
                                             {1, kRejectionListRequest, kRejectionStrengths},
                                             {2, kFactoryListRequest, kFactoryStrengths},
                                             {3, kRejectionListRequest, kRejectionStrengths2}};

constexpr CommandRecord kCmd140 = writeOf(140, kWriteOnce<kSensorOffset>, kWriteValue);
constexpr CommandRecord kCmd142 = writeOf(142, kWriteOnce<kLevelOffset>, kWriteValue);
constexpr CommandRecord kCmd144 = writeOf(144, kWriteOnce<kBlockingDistance>, kWriteValue);
constexpr CommandRecord kCmd155{155, ddcoTRead, kReadLocations, kSuccess};
constexpr CommandRecord kCmd156{156, ddcoTRead, kReadStrengths, kSuccess};
constexpr CommandRecord kCmd178 = writeOf(178, kWriteOnce<kLoeDelay>, kWriteValue);
constexpr CommandRecord kCmd180 = writeOf(180, kWriteOnce<kSafeZoneHeight>, kWriteValue);

// ---- identification and passwords -------------------------------------------------------------

constexpr ItemRow kInitials[] = {item("Initials")};
constexpr ItemRow kSerialNumber[] = {item("CorvaneSerialNo")};
constexpr ItemRow kLocalTag[] = {item("local_tag")};
constexpr ItemRow kEnteredPassword[] = {item("EnteredPassword")};
constexpr ItemRow kUserPassword[] = {item("user_password")};
constexpr Rc kWriteText[] = {Rc::k0, Rc::k5};
constexpr Rc kWriteRestricted[] = {Rc::k0, Rc::k5, Rc::k16};
constexpr Rc kWritePassword[] = {Rc::k0, Rc::k3, Rc::k5};

constexpr CommandRecord kCmd160 = writeOf(160, kWriteOnce<kInitials>, kWriteText);
constexpr CommandRecord kCmd162 = writeOf(162, kWriteOnce<kSerialNumber>, kWriteRestricted);
constexpr CommandRecord kCmd166 = writeOf(166, kWriteOnce<kLocalTag>, kWriteRestricted);
constexpr CommandRecord kCmd168 = writeOf(168, kWriteOnce<kEnteredPassword>, kWritePassword);
constexpr CommandRecord kCmd170 = writeOf(170, kWriteOnce<kUserPassword>, kWritePassword);

// ---- history, time and the strapping table ----------------------------------------------------

using KestrelR2::kReadOnce;

// The level-volume table, two points a transaction: the table (0) and the first point's number.
constexpr auto kStrappingPoints = [] {
  const auto levels = kRun<"LvlVolPt", 1, 20, 2>;
  const auto volumes = kRun<"VolPt", 1, 20, 2>;
  std::array<std::array<ItemRow, 4>, 10> out{};
  for (std::size_t t = 0; t < 10; ++t)
    out[t] = {item(levels[2 * t]), item(volumes[2 * t]), item(levels[2 * t + 1]),
              item(volumes[2 * t + 1])};
  return out;
}();
constexpr auto kStrappingSelectors = [] {
  std::array<std::array<ItemRow, 2>, 10> out{};
  for (std::size_t t = 0; t < 10; ++t)
    out[t] = {constant(0), constant(static_cast<std::int16_t>(2 * t))};
  return out;
}();
constexpr auto kReadStrapping = [] {
  std::array<TransactionRow, 10> out{};
  for (std::size_t t = 0; t < 10; ++t)
    out[t] = {static_cast<std::int16_t>(t), kStrappingSelectors[t], kStrappingPoints[t]};
  return out;
}();

constexpr ItemRow kStatusAndTime[] = {item("Status_event"), item("RunTime"), item("Runtime_units")};
constexpr ItemRow kEventTimes[] = {item("Time_Occurred"), item("Occurred_units"), item("Duration"),
                                   item("Duration_units")};
constexpr ItemRow kLaterEvent[] = {item("Status_event"), item("Time_Occurred"),
                                   item("Occurred_units"), item("Duration"),
                                   item("Duration_units")};
constexpr ItemRow kResetType[] = {item("reset_type")};
constexpr TransactionRow kReset[] = {{0, kResetType, {}}};
constexpr Rc kLaterEventCodes[] = {Rc::k0, Rc::k29Later};
constexpr Rc kResetCodes[] = {Rc::k0, Rc::k5, Rc::k16};

constexpr CommandRecord kCmd183{183, ddcoTRead, kReadStrapping, kSuccess};
constexpr CommandRecord kCmd249{249, ddcoTRead, kReadOnce<kStatusAndTime>, kSuccess};
constexpr CommandRecord kCmd250{250, ddcoTRead, kReadOnce<kEventTimes>, kSuccess};
constexpr CommandRecord kCmd252{252, ddcoTRead, kReadOnce<kLaterEvent>, kLaterEventCodes};
constexpr CommandRecord kCmd253{253, ddcoTCommand, kReset, kResetCodes};

// ---- the primary variable, the dynamic variables and the device variables --------------------

using KestrelR2::ItemReference;
using KestrelR2::ref;

// A member of dynamic variable k's collection, both checks at one site of the model's source.
constexpr ItemReference dynamicMember(std::int16_t k, std::string_view member, std::int16_t line,
                                      std::int16_t column) {
  return {
      .array = "dynamic_variables", .index = k, .member = member, .line = line, .column = column};
}
constexpr ItemReference kPvUnits = dynamicMember(1, "DIGITAL_UNITS", 161, 41);
constexpr ItemReference kPvValue = dynamicMember(1, "DIGITAL_VALUE", 162, 41);
constexpr ItemReference kPvCurrent = dynamicMember(1, "ANALOG_VALUE", 197, 41);
constexpr ItemReference kPvPercent = dynamicMember(1, "PERCENT_RANGE", 198, 41);
constexpr ItemRow kPvByReference[] = {ref(kPvUnits), ref(kPvValue)};
constexpr ItemRow kPv[] = {item("pv_digital_units"), item("pv_digital_value")};
constexpr ItemRow kPvCurrentByReference[] = {ref(kPvCurrent), ref(kPvPercent)};
constexpr ItemRow kPvCurrentItems[] = {item("pv_analog_value"), item("pv_percent_range")};
constexpr TransactionRow kReadPv[] = {{1, {}, kPvByReference}, {2, {}, kPv}};
constexpr TransactionRow kReadPvCurrent[] = {{1, {}, kPvCurrentByReference},
                                             {2, {}, kPvCurrentItems}};

// Command 3: transaction t's nine references stand on nine lines of their own block of the
// model's source, the loop current first; transaction 1 stores the loop current, transaction
// k (2 to 5) dynamic variable k - 1, every other item is for information.
constexpr std::int16_t kDynamicBlockLine = 232;
constexpr std::int16_t kDynamicBlockStep = 11;
constexpr auto kDynamicRefs = [] {
  std::array<std::array<ItemReference, 9>, 5> r{};
  for (std::int16_t t = 0; t < 5; ++t) {
    const auto line = static_cast<std::int16_t>(kDynamicBlockLine + kDynamicBlockStep * t);
    r[t][0] = dynamicMember(1, "ANALOG_VALUE", line, 41);
    for (std::int16_t k = 1; k <= 4; ++k) {
      r[t][2 * k - 1] =
          dynamicMember(k, "DIGITAL_UNITS", static_cast<std::int16_t>(line + 2 * k - 1), 41);
      r[t][2 * k] = dynamicMember(k, "DIGITAL_VALUE", static_cast<std::int16_t>(line + 2 * k), 41);
    }
  }
  return r;
}();
constexpr auto kDynamicReplies = [] {
  std::array<std::array<ItemRow, 9>, 5> r{};
  for (std::size_t t = 0; t < 5; ++t) {
    r[t][0] = ref(kDynamicRefs[t][0], t != 0);
    for (std::size_t k = 1; k <= 4; ++k) {
      r[t][2 * k - 1] = ref(kDynamicRefs[t][2 * k - 1], t != k);
      r[t][2 * k] = ref(kDynamicRefs[t][2 * k], t != k);
    }
  }
  return r;
}();
constexpr TransactionRow kReadDynamic[] = {{1, {}, kDynamicReplies[0]},
                                           {2, {}, kDynamicReplies[1]},
                                           {3, {}, kDynamicReplies[2]},
                                           {4, {}, kDynamicReplies[3]},
                                           {5, {}, kDynamicReplies[4]}};

// Command 33: the four device variables by code; the distance has no unit variable of its own.
constexpr ItemRow kCodes0123[] = {constant(0), constant(1), constant(2), constant(3)};
constexpr ItemRow kReadings[] = {constant(0),
                                 item("level_units"),
                                 item("level"),
                                 constant(1),
                                 item("volume_units"),
                                 item("volume_value"),
                                 constant(2),
                                 constant(255),
                                 item("distance_value"),
                                 constant(3),
                                 item("echo_strength_units"),
                                 item("echo_strength_value")};
constexpr ItemRow kTrends[] = {constant(0),
                               item("level_units"),
                               item("level_Trend"),
                               constant(1),
                               item("volume_units"),
                               item("volume_value_Trend"),
                               constant(2),
                               constant(255),
                               item("distance_value_Trend"),
                               constant(3),
                               item("echo_strength_units"),
                               item("echo_strength_value")};
constexpr TransactionRow kReadDeviceVariables[] = {{1, kCodes0123, kReadings},
                                                   {2, kCodes0123, kTrends}};

constexpr CommandRecord kCmd1{1, ddcoTRead, kReadPv, KestrelR2::rcs::dynamicRead};
constexpr CommandRecord kCmd2{2, ddcoTRead, kReadPvCurrent, KestrelR2::rcs::dynamicRead};
constexpr CommandRecord kCmd3{3, ddcoTRead, kReadDynamic, KestrelR2::rcs::dynamicRead};
constexpr CommandRecord kCmd33{33, ddcoTRead, kReadDeviceVariables, KestrelR2::rcs::variablesRead};

// ---- the range write and the strapping table write: codes of texts of this model's own -------

using DriverFramework::ResponseCodeRow;

constexpr std::string_view kNoError =
    "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
    "arimasenn";
constexpr std::string_view kTooFewBytes =
    "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu wenig Datenbytes empfang|kt|"
    "tadasiku tuusinnsaremasenndesita";

// The range values of the primary variable, the units with them for information.
constexpr ItemReference kRangeUnits = dynamicMember(1, "RANGE_UNITS", 318, 41);
constexpr ItemReference kUpperRange = dynamicMember(1, "UPPER_RANGE_VALUE", 319, 41);
constexpr ItemReference kLowerRange = dynamicMember(1, "LOWER_RANGE_VALUE", 320, 41);
constexpr ItemRow kRangeItems[] = {ref(kRangeUnits, true), ref(kUpperRange), ref(kLowerRange)};
// Code 6 here is the span too small, a miscellaneous error.
constexpr ResponseCodeRow kRangeWriteCodes[] = {
    {0, ddrcTSUCCESS, kNoError, ""},
    {2, ddrcTDATA_ENTRY_ERROR,
     "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu", ""},
    {5, ddrcTMISC_ERROR, kTooFewBytes, ""},
    {6, ddrcTMISC_ERROR,
     "Span too small|fr|Etendue de mesure réglée trop petite|de|Meßsp.zu klein|kt|supannwo "
     "hirogetekudasai",
     ""},
    {9, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too high|fr|Val basse éch trop haute|de|Meßanfang zu hoch|kt|.b.Lower "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {10, ddrcTDATA_ENTRY_ERROR,
     "Lower range value too low|fr|Val basse éch trop basse|de|Meßanfang zu niedrig|kt|.b.Lower "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {11, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too high|fr|Valeur haute éch trop haute|de|Meßende zu hoch|kt|.b.Upper "
     ".e.rennzino ataiga takasugimasu",
     ""},
    {12, ddrcTDATA_ENTRY_ERROR,
     "Upper range value too low|fr|Valeur haute éch trop basse|de|Meßende zu niedrig|kt|.b.Upper "
     ".e.rennzino ataiga hikusugimasu",
     ""},
    {13, ddrcTDATA_ENTRY_ERROR,
     "Lower range value and upper range value out of limits|fr|Valeurs haute et basse éch hors "
     "limites|de|Meßanfang und -ende außerhalb Meßgrenzen|kt|.b.Lower .e.rennzino ataito "
     ".b.Upper .e.rennzino ataiga rimiltutowo koeteimasu",
     ""}};
constexpr TransactionRow kWriteRange[] = {{0, kRangeItems, kRangeItems}};

// Two points a transaction: the four values first, then the table (0) and the first point.
constexpr auto kStrappingWrites = [] {
  std::array<std::array<ItemRow, 6>, 10> out{};
  for (std::size_t t = 0; t < 10; ++t)
    out[t] = {kStrappingPoints[t][0], kStrappingPoints[t][1],    kStrappingPoints[t][2],
              kStrappingPoints[t][3], kStrappingSelectors[t][0], kStrappingSelectors[t][1]};
  return out;
}();
constexpr auto kSetStrapping = [] {
  std::array<TransactionRow, 10> out{};
  for (std::size_t t = 0; t < 10; ++t)
    out[t] = {static_cast<std::int16_t>(t), kStrappingWrites[t], kStrappingPoints[t]};
  return out;
}();
constexpr ResponseCodeRow kStrappingWriteCodes[] = {
    {0, ddrcTSUCCESS, kNoError, ""},
    {5, ddrcTMISC_ERROR, kTooFewBytes, ""},
    {8, ddrcTMISC_WARNING,
     "Set to nearest possible value|fr|Prend la plus proche val possible|de|Auf nächstmögl.Wert "
     "gesetzt|kt|tikai ataini seltutosimasu",
     ""},
    {9, ddrcTDATA_ENTRY_ERROR, "Level point value too high", ""},
    {10, ddrcTDATA_ENTRY_ERROR, "Level point value too low", ""},
    {11, ddrcTDATA_ENTRY_ERROR, "Volume point value too high", ""},
    {12, ddrcTDATA_ENTRY_ERROR, "Volume point value too low", ""},
    {13, ddrcTDATA_ENTRY_ERROR, "Lvl and Vol values out of range", ""},
    {16, ddrcTMODE_ERROR,
     "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu", ""}};

constexpr CommandRecord kCmd35{35, ddcoTWrite, kWriteRange, {}, kRangeWriteCodes};
constexpr CommandRecord kCmd184{184, ddcoTWrite, kSetStrapping, {}, kStrappingWriteCodes};

constexpr Binding<_CCommand> kOwn[] = {
    KestrelR2::command("read_pv", kCmd1),
    KestrelR2::command("read_pv_current_and_percent_range", kCmd2),
    KestrelR2::command("read_dynamic_variables_and_pv_current", kCmd3),
    KestrelR2::command("read_transmitter_variables", kCmd33),
    KestrelR2::command("write_pv_range_values", kCmd35),
    KestrelR2::command("set_SensorOffset", kCmd140),
    KestrelR2::command("set_LevelOffset", kCmd142),
    KestrelR2::command("set_BlockingDistance", kCmd144),
    KestrelR2::command("read_echo_list_locations", kCmd155),
    KestrelR2::command("read_echo_list_strengths", kCmd156),
    KestrelR2::command("set_Initials", kCmd160),
    KestrelR2::command("set_CorvaneSerialNo", kCmd162),
    KestrelR2::command("set_local_tag", kCmd166),
    KestrelR2::command("set_EnteredPassword", kCmd168),
    KestrelR2::command("write_user_password", kCmd170),
    KestrelR2::command("set_LOEDelay", kCmd178),
    KestrelR2::command("set_SZHeight", kCmd180),
    KestrelR2::command("read_strapping_table", kCmd183),
    KestrelR2::command("set_strapping_table", kCmd184),
    KestrelR2::command("read_TankHeight", kCmd193),
    KestrelR2::command("set_TankHeight", kCmd194),
    KestrelR2::command("set_TrimLevel", kCmd196),
    KestrelR2::command("set_ConversionFactor", kCmd208),
    KestrelR2::command("set_ScaleOffset", kCmd210),
    KestrelR2::command("set_TVG_min_max", kCmd216),
    KestrelR2::command("set_Window", kCmd218),
    KestrelR2::command("set_SystemGain", kCmd222),
    KestrelR2::command("set_AdaptiveAverage", kCmd228),
    KestrelR2::command("set_ScatterHighLimit_and_RateHighLimit", kCmd230),
    KestrelR2::command("set_MinThreshold", kCmd236),
    KestrelR2::command("set_MaxRate", kCmd238),
    KestrelR2::command("set_MaxDistanceJump", kCmd240),
    KestrelR2::command("set_VDCChkMidpoint", kCmd244),
    KestrelR2::command("set_ESDelay", kCmd246),
    KestrelR2::command("set_FactPar1_and_FactPar2", kCmd248),
    KestrelR2::command("read_Status_and_Time", kCmd249),
    KestrelR2::command("read_Time_variables", kCmd250),
    KestrelR2::command("read_Later_HistEvent", kCmd252),
    KestrelR2::command("reset_Commands", kCmd253),
};

// ---- the commands of other models -------------------------------------------------------------

constexpr const auto* kKestrelR2 = &KestrelR2::kCommandBlock.attrs;
constexpr auto kShared = [] {
  constexpr auto list = names({"read_unique_identifier",
                               "write_polling_address",
                               "read_unique_identifier_with_tag",
                               "read_message",
                               "read_tag_descriptor_date",
                               "read_pv_sensor_info",
                               "read_final_assembly_number",
                               "write_message",
                               "write_tag_descriptor_date",
                               "write_final_assembly_number",
                               "write_pv_damping_value",
                               "enter_exit_fixed_pv_current_mode",
                               "trim_pv_current_dac_zero",
                               "trim_pv_current_dac_gain",
                               "read_additional_transmitter_status",
                               "read_transmitter_variable_assignments",
                               "write_transmitter_variable_units",
                               "read_DiagCodes",
                               "read_pipe_id",
                               "write_pipe_id",
                               "read_AntennaParameters",
                               "set_AntennaParameters",
                               "read_Dielectric",
                               "set_Dielectric",
                               "read_SensorOffset",
                               "read_LevelOffset",
                               "read_BlockingDistance",
                               "read_measure_type",
                               "set_measure_type",
                               "copy_echo_list",
                               "read_echo_list_length",
                               "read_echo_list_mode",
                               "set_echo_list_mode",
                               "request_new_echo_rejection_profile",
                               "read_ftr_saved_location_state_maturity",
                               "read_NSPValue",
                               "set_NSPValue",
                               "read_Initials",
                               "read_CorvaneSerialNo",
                               "read_local_tag",
                               "read_Trim4mA_Trim20mA",
                               "read_user_password",
                               "read_FirmwareVersion",
                               "set_Sysfault",
                               "read_LOEfault",
                               "set_LOEfault",
                               "read_SZfault",
                               "set_SZfault",
                               "read_LOEDelay",
                               "read_SZHeight",
                               "read_lvl_vol_units",
                               "read_lvl_vol_set_points",
                               "read_Turbulence",
                               "set_Turbulence",
                               "read_RateChange",
                               "set_RateChange",
                               "read_Foam",
                               "set_Foam",
                               "read_TankTop",
                               "set_TankTop",
                               "read_TrimLevel",
                               "read_Temperatures",
                               "read_TargetDistance",
                               "request_low_VDC_check",
                               "read_lowVDCcheck_state_voltage",
                               "read_factory_echo_list_units",
                               "set_factory_echo_list_units",
                               "set_echo_rejection_status",
                               "read_ConversionFactor",
                               "read_ScaleOffset",
                               "read_Algorithm",
                               "set_Algorithm",
                               "read_TVG_min_max",
                               "read_Window",
                               "read_SystemGain",
                               "read_RunAverage",
                               "set_RunAverage",
                               "read_AdaptiveAverage",
                               "read_ScatterHighLimit_and_RateHighLimit",
                               "read_PeakDetectThreshold",
                               "set_PeakDetectThreshold",
                               "read_PeakDetectReference",
                               "set_PeakDetectReference",
                               "read_MinThreshold",
                               "read_MaxRate",
                               "read_MaxDistanceJump",
                               "read_scatter_rate_lvlROC_boundarystate",
                               "read_strap_tbl_length_type",
                               "read_VDCChkMidpoint",
                               "read_ESDelay",
                               "read_FactPar1_and_FactPar2",
                               "read_Earlier_HistEvent"});
  std::array<SharedBinding<_CCommand>, list.size() + 5> out{};
  // The Kestrel R2's universal and common-practice commands are kept in the shared content.
  for (std::size_t i = 0; i < list.size(); ++i)
    out[i] = {list[i], holdsName(SharedContent::kKestrelR2CommandNames, list[i])
                           ? &SharedContent::kKestrelR2Commands
                           : kKestrelR2};
  out[list.size()] = {"reset_configuration_change_flag", &SharedContent::kVireo3xR2Commands};
  // Commands 15, 44 and 51 are the Heron's, kept in the shared content.
  out[list.size() + 1] = {"read_pv_output_info", &SharedContent::kHeronCommands};
  out[list.size() + 2] = {"write_pv_units", &SharedContent::kHeronCommands};
  out[list.size() + 3] = {"write_transmitter_variable_assignments", &SharedContent::kHeronCommands};
  // Its own device id write, kept in the shared content for the Vireo 3x 2 binds it too.
  out[list.size() + 4] = {"set_device_id", &SharedContent::kKestrelCommands};
  return out;
}();
static_assert(kShared.size() == 97);

}  // namespace

const CommandBlock kCommandBlock{kCommandNames, kOwn, kShared};

}  // namespace Kestrel
