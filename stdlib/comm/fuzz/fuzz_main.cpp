// libFuzzer's entry for the responses and reply bytes the communication wrapper reads (built by
// `make fuzz` only).
#include "stdlib/comm/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHCRVH__000Vav::fuzz::readResponse(data, size);
  return 0;
}
