// libFuzzer's entry for the BMP reader (built by `make fuzz` only).
#include "platform/draw/fuzz/picture_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::drawfuzz::readBmpInput(data, size);
  return 0;
}
