// libFuzzer's entry for the saved streams, property-bag images and imports of an
// instance with the family installed (built by `make fuzz` only; the harness and its
// table of entries: testing/reach/reach.h).
#include "testing/reach/reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::reach::runInput(testing_support::reach::ReachTarget::SavedState, data, size);
  return 0;
}
