#include "installer/interop/src/registration_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "platform/sys/child_program.h"

namespace InteropRegistrar {

namespace {

bool isRegular(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string parentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

void logOutput(const std::string& output, const LogLine& log) {
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (end > start) log(output.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::optional<Assembly> Assembly::LoadFrom(const std::string& path, const LogLine& log) {
  if (path.empty() || path.front() != '/') return std::nullopt;
  char buf[PATH_MAX];
  if (!::realpath(path.c_str(), buf) || !isRegular(buf)) return std::nullopt;
  Assembly a;
  a.path = buf;
  const std::string root = parentOf(parentOf(a.path));
  a.tool = (root == "/" ? std::string() : root) + "/bin/dtmreg";
  a.registry = (root == "/" ? std::string() : root) + "/etc/registry.reg";
  if (!isRegular(a.tool) || ::access(a.tool.c_str(), X_OK) != 0 || !isRegular(a.registry))
    return std::nullopt;
  if (!runRegistrationTool(a, "check", log)) return std::nullopt;
  return a;
}

bool RegistrationServices::RegisterAssembly(const Assembly& assembly,
                                            AssemblyRegistrationFlags flags) {
  // The server records the path it was loaded from, which is the code base: the flag asks
  // for nothing further.
  (void)flags;
  return runRegistrationTool(assembly, "register", log_);
}

bool RegistrationServices::UnregisterAssembly(const Assembly& assembly) {
  return runRegistrationTool(assembly, "unregister", log_);
}

bool runRegistrationTool(const Assembly& assembly, const char* verb, const LogLine& log) {
  const plat::ChildRun run = plat::runChildProgram(
      {assembly.tool, "--registry", assembly.registry, verb, assembly.path}, kToolTimeoutMs);
  logOutput(run.output, log);
  if (run.timedOut)
    log(assembly.tool + " " + verb + " did not end within " +
        std::to_string(kToolTimeoutMs / 1000) + " s and was stopped.");
  return run.started && !run.timedOut && run.exitCode == 0;
}

}  // namespace InteropRegistrar
