// libFuzzer's entry for the modules configuration (built by `make fuzz` only).
#include "sdkmodules/curvebo/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TKCRVCOMMONBOHART::fuzz::readConfiguration(data, size);
  return 0;
}
