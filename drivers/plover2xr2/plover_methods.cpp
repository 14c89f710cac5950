// The model's methods, in DD order: their attributes, their validity (three valid only on the
// model Plover-A4) and their bodies; the attributes and bodies that are the Vireo 3x R2's stand
// bound to that model's.
#include <array>
#include <string_view>

#include "drivers/common/menu_rows.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/plover2xr2/plover_bodies.h"
#include "drivers/plover2xr2/plover_content.h"
#include "drivers/shared/shared_content.h"

namespace Plover2xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kMethodNames = names({"dac_trim",
                                     "loop_test",
                                     "return_to_normal",
                                     "leave_fixed_current_mode",
                                     "warning_message",
                                     "SyncLocal_specific_model",
                                     "clear_entered_password",
                                     "CRV_HISTORY_CLEAR_ABORT_METHOD",
                                     "__VXR__CRV_History_Cancel_Method",
                                     "CRV_HISTORY_REFRESH_ABORT_METHOD",
                                     "__VXR__CRV_History_Clear_Method",
                                     "__VXR__CRV_History_Read_Method",
                                     "RTD_Calibration",
                                     "exit_rtd_cal",
                                     "Heater_Calibration",
                                     "exit_htr_cal",
                                     "Zero_Power_Test",
                                     "Low_Cal_Validation",
                                     "High_Cal_Validation",
                                     "exit_probe_check",
                                     "PulseOutTest",
                                     "exit_pulse_test",
                                     "TempReset_method",
                                     "ProcessTempReset_method",
                                     "TotalizerReset_method",
                                     "exit_fixed_htr",
                                     "loop2_test",
                                     "loop2_dac_trim",
                                     "leave_fixed_current_mode2",
                                     "reset_config_changed",
                                     "__VXR__ResetCCFMethod",
                                     "TK_check_transmitter_rev",
                                     "set_online_flag",
                                     "SynCDevice_specific_model",
                                     "__VXR__pre_download",
                                     "init_download_abort",
                                     "Trigger_Header_LED"});
static_assert(kMethodNames.size() == 37);

constexpr enumDDMethodClass kCorrection[] = {ddmCCorrection};
constexpr enumDDMethodClass kDeviceDiagnostic[] = {ddmCDevice, ddmCDiagnostic};
constexpr enumDDMethodClass kDiagnostic[] = {ddmCDiagnostic};

// The methods of the second loop and the pulse output: only the model Plover-A4 has them.
constexpr Condition kPloverA4 = &when<"specific_model", 0>;

constexpr std::string_view kLeaveFixedCurrentLabel =
    "Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei "
    "dennryuumo-dowo owarimasu|ru|Выход из режима фикс. тока";
constexpr std::string_view kLeaveFixedCurrentHelp =
    "Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a "
    "constant value, and returns the output to a mode where the output the tracks the "
    "input.|fr|Sortie du mode courant constant- Fait sortir la sortie analogique sélectionnée du "
    "mode courant constant pour la ramener dans un mode où elle suit les variations du signal "
    "d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war auf einen bestimmten "
    "Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der "
    "Ausgang wieder dem Eingangswert folgt.|ru|Выход из режима фиксированного тока - выводит "
    "аналоговый выход из режима постоянного значения и возвращает его в режим, в котором выход "
    "следует за входом.";
constexpr std::string_view kResetTemperatures = "Reset Temperatures|ru|Сброс температур";

