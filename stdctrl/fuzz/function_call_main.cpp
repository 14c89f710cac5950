// libFuzzer's entry for the function-call document of the GUI container (`make fuzz` only).
#include "stdctrl/fuzz/function_call_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHCRVH__000Ctrl::fuzz::readFunctionCall(data, size);
  return 0;
}
