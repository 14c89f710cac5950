// The bodies of the DD methods that are the model Kestrel's own, one C++ procedure per DD method;
// the bodies whose steps are another model's are bound to that model's procedures
// (kestrel1_methods.cpp). Several run the Kestrel R2's body forms with this model's parameters
// (drivers/kestrelr2/kestrel_body_forms.h) or the bodies several models share (drivers/common).
//
// Contract:
// - Each procedure is the MethodBody of the DD method named beside it; the method block binds
//   them by those names, in DD order, and the driver's ExecuteMethodBody reaches them by name.
// - A body runs on its own builtin library (the framework's run helper): it publishes its locals
//   in their declared order before each prompt, tests the abort flag after each listed builtin
//   and, aborted, runs its abort methods and ends.
// - The references of the bodies (the loop current, the history arrays' elements) are checked at
//   their sites in the DD include files named here, each reported there as it stands.
#pragma once

#include <string_view>

#include "drivers/common/driver_frame.h"

namespace Kestrel {

// The DD include files the bodies' references sit in.
inline constexpr std::string_view kHistorySource = "C:\\Corvane\\DD\\Kestrel\\kestrel_history.ddl";

}  // namespace Kestrel

namespace Kestrel::Bodies {

using DriverFramework::Context;
using VXRHartTypes::_CObject;

// Device resets (command 253 with the reset type).
void TempReset(const Context& c, _CObject* obj, bool inAbort);     // TempReset_method
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort);  // SZAlarmReset_method
void ConfigReset(const Context& c, _CObject* obj, bool inAbort);   // ConfigReset_method
void FactoryReset(const Context& c, _CObject* obj, bool inAbort);  // FactoryReset_method
void HistReset(const Context& c, _CObject* obj, bool inAbort);     // HistReset_method
void EchoWarningReset(const Context& c, _CObject* obj,
                      bool inAbort);  // Echo_Profile_Warning_Reset_method

// The loop test, the DAC trim and the way back from a fixed loop current.
// The echo rejection profile.
void NewEchoRejectionProfile(const Context& c, _CObject* obj,
                             bool inAbort);  // New_Echo_Rejection_Profile

// Variable actions.
void CheckTransmitterRev(const Context& c, _CObject* obj,
                         bool inAbort);                            // TK_check_transmitter_rev
void Sync1(const Context& c, _CObject* obj, bool inAbort);         // sync1
void UpdateHeader(const Context& c, _CObject* obj, bool inAbort);  // update_header

// The status history: its table read and cleared, and the device's history browsed.
void HistoryClear(const Context& c, _CObject* obj,
                  bool inAbort);                                  // __VXR__CRV_History_Clear_Method
void HistoryRead(const Context& c, _CObject* obj, bool inAbort);  // __VXR__CRV_History_Read_Method
void ViewHistory(const Context& c, _CObject* obj, bool inAbort);  // ViewHistory_method

}  // namespace Kestrel::Bodies
