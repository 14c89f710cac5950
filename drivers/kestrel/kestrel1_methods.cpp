// The model's menus and methods, in DD order; their procedures come with their own blocks.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/kestrel/kestrel1_content.h"

namespace Kestrel {

using namespace DriverFramework;

namespace {

constexpr auto kMenuNames =
    join(kRun<"hist_dummy", 1, 19>, names({"root_menu",
                                           "device_setup_menu",
                                           "initials_menu",
                                           "basic_configuration_menu",
                                           "volume_cust_table_menu",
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
static_assert(kMenuNames.size() == 70);

constexpr auto kMethodNames = names({"CRV_HISTORY_CLEAR_ABORT_METHOD",
                                     "__VXR__CRV_History_Cancel_Method",
                                     "CRV_HISTORY_REFRESH_ABORT_METHOD",
                                     "__VXR__CRV_History_Clear_Method",
                                     "__VXR__CRV_History_Read_Method",
                                     "dac_trim",
                                     "loop_test",
                                     "return_to_normal",
                                     "leave_fixed_current_mode",
                                     "warning_message",
                                     "update_header",
                                     "sync1",
                                     "copy_status_event_value",
                                     "TempReset_method",
                                     "Echo_Profile_Warning_Reset_method",
                                     "SZAlarmReset_method",
                                     "ConfigReset_method",
                                     "FactoryReset_method",
                                     "HistReset_method",
                                     "ViewHistory_method",
                                     "New_Echo_Rejection_Profile",
                                     "copy_EchoList",
                                     "lowVDCcheck",
                                     "__VXR__ResetCCFMethod",
                                     "TK_check_transmitter_rev",
                                     "set_online_flag",
                                     "Trigger_Header_LED"});
static_assert(kMethodNames.size() == 27);

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, {}, {}};
const MethodBlock kMethodBlock{kMethodNames, {}, {}, {}, {}, {}, {}};

}  // namespace Kestrel
