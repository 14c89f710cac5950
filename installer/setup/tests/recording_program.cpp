// A program that stands in for msiexec.exe and for the prerequisite programs in Setup's tests:
// each run appends to the file "<its own path>.calls" one record (its current directory, then
// every argument, each on a line of its own, then "end") and exits with the number written in
// "<its own path>.exit" (0 without that file).
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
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
  calls.close();
  std::ifstream exitFile(path + ".exit");
  int code = 0;
  if (exitFile >> code) return code;
  return 0;
}
