// Fuzz entry: arbitrary bytes parsed as a description with the shipped schemas and a fixed
// localisation file beside it, every area walked and every member asked about what was read.
#include "guifw/xmlreader/fuzz/model_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  guixml_fuzz::readDescription(guixml_fuzz::fuzzFolder(), data, size);
  return 0;
}
