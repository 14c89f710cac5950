// The model's HART commands, in DD order (the command list's order), and those whose
// definitions are the Vireo 3x R2's, the Kestrel R2's, the Heron's and the Kestrel's.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/item_commands.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/shared/universal_names.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The strapping table's point pairs from the top down, each written before it is read.
constexpr auto kPairNames = interleave(
    names({"set_lvlvol_19_20", "set_lvlvol_17_18", "set_lvlvol_15_16", "set_lvlvol_13_14",
           "set_lvlvol_11_12", "set_lvlvol_09_10", "set_lvlvol_07_08", "set_lvlvol_05_06",
           "set_lvlvol_03_04", "set_lvlvol_01_02"}),
    names({"read_lvlvol_19_20", "read_lvlvol_17_18", "read_lvlvol_15_16", "read_lvlvol_13_14",
           "read_lvlvol_11_12", "read_lvlvol_09_10", "read_lvlvol_07_08", "read_lvlvol_05_06",
           "read_lvlvol_03_04", "read_lvlvol_01_02"}));

// The model's own commands and those it binds to the Vireo 3x R2's, after the universal and
// common-practice ones.
constexpr auto kDeviceCommandNames = names({
    "read_ProbeModel",       "set_ProbeModel",
    "read_ProbeLength",      "set_ProbeLength",
    "read_LevelOffset",      "set_LevelOffset",
    "read_DielRange",        "set_DielRange",
    "read_ProbeMount",       "set_ProbeMount",
    "read_TrimLevel",        "set_TrimLevel",
    "read_MeasType",         "set_MeasType",
    "read_SetPoints",        "set_sysfault",
    "read_WaveformSelect",   "set_WaveformSelect",
    "read_UserPassword",     "set_UserPassword",
    "read_FiducialType",     "set_FiducialType",
    "read_Threshold",        "set_Threshold",
    "read_Window",           "set_Window",
    "read_Fid_Gain",         "set_Fid_Gain",
    "read_Sensitivity",      "set_Sensitivity",
    "read_CorvaneSSN",       "set_CorvaneSSN",
    "read_Trim4mA_Trim20mA", "set_device_id",
    "read_ConversionFactor", "set_ConversionFactor",
    "read_ScaleOffset",      "set_ScaleOffset",
    "read_Initials",         "set_Initials",
    "set_EnteredPassword",   "read_SteamFactor",
    "read_TargOperMode",     "set_TargOperMode",
    "read_TargetCalValue",   "set_TargetCalValue",
    "read_TargetTicks",      "read_TargetAmpl",
    "read_FirmwareVersion",  "read_BlockingDist",
    "set_BlockingDist",      "read_NegThreshAmpl",
    "set_NegThreshAmpl",     "read_PosThreshAmpl",
    "set_PosThreshAmpl",     "read_IfcThreshAmpl",
    "set_IfcThreshAmpl",     "read_IfcThreshold",
    "set_IfcThreshold",      "read_UprDielectric",
    "set_UprDielectric",     "read_CompMode",
    "set_CompMode",          "read_MZq3_Corr",
    "set_MZq3_Corr",         "read_FidTicks",
    "read_UprLvlTicks",      "read_IfcLvlTicks",
    "read_IfcMedium",        "read_FidSpread",
    "read_Signal",           "read_ElecTemp",
    "read_MaxTemp",          "read_MinTemp",
    "reset_Temperatures",    "clear_SZAlarm",
    "read_SZFault",          "set_SZFault",
    "read_SZHeight",         "set_SZHeight",
    "read_SZHysteresis",     "set_SZHysteresis",
    "read_StrapTblLength",   "read_Factory_Param1",
    "set_Factory_Param1",    "read_Factory_Param2",
    "set_Factory_Param2",    "read_Status_and_Time",
    "read_Time_variables",   "read_Earlier_HistEvent",
    "read_Later_HistEvent",  "reset_History",
    "set_Lvl_SetPoints",     "set_Vol_SetPoints",
});
constexpr auto kCommandNames =
    join(SharedContent::kUniversalCommandNames, kDeviceCommandNames, kPairNames);
static_assert(kCommandNames.size() == 140);

