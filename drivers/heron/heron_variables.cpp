// The model's variables, in DD order: the catalogue, the validity of every variable (each
// keeps the validity it has), and the variables whose attributes are those of the Vireo 3x R2
// and the Kestrel R2.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The eight variables of each history event, event by event.
constexpr auto kHistoryRows = interleave(
    kRun<"Status_event", 1, 19>, kRun<"Time_Occurred", 1, 19>, kRun<"Time_Occurred_real", 1, 19>,
    kRun<"Occurred_units", 1, 19>, kRun<"Duration", 1, 19>, kRun<"Duration_real", 1, 19>,
    kRun<"Duration_units", 1, 19>, kRun<"Marker", 1, 19>);

constexpr auto kVariableNames =
    join(names({
             "__VXR__DynAvailTime",
             "__VXR__StaticAvailTime",
             "__VXR__RefreshOnConnect",
             "__VXR__InterfaceVersion",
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
         }),
         kRun<"xmtr_specific_status_", 0, 3>, names({"transmitter_variable_code"}),
         kRun<"transmitter_variable_code_", 1, 4>,
         names({
             "primary_variable_code",
             "secondary_variable_code",
             "tertiary_variable_code",
             "fourth_variable_code",
             "level_units",
             "volume_units",
             "flow_units",
             "level_value",
             "level_value_Trend",
             "distance_value",
             "distance_value_Trend",
             "head_value",
             "volume_value",
             "volume_value_Trend",
             "flow_value",
             "flow_value_Trend",
             "totalizerNR_value",
             "totalizerR_value",
             "totalizerNR_value2",
             "totalizerR_value2",
             "custom_unit_value",
             "lvl_upper_sensor_limit",
             "lvl_lower_sensor_limit",
             "lvl_minimum_span",
             "vol_upper_sensor_limit",
             "vol_lower_sensor_limit",
             "vol_minimum_span",
             "flow_upper_sensor_limit",
             "flow_lower_sensor_limit",
             "flow_minimum_span",
             "damping",
             "current",
             "sysfault",
             "percent_range",
             "transfer_function",
             "lvl_set4mA",
             "lvl_set20mA",
             "vol_set4mA",
             "vol_set20mA",
             "flow_set4mA",
             "flow_set20mA",
             "sensor_serial_number",
             "Range",
             "RangeCopy",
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
             "level_offset",
             "TrimLevel",
             "measure_type",
             "UserPassword",
             "EnteredPassword",
             "Peak_Threshold",
             "run_average",
             "TVG",
             "factory_param_1",
             "factory_param_2",
             "NSPValue",
             "Trim4mA",
             "Trim20mA",
             "local_tag",
             "CorvaneSSN",
             "Initials",
             "FirmwareVersion",
             "blocking_dist",
             "ref_dist",
             "max_flow",
             "max_head",
             "low_flow_cutoff",
             "custom_unit_text",
             "custom_unit_text_fake",
             "custom_unit_mult",
             "Algorithm",
             "speed_of_sound",
             "echo_list_mode",
             "echo_list_mode_helper",
             "echo_missing",
             "echo_strength",
             "num_echos",
             "echo_rejection_status",
             "echo_profile_maturity",
             "echo_list_length",
             "temp_comp_mode",
             "temp_offset",
             "transducer_temp",
             "max_temp",
             "min_temp",
             "temperature_units",
             "reset_type",
             "SZFault",
             "SZHeight",
             "echo_loss_fault",
             "echo_loss_delay",
             "Status_event",
             "Status_event_local",
             "RunTime",
             "Time_Occurred",
             "Duration",
             "Runtime_units",
             "Occurred_units",
             "Duration_units",
             "totalizerR_mode",
             "totalizer_units",
             "totalizerNR_mult",
             "totalizerR_mult",
             "totalizerNR_places",
             "totalizerR_places",
             "totalizerNR_time",
             "totalizerR_time",
             "vol_strap_tbl_length",
             "flow_strap_tbl_length",
             "vol_tbl_type",
             "flow_tbl_type",
         }),
         kRun<"LvlVolPt", 1, 21, 2>, kRun<"VolPt", 1, 21, 2>, kRun<"HeadFlowPt", 1, 21, 2>,
         kRun<"FlowPt", 1, 21, 2>, names({"ftr_saved_location", "new_saved_location"}),
         kRun<"echo", 1, 9, 1, "_level">, kRun<"echo", 1, 9, 1, "_strength">,
         names({"dummy_1_byte", "dummy_4_byte"}), kHistoryRows,
         names({
             "CRV_History_MaxNumberOfEvents",
             "CRV_History_Status_viewer",
             "EventsFound",
             "Lastread",
             "Lastreadunit",
             "transmitter_revision_checked",
             "local_transmitter_revision",
             "online_flag",
             "device_id_lcl",
             "header_meas_value",
             "header_unit",
             "header_read_index",
             "DTM_Header_LED",
             "DTM_LED_Handling",
         }));

