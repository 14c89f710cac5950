// libFuzzer's entry for the trend control's recording readers: the trend data file and the
// text recording (built by `make fuzz` only).
#include "sdkmodules/trend/fuzz/recording_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  trend_fuzz::recordingEntry(data, size);
  return 0;
}
