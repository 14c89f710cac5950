// libFuzzer's entry for the about page's version code (`make fuzz` only).
#include "stdctrl/about/fuzz/version_code_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHCRVH__000Ctrl::fuzz::readVersionCode(data, size);
  return 0;
}
