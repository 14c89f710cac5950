// libFuzzer's entry for the INI profile reader (built by `make fuzz` only).
#include "platform/sys/fuzz/ini_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::inifuzz::readAndWriteBack(data, size);
  return 0;
}
