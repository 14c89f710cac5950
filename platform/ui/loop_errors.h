// What a message loop of the window layer does with an error that escapes a window procedure:
// it is caught where the loop dispatches the message, handed to the thread's error report, and
// the loop goes on with the next message; it never unwinds through the queue.
//
// Contract:
// - dispatchReporting dispatches the message; a plat::ComError that escapes is reported and
//   the call answers 0. Other exceptions (a wait that could never end, a prompt nobody
//   scripted) are not errors of the program: they pass on.
// - The report of the calling thread is its own when set, else a line on standard error.
#pragma once

#include <functional>

#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace plat::ui {

using ErrorReport = std::function<void(const ComError&)>;
// Sets the calling thread's report (null: standard error); answers the one before.
PLAT_API ErrorReport setErrorReport(ErrorReport report);
PLAT_API void reportError(const ComError& e);
PLAT_API LRESULT dispatchReporting(const MSG& m);

}  // namespace plat::ui