// ---- the model's own commands ---------------------------------------------------------------

using DriverFramework::constant;
using DriverFramework::dynamicMember;
using DriverFramework::item;
using DriverFramework::ItemReference;
using DriverFramework::ItemRow;
using DriverFramework::ResponseCodeRow;
using DriverFramework::TransactionRow;

// The response codes the commands name, by value; 2 is a data-entry error but for reading the
// device variables.
constexpr ResponseCodeRow kNoError{
    0, ddrcTSUCCESS,
    "No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|tokuteino era-ha "
    "arimasenn",
    ""};
constexpr std::string_view kInvalidSelection =
    "Invalid selection|fr|Mauvaise sélection|de|Ungültige Wahl|kt|mukouna senntakudesu";
constexpr ResponseCodeRow kInvalid{2, ddrcTDATA_ENTRY_ERROR, kInvalidSelection, ""};
constexpr ResponseCodeRow kInvalidMisc{2, ddrcTMISC_ERROR, kInvalidSelection, ""};
constexpr ResponseCodeRow kTooHigh{
    3, ddrcTDATA_ENTRY_ERROR,
    "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu", ""};
constexpr ResponseCodeRow kTooLow{
    4, ddrcTDATA_ENTRY_ERROR,
    "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu", ""};
// The German text stands shortened as the device's texts give it.
constexpr ResponseCodeRow kTooFew{5, ddrcTMISC_ERROR,
                                  "Too few data bytes received|fr|Trop peu d'octets reçus|de|Zu "
                                  "wenig Datenbytes empfang|kt|tadasiku tuusinnsaremasenndesita",
                                  ""};
constexpr ResponseCodeRow kDeviceError{
    6, ddrcTMISC_ERROR,
    "Field device specific error|fr|Erreur spécifique instrument|de|Feldgeräte-spez.Fehler|kt|"
    "fwi-rudodebaisu era-",
    ""};
constexpr ResponseCodeRow kUpdateFail{
    8, ddrcTMISC_WARNING,
    "Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita",
    ""};
constexpr ResponseCodeRow kRestricted{
    16, ddrcTMODE_ERROR,
    "Access restricted|fr|Accès limité|de|Zugriff eingeschr|kt|siyouseigennsareteimasu", ""};
// English only.
constexpr ResponseCodeRow kNoTarget{28, ddrcTDATA_ENTRY_ERROR, "No Target detected", ""};
constexpr ResponseCodeRow kNotAuto{29, ddrcTDATA_ENTRY_ERROR,
                                   "Comp Mode not AUTO or a measurement fault exists", ""};
// Success kinds: the history has no event further that way.
constexpr ResponseCodeRow kNoEarlier{29, ddrcTSUCCESS, "No earlier event", ""};
constexpr ResponseCodeRow kNoLater{29, ddrcTSUCCESS, "No later event", ""};

constexpr ResponseCodeRow kSuccessCodes[] = {kNoError};
constexpr ResponseCodeRow kProcessReadCodes[] = {kNoError, kDeviceError, kUpdateFail, kRestricted};
constexpr ResponseCodeRow kVariablesReadCodes[] = {kNoError,     kInvalidMisc, kTooFew,
                                                   kDeviceError, kUpdateFail,  kRestricted};
// Selections define 2 but not 3 or 4, values 3 and 4 but not 2.
constexpr ResponseCodeRow kSelectionCodes[] = {kNoError, kInvalid, kTooFew, kRestricted};
constexpr ResponseCodeRow kValueCodes[] = {kNoError, kTooHigh, kTooLow, kTooFew, kRestricted};
constexpr ResponseCodeRow kTargetModeCodes[] = {kNoError,    kInvalid,  kTooFew,
                                                kRestricted, kNoTarget, kNotAuto};
constexpr ResponseCodeRow kEarlierCodes[] = {kNoError, kNoEarlier};
constexpr ResponseCodeRow kLaterCodes[] = {kNoError, kNoLater};

// -- the process values: references to the dynamic variables' members, resolved at each fill

