// Fuzz entry: any bytes as a tree and the messages the panels get; a broken rule aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/genericframe/fuzz/panel_messages_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!panel_messages_fuzz::checkPanelMessages(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
