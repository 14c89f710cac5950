// libFuzzer's entry for a driver's SDK configuration in the function window (`make fuzz` only).
#include "stdctrl/fuzz/sdk_configuration_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHCRVH__000Ctrl::fuzz::readSdkConfiguration(data, size);
  return 0;
}
