// Reads a function-call document as the container's Init does.
#include "stdctrl/fuzz/function_call_entry.h"

#include <cstdlib>
#include <string_view>

#include "platform/errors/errors.h"
#include "stdctrl/support/page_keys.h"

namespace VXRHCRVH__000Ctrl::fuzz {

void readFunctionCall(const std::uint8_t* data, std::size_t size) {
  const std::string_view call(reinterpret_cast<const char*>(data), size);
  try {
    FunctionIdOfCall(call);
  } catch (const plat::ComError& e) {
    if (e.number() != kErrFunctionCall) std::abort();
  }
}

}  // namespace VXRHCRVH__000Ctrl::fuzz
