// The root of the source tree, for tests that read committed files (corpora, samples): the
// DTM_SOURCE_DIR that ctest sets, or else the tree this header was compiled from, so that a
// test program run by hand outside ctest finds its files too.
#pragma once

#include <cstdlib>
#include <filesystem>

namespace testing_support {

inline std::filesystem::path sourceTree() {
  if (const char* source = std::getenv("DTM_SOURCE_DIR"); source && *source) return source;
  // This file is <root>/testing/source_tree.h.
  return std::filesystem::path(__FILE__).parent_path().parent_path();
}

}  // namespace testing_support
