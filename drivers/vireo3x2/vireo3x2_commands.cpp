// The model's HART commands, in DD order (the command list's order), and those whose
// definitions are the Vireo 3x R2's, the Kestrel R2's, the Heron's and the Kestrel's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_content.h"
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

constexpr auto kCommandNames = join(names({"read_unique_identifier",
                                           "read_pv",
                                           "read_pv_current_and_percent_range",
                                           "read_dynamic_variables_and_pv_current",
                                           "write_polling_address",
                                           "read_unique_identifier_with_tag",
                                           "read_message",
                                           "read_tag_descriptor_date",
                                           "read_pv_sensor_info",
                                           "read_pv_output_info",
                                           "read_final_assembly_number",
                                           "write_message",
                                           "write_tag_descriptor_date",
                                           "write_final_assembly_number",
                                           "read_transmitter_variables",
                                           "write_pv_damping_value",
                                           "write_pv_range_values",
                                           "reset_configuration_change_flag",
                                           "enter_exit_fixed_pv_current_mode",
                                           "write_pv_units",
                                           "trim_pv_current_dac_zero",
                                           "trim_pv_current_dac_gain",
                                           "read_additional_transmitter_status",
                                           "read_transmitter_variable_assignments",
                                           "write_transmitter_variable_assignments",
                                           "write_transmitter_variable_units",
                                           "read_ProbeModel",
                                           "set_ProbeModel",
                                           "read_ProbeLength",
                                           "set_ProbeLength",
                                           "read_LevelOffset",
                                           "set_LevelOffset",
                                           "read_DielRange",
                                           "set_DielRange",
                                           "read_ProbeMount",
                                           "set_ProbeMount",
                                           "read_TrimLevel",
                                           "set_TrimLevel",
                                           "read_MeasType",
                                           "set_MeasType",
                                           "read_SetPoints",
                                           "set_sysfault",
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
                                           "read_Fid_Gain",
                                           "set_Fid_Gain",
                                           "read_Sensitivity",
                                           "set_Sensitivity",
                                           "read_CorvaneSSN",
                                           "set_CorvaneSSN",
                                           "read_Trim4mA_Trim20mA",
                                           "set_device_id",
                                           "read_ConversionFactor",
                                           "set_ConversionFactor",
                                           "read_ScaleOffset",
                                           "set_ScaleOffset",
                                           "read_Initials",
                                           "set_Initials",
                                           "set_EnteredPassword",
                                           "read_SteamFactor",
                                           "read_TargOperMode",
                                           "set_TargOperMode",
                                           "read_TargetCalValue",
                                           "set_TargetCalValue",
                                           "read_TargetTicks",
                                           "read_TargetAmpl",
                                           "read_FirmwareVersion",
                                           "read_BlockingDist",
                                           "set_BlockingDist",
                                           "read_NegThreshAmpl",
                                           "set_NegThreshAmpl",
                                           "read_PosThreshAmpl",
                                           "set_PosThreshAmpl",
                                           "read_IfcThreshAmpl",
                                           "set_IfcThreshAmpl",
                                           "read_IfcThreshold",
                                           "set_IfcThreshold",
                                           "read_UprDielectric",
                                           "set_UprDielectric",
                                           "read_CompMode",
                                           "set_CompMode",
                                           "read_MZq3_Corr",
                                           "set_MZq3_Corr",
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
                                           "read_Time_variables",
                                           "read_Earlier_HistEvent",
                                           "read_Later_HistEvent",
                                           "reset_History",
                                           "set_Lvl_SetPoints",
                                           "set_Vol_SetPoints"}),
                                    kPairNames);
static_assert(kCommandNames.size() == 140);

// ---- the commands of other models -----------------------------------------------------------

constexpr auto kShared = [] {
  constexpr const auto* vireo = &Vireo3xR2::kCommandBlock.attrs;
  constexpr const auto* kestrelR2 = &KestrelR2::kCommandBlock.attrs;
  constexpr const auto* heron = &Heron::kCommandBlock.attrs;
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
    out[at++] = {n, vireo};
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
  out[at++] = {"set_device_id", &Kestrel::kCommandBlock.attrs};
  return out;
}();
static_assert(kShared.size() == 93 + 17 + 4 + 1);

}  // namespace

const CommandBlock kCommandBlock{kCommandNames, {}, kShared};

}  // namespace Vireo3x2
