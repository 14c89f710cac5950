// The content several models share, below the models: the items a model binds by name
// (shared_bindings.h) from another model that it is no revision of, each the procedure and
// record that model's DD gave it, kept here in a table of that model's and that kind; a model
// takes its own items of these tables back as shared entries, as every other model that binds
// them does, so that one procedure serves them all and runs with the binding driver's Context.
//
// Contract:
// - Each table binds every name once; the name lists beside a table list exactly its names, in
//   its order, so that a model can name what it takes at compile time.
// - The tables are constant data: they are complete before any code of a library runs, so a
//   model's blocks may name them as they name their own.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "drivers/common/content_blocks.h"
#include "drivers/common/name_lists.h"
#include "drivers/shared/universal_names.h"

namespace SharedContent {

using DriverFramework::Bindings;
using Bodies = std::span<const DriverFramework::BodyBinding>;

// kestrelr2_shared_variables.cpp: the Kestrel R2's variables other models bind, by these names.
inline constexpr auto kKestrelR2VariableNames = DriverFramework::join(
    DriverFramework::names({"request_preambles",
                            "universal_revision",
                            "transmitter_revision",
                            "software_revision",
                            "hardware_revision",
                            "device_id",
                            "polling_address",
                            "final_assembly_number",
                            "dummy_1_byte",
                            "dummy_4_byte",
                            "lvl_minimum_span",
                            "lvl_upper_sensor_limit",
                            "lvl_lower_sensor_limit",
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
                            "ftr_saved_location"}),
    DriverFramework::kRun<"echo", 1, 9, 1, "_level">, DriverFramework::kRun<"HeadFlowPt", 1, 20, 2>,
    DriverFramework::kRun<"FlowPt", 1, 20, 2>,
    DriverFramework::names({"flow_element",
                            "flow_tbl_type",
                            "transfer_function",
                            "response_code",
                            "comm_status",
                            "device_status",
                            "manufacturer_id",
                            "device_flags",
                            "tag",
                            "message",
                            "descriptor",
                            "date",
                            "write_protect",
                            "private_label_distributor",
                            "local_tag",
                            "transmitter_variable_code",
                            "transmitter_variable_code_1",
                            "transmitter_variable_code_2",
                            "transmitter_variable_code_3",
                            "transmitter_variable_code_4",
                            "volume_units",
                            "totalizerR_mode",
                            "totalizerNR_mult",
                            "totalizerR_mult",
                            "SZFault",
                            "reset_type",
                            "xmtr_specific_status_2",
                            "xmtr_specific_status_3",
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
                            "physical_signaling_code"}));
extern const Bindings<VXRHartTypes::_CVariable> kKestrelR2Variables;
// kestrelr2_shared_commands.cpp: the Kestrel R2's universal and common-practice commands: all but
// command 38, which it binds to the Vireo 3x R2's, and command 44, which it lacks.
inline constexpr auto kKestrelR2CommandNames = DriverFramework::without<24>(
    kUniversalCommandNames,
    DriverFramework::names({"reset_configuration_change_flag", "write_pv_units"}));
extern const Bindings<VXRHartTypes::_CCommand> kKestrelR2Commands;
// kestrelr2_shared_items.cpp: the Kestrel R2's menus, methods, relations and collections other
// models bind.
inline constexpr auto kKestrelR2MenuNames = DriverFramework::names(
    {"initials_menu", "vessel_dims_menu", "gen_eq_menu", "var_select_menu", "identity_menu",
     "offline_print_menu", "menu_diagnosis_vars", "menu_SaveToFile_validty_controls"});
extern const Bindings<VXRHartTypes::_CMenu> kKestrelR2Menus;
inline constexpr auto kKestrelR2MethodNames =
    DriverFramework::names({"dac_trim", "SZAlarmReset_method", "TotalizerReset_method",
                            "ConfigReset_method", "FactoryReset_method"});
extern const Bindings<VXRHartTypes::_CMethod> kKestrelR2Methods;
inline constexpr auto kKestrelR2RefreshNames = DriverFramework::names(
    {"LvlVolPnt_refresh", "VolPnt_refresh", "HeadFlowPnt_refresh", "FlowPnt_refresh"});
extern const Bindings<VXRHartTypes::_CRefresh> kKestrelR2Refresh;
inline constexpr auto kKestrelR2WriteAsOneNames = DriverFramework::join(
    DriverFramework::kRun<"lvl_vol_", 1, 20, 2>, DriverFramework::kRun<"lvl_flow_", 1, 20, 2>);
extern const Bindings<VXRHartTypes::_CWriteAsOne> kKestrelR2WriteAsOne;
inline constexpr auto kKestrelR2CollectionNames = DriverFramework::names({"head_reading"});
extern const Bindings<VXRHartTypes::_CCollection> kKestrelR2Collections;

// vireo3xr2_shared_variables.cpp: the Vireo 3x R2's variables other models bind, by these names.
inline constexpr auto kVireo3xR2VariableNames = DriverFramework::join(
    DriverFramework::interleave(
        DriverFramework::kRun<"Time_Occurred", 1, 19>,
        DriverFramework::kRun<"Time_Occurred_real", 1, 19>,
        DriverFramework::kRun<"Occurred_units", 1, 19>, DriverFramework::kRun<"Duration", 1, 19>,
        DriverFramework::kRun<"Duration_real", 1, 19>,
        DriverFramework::kRun<"Duration_units", 1, 19>, DriverFramework::kRun<"Marker", 1, 19>),
    DriverFramework::names({"CRV_History_MaxNumberOfEvents",
                            "CRV_History_Status_viewer",
                            "EventsFound",
                            "Lastread",
                            "Lastreadunit",
                            "__VXR__DynAvailTime",
                            "__VXR__StaticAvailTime",
                            "__VXR__RefreshOnConnect",
                            "__VXR__InterfaceVersion",
                            "__VXR__abort_process",
                            "Runtime_units",
                            "DTM_LED_Handling",
                            "online_flag",
                            "device_id_lcl",
                            "local_transmitter_revision",
                            "transmitter_revision_checked",
                            "sensor_serial_number",
                            "UserPassword",
                            "EnteredPassword",
                            "pv_analog_value",
                            "pv_percent_range",
                            "TrimLevel",
                            "CorvaneSSN",
                            "Initials"}));
extern const Bindings<VXRHartTypes::_CVariable> kVireo3xR2Variables;

// vireo3xr2_shared_items.cpp: the Vireo 3x R2's menus, arrays, relations, collection, command
// and methods other models bind.
inline constexpr auto kVireo3xR2MenuNames = DriverFramework::join(
    DriverFramework::names({"__VXR__connection_menu", "process_variables_root_menu", "HART_menu"}),
    DriverFramework::kRun<"hist_dummy", 1, 19>,
    DriverFramework::names({"menu_header_LED", "DTM_Diagnosis"}));
extern const Bindings<VXRHartTypes::_CMenu> kVireo3xR2Menus;
inline constexpr auto kVireo3xR2ArrayNames =
    DriverFramework::names({"MarkerArray", "Status_eventArray", "Time_OccurredArray",
                            "Occurred_unitsArray", "DurationArray", "Duration_unitsArray"});
extern const Bindings<VXRHartTypes::_CArray> kVireo3xR2Arrays;
inline constexpr auto kVireo3xR2UnitNames =
    DriverFramework::names({"unit_rt", "UnitRelLastRead", "second_pv_unit_relation"});
extern const Bindings<VXRHartTypes::_CUnit> kVireo3xR2Units;
// RefreshRelLastRead.
extern const Bindings<VXRHartTypes::_CRefresh> kVireo3xR2Refresh;
// DTMData.
extern const Bindings<VXRHartTypes::_CCollection> kVireo3xR2Collections;
// reset_configuration_change_flag.
extern const Bindings<VXRHartTypes::_CCommand> kVireo3xR2Commands;
inline constexpr auto kVireo3xR2MethodNames =
    DriverFramework::names({"copy_status_event_value",
                            "return_to_normal",
                            "warning_message",
                            "leave_fixed_current_mode",
                            "transmitter_loop_test",
                            "reset_config_changed",
                            "CRV_HISTORY_CLEAR_ABORT_METHOD",
                            "__VXR__CRV_History_Cancel_Method",
                            "CRV_HISTORY_REFRESH_ABORT_METHOD",
                            "__VXR__CRV_History_Clear_Method",
                            "__VXR__CRV_History_Read_Method",
                            "Trigger_Header_LED",
                            "__VXR__ResetCCFMethod",
                            "TK_check_transmitter_rev",
                            "set_online_flag",
                            "assign_dev_id",
                            "assign_dev_id_lcl",
                            "__VXR__pre_download",
                            "init_download_abort",
                            "post_edit_lowerRange_value_2"});
extern const Bindings<VXRHartTypes::_CMethod> kVireo3xR2Methods;
// __VXR__ResetCCFMethod's validity (always valid).
extern const Bindings<VXRHartTypes::_CMethod> kVireo3xR2MethodValidity;

// vireo3xr2_shared_bodies.cpp: the bodies of the Vireo 3x R2's methods other models bind.
inline constexpr auto kVireo3xR2BodyNames = DriverFramework::names(
    {"copy_status_event_value", "return_to_normal", "warning_message", "reset_config_changed",
     "CRV_HISTORY_CLEAR_ABORT_METHOD", "__VXR__CRV_History_Cancel_Method",
     "CRV_HISTORY_REFRESH_ABORT_METHOD", "__VXR__ResetCCFMethod", "set_online_flag",
     "assign_dev_id", "assign_dev_id_lcl", "init_download_abort"});
extern const Bodies kVireo3xR2Bodies;

// heron_shared_items.cpp: the Heron's variables, commands, menus, methods and bodies other models
// bind, by these names.
inline constexpr auto kHeronVariableNames = DriverFramework::names(
    {"current", "Time_Occurred", "Duration", "Time_Occurred18", "company_identification_code",
     "device_status", "device_id", "RunTime"});
extern const Bindings<VXRHartTypes::_CVariable> kHeronVariables;
inline constexpr auto kHeronCommandNames =
    DriverFramework::names({"read_pv_output_info", "write_pv_range_values", "write_pv_units",
                            "write_transmitter_variable_assignments"});
extern const Bindings<VXRHartTypes::_CCommand> kHeronCommands;
inline constexpr auto kHeronMenuNames =
    DriverFramework::names({"present_status_menu", "status_history_menu"});
extern const Bindings<VXRHartTypes::_CMenu> kHeronMenus;
inline constexpr auto kHeronMethodNames =
    DriverFramework::names({"Echo_Profile_Warning_Reset_method", "HistReset_method",
                            "ViewHistory_method", "copy_EchoList"});
extern const Bindings<VXRHartTypes::_CMethod> kHeronMethods;
inline constexpr auto kHeronBodyNames =
    DriverFramework::names({"warning_message", "CRV_HISTORY_REFRESH_ABORT_METHOD"});
extern const Bodies kHeronBodies;

// kestrel1_shared_items.cpp: the earlier Kestrel's device id write and loop bodies other models
// bind, by these names.
inline constexpr auto kKestrelCommandNames = DriverFramework::names({"set_device_id"});
extern const Bindings<VXRHartTypes::_CCommand> kKestrelCommands;
inline constexpr auto kKestrelBodyNames =
    DriverFramework::names({"dac_trim", "loop_test", "leave_fixed_current_mode"});
extern const Bodies kKestrelBodies;

// Whether a table binds exactly the names of a list, in its order.
template <class Table, class List>
constexpr bool bindsExactly(const Table& table, const List& list) {
  if (std::size(table) != std::size(list)) return false;
  for (std::size_t i = 0; i < std::size(list); ++i)
    if (table[i].name != list[i]) return false;
  return true;
}

// The Kestrel R2's rejection profile's levels: the record of its echo of the same number,
// labelled by their own numbers.
inline constexpr auto kKestrelR2EchoRejectionLevels = [] {
  constexpr auto ours = DriverFramework::kRun<"echorej", 1, 9, 1, "_level">;
  constexpr auto theirs = DriverFramework::kRun<"echo", 1, 9, 1, "_level">;
  std::array<DriverFramework::SharedBinding<VXRHartTypes::_CVariable>, 9> out{};
  for (std::size_t i = 0; i < 9; ++i) out[i] = {ours[i], &kKestrelR2Variables, theirs[i]};
  return out;
}();

// plover2xr2_shared_items.cpp: the Plover 2x R2's private label distributor (its descriptions
// copied from the manufacturer table), custom unit relation and header LED body.
extern const Bindings<VXRHartTypes::_CVariable> kPlover2xR2Variables;
extern const Bindings<VXRHartTypes::_CUnit> kPlover2xR2Units;
extern const Bodies kPlover2xR2Bodies;

}  // namespace SharedContent
