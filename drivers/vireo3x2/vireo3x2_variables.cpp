// The model's variables, in DD order: the catalogue, the validity of every variable, and the
// variables whose attributes are those of the Vireo 3x R2, the Kestrel R2 and the Heron.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The eight variables of each history event, event by event.
constexpr auto kHistoryRows = interleave(
    kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
    kRun<"Occurred_units", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Duration_real", 1, 19>,
    kRun<"Duration_units", 1, 19>, kRun<"Marker", 1, 19>);

constexpr auto kVariableNames =
    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect",
                "__VXR__InterfaceVersion", "reset_type"}),
         kHistoryRows,
         names({"CRV_History_MaxNumberOfEvents",
                "CRV_History_Status_viewer",
                "EventsFound",
                "Lastread",
                "Lastreadunit",
                "unique_device_type_code",
                "rezezared_model_code",
                "rezezared_analytical_model_code",
                "kayray_model_code",
                "micro_motion_model_code",
                "units_code",
                "transfer_function_code",
                "material_code",
                "alarm_selection_code",
                "write_protect_code",
                "company_identification_code",
                "burst_mode_control_code",
                "physical_signaling_codes",
                "flag_assignment",
                "operating_mode_code",
                "analog_output_numbers_code",
                "response_code",
                "comm_status",
                "device_status",
                "manufacturer_id",
                "device_type",
                "request_preambles",
                "universal_revision",
                "transmitter_revision",
                "software_revision",
                "hardware_revision",
                "physical_signaling_code",
                "device_flags",
                "device_id",
                "polling_address",
                "tag",
                "message",
                "descriptor",
                "date",
                "write_protect",
                "private_label_distributor",
                "final_assembly_number"}),
         kRun<"xmtr_specific_status_", 0, 3>, names({"transmitter_variable_code"}),
         kRun<"transmitter_variable_code_", 1, 4>,
         names({"primary_variable_code",
                "secondary_variable_code",
                "tertiary_variable_code",
                "fourth_variable_code",
                "level_units",
                "volume_units",
                "level_value",
                "volume_value_header",
                "volume_value",
                "ifclvl_value",
                "ifcvol_value",
                "level_value_Trend",
                "volume_value_Trend",
                "ifclvl_value_Trend",
                "IfcVol",
                "lvl_upper_sensor_limit",
                "lvl_lower_sensor_limit",
                "lvl_minimum_span",
                "vol_upper_sensor_limit",
                "vol_lower_sensor_limit",
                "vol_minimum_span",
                "damping",
                "current",
                "sysfault",
                "percent_range",
                "transfer_function",
                "lvl_set4mA",
                "lvl_set20mA",
                "vol_set4mA",
                "vol_set20mA",
                "sensor_serial_number",
                "ProbeModel",
                "ProbeLength",
                "ProbeLength2",
                "LevelOffset",
                "DielRange",
                "ProbeMount",
                "TrimLevel",
                "TrimLevel2",
                "MeasType",
                "UserPassword",
                "EnteredPassword",
                "VXRsingleStorage___EnteredPassword",
                "FiducialType",
                "Threshold",
                "Window",
                "Fid_Gain",
                "Fid_Gain2",
                "Sensitivity",
                "Sensitivity2",
                "Sensitivity_test",
                "Trim4mA",
                "Trim20mA",
                "CorvaneSSN",
                "Initials",
                "FirmwareVersion",
                "ConversionFactor",
                "ScaleOffset",
                "WaveformSelect",
                "BlockingDist",
                "NegThreshAmpl",
                "PosThreshAmpl",
                "NegThreshAmpl2",
                "PosThreshAmpl2",
                "IfcThreshAmpl",
                "IfcThreshold",
                "UprDielectric",
                "CompMode",
                "CompMode2",
                "MZq3_Corr",
                "MZq3_Corr2",
                "FidTicks",
                "UprLvlTicks",
                "IfcLvlTicks",
                "IfcMedium",
                "FidSpread",
                "Signal",
                "ElecTemp",
                "MaxTemp",
                "MinTemp",
                "SZFault",
                "SZHeight",
                "SZHysteresis",
                "SteamFactor",
                "TargOperMode",
                "TargOperMode2",
                "TargetCalValue",
                "TargetTicks",
                "TargetAmpl",
                "Factory_Param1",
                "Factory_Param2",
                "Status_event",
                "Status_event_local",
                "RunTime",
                "Time_Occurred",
                "Duration",
                "Runtime_units",
                "Occurred_units",
                "Duration_units",
                "StrapTblLength"}),
         kRun<"LvlPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>,
         names({"pv_digital_units",
                "pv_digital_value",
                "pv_analog_value",
                "pv_percent_range",
                "local_EnteredPassword",
                "transmitter_revision_checked",
                "local_transmitter_revision",
                "online_flag",
                "device_id_lcl",
                "VXRsingleStorage___ExtendedDownload",
                "ExtendedDownload",
                "VXRsingleStorage___ExtendedDownload_marker",
                "VXRsingleStorage___ExtendedDownload_rw_marker",
                "VXRsingleStorage___ExtendedDownload_mode",
                "VXRsingleStorage___ExtendedDownload_download_flag",
                "var_old_pw",
                "var_use_ExtendedDownloadParameters",
                "__VXR__abort_process",
                "DTM_Header_LED",
                "DTM_LED_Handling"}));