constexpr ItemReference kPvUnits = dynamicMember(1, "DIGITAL_UNITS", {}, 439, 102);
constexpr ItemReference kPvValue = dynamicMember(1, "DIGITAL_VALUE", {}, 439, 140);
constexpr ItemReference kPvCurrent = dynamicMember(1, "ANALOG_VALUE", {}, 478, 110);
constexpr ItemReference kPvPercent = dynamicMember(1, "PERCENT_RANGE", {}, 478, 147);
using DriverFramework::kUniversalSource;
constexpr ItemReference kLoopCurrent = dynamicMember(1, "ANALOG_VALUE", kUniversalSource, 729, 64);
constexpr ItemReference dynamicUnits(std::int16_t k) {
  return dynamicMember(k, "DIGITAL_UNITS", kUniversalSource, static_cast<std::int16_t>(729 + k),
                       k == 4 ? 65 : 64);
}
constexpr ItemReference dynamicValue(std::int16_t k) {
  return dynamicMember(k, "DIGITAL_VALUE", kUniversalSource, static_cast<std::int16_t>(729 + k),
                       k == 4 ? 104 : 102);
}
constexpr ItemReference kDynamicUnits[] = {dynamicUnits(1), dynamicUnits(2), dynamicUnits(3),
                                           dynamicUnits(4)};
constexpr ItemReference kDynamicValues[] = {dynamicValue(1), dynamicValue(2), dynamicValue(3),
                                            dynamicValue(4)};

using DriverFramework::ref;
constexpr ItemRow kPvReply[] = {ref(kPvUnits), ref(kPvValue)};
constexpr ItemRow kPvFixedReply[] = {item("pv_digital_units"), item("pv_digital_value")};
constexpr TransactionRow kReadPv[] = {{1, {}, kPvReply}, {2, {}, kPvFixedReply}};
constexpr ItemRow kCurrentReply[] = {ref(kPvCurrent), ref(kPvPercent)};
constexpr ItemRow kCurrentFixedReply[] = {item("pv_analog_value"), item("pv_percent_range")};
constexpr TransactionRow kReadCurrent[] = {{1, {}, kCurrentReply}, {2, {}, kCurrentFixedReply}};
constexpr ItemRow kDynamicReply[] = {
    ref(kLoopCurrent),      ref(kDynamicUnits[0]),  ref(kDynamicValues[0]),
    ref(kDynamicUnits[1]),  ref(kDynamicValues[1]), ref(kDynamicUnits[2]),
    ref(kDynamicValues[2]), ref(kDynamicUnits[3]),  ref(kDynamicValues[3])};
constexpr TransactionRow kReadDynamic[] = {{0, {}, kDynamicReply}};

// Command 33 asks for the four device variables; the echoed codes and the interface values'
// unit bytes are received and dropped. Transaction 2 stores the trend copies.
constexpr ItemRow kDeviceVariableCodes[] = {constant(0), constant(1), constant(2), constant(3)};
constexpr std::array<ItemRow, 12> valuesReply(std::string_view level, std::string_view volume,
                                              std::string_view ifcLevel,
                                              std::string_view ifcVolume) {
  return {{constant(0), item("level_units"), item(level), constant(1), item("volume_units"),
           item(volume), constant(2), constant(255), item(ifcLevel), constant(3), constant(255),
           item(ifcVolume)}};
}
constexpr auto kValuesReply =
    valuesReply("level_value", "volume_value", "ifclvl_value", "ifcvol_value");
constexpr auto kTrendsReply =
    valuesReply("level_value_Trend", "volume_value_Trend", "ifclvl_value_Trend", "IfcVol");
constexpr TransactionRow kReadDeviceVariables[] = {{1, kDeviceVariableCodes, kValuesReply},
                                                   {2, kDeviceVariableCodes, kTrendsReply}};

using DriverFramework::itemCommand;
using DriverFramework::ItemCommandRecord;
constexpr ItemCommandRecord kCmd1{1, ddcoTRead, kReadPv, kProcessReadCodes};
constexpr ItemCommandRecord kCmd2{2, ddcoTRead, kReadCurrent, kProcessReadCodes};
constexpr ItemCommandRecord kCmd3{3, ddcoTRead, kReadDynamic, kProcessReadCodes};
constexpr ItemCommandRecord kCmd33{33, ddcoTRead, kReadDeviceVariables, kVariablesReadCodes};

