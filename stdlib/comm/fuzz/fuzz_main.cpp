// libFuzzer's entry for the channel's response documents as the stand-in frame hands
// them to a connected instance (built by `make fuzz` only; the harness and its
// table of entries: testing/reach/reach.h).
#include "testing/reach/reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::reach::runInput(testing_support::reach::ReachTarget::ChannelResponses, data,
                                   size);
  return 0;
}
