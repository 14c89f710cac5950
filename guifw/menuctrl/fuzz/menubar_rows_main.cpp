// Fuzz entry: any bytes as the menu-bar and module-bar rows of a description and a sequence of
// commands, observation updates and loads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/menuctrl/fuzz/menubar_rows_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!menubar_rows_fuzz::runRows(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
