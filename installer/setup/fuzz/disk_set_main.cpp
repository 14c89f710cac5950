// libFuzzer's entry for the extraction of a disk set's volumes (`make fuzz` only).
#include "installer/setup/fuzz/setup_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup::fuzzDiskSet(data, size);
  return 0;
}
