// The bodies of the DD methods that are the model Heron's own, one C++ procedure per DD method;
// the bodies whose steps are the Vireo 3x R2's are bound to that model's procedures
// (heron_methods.cpp), and the loop warning is the shared one of drivers/common.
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

namespace Heron {

// Every name a body adds to its abort list (AbortMethods::kAll).
namespace AbortMethods = DriverFramework::AbortMethods;

}  // namespace Heron

namespace Heron::Bodies {

using DriverFramework::Context;
using VXRHartTypes::_CObject;

// The loop current (heron_bodies_loop.cpp).
void DacTrim(const Context& c, _CObject* obj, bool inAbort);   // dac_trim
void LoopTest(const Context& c, _CObject* obj, bool inAbort);  // loop_test
void LeaveFixedCurrentMode(const Context& c, _CObject* obj,
                           bool inAbort);                           // leave_fixed_current_mode
void PostEditDummy(const Context& c, _CObject* obj, bool inAbort);  // post_edit_dummy

// The echo list, the revision and the header (heron_bodies_echo.cpp).
void WriteEchoListMode(const Context& c, _CObject* obj,
                       bool inAbort);  // write_echo_list_mode_to_device
void NewEchoRejectionProfile(const Context& c, _CObject* obj,
                             bool inAbort);                        // New_Echo_Rejection_Profile
void CopyEchoList(const Context& c, _CObject* obj, bool inAbort);  // copy_EchoList
void CheckTransmitterRev(const Context& c, _CObject* obj,
                         bool inAbort);                                  // TK_check_transmitter_rev
void SetHeaderReadIndex(const Context& c, _CObject* obj, bool inAbort);  // set_header_read_index
void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort);    // Trigger_Header_LED

// Device resets, command 198 with the reset type (heron_bodies_reset.cpp).
void TempReset(const Context& c, _CObject* obj, bool inAbort);  // TempReset_method
void EchoProfileWarningReset(const Context& c, _CObject* obj,
                             bool inAbort);  // Echo_Profile_Warning_Reset_method
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort);    // SZAlarmReset_method
void TotalizerReset(const Context& c, _CObject* obj, bool inAbort);  // TotalizerReset_method
void ConfigReset(const Context& c, _CObject* obj, bool inAbort);     // ConfigReset_method
void FactoryReset(const Context& c, _CObject* obj, bool inAbort);    // FactoryReset_method
void HistReset(const Context& c, _CObject* obj, bool inAbort);       // HistReset_method

// The status history (heron_bodies_history.cpp).
void ViewHistory(const Context& c, _CObject* obj, bool inAbort);  // ViewHistory_method
void HistoryClear(const Context& c, _CObject* obj,
                  bool inAbort);                                  // __VXR__CRV_History_Clear_Method
void HistoryRead(const Context& c, _CObject* obj, bool inAbort);  // __VXR__CRV_History_Read_Method

}  // namespace Heron::Bodies