constexpr MethodRecord kDacTrim{
    "D/A Trim AO1|ru|Подстройка ЦАП AO1",
    "Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external "
    "reference at the operating endpoints of the Analog Output.|fr|Ajustage de sortie analogique- "
    "Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à une référence "
    "externe aux limites de la plage de fonctionnement de la sortie analogique.|de|Digital zu "
    "Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
    "Referenznormal an den Endpunkten des analogen Ausgangs.|kt|.b.D/A .e.torimu "
    "(dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
    "gaibusizikeitono kyaribure-syonnwo okonaimasu.|ru|Подстройка ЦАП - позволяет откалибровать "
    "выбранный аналоговый выход по внешнему эталону в рабочих конечных точках аналогового "
    "выхода."},
    kLoopTest{"AO1 Loop Test|ru|Проверка контура AO1",
              "Loop test- Allows the User to manually manipulate the Analog Output to a selected "
              "constant output value.|fr|Test de boucle- Permet à l'utilisateur de donner "
              "manuellement à la sortie analogique une valeur constante.|de|Meßkreistest- "
              "ermöglicht es, den Analogausgang auf einen gewünschten festen Wert "
              "einzustellen.|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide "
              "koteisyuturyokusimasu|ru|Проверка контура - позволяет вручную установить "
              "аналоговый выход на выбранное постоянное значение."},
    kReturnToNormal{
        "Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu normal|kt|"
        "no-marumo-doni modosimasu|ru|Прерывание, возврат в норм. режим"},
    kLeaveFixedCurrentMode{kLeaveFixedCurrentLabel, kLeaveFixedCurrentHelp},
    kSyncLocalSpecificModel{.label = "Synchronize device value to local value on read.",
                            .classes = kCorrection,
                            .setsClass = true},
    kSyncDeviceSpecificModel{.label = "Synchronize local value to device value after edit.",
                             .classes = kCorrection,
                             .setsClass = true},
    kUnlabelled{""}, kHistoryCancel{"Cancel"},
    kHistoryClear{"Clear|ru|Очистить",
                  "Clears entries in Status History and resets the run time to zero.|ru|Удаляет "
                  "записи журнала состояний и обнуляет время работы."},
    kHistoryRead{"Refresh|ru|Обновить",
                 "Displays current status and run time as well as a history of most recent "
                 "faults and warnings. For each event, the run time when the event occurred and "
                 "the duration of the event are shown. The run time is the time since power up "
                 "or a history reset.|ru|Показывает текущее состояние и время работы, а также "
                 "журнал последних отказов и предупреждений. Для каждого события показаны время "
                 "работы в момент события и его длительность. Время работы отсчитывается от "
                 "включения питания или сброса журнала.",
                 kDeviceDiagnostic, true},
    kRtdCalibration{
        "Calibrate RTDs|ru|Калибровка термометров сопротивления",
        "Calibrate the probe RTDs for the temperature and flow measurements. The probe tip must "
        "be submerged in a water bath. An accurate measurement of water bath temperature is "
        "required. An inaccurate calibration will result in out of specification "
        "performance.|ru|Калибровка термометров сопротивления зонда для измерения температуры и "
        "расхода. Наконечник зонда должен быть погружен в водяную баню. Требуется точное "
        "измерение температуры водяной бани. Неточная калибровка приведёт к выходу "
        "характеристик за пределы спецификации."},
    kExitRtdCal{"Exit RTD Cal|ru|Выход из калибровки ТС"},
    kHeaterCalibration{
        "Calibrate Heater|ru|Калибровка нагревателя",
        "Use this menu to calibrate the PWM settings for the heater current control. An accurate "
        "ammeter must be connected in series with the heater wiring.  When prompted, enter the "
        "value of the current displayed on the ammeter.  Press 'Save' to store the present "
        "setting.  After the actual currents corresponding to the 50 mA and 200 mA settings are "
        "saved, the device will compute the heater slope and intercept.  The device will report "
        "the results of the calibration as the Heater Calibration parameter. An inaccurate heater "
        "calibration entry will result in performance that is out of specification or a "
        "non-functional unit.|ru|Калибровка настроек ШИМ для управления током нагревателя. "
        "Последовательно с цепью нагревателя должен быть включён точный амперметр. По запросу "
        "введите значение тока, показанное амперметром. Нажмите 'Save', чтобы сохранить текущую "
        "настройку. После сохранения фактических токов для настроек 50 мА и 200 мА прибор "
        "вычислит наклон и смещение нагревателя и сообщит результат калибровки в параметре "
        "Heater Calibration. Неточная калибровка нагревателя приведёт к выходу характеристик за "
        "пределы спецификации или к неработоспособности прибора."},
    kExitHtrCal{"Exit Heater Cal|ru|Выход из калибровки нагревателя"},
    kZeroPowerTest{
        "Zero Power Test|ru|Тест нулевой мощности",
        "Test checks that resistances of the RTDs have not changed. Test should be performed "
        "either in a water bath or under flowing conditions. During test, heater power is shut "
        "off. Measured ambient temperature should match actual ambient temperature. See the I/O "
        "Manual for details and results.|ru|Тест проверяет, что сопротивления термометров не "
        "изменились. Тест выполняется в водяной бане или при наличии потока. Во время теста "
        "нагреватель выключен. Измеренная температура среды должна совпадать с фактической. "
        "Подробности и результаты см. в руководстве по вводу/выводу."},
    kLowCalValidation{
        "Low Cal Validation|ru|Проверка калибровки (малый расход)",
        "Procedure validates heat transfer simulating low flow.  Test at room temperature with "
        "sensor supported vertically. Cover sensor tips to isolate from air currents. During "
        "test the heater power is set.  The measured Delta T is compared against a stored value. "
        "See the I/O Manual for details and results.|ru|Процедура проверяет теплопередачу, "
        "имитируя малый расход. Тест при комнатной температуре, датчик закреплён вертикально, "
        "наконечники закрыты от потоков воздуха. Во время теста задаётся мощность нагревателя. "
        "Измеренная Delta T сравнивается с сохранённым значением. Подробности и результаты см. в "
        "руководстве по вводу/выводу."},
    kHighCalValidation{
        "High Cal Validation|ru|Проверка калибровки (большой расход)",
        "Procedure validates heat transfer simulating high flow. Test in room temperature water "
        "with the sensor supported vertically. The water must be kept still. During test the "
        "heater power is set.  The measured Delta T is compared against a stored value. See I/O "
        "Manual for details and results.|ru|Процедура проверяет теплопередачу, имитируя большой "
        "расход. Тест в воде комнатной температуры, датчик закреплён вертикально, вода должна "
        "быть неподвижна. Во время теста задаётся мощность нагревателя. Измеренная Delta T "
        "сравнивается с сохранённым значением. Подробности и результаты см. в руководстве по "
        "вводу/выводу."},
    kExitProbeCheck{"Exit Probe Check"},
    kPulseOutTest{
        .label = "Test Pulse|ru|Тест импульсного выхода", .help = "", .validWhen = kPloverA4},
    kExitPulseTest{"Exit Pulse Test"},
    kTempReset{kResetTemperatures,
               "Reset the maximum and minimum temperatures measured for the electronics to the "
               "present temperature.|ru|Сбрасывает максимальную и минимальную температуры "
               "электроники на текущую температуру."},
    kProcessTempReset{kResetTemperatures,
                      "Reset the maximum process temperature measured at the probe to the "
                      "present temperature.|ru|Сбрасывает максимальную температуру процесса, "
                      "измеренную зондом, на текущую температуру."},
    kTotalizerReset{"Reset Totalizer|ru|Сброс сумматора",
                    "Reset Totalizer - Resets the totalizer and elapsed time to 0.|ru|Сброс "
                    "сумматора - обнуляет сумматор и прошедшее время."},
    kExitFixedHtr{"Exit Fixed Signal|ru|Выход из фиксированного сигнала"},
    kLoop2Test{.label = "AO2 Loop Test|ru|Проверка контура AO2",
               .help =
                   "Loop test- Allows the User to manually manipulate the Analog Output to a "
                   "selected constant output value.|ru|Проверка контура - позволяет вручную "
                   "установить аналоговый выход на выбранное постоянное значение.",
               .validWhen = kPloverA4},
    kLoop2DacTrim{.label = "D/A Trim AO2|ru|Подстройка ЦАП AO2",
                  .help =
                      "Digital to Analog Trim- Allows the calibration of a selected Analog "
                      "Output with an external reference at the operating endpoints of the "
                      "Analog Output.|ru|Подстройка ЦАП - позволяет откалибровать выбранный "
                      "аналоговый выход по внешнему эталону в рабочих конечных точках "
                      "аналогового выхода.",
                  .validWhen = kPloverA4},
    kResetConfigChanged{"Reset Config Chgd|ru|Сброс флага изм. конфиг.",
                        "Resets the Configuration Changed bit in the Device Status|ru|Сбрасывает "
                        "бит изменения конфигурации в состоянии прибора"},
    kResetCcf{"Reset Configuration Changed|ru|Сброс флага изменения конфигурации",
              "Clear the Configuration Changed Flag of the device. It has to be cleared "
              "manually.|ru|Сбрасывает флаг изменения конфигурации прибора. Его нужно сбрасывать "
              "вручную.",
              kDiagnostic, true, true};

