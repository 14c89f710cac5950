// The installation as `make run` has it, for the tests that run the frame on real servers: the
// source tree's default registry with the main job's servers (and the further ones a test
// names) registered into it, in a folder of its own, used by the process while the object
// lives; the registry used before comes back when it goes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/registry/registry.h"
#include "testing/registered_servers.h"
#include "testing/temp_folder.h"

namespace frame_tests {

class InstallationRegistry {
 public:
  explicit InstallationRegistry(const std::vector<std::string>& furtherServers = {})
      : previous_(plat::registryPath()) {
    const char* source = std::getenv("DTM_SOURCE_DIR");
    EXPECT_NE(source, nullptr);
    if (!source) return;
    const std::string registry = folder_.make(
        "registry.reg",
        testing_support::TempFolder::read(std::string(source) + "/data/registry/default.reg"));
    std::vector<std::string> libraries;
    for (const char* server :
         {"VXRHCRVFDT12Main", "VXRHCRVH__000Vav", "VXRHCRV56E50202", "VXRAsynchronizer",
          "VXRFDTTools", "LoomcastLib", "VXRHartTypes", "VXRHartComps"})
      libraries.push_back(testing_support::libraryPath(server));
    for (const std::string& server : furtherServers)
      libraries.push_back(testing_support::libraryPath(server));
    EXPECT_EQ(testing_support::runDtmreg(registry, "register", libraries), 0);
    plat::useRegistryFile(registry);
  }
  ~InstallationRegistry() { plat::useRegistryFile(previous_); }
  InstallationRegistry(const InstallationRegistry&) = delete;
  InstallationRegistry& operator=(const InstallationRegistry&) = delete;

  // The registry's folder, for a test's further files.
  testing_support::TempFolder& folder() { return folder_; }

 private:
  std::string previous_;
  testing_support::TempFolder folder_;
};

}  // namespace frame_tests
