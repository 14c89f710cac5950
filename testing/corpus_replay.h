// Replays a committed fuzz corpus through its fuzz entry inside a normal test, so that the
// sanitizer build of `make test` sees every input the fuzzers were seeded with or found.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/source_tree.h"

namespace testing_support {

// Runs entry(data, size) on every file of the folder (relative to the source tree); answers
// how many inputs ran.
template <class Entry>
std::size_t replayCorpus(const std::string& folder, Entry entry) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(sourceTree() / folder))
    if (e.is_regular_file()) inputs.push_back(e.path());
  for (const fs::path& p : inputs) {
    SCOPED_TRACE(p.filename().string());
    std::ifstream in(p, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    entry(bytes.data(), bytes.size());
  }
  return inputs.size();
}

}  // namespace testing_support
