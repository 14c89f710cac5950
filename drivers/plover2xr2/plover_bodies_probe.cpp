// The probe's calibrations and tests: the RTD and heater calibrations, the zero power test, the
// two calibration validations, the pulse output test, and the exits of their device modes. Each
// test first shows the loop warning; once the device is in its mode the run always ends through
// its abort methods (return_to_normal, then the exit), on the normal path by ProcessAbort.
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/loop_bodies.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/plover2xr2/plover_bodies.h"

namespace Plover2xR2::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kSetEnteredPassword = 172, kReadDynamicVariables = 3;
constexpr std::int16_t kRtdCalibration = 250, kReadRtdCalibration = 249, kReadToFo = 181;
constexpr std::int16_t kHeaterCalibration = 248, kReadHeaterResult = 247;
constexpr std::int16_t kProbeCheck = 246, kReadProbeCheck = 245;
constexpr std::int16_t kExitFixedSignal = 244, kReadSignalSetting = 142;
constexpr std::int16_t kPulseTest = 252, kReadPulseTest = 251, kReadPulseSettings = 236;
constexpr std::int16_t kAccessRestricted = 16;
constexpr std::int32_t kTextSize = 60, kHeaterTextSize = 2048;
constexpr std::int32_t kBad = 1, kStable = 3, kPtCalStable = 3, kTooHigh = 5;

constexpr std::string_view kEnterPassword = "Enter Password|ru|Введите пароль";
constexpr std::string_view kIncorrectPassword =
    "Incorrect password. Method aborting.|ru|Неверный пароль. Метод прерван.";
constexpr std::string_view kCalibrationBad =
    "The calibration process is complete.\r\nThe calibration was bad.|ru|Процесс калибровки "
    "завершён.\r\nКалибровка неудачна.";
constexpr std::string_view kCalibrationOk =
    "The calibration process is complete.\r\nThe calibration was ok.|ru|Процесс калибровки "
    "завершён.\r\nКалибровка успешна.";
constexpr std::string_view kTimedOut = "Test Timed Out|ru|Время теста истекло";

void ignoreEveryStatus(VXRHartComps::IDDBuiltinLib& lib) {
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
}

// The loop warning, cut to the 60 characters of disp_string1.
std::string warning(MethodRun& run, VXRHartTypes::_CCharArray* disp_string1) {
  return putPrompt(run, disp_string1, loopTexts().warning);
}

// ---- the RTD and heater calibrations --------------------------------------------------------

constexpr std::string_view kRtdHelp =
    "Calibrate the probe RTDs for the temperature and flow measurements. The probe tip must be "
    "submerged in a water bath. An accurate measurement of water bath temperature is required. "
    "An inaccurate calibration will result in out of specification performance.|ru|Калибровка "
    "термометров сопротивления зонда для измерения температуры и расхода. Наконечник зонда "
    "должен быть погружен в водяную баню. Требуется точное измерение температуры водяной бани. "
    "Неточная калибровка приведёт к выходу характеристик за пределы спецификации.";
constexpr std::string_view kSettingRtd =
    "Setting device to RTD T0/F0 Calibration.|ru|Перевод прибора в режим калибровки ТС T0/F0.";
constexpr std::string_view kRtdStabilizing =
    "The RTD calibration readings are stabilizing.\r\n\r\nDelta T RTD Count: "
    "%{lcl_rtd_dt_count}\r\nAmbient RTD Count: %{lcl_rtd_amb_count}|ru|Показания калибровки ТС "
    "стабилизируются.\r\n\r\nОтсчёт ТС Delta T: %{lcl_rtd_dt_count}\r\nОтсчёт ТС среды: "
    "%{lcl_rtd_amb_count}";
constexpr std::string_view kEnterBathTemperature =
    "Enter the water bath temperature (deg %{1}).|ru|Введите температуру водяной бани (град "
    "%{1}).";
constexpr std::string_view kSetting50mA =
    "Setting device to nominal 50 mA.|ru|Установка прибора на номинальные 50 мА.";
constexpr std::string_view kSetting200mA =
    "Setting device to nominal 200 mA.|ru|Установка прибора на номинальные 200 мА.";
constexpr std::string_view kEnterCurrent =
    "Enter the actual current displayed by the meter.|ru|Введите фактический ток, показанный "
    "измерителем.";
// The heater's two settings: nominal 50 mA (fits a signed 16-bit value) and 200 mA (does not).
constexpr std::int16_t kHeater50mA = 12272;
constexpr std::int32_t kHeater200mA = 49090;

