// A registry file of the test's own into which the registration tool has registered the
// given server libraries of the build, so that classes are created through the registry as
// a program creates them.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors/errors.h"
#include "testing/temp_registry.h"

extern char** environ;

namespace testing_support {

// The build folder: DTM_BUILD_DIR as ctest sets it, else the folder above the program's own
// (programs lie in <build>/bin), so that a program run by hand from any folder finds the
// libraries and the registration tool of its own build.
inline std::string buildDir() {
  if (const char* d = std::getenv("DTM_BUILD_DIR"); d && *d) return d;
  char exe[4096] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) return ".";
  std::string dir(exe, static_cast<std::size_t>(n));
  dir = dir.substr(0, dir.rfind('/'));
  return dir.substr(0, dir.rfind('/'));
}

inline std::string libraryPath(const std::string& name) {
  return buildDir() + "/lib/" + name + ".so";
}

// Runs the registration tool on a registry file; answers its exit code, and what it printed
// when output is given.
inline int runDtmreg(const std::string& registryFile, const std::string& verb,
                     const std::vector<std::string>& libs, std::string* output = nullptr) {
  std::vector<std::string> all{buildDir() + "/bin/dtmreg", "--registry", registryFile, verb};
  all.insert(all.end(), libs.begin(), libs.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  const std::string out = output ? registryFile + ".out" : std::string("/dev/null");
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid;
  int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  if (output) {
    std::ifstream in(out);
    std::stringstream ss;
    ss << in.rdbuf();
    *output = ss.str();
    std::remove(out.c_str());
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Calls an entry without arguments that a server library of the build exports, the library
// loaded as the class table loads it (never unloaded); nothing when it does not export it.
inline std::optional<plat::HRESULT> callServerEntry(const std::string& serverName,
                                                    const char* entryName) {
  void* handle = dlopen(libraryPath(serverName).c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) {
    ADD_FAILURE() << dlerror();
    return std::nullopt;
  }
  using Entry = plat::HRESULT (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(handle, entryName));
  if (!entry) return std::nullopt;
  return entry();
}

class RegisteredServers {
 public:
  explicit RegisteredServers(const std::vector<std::string>& serverNames) {
    std::vector<std::string> libs;
    for (const auto& n : serverNames) libs.push_back(libraryPath(n));
    EXPECT_EQ(runDtmreg(registry_.path(), "register", libs), 0);
    plat::useRegistryFile(registry_.path());
  }
  const std::string& path() const { return registry_.path(); }

 private:
  testing_support::TempRegistry registry_;
};

// For a benchmark program: the servers registered once for the whole process (the names of the
// first call count), the build folder (buildDir) named in DTM_BUILD_DIR for what the program
// starts.
inline void registerServersForProcess(const std::vector<std::string>& serverNames) {
  static const RegisteredServers* servers = [&] {
    setenv("DTM_BUILD_DIR", buildDir().c_str(), 0);
    return new RegisteredServers(serverNames);
  }();
  (void)servers;
}

}  // namespace testing_support
