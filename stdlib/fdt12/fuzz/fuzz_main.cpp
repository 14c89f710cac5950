// libFuzzer's entry for the business object's persistent data (built by `make fuzz` only).
#include "stdlib/fdt12/fuzz/persistent_data_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  persistent_data_fuzz::setPersistentData(data, size);
  return 0;
}
