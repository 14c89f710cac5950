// libFuzzer's entry for the dialog answers the frame hands back (built by `make fuzz` only).
#include "stdlib/hostdata/fuzz/document_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  document_fuzz::readDialogAnswer(data, size);
  return 0;
}
