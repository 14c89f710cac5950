// Fuzz entry: any bytes as the state a display row is given, parsed by the base display control.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/base/fuzz/state_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!guifw_base_fuzz::answerState(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