// -- the parameters read and written with their twins: every transaction sends the same frame

constexpr ItemRow kSysfault[] = {item("sysfault")};
constexpr TransactionRow kWriteSysfault[] = {{0, kSysfault, kSysfault}};
constexpr ItemCommandRecord kCmd144{144, ddcoTWrite, kWriteSysfault, kSelectionCodes};

// A parameter with its twin (and, for the sensitivity, the write test between them), each in a
// transaction of its own from 1 on: a read receives the value, a write sends and receives it.
constexpr ItemRow kProbeLength[] = {item("ProbeLength")};
constexpr ItemRow kProbeLength2[] = {item("ProbeLength2")};
constexpr ItemRow kTrimLevel[] = {item("TrimLevel")};
constexpr ItemRow kTrimLevel2[] = {item("TrimLevel2")};
constexpr ItemRow kFidGain[] = {item("Fid_Gain")};
constexpr ItemRow kFidGain2[] = {item("Fid_Gain2")};
constexpr ItemRow kSensitivity[] = {item("Sensitivity")};
constexpr ItemRow kSensitivityTest[] = {item("Sensitivity_test")};
constexpr ItemRow kSensitivity2[] = {item("Sensitivity2")};
constexpr ItemRow kTargOperMode[] = {item("TargOperMode")};
constexpr ItemRow kTargOperMode2[] = {item("TargOperMode2")};
constexpr ItemRow kNegThreshAmpl[] = {item("NegThreshAmpl")};
constexpr ItemRow kNegThreshAmpl2[] = {item("NegThreshAmpl2")};
constexpr ItemRow kPosThreshAmpl[] = {item("PosThreshAmpl")};
constexpr ItemRow kPosThreshAmpl2[] = {item("PosThreshAmpl2")};
constexpr ItemRow kCompMode[] = {item("CompMode")};
constexpr ItemRow kCompMode2[] = {item("CompMode2")};
constexpr ItemRow kMZq3Corr[] = {item("MZq3_Corr")};
constexpr ItemRow kMZq3Corr2[] = {item("MZq3_Corr2")};

template <const auto& parameter, const auto& twin>
inline constexpr TransactionRow kReadTwins[] = {{1, {}, parameter}, {2, {}, twin}};
template <const auto& parameter, const auto& twin>
inline constexpr TransactionRow kWriteTwins[] = {{1, parameter, parameter}, {2, twin, twin}};
constexpr TransactionRow kReadSensitivities[] = {
    {1, {}, kSensitivity}, {2, {}, kSensitivityTest}, {3, {}, kSensitivity2}};
constexpr TransactionRow kWriteSensitivities[] = {{1, kSensitivity, kSensitivity},
                                                  {2, kSensitivityTest, kSensitivityTest},
                                                  {3, kSensitivity2, kSensitivity2}};

constexpr ItemCommandRecord readTwins(std::int16_t number,
                                      std::span<const TransactionRow> transactions) {
  return {number, ddcoTRead, transactions, kSuccessCodes};
}
constexpr ItemCommandRecord writeTwins(std::int16_t number,
                                       std::span<const TransactionRow> transactions,
                                       std::span<const ResponseCodeRow> codes = kValueCodes) {
  return {number, ddcoTWrite, transactions, codes};
}
constexpr ItemCommandRecord kCmd131 = readTwins(131, kReadTwins<kProbeLength, kProbeLength2>);
constexpr ItemCommandRecord kCmd139 = readTwins(139, kReadTwins<kTrimLevel, kTrimLevel2>);
constexpr ItemCommandRecord kCmd140 = writeTwins(140, kWriteTwins<kTrimLevel, kTrimLevel2>);
constexpr ItemCommandRecord kCmd157 = readTwins(157, kReadTwins<kFidGain, kFidGain2>);
constexpr ItemCommandRecord kCmd158 = writeTwins(158, kWriteTwins<kFidGain, kFidGain2>);
constexpr ItemCommandRecord kCmd159 = readTwins(159, kReadSensitivities);
constexpr ItemCommandRecord kCmd160 = writeTwins(160, kWriteSensitivities);
constexpr ItemCommandRecord kCmd173 = readTwins(173, kReadTwins<kTargOperMode, kTargOperMode2>);
constexpr ItemCommandRecord kCmd174 =
    writeTwins(174, kWriteTwins<kTargOperMode, kTargOperMode2>, kTargetModeCodes);
