// The model's variables, in DD order: the catalogue, the validity of every variable without a
// condition, and the variables whose attributes are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/vireo3xr2/content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The eight variables of each history event, event by event.
constexpr auto kHistoryRows = interleave(
    kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
    kRun<"Occurred_units", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Duration_real", 1, 19>,
    kRun<"Duration_units", 1, 19>, kRun<"Marker", 1, 19>);

constexpr auto kVariableNames =
    join(kHistoryRows,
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
                "final_assembly_number",
                "xmtr_specific_status_0",
                "xmtr_specific_status_1",
                "xmtr_specific_status_2",
                "xmtr_specific_status_3",
                "transmitter_variable_code",
                "transmitter_variable_code_1",
                "transmitter_variable_code_2",
                "transmitter_variable_code_3",
                "transmitter_variable_code_4",
                "primary_variable_code",
                "secondary_variable_code",
                "tertiary_variable_code",
                "fourth_variable_code",
                "level_units",
                "volume_units",
                "flow_units",
                "echo_strength_units",
                "echo_list_units",
                "disp_signal_units",
                "level",
                "level_Trend",
                "var_local_TankHeight_or_Range_max_value",
                "volume_value",
                "volume_value_Trend",
                "distance_value",
                "distance_value_Trend",
                "echo_strength_value",
                "flow_value",
                "flow_value_Trend",
                "head_value",
                "totalizerNR_value",
                "totalizerR_value",
                "totalizerR_mode",
                "totalizer_units",
                "totalizerNR_mult",
                "totalizerR_mult",
                "totalizerNR_places",
                "totalizerR_places",
                "totalizerNR_time",
                "totalizerR_time",
                "percent_range",
                "transfer_function",
                "echo_amplitude",
                "rate_of_change",
                "rate",
                "lvl_minimum_span",
                "level_transfer_function",
                "lvl_upper_sensor_limit",
                "lvl_lower_sensor_limit",
                "vol_upper_sensor_limit",
                "vol_lower_sensor_limit",
                "vol_minimum_span",
                "flow_upper_sensor_limit",
                "flow_lower_sensor_limit",
                "flow_minimum_span",
                "SensorOffset",
                "LevelOffset",
                "damping",
                "damping_na",
                "PipeID",
                "current",
                "lvl_set4mA",
                "lvl_set20mA",
                "vol_set4mA",
                "vol_set20mA",
                "flow_set4mA",
                "flow_set20mA",
                "SysFault",
                "LOEFault",
                "SZFault",
                "reset_type",
                "measure_type",
                "Range",
                "vessel_type",
                "radius",
                "ellipse_height",
                "conical_height",
                "width",
                "length",
                "ellipse_end",
                "flow_element",
                "crest_length",
                "factor_K",
                "factor_L",
                "factor_C",
                "factor_n",
                "LOEDelay",
                "SZHeight",
                "AntennaMount",
                "Dielectric",
                "Turbulence",
                "RateChange",
                "Foam",
                "TankTop",
                "TankHeight",
                "TankHeight2",
                "TrimLevel",
                "BlockingDistance",
                "ref_dist",
                "max_flow",
                "max_head",
                "low_flow_cutoff",
                "electronics_temp",
                "max_temp",
                "min_temp",
                "Initials",
                "EnteredPassword",
                "user_password",
                "local_tag",
                "CorvaneSerialNo",
                "Trim4mA",
                "Trim20mA",
                "lowVDCcheckVoltage",
                "lowVDCcheckState",
                "FirmwareVersion",
                "sensor_serial_number",
                "VDCChkMidpoint",
                "TargetDistance",
                "ConversionFactor",
                "ScaleOffset",
                "Algorithm",
                "TVG_min",
                "TVG_max",
                "window",
                "SystemGain",
                "RunAverage",
                "AdaptiveAverage",
                "ScatterHighLimit",
                "RateHighLimit",
                "PeakDetectThreshold",
                "PeakDetectReference",
                "MinThreshold",
                "MaxRate",
                "MaxDistanceJump",
                "Scatter",
                "lvl_ROC_per_min",
                "LevelVelocity",
                "Boundary_State",
                "ESDelay",
                "ESIZTop",
                "ESIZBtm",
                "FactPar1",
                "FactPar2",
                "NSPValue",
                "Status_event",
                "Status_event_local",
                "diag_info_bits",
                "RunTime",
                "Time_Occurred",
                "Duration",
                "Runtime_units",
                "Occurred_units",
                "Duration_units",
                "echo_list_mode",
                "echo_list_length",
                "echo_profile_maturity",
                "ftr_saved_location",
                "new_saved_location",
                "echo_rejection_status"}),
         kRun<"echo", 1, 9, 1, "_level">, kRun<"echo", 1, 9, 1, "_strength">,
         kRun<"echorej", 1, 9, 1, "_level">, kRun<"echorej", 1, 9, 1, "_strength">,
         kRun<"echofact", 1, 9, 1, "_strength">,
         names({"vol_strap_tbl_length", "flow_strap_tbl_length", "vol_tbl_type", "flow_tbl_type"}),
         kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>, kRun<"HeadFlowPt", 1, 20, 2>,
         kRun<"FlowPt", 1, 20, 2>,
         names({"UnitDummy",
                "LevelUnitAlternate",
                "VolumeUnitAlternate",
                "FlowUnitAlternate",
                "Current_status_hist",
                "__VXR__DynAvailTime",
                "__VXR__StaticAvailTime",
                "__VXR__RefreshOnConnect",
                "__VXR__InterfaceVersion",
                "transmitter_revision_checked",
                "local_transmitter_revision",
                "online_flag",
                "header_unit",
                "header_meas_value",
                "dummy_1_byte",
                "dummy_4_byte",
                "pv_digital_units",
                "pv_digital_value",
                "pv_analog_value",
                "pv_percent_range"}),
         kRun<"echorej", 1, 9, 1, "_level2">, kRun<"echorej", 1, 9, 1, "_strength2">,
         names({"empty_string", "DTM_Header_LED", "DTM_LED_Handling"}));
