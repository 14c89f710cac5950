// The model's methods, in DD order: the attributes of its own nine methods, their validity and
// the attributes that are the Vireo 3x R2's (some under another Vireo name).
#include <array>
#include <string_view>

#include "drivers/common/loop_bodies.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_bodies.h"
#include "drivers/kestrelr2/kestrel_catalogue.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// Label and help of the methods that are this model's own; none sets a class or the validity.
constexpr MethodRecord kTempReset{
    "Reset Temperatures",
    "Reset the maximum and minimum temperatures measured at the electronics"
    " to the present temperature."},
    kNewEchoRejectionProfile{
        "New Echo Rejection Profile",
        "Echo Rejection procedure for creating a new echo rejection profile."
        " Multiple level echos may be offered. Choose the echo that represents"
        " the actual media location, closer echos will be cancelled. Enter the"
        " correct echo number when prompted.  For an empty vessel, enter '0'."
        " If the correct location is not offered for a partially filled vessel,"
        " ensure that the tank dimensional information is correct. If the correct"
        " location is not listed, enter '0'. "
        " Enter the correct media location when prompted. For an empty vessel,"
        " accept the default value presented."},
    kCopyEchoList{"Refresh Echo List", ""},
    kLowVdcCheck{"Manual Low VDC Check",
                 "This check will estimate the terminal voltage at a loop current of 22 mA"};

constexpr Binding<_CMethod> kOwn[] = {
    method("TempReset_method", kTempReset),
    method("New_Echo_Rejection_Profile", kNewEchoRejectionProfile),
    method("copy_EchoList", kCopyEchoList),
    method("lowVDCcheck", kLowVdcCheck),
};
static_assert(std::size(kOwn) + 19 + 5 == kMethodNames.size());

constexpr const auto* kVireo = &SharedContent::kVireo3xR2Methods;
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
    // Its own that other models bind, kept in the shared content.
    {"dac_trim", &SharedContent::kKestrelR2Methods},
    {"SZAlarmReset_method", &SharedContent::kKestrelR2Methods},
    {"TotalizerReset_method", &SharedContent::kKestrelR2Methods},
    {"ConfigReset_method", &SharedContent::kKestrelR2Methods},
    {"FactoryReset_method", &SharedContent::kKestrelR2Methods},
};
static_assert(std::size(kShared) == 19 + 5);

// Every method is always valid but __VXR__ResetCCFMethod, whose validity is the Vireo's.
constexpr auto kAlwaysValid = keepValidityBut(kMethodNames, "__VXR__ResetCCFMethod");
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2MethodValidity}};

// The bodies of this model's own, in DD order.
constexpr BodyBinding kBodies[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", &Bodies::HistoryClearAbort},
    {"__VXR__CRV_History_Cancel_Method", &Bodies::HistoryCancel},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &Bodies::HistoryRefreshAbort},
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"dac_trim", &Bodies::DacTrim},
    {"loop_test", &Bodies::LoopTest},
    {"leave_fixed_current_mode", &Bodies::LeaveFixedCurrentMode},
    {"warning_message", &LoopBodies::WarningMessage},
    {"update_header", &Bodies::UpdateHeader},
    {"update_var_local_TankHeight_max_value", &Bodies::UpdateTankHeightMaximum},
    {"update_measure_type_change", &Bodies::UpdateMeasureTypeChange},
    {"update_var_local_Range_max_value", &Bodies::UpdateRangeMaximum},
    {"copy_status_event_value", &Bodies::CopyStatusEventValue},
    {"TempReset_method", &Bodies::TempReset},
    {"SZAlarmReset_method", &Bodies::SZAlarmReset},
    {"TotalizerReset_method", &Bodies::TotalizerReset},
    {"ConfigReset_method", &Bodies::ConfigReset},
    {"FactoryReset_method", &Bodies::FactoryReset},
    {"New_Echo_Rejection_Profile", &Bodies::NewEchoRejectionProfile},
    {"copy_EchoList", &Bodies::CopyEchoList},
    {"lowVDCcheck", &Bodies::LowVdcCheck},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
    {"Trigger_Header_LED", &Bodies::TriggerHeaderLed},
};

// The bodies whose steps are the Vireo's, step for step.
constexpr const auto* kVireoBodies = &SharedContent::kVireo3xR2Bodies;
constexpr SharedBody kSharedBodies[] = {
    {"return_to_normal", kVireoBodies},
    {"reset_config_changed", kVireoBodies},
    {"__VXR__ResetCCFMethod", kVireoBodies},
    {"set_online_flag", kVireoBodies},
};

}  // namespace

const MethodBlock kMethodBlock{kMethodNames,    kOwn,         kAlwaysValid, kBodies, kShared,
                               kSharedValidity, kSharedBodies};

}  // namespace KestrelR2
