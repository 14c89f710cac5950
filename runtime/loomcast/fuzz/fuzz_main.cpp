// libFuzzer's entry for the DD import scanner and tokenizer (built by `make fuzz` only).
#include "runtime/loomcast/fuzz/scan_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LoomcastLib::fuzz::scanDefinitionsAndSource(data, size);
  return 0;
}
