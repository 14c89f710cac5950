// libFuzzer's entry for the request documents the channel reads (built by `make fuzz` only).
#include "standins/frame/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FdtFrame::fuzz::readRequestDocument(data, size);
  return 0;
}
