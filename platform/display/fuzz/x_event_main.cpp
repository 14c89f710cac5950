#include <cstddef>
#include <cstdint>

#include "platform/display/fuzz/x_events.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plat::display::translateEventBytes(data, size);
  return 0;
}