// After the start command: the password asked while Refused holds, then the start tried once
// more; refused again, the run ends through its abort methods.
template <class Refused>
void passwordStep(MethodRun& run, VXRHartTypes::_CCharArray* status, std::int16_t command,
                  const Refused& refused, const auto& publish) {
  if (!refused(statusByte(status))) return;
  publish();
  run.GetDevVarValue(kEnterPassword, kNoIds, "entered_password");
  run.SendCommand(kSetEnteredPassword);
  run.SendTrans(command, 0, status);
  if (!refused(statusByte(status))) return;
  publish();
  run.Acknowledge(kIncorrectPassword, kNoIds);
  run.ProcessAbort();
}

void rtdCalibration(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  Variant var_id = longArray(2);
  std::int32_t use_abort_method = 0, slen1 = kTextSize, lcl_cal_result = 0, lcl_rtd_amb_count = 0,
               lcl_rtd_dt_count = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"use_abort_method", Variant::byRef(&use_abort_method)},
                     {"slen1", Variant::byRef(&slen1)},
                     {"lcl_cal_result", Variant::byRef(&lcl_cal_result)},
                     {"lcl_rtd_amb_count", Variant::byRef(&lcl_rtd_amb_count)},
                     {"lcl_rtd_dt_count", Variant::byRef(&lcl_rtd_dt_count)}});
  };
  auto& lib = run.lib();
  var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("BathTemperature")}));
  var_id.arrayForWrite().put(1, Variant(std::int32_t{run.VARID("temperature_units")}));
  ignoreEveryStatus(lib);
  publish();
  run.Acknowledge(kRtdHelp, kNoIds);
  const std::string warn = warning(run, disp_string1.get());
  publish();
  run.Acknowledge(warn, kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  run.SendTrans(kRtdCalibration, 0, status.get());
  passwordStep(
      run, status.get(), kRtdCalibration, [](std::int16_t code) { return code != 0; }, publish);
  lib.AddAbortMethod(AbortMethods::kExitRtdCal);
  publish();
  run.Delay(1, kSettingRtd, var_id);
  run.SendCommandTrans(kReadDynamicVariables, 2);
  // Readings that never settle end the run as a Cancel would: no calibration from them.
  int passes = 0;
  do {
    if (++passes > kMostPasses) run.ProcessAbort();
    run.SendCommand(kReadRtdCalibration);
    lcl_cal_result = lib.IntValue("rtd_cal_result_lcl");
    lcl_rtd_amb_count = lib.IntValue("amb_rtd_count");
    lcl_rtd_dt_count = lib.IntValue("deltat_rtd_count");
    publish();
    run.Delay(1, kRtdStabilizing, var_id);
    run.SendCommandTrans(kReadDynamicVariables, 2);
  } while (lcl_cal_result != kPtCalStable);
  publish();
  run.GetDevVarValue(kEnterBathTemperature, var_id, "BathTemperature");
  run.SendCommandTrans(kRtdCalibration, 1);
  run.SendCommandTrans(kRtdCalibration, 2);
  run.SendCommand(kReadRtdCalibration);
  lcl_cal_result = lib.IntValue("rtd_cal_result_lcl");
  publish();
  if (lcl_cal_result == kBad) {
    run.Delay(2, kCalibrationBad, var_id);
  } else {
    run.Delay(2, kCalibrationOk, var_id);
    run.SendCommand(kReadToFo);
  }
  run.ProcessAbort();
}

