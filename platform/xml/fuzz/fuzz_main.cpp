// libFuzzer's entry for the document layer (built by `make fuzz` only).
#include "platform/xml/fuzz/load_and_query.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::xmlfuzz::loadAndQuery(data, size);
  return 0;
}
