// The bodies of the 34 DD methods of the model Vireo 3x R2, one C++ procedure per DD method,
// grouped by file: the download password check (method_bodies_password.cpp), the echo curve
// and target calibration (method_bodies_echo.cpp), the event history
// (method_bodies_history.cpp), the variable actions (method_bodies_actions.cpp), the device
// resets and loop methods (method_bodies_reset.cpp), the loop test and DAC trim
// (method_bodies_loop.cpp).
//
// Contract:
// - Each procedure is the MethodBody of the DD method named beside it; the method block binds
//   them by those names, in DD order, and the driver's ExecuteMethodBody reaches them by name.
// - A body runs on its own builtin library (the framework's run helper): it publishes its locals
//   in their declared order before each prompt, tests the abort flag after each listed builtin
//   and, aborted, runs its abort methods and ends.
// - The bodies add abort methods only by the names of AbortMethods, each a DD method of the
//   driver.
#pragma once

#include <array>
#include <string_view>

#include "drivers/common/driver_frame.h"

namespace Vireo3xR2::AbortMethods {

inline constexpr std::string_view kReturnToNormal = "return_to_normal";
inline constexpr std::string_view kLeaveFixedCurrentMode = "leave_fixed_current_mode";
inline constexpr std::string_view kReadDacTrimValues = "read_dac_trim_values";
inline constexpr std::string_view kAbortFromTargCal = "abort_from_targ_cal";
inline constexpr std::string_view kHistoryClearAbort = "CRV_HISTORY_CLEAR_ABORT_METHOD";
inline constexpr std::string_view kHistoryRefreshAbort = "CRV_HISTORY_REFRESH_ABORT_METHOD";
inline constexpr std::string_view kInitDownloadAbort = "init_download_abort";

// Every name a body adds to its abort list.
inline constexpr std::array kAll = {kReturnToNormal,   kLeaveFixedCurrentMode, kReadDacTrimValues,
                                    kAbortFromTargCal, kHistoryClearAbort,     kHistoryRefreshAbort,
                                    kInitDownloadAbort};

}  // namespace Vireo3xR2::AbortMethods

namespace Vireo3xR2::Bodies {

using DriverFramework::Context;
using VXRHartTypes::_CObject;

// Download password check.
void PreDownload(const Context& c, _CObject* obj, bool inAbort);           // __VXR__pre_download
void ClearEnteredPassword(const Context& c, _CObject* obj, bool inAbort);  // clear_EnteredPassword

// Echo curve and target calibration.
void RefreshEchoCurve(const Context& c, _CObject* obj, bool inAbort);  // Refresh_Echo_Curve
void AutoTargCalib(const Context& c, _CObject* obj, bool inAbort);     // AutoTargCalib_method
void AbortFromTargCal(const Context& c, _CObject* obj, bool inAbort);  // abort_from_targ_cal

// Event history.
void HistoryClear(const Context& c, _CObject* obj,
                  bool inAbort);                                  // __VXR__CRV_History_Clear_Method
void HistoryRead(const Context& c, _CObject* obj, bool inAbort);  // __VXR__CRV_History_Read_Method

// Variable actions.
void UpdateVolumeValueHeader(const Context& c, _CObject* obj,
                             bool inAbort);                            // update_volume_value_header
void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort);  // Trigger_Header_LED
void CheckTransmitterRev(const Context& c, _CObject* obj,
                         bool inAbort);  // TK_check_transmitter_rev
void PostEditUpperRangeValue1(const Context& c, _CObject* obj,
                              bool inAbort);  // post_edit_upperRange_value_1
void PostEditLowerRangeValue1(const Context& c, _CObject* obj,
                              bool inAbort);  // post_edit_lowerRange_value_1
void PostEditUpperRangeValue2(const Context& c, _CObject* obj,
                              bool inAbort);  // post_edit_upperRange_value_2
void PostEditLowerRangeValue2(const Context& c, _CObject* obj,
                              bool inAbort);  // post_edit_lowerRange_value_2
void SetLocalUpperRangeValue(const Context& c, _CObject* obj,
                             bool inAbort);  // set_local_upperRange_value
void SetLocalLowerRangeValue(const Context& c, _CObject* obj,
                             bool inAbort);  // set_local_lowerRange_value

// Device resets and loop methods.
void LeaveFixedCurrentMode(const Context& c, _CObject* obj,
                           bool inAbort);                               // leave_fixed_current_mode
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort);       // SZAlarmReset_method
void TempReset(const Context& c, _CObject* obj, bool inAbort);          // TempReset_method
void ReadDacTrimValues(const Context& c, _CObject* obj, bool inAbort);  // read_dac_trim_values

// Loop test and DAC trim.
void TransmitterLoopTest(const Context& c, _CObject* obj, bool inAbort);  // transmitter_loop_test
void TransmitterDacTrim(const Context& c, _CObject* obj, bool inAbort);   // transmitter_dac_trim

}  // namespace Vireo3xR2::Bodies
