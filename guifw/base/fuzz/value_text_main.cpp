// Fuzz entry: any bytes as a value, a format, a data type and texts, run through the value texts,
// the range check and the enumeration names of a display control's parameter information.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/base/fuzz/value_text_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!guifw_base_fuzz::answerValueTexts(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