constexpr ItemCommandRecord kCmd182 = readTwins(182, kReadTwins<kNegThreshAmpl, kNegThreshAmpl2>);
constexpr ItemCommandRecord kCmd183 = writeTwins(183, kWriteTwins<kNegThreshAmpl, kNegThreshAmpl2>);
constexpr ItemCommandRecord kCmd184 = readTwins(184, kReadTwins<kPosThreshAmpl, kPosThreshAmpl2>);
constexpr ItemCommandRecord kCmd185 = writeTwins(185, kWriteTwins<kPosThreshAmpl, kPosThreshAmpl2>);
constexpr ItemCommandRecord kCmd192 = readTwins(192, kReadTwins<kCompMode, kCompMode2>);
constexpr ItemCommandRecord kCmd193 =
    writeTwins(193, kWriteTwins<kCompMode, kCompMode2>, kSelectionCodes);
constexpr ItemCommandRecord kCmd194 = readTwins(194, kReadTwins<kMZq3Corr, kMZq3Corr2>);
constexpr ItemCommandRecord kCmd195 = writeTwins(195, kWriteTwins<kMZq3Corr, kMZq3Corr2>);

// -- the event history: the present event's times, and the events before and after it

constexpr ItemRow kTimes[] = {item("Time_Occurred"), item("Occurred_units"), item("Duration"),
                              item("Duration_units")};
constexpr ItemRow kEvent[] = {item("Status_event"), item("Time_Occurred"), item("Occurred_units"),
                              item("Duration"), item("Duration_units")};
constexpr TransactionRow kReadTimes[] = {{0, {}, kTimes}};
constexpr TransactionRow kReadEvent[] = {{0, {}, kEvent}};
constexpr ItemCommandRecord kCmd219{219, ddcoTRead, kReadTimes, kSuccessCodes};
constexpr ItemCommandRecord kCmd220{220, ddcoTRead, kReadEvent, kEarlierCodes};
constexpr ItemCommandRecord kCmd221{221, ddcoTRead, kReadEvent, kLaterCodes};

constexpr auto kOwn =
    inCatalogueOrder(kCommandNames, std::to_array<Binding<_CCommand>>({
                                        itemCommand("read_pv", kCmd1),
                                        itemCommand("read_pv_current_and_percent_range", kCmd2),
                                        itemCommand("read_dynamic_variables_and_pv_current", kCmd3),
                                        itemCommand("read_transmitter_variables", kCmd33),
                                        itemCommand("read_ProbeLength", kCmd131),
                                        itemCommand("read_TrimLevel", kCmd139),
                                        itemCommand("set_TrimLevel", kCmd140),
                                        itemCommand("set_sysfault", kCmd144),
                                        itemCommand("read_Fid_Gain", kCmd157),
                                        itemCommand("set_Fid_Gain", kCmd158),
                                        itemCommand("read_Sensitivity", kCmd159),
                                        itemCommand("set_Sensitivity", kCmd160),
                                        itemCommand("read_TargOperMode", kCmd173),
                                        itemCommand("set_TargOperMode", kCmd174),
                                        itemCommand("read_NegThreshAmpl", kCmd182),
                                        itemCommand("set_NegThreshAmpl", kCmd183),
                                        itemCommand("read_PosThreshAmpl", kCmd184),
                                        itemCommand("set_PosThreshAmpl", kCmd185),
                                        itemCommand("read_CompMode", kCmd192),
                                        itemCommand("set_CompMode", kCmd193),
                                        itemCommand("read_MZq3_Corr", kCmd194),
                                        itemCommand("set_MZq3_Corr", kCmd195),
                                        itemCommand("read_Time_variables", kCmd219),
                                        itemCommand("read_Earlier_HistEvent", kCmd220),
                                        itemCommand("read_Later_HistEvent", kCmd221),
                                    }));
static_assert(kOwn.size() == 25);

// ---- the commands of other models -----------------------------------------------------------

