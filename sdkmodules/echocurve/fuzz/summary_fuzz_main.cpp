// libFuzzer's entry for the echo curve summary as it arrives from the device (built by
// `make fuzz` only).
#include "sdkmodules/echocurve/fuzz/echo_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  echo_curve_fuzz::summaryEntry(data, size);
  return 0;
}
