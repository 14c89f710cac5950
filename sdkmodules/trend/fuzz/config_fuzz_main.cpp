// libFuzzer's entry for the trend configuration "TrendConfig.xml" (built by `make fuzz` only).
#include "sdkmodules/trend/fuzz/config_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  trend_fuzz::configurationEntry(data, size);
  return 0;
}
