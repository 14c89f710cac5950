// libFuzzer's entry for the save-to-file module's value texts (built by `make fuzz` only).
#include "sdkmodules/savetofile/fuzz/value_texts_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  save_to_file_fuzz::valueTextsEntry(data, size);
  return 0;
}
