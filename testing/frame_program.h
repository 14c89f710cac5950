// The command-line frame of the build tree as a child process, as `make run` starts it: its
// path and the environment it runs in (the build tree's registry; in the sanitizer build, the
// font library's caches, which it never frees, left out of the leak report).
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

inline std::string buildTree() {
  const char* build = std::getenv("DTM_BUILD_DIR");
  return build ? build : "";
}

// The frame's arguments behind the program's path.
inline std::vector<std::string> frameCommand(std::vector<std::string> args) {
  args.insert(args.begin(), buildTree() + "/bin/dtmframe");
  return args;
}

inline std::vector<std::string> frameEnvironment() {
  const char* source = std::getenv("DTM_SOURCE_DIR");
  return {"DTM_REGISTRY=" + buildTree() + "/etc/registry.reg",
          "LSAN_OPTIONS=suppressions=" + std::string(source ? source : "") +
              "/testing/font_cache_leaks.supp"};
}

}  // namespace testing_support
