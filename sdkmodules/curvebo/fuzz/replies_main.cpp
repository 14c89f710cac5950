// libFuzzer's entry for the replies of a curve read (built by `make fuzz` only).
#include "sdkmodules/curvebo/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TKCRVCOMMONBOHART::fuzz::takeReplies(data, size);
  return 0;
}
