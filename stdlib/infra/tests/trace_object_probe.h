// What the tracing tests read of a trace object, which its callers never ask for: its position in
// the call stack.
#pragma once

#include <cstdint>

#include "stdlib/infra/trace_object.h"

namespace VXRHCRVH__000Vav {

struct TraceObjectProbe {
  static std::int32_t StackPosition(const CTraceObj& t) { return t.position_; }
};

}  // namespace VXRHCRVH__000Vav
