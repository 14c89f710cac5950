// Fuzz entry: decoded init strings, keys, help templates and environment values through the
// frame's init-string reader and help expansion.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "guifw/genericframe/fuzz/frame_text_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!frame_text_fuzz::checkFrameTexts(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
