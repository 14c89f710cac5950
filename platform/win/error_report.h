// The thread's error report: where DispatchMessage hands an automation error that escapes a
// window or timer procedure, so that the loop that dispatched the message goes on.
//
// Contract:
// - Without a report of its own, a thread writes the error to standard error ("Run-time error
//   'N':" and the description).
// - setThreadErrorReport answers the report it replaces; an empty one restores standard error.
#pragma once

#include <functional>

#include "platform/errors/errors.h"

namespace plat {

using ErrorReport = std::function<void(const ComError& error)>;
PLAT_API ErrorReport setThreadErrorReport(ErrorReport report);
PLAT_API void reportThreadError(const ComError& error);

}  // namespace plat
