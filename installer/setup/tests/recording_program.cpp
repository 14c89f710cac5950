// A program that stands in for msiexec.exe and for the prerequisite programs in Setup's tests:
// each run appends to the file "<its own path>.calls" one record (its current directory, then
// every argument, each on a line of its own, then "end"), writes what "<its own path>.say"
// holds to its standard output, and exits with the number written in "<its own path>.exit"
// (0 without that file).
//
// With a file "<its own path>.wait" it then waits, as an engine that installs, for SIGINT,
// SIGTERM or SIGHUP (after writing "waiting" and the process id of its parent, the program
// that started it, as a line into the FIFO named in that file, when it names one, so a test
// knows it waits and whom to signal): it records "signal N" as a line of its record and exits
// with 66, the engine's exit code of a cancelled installation.
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  sigset_t cancel;
  sigemptyset(&cancel);
  for (const int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&cancel, s);
  sigprocmask(SIG_BLOCK, &cancel, nullptr);  // taken by sigwait below, or never
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  // A copy of the program answers under its own name, a link under the link's.
  std::string path = argv[0];
  if (path.find('/') == std::string::npos && n > 0) path.assign(self, static_cast<std::size_t>(n));
  char here[PATH_MAX];
  std::ofstream calls(path + ".calls", std::ios::app);
  calls << "cwd " << (::getcwd(here, sizeof here) ? here : "?") << '\n';
  for (int i = 1; i < argc; ++i) calls << "arg " << argv[i] << '\n';
  calls << "end\n";
  calls.flush();
  std::cout << contentOf(path + ".say") << std::flush;
  if (std::ifstream(path + ".wait")) {
    const std::string fifo = contentOf(path + ".wait");
    if (!fifo.empty()) std::ofstream(fifo) << "waiting " << ::getppid() << '\n';
    int signal = 0;
    sigwait(&cancel, &signal);
    calls << "signal " << signal << '\n';
    return 1602 & 0xFF;
  }
  std::ifstream exitFile(path + ".exit");
  int code = 0;
  if (exitFile >> code) return code;
  return 0;
}
