// libFuzzer's entry for the file list of a disk set (`make fuzz` only).
#include "installer/setup/fuzz/setup_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup::fuzzFileList(data, size);
  return 0;
}
