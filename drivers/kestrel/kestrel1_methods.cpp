// The model's methods, in DD order: the attributes of its own one, those that are the Vireo 3x
// R2's, the Kestrel R2's and the Heron's, the Vireo's validity for all, and the bodies, its own
// and those whose steps are another model's: every method bound.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_bodies.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_catalogue.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

// The Kestrel R2's methods less its tank height, range and measurement type updates, its
// totalizer reset and its flag reset, which this revision lacks, with its own in their places.
constexpr auto kMethodNames =
    withPlaced(without<23>(KestrelR2::kMethodNames,
                           names({"update_var_local_TankHeight_max_value",
                                  "update_measure_type_change", "update_var_local_Range_max_value",
                                  "TotalizerReset_method", "reset_config_changed"})),
               {{"update_header", "sync1"},
                {"TempReset_method", "Echo_Profile_Warning_Reset_method"},
                {"FactoryReset_method", "HistReset_method"},
                {"HistReset_method", "ViewHistory_method"}});
static_assert(kMethodNames.size() == 27);

// The low supply voltage check: a device and diagnostic method.
constexpr enumDDMethodClass kDeviceDiagnostic[] = {ddmCDevice, ddmCDiagnostic};
constexpr MethodRecord kLowVdcCheck{
    "Manual Low VDC Check",
    "This check will estimate the terminal voltage at a loop current of 22 mA", kDeviceDiagnostic,
    true};
constexpr Binding<_CMethod> kOwn[] = {method("lowVDCcheck", kLowVdcCheck)};

// The attributes of the other models: the loop test's is the Vireo's transmitter loop test, the
// two value copies have the Vireo's empty label.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Methods;
constexpr const auto* kKestrelR2 = &KestrelR2::kMethodBlock.attrs;
constexpr const auto* kHeron = &SharedContent::kHeronMethods;
constexpr SharedBinding<_CMethod> kShared[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireo},
    {"__VXR__CRV_History_Cancel_Method", kVireo},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", kVireo},
    {"__VXR__CRV_History_Clear_Method", kVireo},
    {"__VXR__CRV_History_Read_Method", kVireo},
    {"dac_trim", &SharedContent::kKestrelR2Methods},
    {"loop_test", kVireo, "transmitter_loop_test"},
    {"return_to_normal", kVireo},
    {"leave_fixed_current_mode", kVireo},
    {"warning_message", kVireo},
    {"update_header", kVireo, "post_edit_lowerRange_value_2"},
    {"sync1", kVireo, "post_edit_lowerRange_value_2"},
    {"copy_status_event_value", kVireo},
    {"TempReset_method", kKestrelR2},
    {"Echo_Profile_Warning_Reset_method", kHeron},
    {"SZAlarmReset_method", &SharedContent::kKestrelR2Methods},
    {"ConfigReset_method", &SharedContent::kKestrelR2Methods},
    {"FactoryReset_method", &SharedContent::kKestrelR2Methods},
    {"HistReset_method", kHeron},
    {"ViewHistory_method", kHeron},
    {"New_Echo_Rejection_Profile", kKestrelR2},
    {"copy_EchoList", kHeron},
    {"__VXR__ResetCCFMethod", kVireo},
    {"TK_check_transmitter_rev", kVireo},
    {"set_online_flag", kVireo},
    {"Trigger_Header_LED", kVireo},
};
static_assert(std::size(kOwn) + std::size(kShared) == kMethodNames.size());

// Every method keeps its validity but __VXR__ResetCCFMethod, whose validity is the Vireo's.
constexpr auto kAlwaysValid = keepValidityBut(kMethodNames, "__VXR__ResetCCFMethod");
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2MethodValidity}};

// The bodies of this model's own, in DD order.
constexpr BodyBinding kBodies[] = {
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"update_header", &Bodies::UpdateHeader},
    {"sync1", &Bodies::Sync1},
    {"TempReset_method", &Bodies::TempReset},
    {"Echo_Profile_Warning_Reset_method", &Bodies::EchoWarningReset},
    {"SZAlarmReset_method", &Bodies::SZAlarmReset},
    {"ConfigReset_method", &Bodies::ConfigReset},
    {"FactoryReset_method", &Bodies::FactoryReset},
    {"HistReset_method", &Bodies::HistReset},
    {"ViewHistory_method", &Bodies::ViewHistory},
    {"New_Echo_Rejection_Profile", &Bodies::NewEchoRejectionProfile},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
};

// The bodies whose steps are another model's, step for step: the Vireo's history abort methods,
// cancel, note, event copy, flag reset and online flag; the Heron's warning before a send; the
// Kestrel R2's echo list refresh, low supply voltage check and header LED.
constexpr const auto* kVireoBodies = &SharedContent::kVireo3xR2Bodies;
constexpr const auto* kHeronBodies = &SharedContent::kHeronBodies;
constexpr const auto* kKestrelR2Bodies = &KestrelR2::kMethodBlock.bodies;
constexpr SharedBody kSharedBodies[] = {
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", kVireoBodies},
    {"__VXR__CRV_History_Cancel_Method", kVireoBodies},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", kVireoBodies},
    {"return_to_normal", kVireoBodies},
    {"warning_message", kHeronBodies},
    {"copy_status_event_value", kVireoBodies},
    {"copy_EchoList", kKestrelR2Bodies},
    {"lowVDCcheck", kKestrelR2Bodies},
    {"__VXR__ResetCCFMethod", kVireoBodies},
    {"set_online_flag", kVireoBodies},
    {"Trigger_Header_LED", kKestrelR2Bodies},
    // The Kestrel's that other models bind too, kept in the shared content.
    {"dac_trim", &SharedContent::kKestrelBodies},
    {"loop_test", &SharedContent::kKestrelBodies},
    {"leave_fixed_current_mode", &SharedContent::kKestrelBodies},
};

}  // namespace

const MethodBlock kMethodBlock{kMethodNames,    kOwn,         kAlwaysValid, kBodies, kShared,
                               kSharedValidity, kSharedBodies};

}  // namespace Kestrel
