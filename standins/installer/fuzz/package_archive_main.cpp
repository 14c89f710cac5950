// libFuzzer's entry for the package archive reader (`make fuzz` only).
#include "standins/installer/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MsiEngine::fuzzPackageArchive(data, size);
  return 0;
}
