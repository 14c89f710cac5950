// The names of the HART items every one of several models describes alike, in the order their DD
// catalogues give them: the code variables of the common tables with the universal variables,
// and the universal and common-practice commands. A model's catalogue joins them where its DD
// lists them.
#pragma once

#include "drivers/common/name_lists.h"

namespace SharedContent {

inline constexpr auto kUniversalVariableNames = DriverFramework::names({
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
});

inline constexpr auto kUniversalCommandNames = DriverFramework::names({
    "read_unique_identifier",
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
});

}  // namespace SharedContent
