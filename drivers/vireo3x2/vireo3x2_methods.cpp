// The model's methods, in DD order: the attributes of its own three, those that are the Vireo 3x
// R2's, the Heron's and the Kestrel R2's, every method always valid but the configuration flag's
// reset, and the bodies, its own and those whose steps are another model's: every method bound.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/vireo3x2_bodies.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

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

// The target calibration and its abort method: correction methods; the hook after a download.
constexpr enumDDMethodClass kCorrection[] = {ddmCCorrection};
constexpr MethodRecord kAutoTargCalib{
    "Auto Target Calib", "Captures time-of-flight to target on steam probe types at room ambient.",
    kCorrection, true},
    kAbortFromTargCal{"Targ Cal Abort", {}, kCorrection, true},
    kPostDownload{"check after download"};
constexpr Binding<_CMethod> kOwn[] = {
    method("AutoTargCalib_method", kAutoTargCalib),
    method("abort_from_targ_cal", kAbortFromTargCal),
    method("__VXR__post_download", kPostDownload),
};

// The Vireo's attributes; three methods it does not have take those of its methods that only
// set an empty label or leave the method as it is, and loop_test those of its loop test.
constexpr const auto* kVireoMethods = &Vireo3xR2::kMethodBlock.attrs;
constexpr SharedBinding<_CMethod> kSharedMethods[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", &SharedContent::kVireo3xR2Methods},
    {"__VXR__CRV_History_Cancel_Method", &SharedContent::kVireo3xR2Methods},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &SharedContent::kVireo3xR2Methods},
    {"__VXR__CRV_History_Clear_Method", &SharedContent::kVireo3xR2Methods},
    {"__VXR__CRV_History_Read_Method", &SharedContent::kVireo3xR2Methods},
    {"dac_trim", &SharedContent::kKestrelR2Methods},
    {"loop_test", &SharedContent::kVireo3xR2Methods, "transmitter_loop_test"},
    {"return_to_normal", &SharedContent::kVireo3xR2Methods},
    {"warning_message", &SharedContent::kVireo3xR2Methods},
    {"leave_fixed_current_mode", &SharedContent::kVireo3xR2Methods},
    {"update_volume_value_header", &SharedContent::kVireo3xR2Methods, "copy_status_event_value"},
    {"sync1", &SharedContent::kVireo3xR2Methods, "copy_status_event_value"},
    {"copy_status_event_value", &SharedContent::kVireo3xR2Methods},
    {"SZAlarmReset_method", kVireoMethods},
    {"TempReset_method", kVireoMethods},
    {"HistReset_method", &SharedContent::kHeronMethods},
    {"ViewHistory_method", &SharedContent::kHeronMethods},
    {"clear_EnteredPassword", &SharedContent::kVireo3xR2Methods, "copy_status_event_value"},
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2Methods},
    {"TK_check_transmitter_rev", &SharedContent::kVireo3xR2Methods},
    {"set_online_flag", &SharedContent::kVireo3xR2Methods},
    {"assign_dev_id", &SharedContent::kVireo3xR2Methods},
    {"assign_dev_id_lcl", &SharedContent::kVireo3xR2Methods},
    {"Ext_download_warning_msg", &SharedContent::kVireo3xR2Methods, "copy_status_event_value"},
    {"__VXR__pre_download", &SharedContent::kVireo3xR2Methods},
    {"init_download_abort", &SharedContent::kVireo3xR2Methods},
    {"Trigger_Header_LED", &SharedContent::kVireo3xR2Methods},
};
static_assert(std::size(kOwn) + std::size(kSharedMethods) == kMethodNames.size());

// Every method is always valid but __VXR__ResetCCFMethod, whose validity is the Vireo's.
constexpr auto kAlwaysValid = keepValidityBut(kMethodNames, "__VXR__ResetCCFMethod");
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2MethodValidity}};

// The bodies of this model's own, in DD order.
constexpr BodyBinding kBodies[] = {
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"sync1", &Bodies::Sync1},
    {"HistReset_method", &Bodies::HistReset},
    {"ViewHistory_method", &Bodies::ViewHistory},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
    {"Ext_download_warning_msg", &Bodies::ExtDownloadWarning},
    {"__VXR__pre_download", &Bodies::PreDownload},
    {"init_download_abort", &Bodies::InitDownloadAbort},
    {"__VXR__post_download", &Bodies::PostDownload},
};

// The bodies whose steps are another model's, step for step: the Vireo's history abort methods,
// cancel, note, resets, target calibration and its abort, password entry, flag reset, online
// flag and device id; the Heron's history refresh abort and loop warning; the earlier Kestrel's
// loop test, DAC trim and way back from a fixed current (the loop current named at the same
// places of the common-practice methods); the Plover 2x R2's header lamp.
constexpr const auto* kVireoBodies = &Vireo3xR2::kMethodBlock.bodies;
constexpr const auto* kKestrelBodies = &SharedContent::kKestrelBodies;
constexpr SharedBody kSharedBodies[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", &SharedContent::kVireo3xR2Bodies},
    {"__VXR__CRV_History_Cancel_Method", &SharedContent::kVireo3xR2Bodies},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &SharedContent::kHeronBodies},
    {"dac_trim", kKestrelBodies},
    {"loop_test", kKestrelBodies},
    {"return_to_normal", &SharedContent::kVireo3xR2Bodies},
    {"warning_message", &SharedContent::kHeronBodies},
    {"leave_fixed_current_mode", kKestrelBodies},
    {"update_volume_value_header", kVireoBodies},
    {"copy_status_event_value", &SharedContent::kVireo3xR2Bodies},
    {"SZAlarmReset_method", kVireoBodies},
    {"TempReset_method", kVireoBodies},
    {"AutoTargCalib_method", kVireoBodies},
    {"abort_from_targ_cal", kVireoBodies},
    {"clear_EnteredPassword", kVireoBodies},
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2Bodies},
    {"set_online_flag", &SharedContent::kVireo3xR2Bodies},
    {"assign_dev_id", &SharedContent::kVireo3xR2Bodies},
    {"assign_dev_id_lcl", &SharedContent::kVireo3xR2Bodies},
    {"Trigger_Header_LED", &SharedContent::kPlover2xR2Bodies},
};
static_assert(std::size(kBodies) + std::size(kSharedBodies) == kMethodNames.size());

}  // namespace

const MethodBlock kMethodBlock{kMethodNames,    kOwn,         kAlwaysValid, kBodies, kSharedMethods,
                               kSharedValidity, kSharedBodies};

}  // namespace Vireo3x2
