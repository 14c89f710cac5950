// For the benchmarks that read a shipped description: the variables it declares (its VAR_ID
// attributes), in its order.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace guifw_base_bench {

inline std::vector<std::string> describedVariables(const std::string& file) {
  std::ifstream in(file);
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string text = whole.str();
  std::vector<std::string> names;
  for (std::size_t at = text.find("VAR_ID=\""); at != std::string::npos;
       at = text.find("VAR_ID=\"", at)) {
    at += 8;
    names.push_back(text.substr(at, text.find('"', at) - at));
  }
  return names;
}

}  // namespace guifw_base_bench
