// libFuzzer's entry for the entry object's stream form and import header (`make fuzz` only).
#include "fdtmain/fuzz/entry_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHCRVFDT12Main::entryfuzz::loadStreamAndImport(data, size);
  return 0;
}
