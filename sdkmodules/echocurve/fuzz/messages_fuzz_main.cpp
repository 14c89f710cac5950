// libFuzzer's entry for the echo curve display's messages file (built by `make fuzz` only).
#include "sdkmodules/echocurve/fuzz/echo_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  echo_curve_fuzz::messagesEntry(data, size);
  return 0;
}
