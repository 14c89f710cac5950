// libFuzzer's entry for the tank view's configuration "TankViewConfig.XML" (built by `make fuzz`
// only).
#include "sdkmodules/tankview/fuzz/config_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tank_view_fuzz::configurationEntry(data, size);
  return 0;
}
