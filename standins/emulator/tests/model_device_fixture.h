// Devices of models' built-in profiles with their drivers, loaded through the registry: a suite
// derives from ModelDeviceTest with its list of projects, whose drivers are registered for the
// suite's life, and makes a model's device with model(project).
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {

template <const auto& kProjects>
class ModelDeviceTest : public DeviceTest {
 protected:
  static void SetUpTestSuite() {
    servers_ = new testing_support::RegisteredServers(
        std::vector<std::string>(std::begin(kProjects), std::end(kProjects)));
  }
  static void TearDownTestSuite() {
    delete servers_;
    servers_ = nullptr;
  }
  void model(std::string_view project) {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::builtinProfile(project)));
  }
  // The data bytes of a reply, after its response code and device status.
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }

 private:
  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace HartEmulatorTest