static_assert(kVariableNames.size() == 445);

constexpr auto kValidity = [] {
  std::array<Binding<_CVariable>, 445> out{};
  for (std::size_t i = 0; i < 445; ++i) out[i] = {kVariableNames[i], &keepVariableValidity};
  return out;
}();

// ---- the attributes of other models ----------------------------------------------------------

constexpr const auto* kVireo = &Vireo3xR2::kVariableBlock.attrs;
constexpr const auto* kKestrel = &KestrelR2::kVariableBlock.attrs;
template <std::size_t N>
constexpr auto sharedEach(const std::span<const Binding<_CVariable>>* theirs,
                          const std::array<std::string_view, N>& list) {
  std::array<SharedBinding<_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {list[i], theirs};
  return out;
}

constexpr auto kVireoNumeric = sharedEach(
    kVireo,
    join(names({"sensor_serial_number", "TrimLevel", "UserPassword", "EnteredPassword"}),
         kRun<"Time_Occurred", 1, 17>, names({"Time_Occurred19"}), kRun<"Marker", 1, 19>,
         names({"CRV_History_MaxNumberOfEvents", "EventsFound", "Lastread",
                "transmitter_revision_checked", "local_transmitter_revision", "device_id_lcl"})));
static_assert(kVireoNumeric.size() == 47);
constexpr auto kVireoEnumerated = sharedEach(
    kVireo,
    join(names({"__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect",
                "__VXR__InterfaceVersion", "CorvaneSSN", "Initials", "Runtime_units"}),
         kRun<"Time_Occurred_real", 1, 19>, kRun<"Occurred_units", 1, 19>,
         kRun<"Duration_real", 1, 19>, kRun<"Duration_units", 1, 19>,
         names({"CRV_History_Status_viewer", "Lastreadunit", "online_flag", "DTM_LED_Handling"})));
static_assert(kVireoEnumerated.size() == 87);
constexpr auto kKestrelNumeric =
    sharedEach(kKestrel, join(names({"request_preambles",
                                     "universal_revision",
                                     "transmitter_revision",
                                     "software_revision",
                                     "hardware_revision",
                                     "polling_address",
                                     "final_assembly_number",
                                     "lvl_upper_sensor_limit",
                                     "lvl_lower_sensor_limit",
                                     "lvl_minimum_span",
                                     "vol_upper_sensor_limit",
                                     "vol_lower_sensor_limit",
                                     "vol_minimum_span",
                                     "flow_upper_sensor_limit",
                                     "flow_lower_sensor_limit",
                                     "flow_minimum_span",
                                     "lvl_set4mA",
                                     "lvl_set20mA",
                                     "flow_set4mA",
                                     "flow_set20mA",
                                     "radius",
                                     "ellipse_height",
                                     "conical_height",
                                     "width",
                                     "ellipse_end",
                                     "crest_length",
                                     "factor_C",
                                     "NSPValue",
                                     "echo_profile_maturity",
                                     "HeadFlowPt01"}),
                              kRun<"HeadFlowPt", 3, 20, 2>, kRun<"FlowPt", 1, 20, 2>,
                              names({"ftr_saved_location"}), kRun<"echo", 1, 9, 1, "_level">,
                              names({"dummy_1_byte", "dummy_4_byte"})));
static_assert(kKestrelNumeric.size() == 80);
constexpr auto kKestrelEnumerated =
    sharedEach(kKestrel, join(names({"unique_device_type_code",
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
                                     "xmtr_specific_status_2",
                                     "xmtr_specific_status_3",
                                     "transmitter_variable_code"}),
                              kRun<"transmitter_variable_code_", 1, 4>,
                              names({"volume_units", "transfer_function", "flow_element",
                                     "local_tag", "reset_type", "SZFault", "totalizerR_mode",
                                     "totalizerNR_mult", "totalizerR_mult", "flow_tbl_type"})));
static_assert(kKestrelEnumerated.size() == 42);

// Both units of the history's first row are the Vireo's run-time unit; the volume table's type
// is the Kestrel's flow table type.
constexpr SharedBinding<_CVariable> kOtherItems[] = {
    {"Occurred_units", kVireo, "Runtime_units"},
    {"Duration_units", kVireo, "Runtime_units"},
    {"vol_tbl_type", kKestrel, "flow_tbl_type"},
};

constexpr auto kShared = join(kVireoNumeric, kVireoEnumerated, kKestrelNumeric, kKestrelEnumerated,
                              std::to_array(kOtherItems));
static_assert(kShared.size() == 259);

}  // namespace

const VariableBlock kVariableBlock{kVariableNames, {}, kValidity, kShared, {}};

}  // namespace Heron
