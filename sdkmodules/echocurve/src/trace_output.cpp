#include "sdkmodules/echocurve/src/trace_output.h"

#include <utility>

namespace ECHO_CURVE_GUI::mod_Logging {
namespace {

TraceSink*& threadSink() {
  static thread_local TraceSink* sink = nullptr;
  return sink;
}

}  // namespace

void WriteTrace(std::string_view text) {
  if (TraceSink* sink = threadSink()) sink->line(text);
}

bool Tracing() { return threadSink() != nullptr; }

TraceSink* SetTraceSink(TraceSink* sink) { return std::exchange(threadSink(), sink); }

}  // namespace ECHO_CURVE_GUI::mod_Logging
