// The model's menus and methods, in DD order, with the entries whose procedures are another
// model's; the model's own procedures and the Plover 2x R2's header lamp body come with their
// blocks.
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

constexpr auto kMenuNames =
    join(names({"menu_SaveToFile_validty_controls", "menu_SaveToFile_offline",
                "menu_SaveToFile_online", "__VXR__connection_menu"}),
         kRun<"hist_dummy", 1, 19>,
         names({"root_menu",
                "device_var_menu",
                "device_setup_menu",
                "calibration_menu",
                "volume_param_menu",
                "strap_table_menu",
                "var_select_menu",
                "ifc_param_menu",
                "basic_setup_menu",
                "advanced_setup_menu",
                "compensation_menu",
                "targ_calib_menu",
                "factory_menu",
                "diagnostics_menu",
                "present_status_menu",
                "status_history_menu",
                "review_menu",
                "upload_variables",
                "DTM_DynamicParametersTrend",
                "DTM_Header",
                "DTM_DynamicParametersTrend_cond",
                "DTM_Diagnosis",
                "menu_diagnosis_vars",
                "DTM_DynamicParameters",
                "offline_print_menu",
                "upload_variables_show",
                "menu_header_LED"}));
static_assert(kMenuNames.size() == 50);

constexpr auto kMethodNames = names({"CRV_HISTORY_CLEAR_ABORT_METHOD",
                                     "__VXR__CRV_History_Cancel_Method",
                                     "CRV_HISTORY_REFRESH_ABORT_METHOD",
                                     "__VXR__CRV_History_Clear_Method",
                                     "__VXR__CRV_History_Read_Method",
                                     "dac_trim",
                                     "loop_test",
                                     "return_to_normal",
                                     "warning_message",
                                     "leave_fixed_current_mode",
                                     "update_volume_value_header",
                                     "sync1",
                                     "copy_status_event_value",
                                     "SZAlarmReset_method",
                                     "TempReset_method",
                                     "HistReset_method",
                                     "ViewHistory_method",
                                     "AutoTargCalib_method",
                                     "abort_from_targ_cal",
                                     "clear_EnteredPassword",
                                     "__VXR__ResetCCFMethod",
                                     "TK_check_transmitter_rev",
                                     "set_online_flag",
                                     "assign_dev_id",
                                     "assign_dev_id_lcl",
                                     "Ext_download_warning_msg",
                                     "__VXR__pre_download",
                                     "init_download_abort",
                                     "__VXR__post_download",
                                     "Trigger_Header_LED"});
static_assert(kMethodNames.size() == 30);

// ---- menus of other models ------------------------------------------------------------------

constexpr const auto* kVireoMenus = &Vireo3xR2::kMenuBlock.attrs;
constexpr auto kSharedMenus = [] {
  std::array<SharedBinding<_CMenu>, 30> out{};
  std::size_t at = 0;
  out[at++] = {"__VXR__connection_menu", kVireoMenus};
  for (std::string_view n : kRun<"hist_dummy", 1, 19>) out[at++] = {n, kVireoMenus};
  for (std::string_view n : {"device_var_menu", "factory_menu", "DTM_Header", "DTM_Diagnosis",
                             "offline_print_menu", "menu_header_LED"})
    out[at++] = {n, kVireoMenus};
  for (std::string_view n : {"var_select_menu", "menu_diagnosis_vars"})
    out[at++] = {n, &KestrelR2::kMenuBlock.attrs};
  for (std::string_view n : {"present_status_menu", "status_history_menu"})
    out[at++] = {n, &Heron::kMenuBlock.attrs};
  return out;
}();

// ---- methods of other models ----------------------------------------------------------------

constexpr const auto* kVireoMethods = &Vireo3xR2::kMethodBlock.attrs;
// The Vireo's attributes; three methods it does not have take those of its methods that only
// set an empty label, and loop_test those of its loop test.
constexpr SharedBinding<_CMethod> kSharedMethods[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireoMethods},
    {"__VXR__CRV_History_Cancel_Method", kVireoMethods},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", kVireoMethods},
    {"__VXR__CRV_History_Clear_Method", kVireoMethods},
    {"__VXR__CRV_History_Read_Method", kVireoMethods},
    {"dac_trim", &KestrelR2::kMethodBlock.attrs},
    {"loop_test", kVireoMethods, "transmitter_loop_test"},
    {"return_to_normal", kVireoMethods},
    {"warning_message", kVireoMethods},
    {"leave_fixed_current_mode", kVireoMethods},
    {"update_volume_value_header", kVireoMethods},
    {"sync1", kVireoMethods, "copy_status_event_value"},
    {"copy_status_event_value", kVireoMethods},
    {"SZAlarmReset_method", kVireoMethods},
    {"TempReset_method", kVireoMethods},
    {"HistReset_method", &Heron::kMethodBlock.attrs},
    {"ViewHistory_method", &Heron::kMethodBlock.attrs},
    {"clear_EnteredPassword", kVireoMethods},
    {"__VXR__ResetCCFMethod", kVireoMethods},
    {"TK_check_transmitter_rev", kVireoMethods},
    {"set_online_flag", kVireoMethods},
    {"assign_dev_id", kVireoMethods},
    {"assign_dev_id_lcl", kVireoMethods},
    {"Ext_download_warning_msg", kVireoMethods, "copy_status_event_value"},
    {"__VXR__pre_download", kVireoMethods},
    {"init_download_abort", kVireoMethods},
    {"Trigger_Header_LED", kVireoMethods},
};

// Every method is always valid but __VXR__ResetCCFMethod, whose validity is the Vireo's.
constexpr auto kAlwaysValid = [] {
  std::array<Binding<_CMethod>, 29> out{};
  std::size_t at = 0;
  for (std::string_view n : kMethodNames)
    if (n != "__VXR__ResetCCFMethod") out[at++] = {n, &keepMethodValidity};
  return out;
}();
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &Vireo3xR2::kMethodBlock.validity}};

// The bodies whose steps are the Vireo's, step for step, and the Heron's history refresh abort
// and loop warning.
constexpr const auto* kVireoBodies = &Vireo3xR2::kMethodBlock.bodies;
constexpr SharedBody kSharedBodies[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireoBodies},
    {"__VXR__CRV_History_Cancel_Method", kVireoBodies},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &Heron::kMethodBlock.bodies},
    {"warning_message", &Heron::kMethodBlock.bodies},
    {"return_to_normal", kVireoBodies},
    {"update_volume_value_header", kVireoBodies},
    {"copy_status_event_value", kVireoBodies},
    {"SZAlarmReset_method", kVireoBodies},
    {"TempReset_method", kVireoBodies},
    {"abort_from_targ_cal", kVireoBodies},
    {"clear_EnteredPassword", kVireoBodies},
    {"__VXR__ResetCCFMethod", kVireoBodies},
    {"set_online_flag", kVireoBodies},
    {"assign_dev_id", kVireoBodies},
    {"assign_dev_id_lcl", kVireoBodies},
};

}  // namespace

const MenuBlock kMenuBlock{kMenuNames, {}, kSharedMenus};
const MethodBlock kMethodBlock{kMethodNames,    {},           kAlwaysValid, {}, kSharedMethods,
                               kSharedValidity, kSharedBodies};

}  // namespace Vireo3x2
