// Fuzz entry: any bytes as the header entries a description answers, the answers of the
// places' controls and what the frame does with the header afterwards.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/headerctrl/fuzz/header_places_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!header_places_fuzz::buildDecoded(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
