// libFuzzer's entry for the request frames a device answers (built by `make fuzz` only).
#include "standins/emulator/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HartEmulator::fuzz::answerRequestFrame(data, size);
  return 0;
}
