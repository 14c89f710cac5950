// Fuzz entry: any bytes as an enumeration control's presentation and a sequence of values,
// valid-items lists and keys.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/enumdisplay/fuzz/enum_items_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!enum_items_fuzz::pushItems(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
