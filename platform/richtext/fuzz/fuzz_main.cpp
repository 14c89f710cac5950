// libFuzzer's entry for the RTF reader (built by `make fuzz` only).
#include "platform/richtext/fuzz/rtf_read.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::richfuzz::readRtfInput(data, size);
  return 0;
}