static_assert(kVariableNames.size() == 368);

// Every variable keeps the validity it has but the volume header, whose validity is the Vireo's.
constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, 367> out{};
  std::size_t at = 0;
  for (std::string_view n : kVariableNames)
    if (n != "volume_value_header") out[at++] = {n, &keepVariableValidity};
  return out;
}();
constexpr SharedBinding<_CVariable> kSharedValidity[] = {
    {"volume_value_header", &Vireo3xR2::kVariableBlock.validity}};

// ---- the attributes of other models ----------------------------------------------------------

constexpr const auto* kVireo = &Vireo3xR2::kVariableBlock.attrs;
constexpr const auto* kKestrelR2 = &KestrelR2::kVariableBlock.attrs;
constexpr const auto* kHeron = &Heron::kVariableBlock.attrs;
template <std::size_t N>
constexpr auto sharedEach(const std::span<const Binding<_CVariable>>* theirs,
                          const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {list[i], theirs};
  return out;
}

// The history's numbered times, durations and markers, event by event; the time of event 18 is
// the Heron's.
constexpr auto kVireoHistoryNumbers = [] {
  constexpr auto rows =
      interleave(kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Marker", 1, 19>);
  std::array<std::string_view, 56> out{};
  std::size_t at = 0;
  for (std::string_view n : rows)
    if (n != "Time_Occurred18") out[at++] = n;
  return out;
}();
constexpr auto kVireoNumeric =
    join(sharedEach(kVireo, join(names({"reset_type"}), kVireoHistoryNumbers,
                                 names({"CRV_History_MaxNumberOfEvents",
                                        "EventsFound",
                                        "Lastread",
                                        "volume_value_header",
                                        "damping",
                                        "lvl_set4mA",
                                        "lvl_set20mA",
                                        "vol_set4mA",
                                        "vol_set20mA",
                                        "sensor_serial_number",
                                        "LevelOffset",
                                        "TrimLevel",
                                        "UserPassword",
                                        "EnteredPassword",
                                        "Window",
                                        "Fid_Gain",
                                        "Sensitivity",
                                        "Sensitivity_test",
                                        "ConversionFactor",
                                        "ScaleOffset",
                                        "BlockingDist",
                                        "NegThreshAmpl",
                                        "PosThreshAmpl",
                                        "IfcThreshAmpl",
                                        "UprDielectric",
                                        "MZq3_Corr",
                                        "FidTicks",
                                        "UprLvlTicks",
                                        "FidSpread",
                                        "Signal",
                                        "ElecTemp",
                                        "MaxTemp",
                                        "MinTemp",
                                        "SZHeight",
                                        "SZHysteresis",
                                        "SteamFactor",
                                        "TargetCalValue",
                                        "TargetTicks",
                                        "TargetAmpl",
                                        "Factory_Param1",
                                        "Factory_Param2",
                                        "StrapTblLength",
                                        "pv_digital_value",
                                        "pv_analog_value",
                                        "pv_percent_range",
                                        "local_EnteredPassword",
                                        "transmitter_revision_checked",
                                        "local_transmitter_revision",
                                        "device_id_lcl"}))),
         std::array<SharedBinding<_CVariable>, 1>{{{"percent_range", kVireo, "pv_percent_range"}}});
static_assert(kVireoNumeric.size() == 107);

constexpr auto kVireoEnumerated =
    join(sharedEach(kVireo,
                    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime",
                                "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion"}),
                         interleave(kRun<"Status_event", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
                                    kRun<"Occurred_units", 1, 19>, kRun<"Duration_real", 1, 19>,
                                    kRun<"Duration_units", 1, 19>),
                         names({"CRV_History_Status_viewer",
                                "Lastreadunit",
                                "device_type",
                                "DielRange",
                                "ProbeMount",
                                "MeasType",
                                "FiducialType",
                                "Threshold",
                                "CorvaneSSN",
                                "Initials",
                                "FirmwareVersion",
                                "WaveformSelect",
                                "IfcThreshold",
                                "CompMode",
                                "SZFault",
                                "TargOperMode",
                                "Runtime_units",
                                "pv_digital_units",
                                "online_flag",
                                "__VXR__abort_process",
                                "DTM_Header_LED",
                                "DTM_LED_Handling"}))),
         // Variables of other names in the Vireo: its status words, and its run time's units for
         // the units of both the time and the duration of an event.
         std::array<SharedBinding<_CVariable>, 4>{
             {{"xmtr_specific_status_0", kVireo, "device_specific_status_0"},
              {"xmtr_specific_status_1", kVireo, "device_specific_status_1"},
              {"Occurred_units", kVireo, "Runtime_units"},
              {"Duration_units", kVireo, "Runtime_units"}}});
