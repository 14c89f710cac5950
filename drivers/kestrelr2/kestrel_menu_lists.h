// Name lists of the Kestrel R2's menus that its earlier revision, the Kestrel, holds as they
// stand: the menus in DD order and the runs of the review and save-to-file lists the two share.
//
// Contract:
// - kMenuNames: the 76 menus in DD order (the Kestrel's are these less the volume and flow
//   setup menus it lacks).
// - kReviewIdentity: the first 19 variables of review_menu, from the device type to the level
//   units.
// - kSaveOnlineValues, kSaveOnlineSetup, kSaveOnlineDevice: the runs of menu_SaveToFile_online
//   that carry no condition: the process values and identity (10), the measurement and output
//   setup (18), and the echo, factory, identity, status and history variables to its end (179).
#pragma once

#include <string_view>

#include "drivers/common/name_lists.h"

namespace KestrelR2 {

inline constexpr auto kMenuNames =
    DriverFramework::join(DriverFramework::kRun<"hist_dummy", 1, 19>,
                          DriverFramework::names({"root_menu",
                                                  "device_setup_menu",
                                                  "initials_menu",
                                                  "basic_configuration_menu",
                                                  "volume_setup_menu",
                                                  "vessel_dims_menu",
                                                  "volume_cust_table_menu",
                                                  "flow_setup_menu",
                                                  "gen_eq_menu",
                                                  "flow_cust_table_menu",
                                                  "totalizer_menu",
                                                  "pv_range_menu",
                                                  "var_select_menu",
                                                  "echo_profile_menu",
                                                  "echo_rejection_profile_menu",
                                                  "advanced_configuration_menu",
                                                  "FactoryParams_menu",
                                                  "FactoryCalib_menu",
                                                  "echo_fact_profile_menu",
                                                  "device_description_menu",
                                                  "diagnostics_menu",
                                                  "present_status_menu",
                                                  "status_history_menu",
                                                  "extended_diagnostics_menu",
                                                  "review_menu",
                                                  "process_variables_root_menu",
                                                  "process_variables_ams_menu",
                                                  "identity_menu",
                                                  "HART_menu",
                                                  "device_root_menu",
                                                  "basic_configuration_AMS_menu",
                                                  "echo_profiles_AMS_menu",
                                                  "echo_profile_AMS_menu",
                                                  "echo_rejection_profile_AMS_menu",
                                                  "diagnostic_root_menu",
                                                  "present_status_AMS_menu",
                                                  "upload_variables",
                                                  "__VXR__connection_menu",
                                                  "menu_root_offline",
                                                  "basic_configuration_menu_offline",
                                                  "pv_range_menu_offline",
                                                  "var_select_menu_offline",
                                                  "volume_cust_table_menu_offline",
                                                  "advanced_configuration_menu_offline",
                                                  "device_description_menu_offline",
                                                  "initials_menu_offline",
                                                  "offline_print_menu",
                                                  "menu_diagnosis_vars",
                                                  "DTM_DynamicParameters",
                                                  "DTM_DynamicParametersTrend",
                                                  "DTM_Diagnosis",
                                                  "menu_header",
                                                  "menu_SaveToFile_validty_controls",
                                                  "menu_SaveToFile_offline",
                                                  "menu_SaveToFile_online",
                                                  "labelrefs",
                                                  "menu_header_LED"}));
static_assert(kMenuNames.size() == 76);

inline constexpr auto kReviewIdentity = DriverFramework::names(
    {"device_type", "manufacturer_id", "CorvaneSerialNo", "FirmwareVersion", "tag", "descriptor",
     "date", "message", "final_assembly_number", "polling_address", "local_tag", "device_id",
     "Initials", "universal_revision", "transmitter_revision", "software_revision",
     "request_preambles", "measure_type", "level_units"});

inline constexpr auto kSaveOnlineValues = DriverFramework::names(
    {"distance_value", "echo_strength_value", "Trim4mA", "Trim20mA", "percent_range", "current",
     "device_id", "Initials", "measure_type", "level_units"});

inline constexpr auto kSaveOnlineSetup = DriverFramework::names(
    {"SensorOffset", "TankTop", "TankHeight", "BlockingDistance", "LevelOffset", "Dielectric",
     "Turbulence", "Foam", "RateChange", "damping", "SysFault", "LOEFault", "LOEDelay", "SZFault",
     "SZHeight", "TrimLevel", "PipeID", "vol_tbl_type"});

inline constexpr auto kSaveOnlineDevice = DriverFramework::join(
    DriverFramework::names({"echo_list_mode"}), DriverFramework::kRun<"echo", 1, 9, 1, "_level">,
    DriverFramework::names({"ftr_saved_location"}),
    DriverFramework::kRun<"echo", 1, 9, 1, "_strength">,
    DriverFramework::names({"echo_rejection_status"}),
    DriverFramework::kRun<"echorej", 1, 9, 1, "_level2">,
    DriverFramework::kRun<"echorej", 1, 9, 1, "_strength2">,
    DriverFramework::names({"AntennaMount",
                            "Algorithm",
                            "TVG_min",
                            "TVG_max",
                            "PeakDetectReference",
                            "PeakDetectThreshold",
                            "MinThreshold",
                            "RunAverage",
                            "AdaptiveAverage",
                            "ScatterHighLimit",
                            "RateHighLimit",
                            "Scatter",
                            "lvl_ROC_per_min",
                            "LevelVelocity",
                            "MaxRate",
                            "MaxDistanceJump",
                            "Boundary_State",
                            "ESDelay",
                            "FactPar1",
                            "FactPar2",
                            "NSPValue",
                            "window",
                            "TargetDistance",
                            "ConversionFactor",
                            "ScaleOffset",
                            "SystemGain",
                            "echo_list_units"}),
    DriverFramework::kRun<"echofact", 1, 9, 1, "_strength">,
    DriverFramework::names({"tag",
                            "descriptor",
                            "date",
                            "message",
                            "polling_address",
                            "CorvaneSerialNo",
                            "final_assembly_number",
                            "device_status",
                            "xmtr_specific_status_0",
                            "xmtr_specific_status_1",
                            "diag_info_bits",
                            "lowVDCcheckState",
                            "lowVDCcheckVoltage",
                            "VDCChkMidpoint",
                            "electronics_temp",
                            "max_temp",
                            "min_temp",
                            "FirmwareVersion",
                            "device_type",
                            "manufacturer_id",
                            "local_tag",
                            "universal_revision",
                            "transmitter_revision",
                            "software_revision",
                            "request_preambles",
                            "Status_event",
                            "RunTime",
                            "CRV_History_MaxNumberOfEvents"}),
    DriverFramework::interleave(
        DriverFramework::kRun<"Marker", 1, 19>, DriverFramework::kRun<"Status_event", 1, 19>,
        DriverFramework::kRun<"Time_Occurred", 1, 19>, DriverFramework::kRun<"Duration", 1, 19>));

}  // namespace KestrelR2
