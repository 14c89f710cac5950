// The module's trace output (mod_Logging): every class hands its trace lines to WriteTrace,
// which discards them. A test that wants to read them sets a sink for its thread.
#pragma once

#include <string_view>

#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI::mod_Logging {

class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void line(std::string_view text) = 0;
};

void WriteTrace(std::string_view text);
// Whether a sink listens on this thread: a caller may skip building lines nobody reads.
bool Tracing();
// The sink of this thread's trace lines (null: they are discarded); answers the one before.
TraceSink* SetTraceSink(TraceSink* sink);

}  // namespace ECHO_CURVE_GUI::mod_Logging
