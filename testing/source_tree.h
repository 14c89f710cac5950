// The root of the source tree, for tests that read committed files (corpora, samples): the
// DTM_SOURCE_DIR that ctest sets, or else the tree this header was compiled from, so that a
// test program or benchmark run by hand outside ctest, from any folder, finds its files too.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testing_support {

inline std::filesystem::path sourceTree() {
  namespace fs = std::filesystem;
  if (const char* source = std::getenv("DTM_SOURCE_DIR"); source && *source) return source;
  // This file is <root>/testing/source_tree.h. A build that compiles in its build folder with
  // relative paths (Ninja) names it from there: the folder above the program's bin folder.
  fs::path header(__FILE__);
  if (header.is_relative()) {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) header = program.parent_path().parent_path() / header;
  }
  return header.parent_path().parent_path().lexically_normal();
}

}  // namespace testing_support
