// Runs inputs of the reach targets one after another in one process and prints what each
// answered (runInput's account), for the tests that compare an input run alone with the same
// input run after others:
//   dtm_reach_replay [--abort] TARGET=FILE...
// TARGET names a target by its fuzz program. It prints for each input "input: FILE" and its
// account, then "folder: " and the process's folder (set up by the first input, else then).
// With --abort it ends with abort() after that, as a crash ends a run.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "testing/reach/reach.h"
#include "testing/reach/reach_instance.h"

namespace reach = testing_support::reach;

int main(int argc, char** argv) {
  bool abortAtEnd = false;
  std::vector<std::pair<reach::ReachTarget, std::string>> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--abort") {
      abortAtEnd = true;
      continue;
    }
    const std::size_t eq = arg.find('=');
    const reach::ReachTargetInfo* target = nullptr;
    for (const reach::ReachTargetInfo& t : reach::reachTargets())
      if (eq != std::string::npos && t.program == arg.substr(0, eq)) target = &t;
    if (!target) {
      std::fprintf(stderr, "dtm_reach_replay: no target in '%s'\n", arg.c_str());
      return 2;
    }
    inputs.emplace_back(target->target, arg.substr(eq + 1));
  }
  for (const auto& [target, file] : inputs) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::string account;
    reach::runInput(target, bytes.data(), bytes.size(), &account);
    std::printf("input: %s\n%s", file.c_str(), account.c_str());
    std::fflush(stdout);
  }
  std::printf("folder: %s\n", reach::ensureProcess().own.c_str());
  std::fflush(stdout);
  if (abortAtEnd) std::abort();
  return 0;
}
