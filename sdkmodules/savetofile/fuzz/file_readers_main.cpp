// libFuzzer's entry for the save-to-file module's file readers (built by `make fuzz` only).
#include "sdkmodules/savetofile/fuzz/file_readers_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  save_to_file_fuzz::fileReadersEntry(data, size);
  return 0;
}