static_assert(kVariableNames.size() == 523);

// The variables whose validity has a condition (their own procedures come with their
// attributes); every other variable is always valid.
constexpr auto kConditional =
    join(kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Duration", 1, 19>,
         names({"SensorOffset", "LevelOffset", "Range", "TankTop", "TankHeight", "ESIZTop",
                "ESIZBtm", "header_meas_value"}));
static_assert(kConditional.size() == 65);

constexpr bool conditional(std::string_view name) {
  for (std::string_view n : kConditional)
    if (n == name) return true;
  return false;
}

constexpr auto kAlwaysValid = [] {
  std::array<Binding<_CVariable>, 523 - 65> out{};
  std::size_t at = 0;
  for (std::string_view n : kVariableNames)
    if (!conditional(n)) out[at++] = {n, &keepVariableValidity};
  return out;
}();

// The Vireo 3x R2's attribute procedures, by the Vireo's name of the item.
constexpr const auto* kVireo = &Vireo3xR2::kVariableBlock.attrs;
constexpr SharedBinding<_CVariable> shared(std::string_view name) { return {name, kVireo}; }
template <std::size_t N>
constexpr auto sharedEach(const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = shared(list[i]);
  return out;
}

constexpr auto kShared =
    join(sharedEach(kRun<"Time_Occurred_real", 1, 19>), sharedEach(kRun<"Occurred_units", 1, 19>),
         sharedEach(kRun<"Duration_real", 1, 19>), sharedEach(kRun<"Duration_units", 1, 19>),
         sharedEach(kRun<"Marker", 1, 19>),
         sharedEach(
             names({"CRV_History_MaxNumberOfEvents", "CRV_History_Status_viewer", "EventsFound",
                    "Lastread", "Lastreadunit", "Initials", "Runtime_units", "__VXR__DynAvailTime",
                    "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect", "__VXR__InterfaceVersion",
                    "transmitter_revision_checked", "local_transmitter_revision", "online_flag",
                    "pv_analog_value", "pv_percent_range", "DTM_LED_Handling"})),
         // The event rows' records, not the Vireo's own variables of these names.
         std::array{SharedBinding<_CVariable>{"Occurred_units", kVireo, "Occurred_units1"},
                    SharedBinding<_CVariable>{"Duration_units", kVireo, "Duration_units1"}});
static_assert(kShared.size() == 114);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, {}, kAlwaysValid, kShared};

}  // namespace KestrelR2
