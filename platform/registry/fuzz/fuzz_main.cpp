// libFuzzer's entry for the settings file reader (built by `make fuzz` only).
#include "platform/registry/fuzz/reg_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::regfuzz::loadAndRoundTrip(data, size);
  return 0;
}