constexpr Binding<_CMethod> kOwn[] = {
    method("dac_trim", kDacTrim),
    method("loop_test", kLoopTest),
    method("return_to_normal", kReturnToNormal),
    method("leave_fixed_current_mode", kLeaveFixedCurrentMode),
    method("SyncLocal_specific_model", kSyncLocalSpecificModel),
    method("clear_entered_password", kUnlabelled),
    method("CRV_HISTORY_CLEAR_ABORT_METHOD", kUnlabelled),
    method("__VXR__CRV_History_Cancel_Method", kHistoryCancel),
    method("CRV_HISTORY_REFRESH_ABORT_METHOD", kUnlabelled),
    method("__VXR__CRV_History_Clear_Method", kHistoryClear),
    method("__VXR__CRV_History_Read_Method", kHistoryRead),
    method("RTD_Calibration", kRtdCalibration),
    method("exit_rtd_cal", kExitRtdCal),
    method("Heater_Calibration", kHeaterCalibration),
    method("exit_htr_cal", kExitHtrCal),
    method("Zero_Power_Test", kZeroPowerTest),
    method("Low_Cal_Validation", kLowCalValidation),
    method("High_Cal_Validation", kHighCalValidation),
    method("exit_probe_check", kExitProbeCheck),
    method("PulseOutTest", kPulseOutTest),
    method("exit_pulse_test", kExitPulseTest),
    method("TempReset_method", kTempReset),
    method("ProcessTempReset_method", kProcessTempReset),
    method("TotalizerReset_method", kTotalizerReset),
    method("exit_fixed_htr", kExitFixedHtr),
    method("loop2_test", kLoop2Test),
    method("loop2_dac_trim", kLoop2DacTrim),
    method("leave_fixed_current_mode2", kLeaveFixedCurrentMode),
    method("reset_config_changed", kResetConfigChanged),
    method("__VXR__ResetCCFMethod", kResetCcf),
    method("set_online_flag", kUnlabelled),
    method("SynCDevice_specific_model", kSyncDeviceSpecificModel),
};

