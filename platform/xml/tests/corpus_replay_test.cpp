#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/xml/fuzz/load_and_query.h"

namespace fs = std::filesystem;

// Every committed fuzz input goes through the fuzz entry; the sanitizers of the test build
// catch what a crash or a leak would be.
TEST(XmlFuzzCorpus, ReplaysEveryInputWithoutFault) {
  const char* source = std::getenv("DTM_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path dir = fs::path(source) / "platform/xml/tests/corpus";
  std::vector<fs::path> inputs;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  ASSERT_GE(inputs.size(), 20u);
  for (const fs::path& p : inputs) {
    SCOPED_TRACE(p.filename().string());
    std::ifstream in(p, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    plat::xmlfuzz::loadAndQuery(bytes.data(), bytes.size());
  }
}
