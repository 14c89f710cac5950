// libFuzzer's entry for the observe part's controls reading their saved properties (`make fuzz`
// only).
#include "stdctrl/observe/fuzz/observe_bag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRHCRVH__000Ctrl::fuzz::readObserveControlsFromBag(data, size);
  return 0;
}