void heaterCalibration(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string2 = charArray(kHeaterTextSize);
  auto disp_string1 = charArray(kTextSize);
  Variant var_id = longArray(1);
  std::int32_t slen1 = kTextSize, slen2 = kHeaterTextSize, selection = 0, lcl_cal_result = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string2", local(disp_string2.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"slen1", Variant::byRef(&slen1)},
                     {"slen2", Variant::byRef(&slen2)},
                     {"selection", Variant::byRef(&selection)},
                     {"lcl_cal_result", Variant::byRef(&lcl_cal_result)}});
  };
  auto& lib = run.lib();
  ignoreEveryStatus(lib);
  const std::string warn = warning(run, disp_string1.get());
  publish();
  run.Acknowledge(warn, kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.Iassign("heater_cal_setting", kHeater50mA);
  lib.SaveValues();
  run.SendTrans(kHeaterCalibration, 0, status.get());
  passwordStep(
      run, status.get(), kHeaterCalibration,
      [](std::int16_t code) { return code == kAccessRestricted; }, publish);
  lib.AddAbortMethod(AbortMethods::kExitHtrCal);
  publish();
  run.Delay(1, kSetting50mA, var_id);
  run.SendCommandTrans(kReadDynamicVariables, 2);
  lib.Fassign("htr_current_reading", 50.0f);
  publish();
  run.GetDevVarValue(kEnterCurrent, kNoIds, "htr_current_reading");
  run.SendCommandTrans(kHeaterCalibration, 1);
  lib.Lassign("heater_cal_setting", kHeater200mA);
  lib.SaveValues();
  run.SendCommandTrans(kHeaterCalibration, 0);
  publish();
  run.Delay(1, kSetting200mA, var_id);
  lib.Fassign("htr_current_reading", 200.0f);
  publish();
  run.GetDevVarValue(kEnterCurrent, kNoIds, "htr_current_reading");
  run.SendCommandTrans(kHeaterCalibration, 2);
  run.SendCommandTrans(kHeaterCalibration, 3);
  run.SendCommand(kReadHeaterResult);
  lcl_cal_result = lib.IntValue("htr_calib_result_lcl");
  publish();
  run.Delay(2, lcl_cal_result == kBad ? kCalibrationBad : kCalibrationOk, var_id);
  run.ProcessAbort();
}

// Ends a device mode: its end command, then the dynamic variables read again.
void exitMode(MethodRun& run, std::int16_t command, std::int16_t transaction) {
  run.lib().SetAllRespCode(ddbhT__IGNORE__);
  run.lib().SetDeviceStatus(255, ddbhT__IGNORE__);
  run.SendCommandTrans(command, transaction);
  run.SendCommandTrans(kReadDynamicVariables, 2);
}

// ---- the zero power test and the calibration validations ------------------------------------

constexpr std::string_view kZeroPowerHelp =
    "Test checks that resistances of the RTDs have not changed. Test should be performed either "
    "in a water bath or under flowing conditions. During test, heater power is shut off. "
    "Measured ambient temperature should match actual ambient temperature. See the I/O Manual "
    "for details and results.|ru|Тест проверяет, что сопротивления термометров не изменились. "
    "Тест выполняется в водяной бане или при наличии потока. Во время теста нагреватель "
    "выключен. Измеренная температура среды должна совпадать с фактической. Подробности и "
    "результаты см. в руководстве по вводу/выводу.";
constexpr std::string_view kSettingZeroPower =
    "Setting device to Zero Power Test.|ru|Перевод прибора в режим теста нулевой мощности.";
constexpr std::string_view kZeroPowerStabilizing =
    "The temperature readings are stabilizing.\r\n\r\nDelta T temp: %[0.2f]{lcl_dt_temp} deg "
    "C\r\nAmbient temp: %[0.2f]{lcl_amb_temp} deg C|ru|Показания температуры "
    "стабилизируются.\r\n\r\nТемпература среды: %[0.2f]{lcl_amb_temp} град C\r\nТемпература "
    "Delta T: %[0.2f]{lcl_dt_temp} град C";
constexpr std::string_view kZeroPowerStabilized =
    "The temperature readings have stabilized.\r\n\r\nDelta T temp: %[0.2f]{lcl_dt_temp} deg "
    "C\r\nAmbient temp: %[0.2f]{lcl_amb_temp} deg C|ru|Показания температуры "
    "стабилизировались.\r\n\r\nТемпература среды: %[0.2f]{lcl_amb_temp} град C\r\nТемпература "
    "Delta T: %[0.2f]{lcl_dt_temp} град C";

