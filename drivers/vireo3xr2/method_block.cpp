// The 34 DD methods of the model Vireo 3x R2: attribute records in registration order, the
// validity table and the bodies.
//
// - An attribute record sets only what the method's description gives (class, label, help);
//   `set_online_flag` leaves its method as it came. The class of
//   `__VXR__CRV_History_Read_Method` is exactly {device, diagnostic}, that of
//   `__VXR__ResetCCFMethod` exactly {diagnostic}; the latter also puts Validity True.
// - Every method is valid: the validity procedures keep Validity as it is, but that of
//   `__VXR__ResetCCFMethod`, which puts it True.
// - The bodies (method_bodies.h) are bound by name in the same order.
#include <array>

#include "drivers/common/shared_bindings.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/method_bodies.h"

namespace Vireo3xR2 {

using namespace DriverFramework;
using DriverFramework::SharedBinding;
using DriverFramework::SharedBody;
using VXRHartTypes::_CMethod;
using VXRHartTypes::_CObject;
using VXRHartTypes::ddmCDevice;
using VXRHartTypes::ddmCDiagnostic;
using VXRHartTypes::enumDDMethodClass;

namespace {

constexpr MethodRecord kRefreshEchoCurve{"Refresh Echo Curve", ""},
    kSZAlarmReset{"SZ Alarm Reset", "Clear a latched Safety Zone Alarm"},
    kTempReset{"Reset Temperatures",
               "Reset the maximum and minimum temperatures measured in the electronics "
               "compartment to the present temperature."},
    kAutoTargCalib{"Auto Target Calib",
                   "Captures time-of-flight to target on steam probe types at room ambient."},
    kAbortFromTargCal{"Targ Cal Abort"},
    kTransmitterDacTrim{
        "D/A Trim",
        "Digital to Analog Trim- Allows the calibration of a selected Analog Output with an "
        "external reference at the operating endpoints of the Analog Output.|fr|Ajustage de "
        "sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport "
        "à une référence externe aux limites de la plage de fonctionnement de la sortie "
        "analogique.|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten "
        "Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|"
        ".b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru "
        "anarogusyuturyokuto gaibusizikeitono kyaribure-syonnwo okonaimasu."},
    kReadDacTrimValues{"Read DAC trim values", "Reads the values for DAC trim"};

// In registration order (the dispatch compares names in this order).
constexpr auto kAttrs = std::to_array<Binding<_CMethod>>({
    method("Refresh_Echo_Curve", kRefreshEchoCurve),
    method("SZAlarmReset_method", kSZAlarmReset),
    method("TempReset_method", kTempReset),
    method("AutoTargCalib_method", kAutoTargCalib),
    method("abort_from_targ_cal", kAbortFromTargCal),
    method("transmitter_dac_trim", kTransmitterDacTrim),
    method("read_dac_trim_values", kReadDacTrimValues),
});
static_assert(kAttrs.size() == 34 - 20 - 7);

// Registration order.
constexpr auto kNames = std::to_array<std::string_view>({"Refresh_Echo_Curve",
                                                         "copy_status_event_value",
                                                         "return_to_normal",
                                                         "warning_message",
                                                         "leave_fixed_current_mode",
                                                         "transmitter_loop_test",
                                                         "update_volume_value_header",
                                                         "SZAlarmReset_method",
                                                         "TempReset_method",
                                                         "AutoTargCalib_method",
                                                         "abort_from_targ_cal",
                                                         "reset_config_changed",
                                                         "transmitter_dac_trim",
                                                         "read_dac_trim_values",
                                                         "CRV_HISTORY_CLEAR_ABORT_METHOD",
                                                         "__VXR__CRV_History_Cancel_Method",
                                                         "CRV_HISTORY_REFRESH_ABORT_METHOD",
                                                         "__VXR__CRV_History_Clear_Method",
                                                         "__VXR__CRV_History_Read_Method",
                                                         "Trigger_Header_LED",
                                                         "clear_EnteredPassword",
                                                         "__VXR__ResetCCFMethod",
                                                         "TK_check_transmitter_rev",
                                                         "set_online_flag",
                                                         "assign_dev_id",
                                                         "assign_dev_id_lcl",
                                                         "__VXR__pre_download",
                                                         "init_download_abort",
                                                         "post_edit_upperRange_value_1",
                                                         "post_edit_lowerRange_value_1",
                                                         "post_edit_upperRange_value_2",
                                                         "post_edit_lowerRange_value_2",
                                                         "set_local_upperRange_value",
                                                         "set_local_lowerRange_value"});
static_assert(kNames.size() == 34);

// Every method keeps its validity but __VXR__ResetCCFMethod, whose validity is kept in the
// shared content.
constexpr auto kValidity = [] {
  std::array<Binding<_CMethod>, kNames.size() - 1> table{};
  std::size_t at = 0;
  for (std::string_view name : kNames)
    if (name != "__VXR__ResetCCFMethod") table[at++] = {name, &keepMethodValidity};
  return table;
}();

// In registration order, each name bound to its body.
constexpr auto kBodies = std::to_array<BodyBinding>({
    {"Refresh_Echo_Curve", &Bodies::RefreshEchoCurve},
    {"leave_fixed_current_mode", &Bodies::LeaveFixedCurrentMode},
    {"transmitter_loop_test", &Bodies::TransmitterLoopTest},
    {"update_volume_value_header", &Bodies::UpdateVolumeValueHeader},
    {"SZAlarmReset_method", &Bodies::SZAlarmReset},
    {"TempReset_method", &Bodies::TempReset},
    {"AutoTargCalib_method", &Bodies::AutoTargCalib},
    {"abort_from_targ_cal", &Bodies::AbortFromTargCal},
    {"transmitter_dac_trim", &Bodies::TransmitterDacTrim},
    {"read_dac_trim_values", &Bodies::ReadDacTrimValues},
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"Trigger_Header_LED", &Bodies::TriggerHeaderLed},
    {"clear_EnteredPassword", &Bodies::ClearEnteredPassword},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
    {"__VXR__pre_download", &Bodies::PreDownload},
    {"post_edit_upperRange_value_1", &Bodies::PostEditUpperRangeValue1},
    {"post_edit_lowerRange_value_1", &Bodies::PostEditLowerRangeValue1},
    {"post_edit_upperRange_value_2", &Bodies::PostEditUpperRangeValue2},
    {"post_edit_lowerRange_value_2", &Bodies::PostEditLowerRangeValue2},
    {"set_local_upperRange_value", &Bodies::SetLocalUpperRangeValue},
    {"set_local_lowerRange_value", &Bodies::SetLocalLowerRangeValue},
});
static_assert(kBodies.size() + SharedContent::kVireo3xR2BodyNames.size() == kNames.size());

// Its own that other models bind, kept in the shared content; the methods without a label take
// the record of the value copy, as other models' do.
constexpr auto kSharedAttrs = [] {
  std::array<SharedBinding<_CMethod>, SharedContent::kVireo3xR2MethodNames.size() + 7> out{};
  std::size_t at = 0;
  for (std::string_view n : SharedContent::kVireo3xR2MethodNames)
    out[at++] = {n, &SharedContent::kVireo3xR2Methods};
  for (std::string_view n :
       {std::string_view("update_volume_value_header"), std::string_view("clear_EnteredPassword"),
        std::string_view("post_edit_upperRange_value_1"),
        std::string_view("post_edit_lowerRange_value_1"),
        std::string_view("post_edit_upperRange_value_2"),
        std::string_view("set_local_upperRange_value"),
        std::string_view("set_local_lowerRange_value")})
    out[at++] = {n, &SharedContent::kVireo3xR2Methods, "copy_status_event_value"};
  return out;
}();
static_assert(kAttrs.size() + kSharedAttrs.size() == kNames.size());
constexpr SharedBinding<_CMethod> kSharedValidity[] = {
    {"__VXR__ResetCCFMethod", &SharedContent::kVireo3xR2MethodValidity}};
constexpr auto kSharedBodies = [] {
  std::array<SharedBody, SharedContent::kVireo3xR2BodyNames.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {SharedContent::kVireo3xR2BodyNames[i], &SharedContent::kVireo3xR2Bodies};
  return out;
}();

}  // namespace

constinit const MethodBlock kMethodBlock{kNames,       kAttrs,          kValidity,    kBodies,
                                         kSharedAttrs, kSharedValidity, kSharedBodies};

}  // namespace Vireo3xR2
