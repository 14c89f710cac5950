// libFuzzer's entry for the echo curve control's data path: what a device's read hands the
// control, with zooms, scrolls, refreshes and resizes in between (built by `make fuzz` only).
#include "sdkmodules/echocurve/fuzz/data_path_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  echo_curve_fuzz::dataPathEntry(data, size);
  return 0;
}
