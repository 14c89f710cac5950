// Fuzz entry: any bytes as a typed text with its data type, maximum length, ranges and flags,
// checked as the edit control checks it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/editdisplay/fuzz/edit_input_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!edit_input_fuzz::checkTypedText(std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
