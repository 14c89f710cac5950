// The registration services of the interop custom action. The assemblies it registers are this
// system's server libraries, each inside an installed tree (<root>/lib/<name>.so beside
// <root>/bin/dtmreg and <root>/etc/registry.reg); that tree's registration tool registers them:
//
// - loading an assembly (`Assembly.LoadFrom`) finds the tree that holds the library and runs
//   `dtmreg --registry <root>/etc/registry.reg check <library>`, which loads the library and
//   confirms its registration entries; a library outside such a tree fails to load;
// - `RegisterAssembly` with the code-base flag runs `dtmreg ... register <library>` (a server
//   records its own path, which is what the code base records), `UnregisterAssembly` runs
//   `dtmreg ... unregister <library>`.
//
// Each run is a child process started with its argument vector (never through a shell) and
// allowed at most kToolTimeoutMs; its output goes line by line to the log the services are
// made with. The tool runs apart, so the installed libraries never enter the installer's
// process.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace InteropRegistrar {

inline constexpr int kToolTimeoutMs = 60000;

using LogLine = std::function<void(const std::string&)>;

// A library found inside an installed tree: its real path and the tree's tool and registry.
struct Assembly {
  std::string path;
  std::string tool;
  std::string registry;

  // The library at the path (absolute, naming a regular file of an installed tree) loaded by
  // the tree's tool; nothing when it is not there or the tool refuses it. The tool's output
  // goes to log.
  static std::optional<Assembly> LoadFrom(const std::string& path, const LogLine& log);
};

enum class AssemblyRegistrationFlags { None, SetCodeBase };

class RegistrationServices {
 public:
  explicit RegistrationServices(LogLine log) : log_(std::move(log)) {}

  // True when the tool registered (unregistered) the library and ended with status 0.
  bool RegisterAssembly(const Assembly& assembly, AssemblyRegistrationFlags flags);
  bool UnregisterAssembly(const Assembly& assembly);

 private:
  LogLine log_;
};

// Runs the tree's tool with the verb on the library; true when it ended with status 0.
bool runRegistrationTool(const Assembly& assembly, const char* verb, const LogLine& log);

}  // namespace InteropRegistrar