void zeroPowerTest(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t use_abort_method = 0, slen1 = 0, lcl_check_status = 0;
  float lcl_amb_temp = 0, lcl_dt_temp = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"use_abort_method", Variant::byRef(&use_abort_method)},
                     {"slen1", Variant::byRef(&slen1)},
                     {"lcl_check_status", Variant::byRef(&lcl_check_status)},
                     {"lcl_amb_temp", Variant::byRef(&lcl_amb_temp)},
                     {"lcl_dt_temp", Variant::byRef(&lcl_dt_temp)}});
  };
  auto& lib = run.lib();
  slen1 = kTextSize;
  ignoreEveryStatus(lib);
  publish();
  run.Acknowledge(kZeroPowerHelp, kNoIds);
  const std::string warn = warning(run, disp_string1.get());
  publish();
  run.Acknowledge(warn, kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.AddAbortMethod(AbortMethods::kExitProbeCheck);
  run.SendCommandTrans(kProbeCheck, 0);
  publish();
  run.Delay(1, kSettingZeroPower, kNoIds);
  // A status that never settles: after the last pass the run goes on as for a timeout.
  for (int passes = 0; passes < kMostPasses; ++passes) {
    run.Send(kReadProbeCheck, status.get());
    lcl_check_status = lib.IntValue("probe_check_status");
    if (lcl_check_status < kStable) {
      lcl_amb_temp = static_cast<float>(lib.FloatValue("pc_amb_temp"));
      lcl_dt_temp = static_cast<float>(lib.FloatValue("pc_delta_temp"));
    }
    publish();
    run.Delay(1, kZeroPowerStabilizing, kNoIds);
    run.SendCommandTrans(kReadDynamicVariables, 2);
    if (lcl_check_status >= kStable) break;
  }
  publish();
  run.Acknowledge(lcl_check_status == kStable ? kZeroPowerStabilized : kTimedOut, kNoIds);
  run.ProcessAbort();
}

struct Validation {
  std::string_view help;
  std::int16_t start;
  std::string_view startMessage;
  std::string_view savedDeltaT;
  std::int16_t save;
  bool reportsTooHigh;
};

constexpr std::string_view kStabilizing =
    "The temperature readings are stabilizing.\r\n\r\nTest Delta T temp: %[0.2f]{lcl_dt_temp} "
    "deg C\r\nSaved Delta T temp: %[0.2f]{lcl_saved_dt_temp} deg C\r\nAmbient temp: "
    "%[0.2f]{lcl_amb_temp} deg C\r\n|ru|Показания температуры стабилизируются.\r\n\r\nТестовая "
    "Delta T: %[0.2f]{lcl_dt_temp} град C\r\nСохранённая Delta T: %[0.2f]{lcl_saved_dt_temp} "
    "град C\r\nТемпература среды: %[0.2f]{lcl_amb_temp} град C\r\n";
constexpr std::string_view kStabilized =
    "Test Delta T temp: %[0.2f]{lcl_dt_temp} deg C\r\nSaved Delta T temp: "
    "%[0.2f]{lcl_saved_dt_temp} deg C\r\nAmbient temp: %[0.2f]{lcl_amb_temp} deg C|ru|Тестовая "
    "Delta T: %[0.2f]{lcl_dt_temp} град C\r\nСохранённая Delta T: %[0.2f]{lcl_saved_dt_temp} "
    "град C\r\nТемпература среды: %[0.2f]{lcl_amb_temp} град C";
constexpr std::string_view kExitSave = "Exit;Save DeltaT|ru|Выход;Сохранить Delta T";
constexpr std::string_view kSaved =
    "The new Delta T reading has been saved.|ru|Новое значение Delta T сохранено.";
constexpr std::string_view kDeltaTTooHigh = "Delta T Too High|ru|Delta T слишком велика";

constexpr Validation kLowValidation{
    "Procedure validates heat transfer simulating low flow.  Test at room temperature with sensor "
    "supported vertically. Cover sensor tips to isolate from air currents. During test the "
    "heater power is set.  The measured Delta T is compared against a stored value. See the I/O "
    "Manual for details and results.|ru|Процедура проверяет теплопередачу, имитируя малый "
    "расход. Тест при комнатной температуре, датчик закреплён вертикально, наконечники закрыты "
    "от потоков воздуха. Во время теста задаётся мощность нагревателя. Измеренная Delta T "
    "сравнивается с сохранённым значением. Подробности и результаты см. в руководстве по "
    "вводу/выводу.",
    1,
    "Setting device to Low Cal Validation.|ru|Перевод прибора в режим проверки калибровки "
    "(малый расход).",
    "pc_lo_saved_delta_temp",
    3,
    false};
constexpr Validation kHighValidation{
    "Procedure validates heat transfer simulating high flow. Test in room temperature water with "
    "the sensor supported vertically. The water must be kept still. During test the heater power "
    "is set.  The measured Delta T is compared against a stored value. See I/O Manual for "
    "details and results.|ru|Процедура проверяет теплопередачу, имитируя большой расход. Тест в "
    "воде комнатной температуры, датчик закреплён вертикально, вода должна быть неподвижна. Во "
    "время теста задаётся мощность нагревателя. Измеренная Delta T сравнивается с сохранённым "
    "значением. Подробности и результаты см. в руководстве по вводу/выводу.",
    2,
    "Setting device to High Cal Validation.|ru|Перевод прибора в режим проверки калибровки "
    "(большой расход).",
    "pc_hi_saved_delta_temp",
    4,
    true};