// The attributes that are the Vireo's, text for text.
constexpr const auto* kVireo = &SharedContent::kVireo3xR2Methods;
constexpr SharedBinding<_CMethod> kShared[] = {
    {"warning_message", kVireo},     {"TK_check_transmitter_rev", kVireo},
    {"__VXR__pre_download", kVireo}, {"init_download_abort", kVireo},
    {"Trigger_Header_LED", kVireo},
};
static_assert(std::size(kOwn) + std::size(kShared) == kMethodNames.size());

// The three methods of the Plover-A4 compute their validity; __VXR__ResetCCFMethod puts it
// True; the others leave the method as it is.
constexpr auto kValidity = [] {
  std::array<Binding<_CMethod>, 37> out{};
  std::size_t at = 0;
  for (std::string_view n : kMethodNames) {
    if (n == "loop2_test")
      out[at++] = {n, &conditionalMethodValidity, &kLoop2Test};
    else if (n == "loop2_dac_trim")
      out[at++] = {n, &conditionalMethodValidity, &kLoop2DacTrim};
    else if (n == "PulseOutTest")
      out[at++] = {n, &conditionalMethodValidity, &kPulseOutTest};
    else if (n == "__VXR__ResetCCFMethod")
      out[at++] = {n, &alwaysValidMethod};
    else
      out[at++] = {n, &keepMethodValidity};
  }
  return out;
}();

