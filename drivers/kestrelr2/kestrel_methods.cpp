// The model's methods, in DD order: their validity and the attributes that are the Vireo 3x
// R2's (some under another Vireo name).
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
                                     "update_var_local_TankHeight_max_value",
                                     "update_measure_type_change",
                                     "update_var_local_Range_max_value",
                                     "copy_status_event_value",
                                     "TempReset_method",
                                     "SZAlarmReset_method",
                                     "TotalizerReset_method",
                                     "ConfigReset_method",
                                     "FactoryReset_method",
                                     "New_Echo_Rejection_Profile",
                                     "copy_EchoList",
                                     "lowVDCcheck",
                                     "reset_config_changed",
                                     "__VXR__ResetCCFMethod",
                                     "TK_check_transmitter_rev",
                                     "set_online_flag",
                                     "Trigger_Header_LED"});
static_assert(kMethodNames.size() == 28);

constexpr const auto* kVireo = &Vireo3xR2::kMethodBlock.attrs;
constexpr SharedBinding<_CMethod> kShared[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireo},
    {"__VXR__CRV_History_Cancel_Method", kVireo},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", kVireo},
    {"__VXR__CRV_History_Clear_Method", kVireo},
    {"__VXR__CRV_History_Read_Method", kVireo},
    {"loop_test", kVireo, "transmitter_loop_test"},
    {"return_to_normal", kVireo},
    {"leave_fixed_current_mode", kVireo},
    {"warning_message", kVireo},
    {"update_header", kVireo, "copy_status_event_value"},
    {"update_var_local_TankHeight_max_value", kVireo, "copy_status_event_value"},
    {"update_measure_type_change", kVireo, "copy_status_event_value"},
    {"update_var_local_Range_max_value", kVireo, "copy_status_event_value"},
    {"copy_status_event_value", kVireo},
    {"reset_config_changed", kVireo},
    {"__VXR__ResetCCFMethod", kVireo},
    {"TK_check_transmitter_rev", kVireo},
    {"set_online_flag", kVireo},
    {"Trigger_Header_LED", kVireo},
};
static_assert(std::size(kShared) == 19);

// Every method is always valid but __VXR__ResetCCFMethod, whose validity is the Vireo's.
constexpr auto kAlwaysValid = [] {
  std::array<Binding<_CMethod>, 27> out{};
  std::size_t at = 0;
  for (std::string_view n : kMethodNames)
    if (n != "__VXR__ResetCCFMethod") out[at++] = {n, &keepMethodValidity};
  return out;
}();
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &Vireo3xR2::kMethodBlock.validity}};

}  // namespace

const MethodBlock kMethodBlock{kMethodNames, {}, kAlwaysValid, {}, kShared, kSharedValidity};

}  // namespace KestrelR2
