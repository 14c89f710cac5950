// The bodies of the DD methods that are the model Plover 2x R2's own, one C++ procedure per DD
// method; the bodies whose steps are the Vireo 3x R2's are bound to that model's procedures
// (plover_methods.cpp).
//
// Contract:
// - Each procedure is the MethodBody of the DD method named beside it; the method block binds
//   them by those names, in DD order, and the driver's ExecuteMethodBody reaches them by name
//   (the model Plover 2x binds the same names to them).
// - A body runs on its own builtin library (the framework's run helper): it publishes its locals
//   in their declared order before each prompt, tests the abort flag after each listed builtin
//   and, aborted, runs its abort methods and ends.
// - The bodies add abort methods only by the names of AbortMethods, each a DD method of the
//   driver.
// - Loops that wait on the device end after kMostPasses passes or a Cancel; the leave methods
//   after the shared leave loop's 20 refusals (leaveFixedCurrent) or a Cancel of its message.
#pragma once

#include <array>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/loop_bodies.h"

namespace DriverFramework {
class MethodRun;
}

namespace Plover2xR2::AbortMethods {

inline constexpr std::string_view kReturnToNormal = "return_to_normal";
inline constexpr std::string_view kLeaveFixedCurrentMode = "leave_fixed_current_mode";
inline constexpr std::string_view kLeaveFixedCurrentMode2 = "leave_fixed_current_mode2";
inline constexpr std::string_view kHistoryRefreshAbort = "CRV_HISTORY_REFRESH_ABORT_METHOD";
inline constexpr std::string_view kHistoryClearAbort = "CRV_HISTORY_CLEAR_ABORT_METHOD";
inline constexpr std::string_view kInitDownloadAbort = "init_download_abort";
inline constexpr std::string_view kExitRtdCal = "exit_rtd_cal";
inline constexpr std::string_view kExitHtrCal = "exit_htr_cal";
inline constexpr std::string_view kExitProbeCheck = "exit_probe_check";
inline constexpr std::string_view kExitPulseTest = "exit_pulse_test";

// Every name a body adds to its abort list.
inline constexpr std::array kAll = {kReturnToNormal,
                                    kLeaveFixedCurrentMode,
                                    kLeaveFixedCurrentMode2,
                                    kHistoryRefreshAbort,
                                    kHistoryClearAbort,
                                    kInitDownloadAbort,
                                    kExitRtdCal,
                                    kExitHtrCal,
                                    kExitProbeCheck,
                                    kExitPulseTest};

}  // namespace Plover2xR2::AbortMethods

namespace Plover2xR2::Bodies {

using DriverFramework::Context;
using VXRHartTypes::_CObject;

// The passes a loop that waits on the device makes at most.
inline constexpr int kMostPasses = 600;

// The download check and the housekeeping actions. refuseAnotherModel is the check's last
// step: the device's model (command 143, transaction 1) against the data set's, read before
// it; another model sets __VXR__abort_process to 4 and puts the data set's model back.
void refuseAnotherModel(DriverFramework::MethodRun& run);
void PreDownload(const Context& c, _CObject* obj, bool inAbort);           // __VXR__pre_download
void ClearEnteredPassword(const Context& c, _CObject* obj, bool inAbort);  // clear_entered_password
void SyncLocalSpecificModel(const Context& c, _CObject* obj,
                            bool inAbort);  // SyncLocal_specific_model
void SyncDeviceSpecificModel(const Context& c, _CObject* obj,
                             bool inAbort);  // SynCDevice_specific_model
void CheckTransmitterRev(const Context& c, _CObject* obj,
                         bool inAbort);  // TK_check_transmitter_rev

// The status history.
void HistoryClearAbort(const Context& c, _CObject* obj,
                       bool inAbort);  // CRV_HISTORY_CLEAR_ABORT_METHOD
void HistoryCancel(const Context& c, _CObject* obj,
                   bool inAbort);  // __VXR__CRV_History_Cancel_Method
void HistoryRefreshAbort(const Context& c, _CObject* obj,
                         bool inAbort);  // CRV_HISTORY_REFRESH_ABORT_METHOD
void HistoryClear(const Context& c, _CObject* obj,
                  bool inAbort);                                  // __VXR__CRV_History_Clear_Method
void HistoryRead(const Context& c, _CObject* obj, bool inAbort);  // __VXR__CRV_History_Read_Method

// The loop tests, the D/A trims and the way back from a fixed current.
void DacTrim(const Context& c, _CObject* obj, bool inAbort);       // dac_trim
void Loop2DacTrim(const Context& c, _CObject* obj, bool inAbort);  // loop2_dac_trim
void LoopTest(const Context& c, _CObject* obj, bool inAbort);      // loop_test
void Loop2Test(const Context& c, _CObject* obj, bool inAbort);     // loop2_test
void LeaveFixedCurrentMode(const Context& c, _CObject* obj,
                           bool inAbort);  // leave_fixed_current_mode
void LeaveFixedCurrentMode2(const Context& c, _CObject* obj,
                            bool inAbort);                           // leave_fixed_current_mode2
void ReturnToNormal(const Context& c, _CObject* obj, bool inAbort);  // return_to_normal
// The texts of the methods that may disturb the loop current (the warning, the note).
const DriverFramework::LoopBodies::LoopPrompts& loopTexts();

// The probe's calibrations and tests and the exits of their device modes.
void RtdCalibration(const Context& c, _CObject* obj, bool inAbort);     // RTD_Calibration
void ExitRtdCal(const Context& c, _CObject* obj, bool inAbort);         // exit_rtd_cal
void HeaterCalibration(const Context& c, _CObject* obj, bool inAbort);  // Heater_Calibration
void ExitHtrCal(const Context& c, _CObject* obj, bool inAbort);         // exit_htr_cal
void ZeroPowerTest(const Context& c, _CObject* obj, bool inAbort);      // Zero_Power_Test
void LowCalValidation(const Context& c, _CObject* obj, bool inAbort);   // Low_Cal_Validation
void HighCalValidation(const Context& c, _CObject* obj, bool inAbort);  // High_Cal_Validation
void ExitProbeCheck(const Context& c, _CObject* obj, bool inAbort);     // exit_probe_check
void ExitFixedHtr(const Context& c, _CObject* obj, bool inAbort);       // exit_fixed_htr
void PulseOutTest(const Context& c, _CObject* obj, bool inAbort);       // PulseOutTest
void ExitPulseTest(const Context& c, _CObject* obj, bool inAbort);      // exit_pulse_test

// The resets.
void TotalizerReset(const Context& c, _CObject* obj, bool inAbort);      // TotalizerReset_method
void TempReset(const Context& c, _CObject* obj, bool inAbort);           // TempReset_method
void ProcessTempReset(const Context& c, _CObject* obj, bool inAbort);    // ProcessTempReset_method
void ResetConfigChanged(const Context& c, _CObject* obj, bool inAbort);  // reset_config_changed
void ResetCcf(const Context& c, _CObject* obj, bool inAbort);            // __VXR__ResetCCFMethod

}  // namespace Plover2xR2::Bodies
