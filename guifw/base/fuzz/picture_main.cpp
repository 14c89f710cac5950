// Fuzz entry: any bytes as a picture file the transparent image loads and draws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/base/fuzz/picture_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!guifw_base_fuzz::answerPicture(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
