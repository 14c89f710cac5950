// libFuzzer's entry for Setup's command line (`make fuzz` only).
#include "installer/setup/fuzz/setup_fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Setup::fuzzCommandLine(data, size);
  return 0;
}
