// libFuzzer's entry for the property bag image reader (built by `make fuzz` only).
#include "platform/com/fuzz/bag_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::bagfuzz::loadAndRoundTrip(data, size);
  return 0;
}
