// Fuzz entry: any bytes as what the header's nine places measured, its logos and its width.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/headerctrl/fuzz/header_grid_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!header_grid_fuzz::layOutDecoded(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
