// libFuzzer's entry for msiexec.exe's command-line parser (`make fuzz` only).
#include "standins/installer/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MsiEngine::fuzzCommandLine(data, size);
  return 0;
}
