// check_layering ROOT: checks the source tree at ROOT against the layering table; prints one
// line per finding and exits with 1 when there is any (2 when ROOT is no folder).
#include <filesystem>
#include <iostream>

#include "tools/layering/layering_check.h"

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
    std::cerr << "usage: check_layering SOURCE_ROOT\n";
    return 2;
  }
  const auto findings = layering::checkTree(argv[1]);
  for (const std::string& f : findings) std::cout << f << '\n';
  return findings.empty() ? 0 : 1;
}
