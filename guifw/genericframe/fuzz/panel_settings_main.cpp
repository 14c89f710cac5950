// Fuzz entry: any bytes as the settings of a start-up build of the panels; a broken rule aborts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "guifw/genericframe/fuzz/panel_settings_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!panel_settings_fuzz::checkPanelSettings(
          std::string_view(reinterpret_cast<const char*>(data), size)))
    std::abort();
  return 0;
}
