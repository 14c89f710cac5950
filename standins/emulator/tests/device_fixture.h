// Helpers of the emulator's tests: a device made from profile text, requests to it at its long
// address (or a polling address) from either master, and data bytes as the wire carries them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/hart_device.h"
#include "standins/emulator/process_commands.h"
#include "testing/manual_clock.h"

namespace HartEmulatorTest {

using Bytes = std::vector<std::uint8_t>;

// The identity every profile below starts from.
inline constexpr const char* kIdentity =
    "manufacturer 0x37\n"
    "device_type 0x37E2\n"
    "device_id 0x0A0B0C\n"
    "device_revision 2\n"
    "software_revision 3\n"
    "hardware_revision 1\n"
    "preambles 5\n"
    "response_preambles 5\n"
    "device_variables 4\n"
    "config_counter 1\n"
    "distributor 0x37\n"
    "device_profile 1\n";

// A float as the wire carries it: IEEE 754, most significant byte first.
inline Bytes floatBytes(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}
inline Bytes join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Process values a test gives by name (0 for any other).
class FixedValues final : public HartEmulator::ProcessValues {
 public:
  FixedValues(std::initializer_list<std::pair<const std::string, double>> values)
      : values_(values) {}
  double get(std::string_view name) override {
    auto it = values_.find(std::string(name));
    return it == values_.end() ? 0 : it->second;
  }
  void set(std::string_view name, double value) override {
    values_.insert_or_assign(std::string(name), value);
  }

 private:
  std::map<std::string, double> values_;
};
// The Vireo 3x R2's built-in profile: a level of 2.437 m on a probe of 6.1 m.
inline FixedValues vireoProfileValues() { return {{"ProbeLength", 6.1}, {"level_value", 2.437}}; }

// The text of the ProfileError the step throws; a failure of the test when it throws none.
inline std::string profileErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const HartEmulator::ProfileError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no ProfileError";
  return {};
}

class DeviceTest : public ::testing::Test {
 protected:
  void make(const std::string& extra) {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(std::string(kIdentity) + extra));
  }
  HartEmulator::HartDevice& device() { return *device_; }

  HartEmulator::Reply ask(std::uint16_t command, const Bytes& data = {}, bool primary = true) {
    HartEmulator::Request r;
    r.address.isLong = true;
    r.address.primaryMaster = primary;
    r.address.longAddr = device_->longAddress();
    r.command = command;
    r.expanded = command > 255;
    r.data = data;
    return device_->exchange(r);
  }
  HartEmulator::Reply askAt(std::uint8_t polling, std::uint16_t command, const Bytes& data = {}) {
    HartEmulator::Request r;
    r.address.polling = polling;
    r.command = command;
    r.data = data;
    return device_->exchange(r);
  }
  // Every command of a driver answers (33 with the device variable codes given); the driver's
  // commands load without a problem and hold every device-specific one.
  void expectEveryCommandAnswered(std::span<const std::uint16_t> commands, const Bytes& codes33) {
    EXPECT_TRUE(device().driver()->problems().empty())
        << ::testing::PrintToString(device().driver()->problems());
    for (std::uint16_t command : commands) {
      SCOPED_TRACE(command);
      const HartEmulator::Reply r = ask(command, command == 33 ? codes33 : Bytes{});
      if (command != 11) EXPECT_NE(r.responseCode(), HartEmulator::kNotImplemented);
      if (command > 128) EXPECT_TRUE(device().driver()->has(command));
    }
  }
  static Bytes bytes(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin(), r.bytes().end());
  }

  testing_support::ScopedManualClock clock_;
  std::unique_ptr<HartEmulator::HartDevice> device_;
};

}  // namespace HartEmulatorTest
