// The model's methods, in DD order: the attributes of its own seven methods, the attributes it
// shares with the Kestrel R2 and the Vireo 3x R2 (some under another Vireo name), their validity,
// and the bodies: its own and the Vireo's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_bodies.h"
#include "drivers/heron/heron_content.h"
#include "drivers/shared/shared_content.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kMethodNames = names({
    "dac_trim",
    "loop_test",
    "return_to_normal",
    "warning_message",
    "leave_fixed_current_mode",
    "post_edit_dummy",
    "write_echo_list_mode_to_device",
    "copy_status_event_value",
    "TempReset_method",
    "Echo_Profile_Warning_Reset_method",
    "SZAlarmReset_method",
    "TotalizerReset_method",
    "ConfigReset_method",
    "FactoryReset_method",
    "HistReset_method",
    "ViewHistory_method",
    "New_Echo_Rejection_Profile",
    "copy_EchoList",
    "CRV_HISTORY_CLEAR_ABORT_METHOD",
    "__VXR__CRV_History_Cancel_Method",
    "CRV_HISTORY_REFRESH_ABORT_METHOD",
    "__VXR__CRV_History_Clear_Method",
    "__VXR__CRV_History_Read_Method",
    "__VXR__ResetCCFMethod",
    "TK_check_transmitter_rev",
    "set_online_flag",
    "assign_dev_id",
    "assign_dev_id_lcl",
    "set_header_read_index",
    "Trigger_Header_LED",
});
static_assert(kMethodNames.size() == 30);

constexpr enumDDMethodClass kComputation[] = {ddmCComputation};
constexpr enumDDMethodClass kDeviceDiagnostic[] = {ddmCDevice, ddmCDiagnostic};

// The attributes of this model's own methods; English only. The double blanks of the long help
// belong to it.
constexpr MethodRecord kWriteEchoListMode{
    .label = "Write Echo List", .classes = kComputation, .setsClass = true},
    kTempReset{"Reset Temperatures",
               "Reset the maximum and minimum temperatures measured at the transducer to the "
               "present temperature."},
    kNewEchoRejectionProfile{
        "New Echo Rejection Profile",
        "Echo Rejection procedure for creating a new echo rejection profile. Multiple level "
        "echoes may be offered. Choose the echo that represents the actual media location, "
        "closer echoes will be cancelled. Enter the correct echo number when prompted.  For an "
        "empty vessel, enter '0'. If the correct location is not offered for a partially filled "
        "vessel, ensure that the tank dimensional information is correct. If the correct "
        "location is not listed, enter '0'.  Enter the correct media location when prompted. "
        "For an empty vessel, accept the default value presented.",
        kDeviceDiagnostic, true};

constexpr Binding<_CMethod> kOwn[] = {
    method("write_echo_list_mode_to_device", kWriteEchoListMode),
    method("TempReset_method", kTempReset),
    method("New_Echo_Rejection_Profile", kNewEchoRejectionProfile),
};

constexpr const auto* kVireo = &SharedContent::kVireo3xR2Methods;
constexpr const auto* kKestrelR2 = &SharedContent::kKestrelR2Methods;
constexpr SharedBinding<_CMethod> kShared[] = {
    {"dac_trim", kKestrelR2},
    {"loop_test", kVireo, "transmitter_loop_test"},
    {"return_to_normal", kVireo},
    {"warning_message", kVireo},
    {"leave_fixed_current_mode", kVireo},
    {"post_edit_dummy", kVireo, "post_edit_lowerRange_value_2"},
    {"copy_status_event_value", kVireo},
    {"SZAlarmReset_method", kKestrelR2},
    {"TotalizerReset_method", kKestrelR2},
    {"ConfigReset_method", kKestrelR2},
    {"FactoryReset_method", kKestrelR2},
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireo},
    {"__VXR__CRV_History_Cancel_Method", kVireo},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", kVireo},
    {"__VXR__CRV_History_Clear_Method", kVireo},
    {"__VXR__CRV_History_Read_Method", kVireo},
    {"__VXR__ResetCCFMethod", kVireo},
    {"TK_check_transmitter_rev", kVireo},
    {"set_online_flag", kVireo},
    {"assign_dev_id", kVireo},
    {"assign_dev_id_lcl", kVireo},
    {"set_header_read_index", kVireo, "post_edit_lowerRange_value_2"},
    {"Trigger_Header_LED", kVireo},
    // The Heron's that other models bind too, kept in the shared content.
    {"Echo_Profile_Warning_Reset_method", &SharedContent::kHeronMethods},
    {"HistReset_method", &SharedContent::kHeronMethods},
    {"ViewHistory_method", &SharedContent::kHeronMethods},
    {"copy_EchoList", &SharedContent::kHeronMethods},
};
static_assert(std::size(kOwn) + std::size(kShared) == kMethodNames.size());

// Every method is always valid but __VXR__ResetCCFMethod, whose validity is the Vireo's.
constexpr auto kAlwaysValid = keepValidityBut(kMethodNames, "__VXR__ResetCCFMethod");
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2MethodValidity}};

// The bodies of this model's own, in DD order.
constexpr BodyBinding kBodies[] = {
    {"dac_trim", &Bodies::DacTrim},
    {"loop_test", &Bodies::LoopTest},
    {"leave_fixed_current_mode", &Bodies::LeaveFixedCurrentMode},
    {"post_edit_dummy", &Bodies::PostEditDummy},
    {"write_echo_list_mode_to_device", &Bodies::WriteEchoListMode},
    {"TempReset_method", &Bodies::TempReset},
    {"Echo_Profile_Warning_Reset_method", &Bodies::EchoProfileWarningReset},
    {"SZAlarmReset_method", &Bodies::SZAlarmReset},
    {"TotalizerReset_method", &Bodies::TotalizerReset},
    {"ConfigReset_method", &Bodies::ConfigReset},
    {"FactoryReset_method", &Bodies::FactoryReset},
    {"HistReset_method", &Bodies::HistReset},
    {"ViewHistory_method", &Bodies::ViewHistory},
    {"New_Echo_Rejection_Profile", &Bodies::NewEchoRejectionProfile},
    {"copy_EchoList", &Bodies::CopyEchoList},
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
    {"set_header_read_index", &Bodies::SetHeaderReadIndex},
    {"Trigger_Header_LED", &Bodies::TriggerHeaderLed},
};
static_assert(std::size(kBodies) == 20);

// The bodies whose steps are the Vireo's, step for step.
constexpr const auto* kVireoBodies = &SharedContent::kVireo3xR2Bodies;
constexpr SharedBody kSharedBodies[] = {
    {"return_to_normal", kVireoBodies},
    {"copy_status_event_value", kVireoBodies},
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireoBodies},
    {"__VXR__CRV_History_Cancel_Method", kVireoBodies},
    {"__VXR__ResetCCFMethod", kVireoBodies},
    {"set_online_flag", kVireoBodies},
    {"assign_dev_id", kVireoBodies},
    {"assign_dev_id_lcl", kVireoBodies},
    // The Heron's that other models bind too, kept in the shared content.
    {"warning_message", &SharedContent::kHeronBodies},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &SharedContent::kHeronBodies},
};

}  // namespace

const MethodBlock kMethodBlock{kMethodNames,    kOwn,         kAlwaysValid, kBodies, kShared,
                               kSharedValidity, kSharedBodies};

}  // namespace Heron
