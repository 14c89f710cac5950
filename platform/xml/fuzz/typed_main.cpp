// libFuzzer's entry for the typed XML values (built by `make fuzz` only).
#include "platform/xml/fuzz/typed_values.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::xmlfuzz::typedValuesRoundTrip(data, size);
  return 0;
}
