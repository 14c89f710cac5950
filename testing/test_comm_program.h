// The stand-in emulator program as the test wrapper's fuzz entry, tests and benchmarks need it:
// its classes in the class table, and a device of a profile attached to it for the life of an
// object.
#pragma once

#include <memory>
#include <string_view>

#include "standins/emulator/device_profile.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_device.h"

namespace testing_support {

inline void registerTestCommProgram() { HartEmulator::registerEmulatorProgram(); }

// A device without driver (the universal and common-practice commands), of the profile text.
class AttachedDevice {
 public:
  explicit AttachedDevice(std::string_view profile)
      : device_(std::make_unique<HartEmulator::HartDevice>(HartEmulator::readProfile(profile),
                                                           nullptr)) {
    registerTestCommProgram();
    HartEmulator::attachDevice(device_.get());
  }
  ~AttachedDevice() { HartEmulator::detachDevice(device_.get()); }
  AttachedDevice(const AttachedDevice&) = delete;
  AttachedDevice& operator=(const AttachedDevice&) = delete;
  HartEmulator::HartDevice& device() { return *device_; }

 private:
  std::unique_ptr<HartEmulator::HartDevice> device_;
};

}  // namespace testing_support
