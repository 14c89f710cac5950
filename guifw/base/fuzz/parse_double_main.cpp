// Fuzz entry: any bytes as a number text, read under the separators of a German, an English and
// a Russian locale; each answer is the normalised text's length, never more characters than
// the text holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/base/fuzz/parse_double_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!guifw_base_fuzz::readUnderEveryLocale(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
