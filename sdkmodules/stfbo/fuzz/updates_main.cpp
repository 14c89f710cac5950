// libFuzzer's entry for the observed updates of the SDK business objects (`make fuzz` only).
#include "sdkmodules/stfbo/fuzz/observed_updates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TKCRVSTFBO::fuzz::driveUpdates(data, size);
  return 0;
}
