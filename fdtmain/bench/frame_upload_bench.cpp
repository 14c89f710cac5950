// The CPU time of the installation's main job as `dtmframe upload` runs it: the command-line
// frame creates the entry object by its class, connects it to the emulated Vireo 3x R2 and
// uploads the data set, then releases it. `dtmframe information` (the same instance made and
// released without the device) is the part of the run that is not the upload.
//
// The frame runs as its own process on the build tree's registry; DTM_BENCH_BUILD names
// another build tree to measure instead. The figure is the child's user and system time.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

double childCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::string buildTree() {
  const char* other = std::getenv("DTM_BENCH_BUILD");
  return other && *other ? other : DTM_BENCH_BUILD_DIR;
}

// Runs the frame with one step; false when it did not end with status 0.
bool runFrame(const std::string& step) {
  const std::string build = buildTree();
  const std::string program = build + "/bin/dtmframe";
  const std::string registry = "DTM_REGISTRY=" + build + "/etc/registry.reg";
  std::vector<std::string> env{registry};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 13) != "DTM_REGISTRY=") env.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string arg0 = program, arg1 = step;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_FrameRunCpu(benchmark::State& state, const char* step) {
  for (auto _ : state) {
    const double before = childCpuSeconds();
    if (!runFrame(step)) {
      state.SkipWithError("the frame's run failed");
      break;
    }
    state.SetIterationTime(childCpuSeconds() - before);
  }
}
BENCHMARK_CAPTURE(BM_FrameRunCpu, upload, "upload")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_FrameRunCpu, information, "information")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
