// Fuzz entry: arbitrary bytes read as a localisation file with the shipped schemas beside it,
// over a small description of every area, read again for a second language, and every member
// asked about what was read.
#include "guifw/xmlreader/fuzz/model_walk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  guixml_fuzz::readLocalisation(guixml_fuzz::fuzzFolder(), data, size);
  return 0;
}
