// Fuzz entry: any bytes as a sequence of updates of a small page of a display dialog.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/displaydlg/fuzz/page_updates_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!display_dialog_fuzz::applyUpdates(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
