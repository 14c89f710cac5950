// libFuzzer's entry for the reply bytes the item codec decodes (built by `make fuzz` only).
#include "stdlib/codec/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HartItemCodec::fuzz::decodeReply(data, size);
  return 0;
}
