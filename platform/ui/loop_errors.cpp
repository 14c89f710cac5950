#include "platform/ui/loop_errors.h"

#include <iostream>

namespace plat::ui {
namespace {

ErrorReport& threadReport() {
  static thread_local ErrorReport r;
  return r;
}

}  // namespace

ErrorReport setErrorReport(ErrorReport report) {
  ErrorReport old = std::move(threadReport());
  threadReport() = std::move(report);
  return old;
}

void reportError(const ComError& e) {
  if (const ErrorReport& r = threadReport()) {
    r(e);
    return;
  }
  std::cerr << "error " << e.number() << " in " << e.source() << ": " << e.description() << '\n';
}

LRESULT dispatchReporting(const MSG& m) {
  try {
    return DispatchMessage(m);
  } catch (const ComError& e) {
    reportError(e);
    return 0;
  }
}

}  // namespace plat::ui