// The bodies of this model's own, in DD order.
constexpr BodyBinding kBodies[] = {
    {"dac_trim", &Bodies::DacTrim},
    {"loop_test", &Bodies::LoopTest},
    {"return_to_normal", &Bodies::ReturnToNormal},
    {"leave_fixed_current_mode", &Bodies::LeaveFixedCurrentMode},
    {"SyncLocal_specific_model", &Bodies::SyncLocalSpecificModel},
    {"clear_entered_password", &Bodies::ClearEnteredPassword},
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", &Bodies::HistoryClearAbort},
    {"__VXR__CRV_History_Cancel_Method", &Bodies::HistoryCancel},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &Bodies::HistoryRefreshAbort},
    {"__VXR__CRV_History_Clear_Method", &Bodies::HistoryClear},
    {"__VXR__CRV_History_Read_Method", &Bodies::HistoryRead},
    {"RTD_Calibration", &Bodies::RtdCalibration},
    {"exit_rtd_cal", &Bodies::ExitRtdCal},
    {"Heater_Calibration", &Bodies::HeaterCalibration},
    {"exit_htr_cal", &Bodies::ExitHtrCal},
    {"Zero_Power_Test", &Bodies::ZeroPowerTest},
    {"Low_Cal_Validation", &Bodies::LowCalValidation},
    {"High_Cal_Validation", &Bodies::HighCalValidation},
    {"exit_probe_check", &Bodies::ExitProbeCheck},
    {"PulseOutTest", &Bodies::PulseOutTest},
    {"exit_pulse_test", &Bodies::ExitPulseTest},
    {"TempReset_method", &Bodies::TempReset},
    {"ProcessTempReset_method", &Bodies::ProcessTempReset},
    {"TotalizerReset_method", &Bodies::TotalizerReset},
    {"exit_fixed_htr", &Bodies::ExitFixedHtr},
    {"loop2_test", &Bodies::Loop2Test},
    {"loop2_dac_trim", &Bodies::Loop2DacTrim},
    {"leave_fixed_current_mode2", &Bodies::LeaveFixedCurrentMode2},
    {"reset_config_changed", &Bodies::ResetConfigChanged},
    {"__VXR__ResetCCFMethod", &Bodies::ResetCcf},
    {"TK_check_transmitter_rev", &Bodies::CheckTransmitterRev},
    {"SynCDevice_specific_model", &Bodies::SyncDeviceSpecificModel},
    {"__VXR__pre_download", &Bodies::PreDownload},
};
static_assert(std::size(kBodies) == 33);

// The bodies whose steps are the Vireo's, step for step (set_online_flag's is the Vireo's: no
// method of this model's own sets the flag).
constexpr const auto* kVireoBodies = &SharedContent::kVireo3xR2Bodies;
constexpr SharedBody kSharedBodies[] = {
    {"warning_message", kVireoBodies},
    {"set_online_flag", kVireoBodies},
    {"init_download_abort", kVireoBodies},
    // Its own, kept in the shared content for the models that bind it.
    {"Trigger_Header_LED", &SharedContent::kPlover2xR2Bodies},
};
}  // namespace

const MethodBlock kMethodBlock{kMethodNames, kOwn, kValidity, kBodies, kShared, {}, kSharedBodies};

}  // namespace Plover2xR2