void validate(MethodRun& run, const Validation& v) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t use_abort_method = 0, slen1 = kTextSize, result = 0, lcl_check_status = 0;
  float lcl_amb_temp = 0, lcl_dt_temp = 0, lcl_saved_dt_temp = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"use_abort_method", Variant::byRef(&use_abort_method)},
                     {"slen1", Variant::byRef(&slen1)},
                     {"result", Variant::byRef(&result)},
                     {"lcl_check_status", Variant::byRef(&lcl_check_status)},
                     {"lcl_amb_temp", Variant::byRef(&lcl_amb_temp)},
                     {"lcl_dt_temp", Variant::byRef(&lcl_dt_temp)},
                     {"lcl_saved_dt_temp", Variant::byRef(&lcl_saved_dt_temp)}});
  };
  auto& lib = run.lib();
  ignoreEveryStatus(lib);
  publish();
  run.Acknowledge(v.help, kNoIds);
  const std::string warn = warning(run, disp_string1.get());
  publish();
  run.Acknowledge(warn, kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.AddAbortMethod(AbortMethods::kExitProbeCheck);
  run.SendCommandTrans(kProbeCheck, v.start);
  publish();
  run.Delay(1, v.startMessage, kNoIds);
  // A status that never settles: after the last pass the run goes on as for a timeout.
  for (int passes = 0; passes < kMostPasses; ++passes) {
    run.SendCommand(kReadProbeCheck);
    lcl_check_status = lib.IntValue("probe_check_status");
    if (lcl_check_status < kStable) {
      lcl_dt_temp = static_cast<float>(lib.FloatValue("pc_corr_delta_temp"));
      lcl_saved_dt_temp = static_cast<float>(lib.FloatValue(v.savedDeltaT));
      lcl_amb_temp = static_cast<float>(lib.FloatValue("pc_amb_temp"));
    }
    publish();
    run.Delay(1, kStabilizing, kNoIds);
    run.SendCommandTrans(kReadDynamicVariables, 2);
    if (lcl_check_status >= kStable) break;
  }
  if (lcl_check_status == kStable) {
    publish();
    result = run.SelectFromList(kStabilized, kNoIds, kExitSave);
    if (result == 1) {
      run.SendTrans(kProbeCheck, v.save, status.get());
      if (statusByte(status.get()) == kAccessRestricted) {
        publish();
        run.GetDevVarValue(kEnterPassword, kNoIds, "entered_password");
        run.SendCommand(kSetEnteredPassword);
        run.SendTrans(kProbeCheck, v.save, status.get());
        if (statusByte(status.get()) == kAccessRestricted) {
          publish();
          run.Acknowledge(kIncorrectPassword, kNoIds);
          run.ProcessAbort();
        }
      }
      if (const std::int16_t code = statusByte(status.get()); code != 0) {
        run.DisplayResponseStatus(kProbeCheck, code);
      } else {
        publish();
        run.Delay(1, kSaved, kNoIds);
      }
    }
  } else if (v.reportsTooHigh && lcl_check_status == kTooHigh) {
    publish();
    run.Acknowledge(kDeltaTTooHigh, kNoIds);
  } else {
    publish();
    run.Acknowledge(kTimedOut, kNoIds);
  }
  run.ProcessAbort();
}

// ---- the pulse output test ------------------------------------------------------------------

constexpr std::string_view kSettingPulseTest =
    "Setting device to Pulse Test Mode.|ru|Перевод прибора в режим теста импульсов.";
constexpr std::string_view kPulseCount =
    "The number of test pulses is: %{4}|ru|Число тестовых импульсов: %{4}";
constexpr std::string_view kPulseChoices =
    "Start test;Change pulses;Exit|ru|Начать тест;Изменить число импульсов;Выход";
constexpr std::string_view kTestInProgress = "Test in Progress|ru|Идёт тест";
constexpr std::string_view kSelectPulses = "Select number of pulses.|ru|Выберите число импульсов.";
constexpr std::string_view kPulseIdNames[] = {"lcl_num_test_pulses0",
                                              "lcl_num_test_pulses1",
                                              "lcl_num_test_pulses2",
                                              "lcl_num_test_pulses3",
                                              "num_test_pulses",
                                              "pulse_test_result",
                                              "pulse_freq"};
