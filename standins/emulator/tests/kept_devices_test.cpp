// The devices a thread keeps for the next take of an equal profile: only a device nothing has
// changed is handed out again; every other take meets a device as made.
#include <optional>

#include "standins/emulator/tests/device_fixture.h"

namespace HartEmulatorTest {
namespace {

using HartEmulator::DeviceProfile;
using HartEmulator::HartDevice;

DeviceProfile profileWith(const std::string& extra) {
  return HartEmulator::readProfile(std::string(kIdentity) + extra);
}

HartEmulator::Reply ask(HartDevice& device, std::uint16_t command, const Bytes& data = {}) {
  HartEmulator::Request r;
  r.address.isLong = true;
  r.address.longAddr = device.longAddress();
  r.command = command;
  r.data = data;
  return device.exchange(r);
}

TEST(KeptDevices, AnUnchangedDeviceServesTheNextTakeOfAnEqualProfileOnly) {
  testing_support::ScopedManualClock clock;
  const HartEmulator::KeptDevices keeper;
  const DeviceProfile tank = profileWith("tag TANK\n");
  std::unique_ptr<HartDevice> first = HartEmulator::takeDevice(tank);
  const HartDevice* made = first.get();
  HartEmulator::giveBack(std::move(first));

  std::unique_ptr<HartDevice> other = HartEmulator::takeDevice(profileWith("tag SILO\n"));
  EXPECT_NE(other.get(), made);
  EXPECT_EQ(other->state().profile.tag, "SILO");
  std::unique_ptr<HartDevice> again = HartEmulator::takeDevice(tank);
  EXPECT_EQ(again.get(), made);
  EXPECT_TRUE(again->asMade());
  // While it is out, an equal profile gets a device of its own.
  std::unique_ptr<HartDevice> beside = HartEmulator::takeDevice(tank);
  EXPECT_NE(beside.get(), made);
  HartEmulator::giveBack(std::move(again));
  HartEmulator::giveBack(std::move(beside));
  HartEmulator::giveBack(std::move(other));
}

TEST(KeptDevices, AChangedDeviceIsNeverHandedOutAgain) {
  struct Case {
    const char* change;
    std::function<void(HartDevice&)> apply;
  };
  const Case cases[] = {
      {"a command that moves its polling address",
       [](HartDevice& d) {
         ASSERT_EQ(ask(d, 6, {0x05, 0x00}).responseCode(), 0);
       }},
      {"a command that reads only", [](HartDevice& d) { (void)ask(d, 0); }},
      {"a request for another device",
       [](HartDevice& d) {
         HartEmulator::Request r;
         r.address.polling = 9;
         EXPECT_TRUE(d.exchange(r).silent);
       }},
      {"a fault added",
       [](HartDevice& d) {
         d.addFault({0, HartEmulator::FaultKind::ResponseCode, 32});
       }},
      {"its faults cleared", [](HartDevice& d) { d.clearFaults(); }},
  };
  testing_support::ScopedManualClock clock;
  const DeviceProfile profile = profileWith("fault 16 response 0x06\n");
  for (const bool kept : {true, false}) {
    std::optional<HartEmulator::KeptDevices> keeper;
    if (kept) keeper.emplace();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.change) + (kept ? ", kept" : ", no keeper"));
      std::unique_ptr<HartDevice> used = HartEmulator::takeDevice(profile);
      c.apply(*used);
      EXPECT_FALSE(used->asMade());
      HartEmulator::giveBack(std::move(used));
      std::unique_ptr<HartDevice> next = HartEmulator::takeDevice(profile);
      EXPECT_TRUE(next->asMade());
      EXPECT_TRUE(next->transcript().empty());
      EXPECT_EQ(next->state().profile, profile);
      EXPECT_FALSE(next->state().configChanged[1]);
      HartEmulator::giveBack(std::move(next));
    }
  }
}

}  // namespace
}  // namespace HartEmulatorTest
