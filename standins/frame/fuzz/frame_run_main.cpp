// libFuzzer's entry for the command-line frame's answers file, download assignments
// and device profile (built by `make fuzz` only; the harness and its
// table of entries: testing/reach/reach.h).
#include "testing/reach/reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::reach::runInput(testing_support::reach::ReachTarget::FrameRun, data, size);
  return 0;
}
