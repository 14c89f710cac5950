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

#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/method_bodies.h"

namespace Vireo3xR2 {

using namespace DriverFramework;
using VXRHartTypes::_CMethod;
using VXRHartTypes::_CObject;
using VXRHartTypes::ddmCDevice;
using VXRHartTypes::ddmCDiagnostic;
using VXRHartTypes::enumDDMethodClass;

namespace {

constexpr enumDDMethodClass kDeviceDiagnostic[] = {ddmCDevice, ddmCDiagnostic};
constexpr enumDDMethodClass kDiagnostic[] = {ddmCDiagnostic};

constexpr MethodRecord kRefreshEchoCurve{"Refresh Echo Curve", ""}, kUnlabelled{""},
    kReturnToNormal{
        "Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|"
        "no-marumo-doni modosimasu"},
    kWarningMessage{
        "Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|"
        "ru-puwo manyuarunisimasu"},
    kLeaveFixedCurrentMode{
        "Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|"
        "kotei dennryuumo-dowo owarimasu",
        "Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a "
        "constant value, and returns the output to a mode where the output the tracks the "
        "input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique "
        "sélectionnée du mode courant constant pour la ramener dans un mode où elle suit les "
        "variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war "
        "auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der "
        "Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt."},
    kTransmitterLoopTest{
        "Loop Test",
        "Loop test- Allows the User to manually manipulate the Analog Output to a selected "
        "constant output value.|fr|Test de boucle- Permet à l'utilisateur de donner "
        "manuellement à la sortie analogique une valeur constante.|de|Meßkreistest- ermöglicht "
        "es, den Analogausgang auf einen gewünschten festen Wert einzustellen.|kt|ru-putesuto - "
        "anarogusyuturyokuwo yu-za-gasenntakusita ataide koteisyuturyokusimasu"},
    kSZAlarmReset{"SZ Alarm Reset", "Clear a latched Safety Zone Alarm"},
    kTempReset{"Reset Temperatures",
               "Reset the maximum and minimum temperatures measured in the electronics "
               "compartment to the present temperature."},
    kAutoTargCalib{"Auto Target Calib",
                   "Captures time-of-flight to target on steam probe types at room ambient."},
    kAbortFromTargCal{"Targ Cal Abort"},
    kResetConfigChanged{"Reset Config Chgd",
                        "Resets the Configuration Changed bit in the Device Status"},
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
    kReadDacTrimValues{"Read DAC trim values", "Reads the values for DAC trim"},
    kHistoryCancel{"Cancel"},
    kHistoryClear{"Clear", "Clears entries in Status History and resets the run time to zero."},
    kHistoryRead{"Refresh",
                 "Displays current status and run time as well as a history of most recent "
                 "faults and warnings.  For each event, the run time when the event occurred and "
                 "the duration of the event are shown. The run time is the time since power up "
                 "or a history reset.",
                 kDeviceDiagnostic, true},
    kTriggerHeaderLed{"Trigger_Header_LED"},
    kResetCCF{"|en|Reset Configuration Changed|de|Löschen des Konfigurationsmerkers",
              "|en|Clear the Configuration Changed Flag of the device. It has to be cleared "
              "manually.|de|Zurücksetzen des Konfigurationsmerkers (Configuration Changed Flag). "
              "Es muss vom Anwender manuell zurückgesetzt werden.",
              kDiagnostic, true, true},
    kCheckTransmitterRev{"Check transmitter revision|de|Prüfe Transmitter Revision"},
    kSetsNothing{}, kPreDownload{"check before download"},
    kInitDownloadAbort{"init_download_abort"};

// In registration order (the dispatch compares names in this order).
constexpr auto kAttrs = std::to_array<Binding<_CMethod>>({
    method("Refresh_Echo_Curve", kRefreshEchoCurve),
    method("copy_status_event_value", kUnlabelled),
    method("return_to_normal", kReturnToNormal),
    method("warning_message", kWarningMessage),
    method("leave_fixed_current_mode", kLeaveFixedCurrentMode),
    method("transmitter_loop_test", kTransmitterLoopTest),
    method("update_volume_value_header", kUnlabelled),
    method("SZAlarmReset_method", kSZAlarmReset),
    method("TempReset_method", kTempReset),
    method("AutoTargCalib_method", kAutoTargCalib),
    method("abort_from_targ_cal", kAbortFromTargCal),
    method("reset_config_changed", kResetConfigChanged),
    method("transmitter_dac_trim", kTransmitterDacTrim),
    method("read_dac_trim_values", kReadDacTrimValues),
    method("CRV_HISTORY_CLEAR_ABORT_METHOD", kUnlabelled),
    method("__VXR__CRV_History_Cancel_Method", kHistoryCancel),
    method("CRV_HISTORY_REFRESH_ABORT_METHOD", kUnlabelled),
    method("__VXR__CRV_History_Clear_Method", kHistoryClear),
    method("__VXR__CRV_History_Read_Method", kHistoryRead),
    method("Trigger_Header_LED", kTriggerHeaderLed),
    method("clear_EnteredPassword", kUnlabelled),
    method("__VXR__ResetCCFMethod", kResetCCF),
    method("TK_check_transmitter_rev", kCheckTransmitterRev),
    method("set_online_flag", kSetsNothing),
    method("assign_dev_id", kUnlabelled),
    method("assign_dev_id_lcl", kUnlabelled),
    method("__VXR__pre_download", kPreDownload),
    method("init_download_abort", kInitDownloadAbort),
    method("post_edit_upperRange_value_1", kUnlabelled),
    method("post_edit_lowerRange_value_1", kUnlabelled),
    method("post_edit_upperRange_value_2", kUnlabelled),
    method("post_edit_lowerRange_value_2", kUnlabelled),
    method("set_local_upperRange_value", kUnlabelled),
    method("set_local_lowerRange_value", kUnlabelled),
});
static_assert(kAttrs.size() == 34);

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

constexpr auto kValidity = [] {
  std::array<Binding<_CMethod>, kAttrs.size()> table{};
  for (std::size_t i = 0; i < kAttrs.size(); ++i)
    table[i] = {kNames[i],
                kNames[i] == "__VXR__ResetCCFMethod" ? &alwaysValidMethod : &keepMethodValidity};
  return table;
}();

// In registration order, each name bound to its body.
constexpr auto kBodies = std::to_array<BodyBinding>({
    {"Refresh_Echo_Curve", &Bodies::RefreshEchoCurve},
    {"copy_status_event_value", &Bodies::CopyStatusEventValue},
    {"return_to_normal", &Bodies::ReturnToNormal},
    {"warning_message", &Bodies::WarningMessage},
    {"leave_fixed_current_mode", &Bodies::LeaveFixedCurrentMode},
    {"transmitter_loop_test", &Bodies::TransmitterLoopTest},
    {"update_volume_value_header", &Bodies::UpdateVolumeValueHeader},
    {"SZAlarmReset_method", &Bodies::SZAlarmReset},
    {"TempReset_method", &Bodies::TempReset},
    {"AutoTargCalib_method", &Bodies::AutoTargCalib},
    {"abort_from_targ_cal", &Bodies::AbortFromTargCal},
    {"reset_config_changed", &Bodies::ResetConfigChanged},
    {"transmitter_dac_trim", &Bodies::TransmitterDacTrim},
    {"read_dac_trim_values", &Bodies::ReadDacTrimValues},
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", &Bodies::HistoryClearAbort},
    {"__VXR__CRV_History_Cancel_Method", &Bodies::HistoryCancel},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &Bodies::HistoryRefreshAbort},
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"Trigger_Header_LED", &Bodies::TriggerHeaderLed},
    {"clear_EnteredPassword", &Bodies::ClearEnteredPassword},
    {"__VXR__ResetCCFMethod", &Bodies::ResetCCF},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
    {"set_online_flag", &Bodies::SetOnlineFlag},
    {"assign_dev_id", &Bodies::AssignDevId},
    {"assign_dev_id_lcl", &Bodies::AssignDevIdLcl},
    {"__VXR__pre_download", &Bodies::PreDownload},
    {"init_download_abort", &Bodies::InitDownloadAbort},
    {"post_edit_upperRange_value_1", &Bodies::PostEditUpperRangeValue1},
    {"post_edit_lowerRange_value_1", &Bodies::PostEditLowerRangeValue1},
    {"post_edit_upperRange_value_2", &Bodies::PostEditUpperRangeValue2},
    {"post_edit_lowerRange_value_2", &Bodies::PostEditLowerRangeValue2},
    {"set_local_upperRange_value", &Bodies::SetLocalUpperRangeValue},
    {"set_local_lowerRange_value", &Bodies::SetLocalLowerRangeValue},
});
static_assert(kBodies.size() == kNames.size());
static_assert([] {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kBodies[i].name != kNames[i]) return false;
  return true;
}());

}  // namespace

constinit const MethodBlock kMethodBlock{kNames, kAttrs, kValidity, kBodies, {}, {}, {}};

}  // namespace Vireo3xR2
