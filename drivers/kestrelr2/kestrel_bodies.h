// The bodies of the DD methods that are the model Kestrel R2's own, one C++ procedure per DD
// method; the bodies whose steps are the Vireo 3x R2's are bound to that model's procedures
// (kestrel_methods.cpp).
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

#include "drivers/common/driver_frame.h"
#include "drivers/common/method_locals.h"

namespace KestrelR2 {

// Every name a body adds to its abort list (AbortMethods::kAll).
namespace AbortMethods = DriverFramework::AbortMethods;

}  // namespace KestrelR2

namespace KestrelR2::Bodies {

using DriverFramework::Context;
using VXRHartTypes::_CObject;

// Device resets (command 253 with the reset type).
void TempReset(const Context& c, _CObject* obj, bool inAbort);       // TempReset_method
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort);    // SZAlarmReset_method
void TotalizerReset(const Context& c, _CObject* obj, bool inAbort);  // TotalizerReset_method
void ConfigReset(const Context& c, _CObject* obj, bool inAbort);     // ConfigReset_method
void FactoryReset(const Context& c, _CObject* obj, bool inAbort);    // FactoryReset_method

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
void CopyStatusEventValue(const Context& c, _CObject* obj,
                          bool inAbort);  // copy_status_event_value

// The loop test, the DAC trim and the way back from a fixed loop current.
void DacTrim(const Context& c, _CObject* obj, bool inAbort);   // dac_trim
void LoopTest(const Context& c, _CObject* obj, bool inAbort);  // loop_test
void LeaveFixedCurrentMode(const Context& c, _CObject* obj,
                           bool inAbort);  // leave_fixed_current_mode

// The echo rejection profile and the echo list.
void NewEchoRejectionProfile(const Context& c, _CObject* obj,
                             bool inAbort);                        // New_Echo_Rejection_Profile
void CopyEchoList(const Context& c, _CObject* obj, bool inAbort);  // copy_EchoList

// The low supply voltage check.
void LowVdcCheck(const Context& c, _CObject* obj, bool inAbort);  // lowVDCcheck

// Variable actions.
void UpdateRangeMaximum(const Context& c, _CObject* obj,
                        bool inAbort);  // update_var_local_Range_max_value
void UpdateTankHeightMaximum(const Context& c, _CObject* obj,
                             bool inAbort);  // update_var_local_TankHeight_max_value
void UpdateHeader(const Context& c, _CObject* obj, bool inAbort);      // update_header
void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort);  // Trigger_Header_LED
void UpdateMeasureTypeChange(const Context& c, _CObject* obj,
                             bool inAbort);  // update_measure_type_change
void CheckTransmitterRev(const Context& c, _CObject* obj,
                         bool inAbort);  // TK_check_transmitter_rev

}  // namespace KestrelR2::Bodies
