// The fixture the drivers' tests on an emulated line run on: a model on the library's kernel,
// worker database and communication wrapper, connected to the device of its builtin profile
// (testing/emulated_wrapper_model.h), with the asynchronizer registered once for the process;
// the values the worker database holds and the commands the device was asked, in order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "drivers/common/driver_frame.h"
#include "testing/emulated_wrapper_model.h"
#include "testing/registered_servers.h"

namespace driver_framework_tests {

class EmulatedLine : public ::testing::Test, public testing_support::EmulatedWrapperModel {
 protected:
  static void SetUpTestSuite() {
    if (!servers_) servers_ = new testing_support::RegisteredServers({"VXRAsynchronizer"});
  }
  explicit EmulatedLine(const std::string& project) : EmulatedWrapperModel(project) {}

  plat::ComPtr<VXRHartTypes::_CVariable> stored(std::string_view name) const {
    return db->ReadObject(DriverFramework::definition(name, VXRHartTypes::ddoKVariableDef).get())
        ->MakeVariable();
  }
  std::vector<int> asked() const {
    std::vector<int> out;
    for (const HartEmulator::Exchange& e : line.device.transcript()) out.push_back(e.command);
    return out;
  }

  static inline testing_support::RegisteredServers* servers_ = nullptr;
};

}  // namespace driver_framework_tests
