// An installed tree of the test's own, as an installation leaves one: bin/dtmreg (a copy of
// the build's registration tool), etc/registry.reg (empty), and lib/ with copies of server
// libraries of the build under the names given. The copies keep the build's run paths, so
// they find the build's platform libraries wherever the tree lies.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

namespace testing_support {

class ServerTree {
 public:
  // Each pair: the name in the tree's lib/ ("A" gives lib/A.so) and the build's server.
  ServerTree(std::initializer_list<std::pair<const char*, const char*>> servers = {}) {
    namespace fs = std::filesystem;
    root_ = folder_.path();
    fs::create_directories(folder_ / "bin");
    fs::create_directories(folder_ / "lib");
    fs::create_directories(folder_ / "etc");
    fs::copy_file(buildDir() + "/bin/dtmreg", folder_ / "bin/dtmreg");
    TempFolder::write(registry(), "");
    for (const auto& [name, server] : servers) fs::copy_file(libraryPath(server), library(name));
    root_ = fs::canonical(folder_.path()).string();
  }

  // The tree's real path (the one libraries record when they register).
  const std::string& root() const { return root_; }
  std::string library(const std::string& name) const { return root() + "/lib/" + name + ".so"; }
  std::string registry() const { return root() + "/etc/registry.reg"; }
  std::string registryText() const { return TempFolder::read(registry()); }

 private:
  TempFolder folder_;
  std::string root_;
};

}  // namespace testing_support
