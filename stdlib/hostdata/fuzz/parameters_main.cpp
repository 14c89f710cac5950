// libFuzzer's entry for the frame's documents handed to a configured instance of each
// installed driver through the entry object (built by `make fuzz` only; the harness and its
// table of entries: testing/reach/reach.h).
#include "testing/reach/reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::reach::runInput(testing_support::reach::ReachTarget::FrameDocuments, data, size);
  return 0;
}
