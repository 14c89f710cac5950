// libFuzzer's entry for the intrinsic controls' reading of saved properties (`make fuzz` only).
#include "platform/ui/fuzz/control_bag.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::uifuzz::readControlsFromBag(data, size);
  return 0;
}