static_assert(kVireoEnumerated.size() == 125);

constexpr auto kKestrelR2Numeric = sharedEach(
    kKestrelR2,
    names({"request_preambles", "universal_revision", "transmitter_revision", "software_revision",
           "hardware_revision", "polling_address", "final_assembly_number",
           "lvl_upper_sensor_limit", "lvl_lower_sensor_limit", "lvl_minimum_span"}));
static_assert(kKestrelR2Numeric.size() == 10);
constexpr auto kKestrelR2Enumerated = sharedEach(
    kKestrelR2, join(names({"unique_device_type_code",
                            "rezezared_model_code",
                            "rezezared_analytical_model_code",
                            "kayray_model_code",
                            "micro_motion_model_code",
                            "units_code",
                            "transfer_function_code",
                            "material_code",
                            "alarm_selection_code",
                            "write_protect_code",
                            "burst_mode_control_code",
                            "physical_signaling_codes",
                            "flag_assignment",
                            "operating_mode_code",
                            "analog_output_numbers_code",
                            "response_code",
                            "comm_status",
                            "manufacturer_id",
                            "physical_signaling_code",
                            "device_flags",
                            "tag",
                            "message",
                            "descriptor",
                            "date",
                            "write_protect",
                            "private_label_distributor",
                            "xmtr_specific_status_2",
                            "xmtr_specific_status_3",
                            "transmitter_variable_code"}),
                     kRun<"transmitter_variable_code_", 1, 4>, names({"transfer_function"})));
static_assert(kKestrelR2Enumerated.size() == 34);

constexpr auto kHeronVariables =
    sharedEach(kHeron, names({"Time_Occurred18", "company_identification_code", "device_status",
                              "current", "RunTime", "Time_Occurred", "Duration"}));
static_assert(kHeronVariables.size() == 7);

constexpr auto kShared =
    join(kVireoNumeric, kVireoEnumerated, kKestrelR2Numeric, kKestrelR2Enumerated, kHeronVariables);
static_assert(kShared.size() == 283);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, {}, kValidity, kShared, kSharedValidity};

}  // namespace Vireo3x2
