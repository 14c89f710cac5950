// libFuzzer's entry for the parameter documents SetParameters reads (built by `make fuzz` only).
#include "stdlib/hostdata/fuzz/document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  document_fuzz::setParameters(data, size);
  return 0;
}