constexpr auto kShared = [] {
  constexpr const auto* vireo = &Vireo3xR2::kCommandBlock.attrs;
  constexpr const auto* kestrelR2 = &SharedContent::kKestrelR2Commands;
  constexpr const auto* heron = &SharedContent::kHeronCommands;
  std::array<SharedBinding<_CCommand>, 115> out{};
  std::size_t at = 0;
  for (std::string_view n : {"reset_configuration_change_flag",
                             "read_ProbeModel",
                             "set_ProbeModel",
                             "set_ProbeLength",
                             "read_LevelOffset",
                             "set_LevelOffset",
                             "read_DielRange",
                             "set_DielRange",
                             "read_ProbeMount",
                             "set_ProbeMount",
                             "read_MeasType",
                             "set_MeasType",
                             "read_SetPoints",
                             "read_WaveformSelect",
                             "set_WaveformSelect",
                             "read_UserPassword",
                             "set_UserPassword",
                             "read_FiducialType",
                             "set_FiducialType",
                             "read_Threshold",
                             "set_Threshold",
                             "read_Window",
                             "set_Window",
                             "read_CorvaneSSN",
                             "set_CorvaneSSN",
                             "read_Trim4mA_Trim20mA",
                             "read_ConversionFactor",
                             "set_ConversionFactor",
                             "read_ScaleOffset",
                             "set_ScaleOffset",
                             "read_Initials",
                             "set_Initials",
                             "set_EnteredPassword",
                             "read_SteamFactor",
                             "read_TargetCalValue",
                             "set_TargetCalValue",
                             "read_TargetTicks",
                             "read_TargetAmpl",
                             "read_FirmwareVersion",
                             "read_BlockingDist",
                             "set_BlockingDist",
                             "read_IfcThreshAmpl",
                             "set_IfcThreshAmpl",
                             "read_IfcThreshold",
                             "set_IfcThreshold",
                             "read_UprDielectric",
                             "set_UprDielectric",
                             "read_FidTicks",
                             "read_UprLvlTicks",
                             "read_IfcLvlTicks",
                             "read_IfcMedium",
                             "read_FidSpread",
                             "read_Signal",
                             "read_ElecTemp",
                             "read_MaxTemp",
                             "read_MinTemp",
                             "reset_Temperatures",
                             "clear_SZAlarm",
                             "read_SZFault",
                             "set_SZFault",
                             "read_SZHeight",
                             "set_SZHeight",
                             "read_SZHysteresis",
                             "set_SZHysteresis",
                             "read_StrapTblLength",
                             "read_Factory_Param1",
                             "set_Factory_Param1",
                             "read_Factory_Param2",
                             "set_Factory_Param2",
                             "read_Status_and_Time",
                             "reset_History",
                             "set_Lvl_SetPoints",
                             "set_Vol_SetPoints"})
    out[at++] = {
        n, n == "reset_configuration_change_flag" ? &SharedContent::kVireo3xR2Commands : vireo};
  for (std::string_view n : kPairNames) out[at++] = {n, vireo};
  for (std::string_view n :
       {"read_unique_identifier", "write_polling_address", "read_unique_identifier_with_tag",
        "read_message", "read_tag_descriptor_date", "read_pv_sensor_info",
        "read_final_assembly_number", "write_message", "write_tag_descriptor_date",
        "write_final_assembly_number", "write_pv_damping_value", "enter_exit_fixed_pv_current_mode",
        "trim_pv_current_dac_zero", "trim_pv_current_dac_gain",
        "read_additional_transmitter_status", "read_transmitter_variable_assignments",
        "write_transmitter_variable_units"})
    out[at++] = {n, kestrelR2};
  for (std::string_view n : {"read_pv_output_info", "write_pv_range_values", "write_pv_units",
                             "write_transmitter_variable_assignments"})
    out[at++] = {n, heron};
  out[at++] = {"set_device_id", &SharedContent::kKestrelCommands};
  return out;
}();
static_assert(kShared.size() == 93 + 17 + 4 + 1);

}  // namespace

const CommandBlock kCommandBlock{kCommandNames, kOwn, kShared};

}  // namespace Vireo3x2
