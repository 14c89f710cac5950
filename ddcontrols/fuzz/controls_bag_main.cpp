// libFuzzer's entry for the library's controls reading their saved properties (`make fuzz` only).
#include "ddcontrols/fuzz/controls_bag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VXRControls::fuzz::readControlsFromBag(data, size);
  return 0;
}
