// A registry file of the test's own: the current store points at a fresh temporary file for
// the fixture's life, so that tests running in parallel never share one.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/registry/registry.h"

namespace testing_support {

class TempRegistry {
 public:
  // Starts from the given .reg text, or empty.
  explicit TempRegistry(const std::string& regText = {}) {
    static std::atomic<int> counter{0};
    path_ = ::testing::TempDir() + "dtm_registry_" + std::to_string(::getpid()) + "_" +
            std::to_string(counter++) + ".reg";
    std::remove(path_.c_str());
    if (!regText.empty()) {
      plat::RegistryStore s;
      s.loadText(regText, path_);
      s.saveFile(path_);
    }
    plat::useRegistryFile(path_);
  }
  ~TempRegistry() { std::remove(path_.c_str()); }
  TempRegistry(const TempRegistry&) = delete;
  TempRegistry& operator=(const TempRegistry&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace testing_support
