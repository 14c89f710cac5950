// libFuzzer's entry for the guided-wave radar echo control's plot path (built by `make fuzz`).
#include "sdkmodules/gwrecho/fuzz/gwr_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gwr_echo_fuzz::plotEntry(data, size);
  return 0;
}
