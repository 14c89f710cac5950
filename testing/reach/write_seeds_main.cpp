// Writes the reach targets' seeds from the real objects' output into the corpus folders of the
// source tree (the one given, else the one the program was built from):
//   dtm_reach_seeds [SOURCE_FOLDER]
#include <cstdio>

#include "testing/reach/reach.h"

int main(int argc, char** argv) {
  const std::string source = argc > 1 ? argv[1] : DTM_REACH_SOURCE_DIR;
  const std::size_t n = testing_support::reach::writeSeeds(source);
  std::printf("dtm_reach_seeds: %zu seeds written under %s\n", n, source.c_str());
  return 0;
}
