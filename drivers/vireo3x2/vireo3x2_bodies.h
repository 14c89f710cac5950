// The bodies of the DD methods that are the model Vireo 3x 2's own, one C++ procedure per DD
// method; the bodies whose steps are another model's are bound to that model's procedures
// (vireo3x2_methods.cpp). The history read runs the Heron's form with this model's commands and
// sites, the clear and the revision check the bodies several models share (drivers/common).
//
// Contract:
// - Each procedure is the MethodBody of the DD method named beside it; the method block binds
//   them by those names, in DD order, and the driver's ExecuteMethodBody reaches them by name.
// - A body runs on its own builtin library (the framework's run helper): it publishes its locals
//   in their declared order before each prompt, tests the abort flag after each listed builtin
//   and, aborted, runs its abort methods and ends.
// - The download hook ignores every status of its commands and judges the password by the
//   response code of a test write of the sensitivity: the outcome stands in the single-storage
//   markers and in __VXR__abort_process (0 goes on; 1, 2 and 3 stop the download).
// - The history's entries are resolved at their places in the history include named here.
#pragma once

#include <string_view>

#include "drivers/common/driver_frame.h"

namespace Vireo3x2 {

// The DD include the history's references sit in.
inline constexpr std::string_view kHistorySource =
    "C:\\Corvane\\DD\\Vireo3x2\\vireo3x2_history.ddl";

}  // namespace Vireo3x2

namespace Vireo3x2::Bodies {

using DriverFramework::Context;
using VXRHartTypes::_CObject;

// The extended download and the actions of its variables.
void PreDownload(const Context& c, _CObject* obj, bool inAbort);         // __VXR__pre_download
void PostDownload(const Context& c, _CObject* obj, bool inAbort);        // __VXR__post_download
void InitDownloadAbort(const Context& c, _CObject* obj, bool inAbort);   // init_download_abort
void ExtDownloadWarning(const Context& c, _CObject* obj, bool inAbort);  // Ext_download_warning_msg
void CheckTransmitterRev(const Context& c, _CObject* obj,
                         bool inAbort);                     // TK_check_transmitter_rev
void Sync1(const Context& c, _CObject* obj, bool inAbort);  // sync1

// The status history: its table read and cleared, the device's history browsed and reset.
void HistoryClear(const Context& c, _CObject* obj,
                  bool inAbort);                                  // __VXR__CRV_History_Clear_Method
void HistoryRead(const Context& c, _CObject* obj, bool inAbort);  // __VXR__CRV_History_Read_Method
void ViewHistory(const Context& c, _CObject* obj, bool inAbort);  // ViewHistory_method
void HistReset(const Context& c, _CObject* obj, bool inAbort);    // HistReset_method

}  // namespace Vireo3x2::Bodies