constexpr std::int32_t kStartTest = 0, kChangePulses = 1, kExit = 2;

void pulseOutTest(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t use_abort_method = 0, slen1 = 0, result = 0, lcl_pulse_test_result = 0,
               lcl_pulse_freq = 0, lcl_num_test_pulses = 0;
  Variant var_id = longArray(7);
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"use_abort_method", Variant::byRef(&use_abort_method)},
                     {"slen1", Variant::byRef(&slen1)},
                     {"result", Variant::byRef(&result)},
                     {"lcl_pulse_test_result", Variant::byRef(&lcl_pulse_test_result)},
                     {"lcl_pulse_freq", Variant::byRef(&lcl_pulse_freq)},
                     {"lcl_num_test_pulses", Variant::byRef(&lcl_num_test_pulses)},
                     {"var_id", Variant::byRef(&var_id)}});
  };
  auto& lib = run.lib();
  slen1 = kTextSize;
  for (std::int32_t i = 0; i < 7; ++i)
    var_id.arrayForWrite().put(i, Variant(std::int32_t{run.VARID(kPulseIdNames[i])}));
  ignoreEveryStatus(lib);
  lib.AddAbortMethod(AbortMethods::kExitPulseTest);
  run.SendTrans(kPulseTest, 0, status.get());
  run.SendCommandTrans(kReadDynamicVariables, 2);
  if (statusByte(status.get()) == 0) {
    publish();
    run.Delay(1, kSettingPulseTest, kNoIds);
    do {
      run.SendCommand(kReadPulseTest);
      lcl_num_test_pulses = lib.IvarValue("num_test_pulses");
      publish();
      result = run.SelectFromList(kPulseCount, var_id, kPulseChoices);
      if (result == kStartTest) {
        run.SendTrans(kPulseTest, 2, status.get());
        if (const std::int16_t code = statusByte(status.get()); code != 0) {
          run.DisplayResponseStatus(kPulseTest, code);
        } else {
          // A result that never comes: after the last pass it is shown as it stands.
          int passes = 0;
          do {
            run.Send(kReadPulseTest, status.get());
            publish();
            run.Delay(1, kTestInProgress, var_id);
            lcl_pulse_test_result = lib.IntValue("pulse_test_result");
          } while (lcl_pulse_test_result == 0 && ++passes < kMostPasses);
          publish();
          run.Delay(3, "%{5}", var_id);
        }
      } else if (result == kChangePulses) {
        run.SendCommand(kReadPulseSettings);
        lcl_pulse_freq = lib.IntValue("pulse_freq");
        const std::string_view list = lcl_pulse_freq >= 1 && lcl_pulse_freq <= 3
                                          ? kPulseIdNames[lcl_pulse_freq]
                                          : kPulseIdNames[0];
        publish();
        run.GetDevVarValue(kSelectPulses, var_id, list);
        lib.Vassign("num_test_pulses", list);
        lib.SaveValues();
        run.SendTrans(kPulseTest, 1, status.get());
        if (const std::int16_t code = statusByte(status.get()); code != 0)
          run.DisplayResponseStatus(kPulseTest, code);
      }
      run.SendCommandTrans(kReadDynamicVariables, 2);
    } while (result != kExit);
  }
  run.ProcessAbort();
}

}  // namespace

void RtdCalibration(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &rtdCalibration);
}
void ExitRtdCal(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { exitMode(run, kRtdCalibration, 2); });
}
void HeaterCalibration(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &heaterCalibration);
}
void ExitHtrCal(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { exitMode(run, kHeaterCalibration, 3); });
}
void ZeroPowerTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &zeroPowerTest);
}
void LowCalValidation(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { validate(run, kLowValidation); });
}
void HighCalValidation(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { validate(run, kHighValidation); });
}
void ExitProbeCheck(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { exitMode(run, kProbeCheck, 5); });
}
void ExitFixedHtr(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    run.lib().SetDeviceStatus(255, ddbhT__IGNORE__);
    run.lib().SetAllRespCode(ddbhT__IGNORE__);
    run.SendCommand(kExitFixedSignal);
    run.SendCommand(kReadSignalSetting);
  });
}
void PulseOutTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &pulseOutTest);
}
void ExitPulseTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { exitMode(run, kPulseTest, 3); });
}

}  // namespace Plover2xR2::Bodies
