// Fuzz entry: any bytes as a static control's kind, type and header settings and a sequence of
// attribute pushes of any value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/staticdisplay/fuzz/static_display_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!static_display_fuzz::pushAttributes(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
