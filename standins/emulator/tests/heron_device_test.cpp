// The emulated Heron (universal revision 5) with its driver loaded by ProgID through the
// registry: its profile by project name (a tank's level) and its flow profile (an open channel),
// the process commands through the model's map (the range and units follow the primary
// variable), every other command through its driver's definitions (the transaction its request
// selects), and the history walked both ways, on the flow profile.
#include <cstring>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

constexpr const char* kHeron = "VXRHCRV56E40101";

Bytes floatOf(float v) {
  std::uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return {static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
          static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)};
}
Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class HeronDevice : public DeviceTest {
 protected:
  HeronDevice() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::heronFlowProfile()));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  std::string value(const char* name) { return device().driver()->value(name); }

  testing_support::RegisteredServers servers_{{kHeron}};
};

TEST(HeronProfile, IsKnownByItsProjectName) {
  const HartEmulator::DeviceProfile p =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kHeron));
  EXPECT_EQ(p.universalRevision, 5);
  EXPECT_EQ(p.manufacturer, 0x56);
  EXPECT_EQ(p.deviceType, 0x56E4);
  EXPECT_EQ(p.deviceRevision, 1);
  EXPECT_EQ(p.driver, "VXRHCRV56E40101.DDDataModel");
  EXPECT_EQ(HartEmulator::builtinProfile("vxrhcrv56e40101"), HartEmulator::builtinProfile(kHeron));
  // The built-in profile measures a tank's level, the flow profile the same device's flow.
  const auto valueOf = [](const HartEmulator::DeviceProfile& profile, std::string_view name) {
    for (const auto& [n, text] : profile.values)
      if (n == name) return text;
    return std::string();
  };
  const HartEmulator::DeviceProfile flow =
      HartEmulator::readProfile(HartEmulator::heronFlowProfile());
  EXPECT_EQ(valueOf(p, "measure_type"), "0");
  EXPECT_EQ(valueOf(p, "primary_variable_code"), "0");
  EXPECT_EQ(valueOf(flow, "measure_type"), "1");
  EXPECT_EQ(valueOf(flow, "primary_variable_code"), "1");
  EXPECT_EQ(flow.deviceId, p.deviceId);
  const HartEmulator::ProcessMap* map = HartEmulator::processMapFor("VXRHCRV56E40101.DDDataModel");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->deviceVariables.size(), 9u);
  EXPECT_NE(HartEmulator::processMapFor("VXRHCRV00005600E20301.DDDataModel"), map);
}

// Every value of the profile is taken by the driver (an enumerated one only when the driver's
// enumeration lists it), and every command of the driver has a plan: none is left out.
TEST_F(HeronDevice, TakesEveryValueOfItsProfileAndCarriesEveryCommand) {
  const HartEmulator::DeviceProfile& p = device().state().profile;
  EXPECT_TRUE(p.unlisted.empty());
  for (const auto& [name, text] : p.values) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(device().driver()->listsValue(name));
  }
  EXPECT_EQ(device().driver()->problems(), std::vector<std::string>{});
  EXPECT_EQ(value("measure_type"), "1");
  EXPECT_EQ(value("flow_units"), "24");
  EXPECT_EQ(value("echo_list_length"), "3");
}

TEST_F(HeronDevice, IdentifiesItselfInTheTwelveBytesOfRevisionFive) {
  // 254, manufacturer 0x56, device type 0xE4 (the low byte), preambles, revisions 5, 1, 4,
  // hardware 3 with signalling 1 in one byte (0x19), flags, device ID.
  const Bytes identity = {0xFE, 0x56, 0xE4, 0x05, 0x05, 0x01, 0x04, 0x19, 0x00, 0x2C, 0x0F, 0x93};
  EXPECT_EQ(data(ask(0)), identity);
  // Command 15: alarm 22 mA (0), linear, the flow's litres a second, its range, damping 2 s,
  // not write protected, no private label; no channel flags before revision 6.
  EXPECT_EQ(data(ask(15)), joined({{0, 0, 24}, floatOf(120), floatOf(0), floatOf(2), {0, 0}}));
}

// Every command of the driver answers; a write sent what its read gives back keeps the value.
TEST_F(HeronDevice, AnswersEveryCommandOfItsDriver) {
  std::vector<std::uint16_t> numbers = {0,  1,  2,  3,  6,  11, 12, 13, 14, 15, 16, 17, 18, 19,
                                        33, 34, 35, 38, 40, 44, 45, 46, 48, 50, 51, 53, 54};
  for (std::uint16_t n = 129; n <= 253; ++n)
    if (n != 154 && n != 192 && n != 193 && n != 194 && n != 199 && n != 209 && n != 216)
      numbers.push_back(n);
  ASSERT_EQ(numbers.size(), 145u);
  for (std::uint16_t n : numbers) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(n < 129 || device().driver()->has(n));
    // A read sends nothing; a write of the device-specific set sends what the read at the
    // number below gives.
    Bytes request;
    if (n == 11) {
      request = Bytes(6);
      HartEmulator::ByteWriter(request.data(), request.size()).packedAscii("FT-310", 8);
    }
    if (n > 129 && n % 2 == 0 && n <= 225 && device().driver()->has(n - 1))
      request = data(ask(static_cast<std::uint16_t>(n - 1)));
    if (n >= 226 && n % 2 == 0) request = data(ask(static_cast<std::uint16_t>(n + 1)));
    const HartEmulator::Reply r = ask(n, request);
    ASSERT_FALSE(r.silent);
    EXPECT_NE(r.responseCode(), HartEmulator::kNotImplemented);
  }
}

// 54 answers the reading its code names, flow (1) or volume (2), after the byte in place of the
// echoed code: serial number, units, sensor limits, damping and minimum span.
TEST_F(HeronDevice, AnswersTheReadingTheCodeOfCommand54Names) {
  const Bytes flow = data(ask(54, {1}));
  ASSERT_EQ(flow.size(), 21u);
  EXPECT_EQ(Bytes(flow.begin() + 1, flow.end()),
            joined({{0x09, 0xC4, 0xD7, 24}, floatOf(1000), floatOf(0), floatOf(2), floatOf(1)}));
  const Bytes volume = data(ask(54, {2}));
  ASSERT_EQ(volume.size(), 21u);
  EXPECT_EQ(Bytes(volume.begin() + 5, volume.begin() + 9), floatOf(100000));
  EXPECT_EQ(ask(54, {3}).responseCode(), 2);
}

// The level, the head and the distance are lengths in the level's units, wherever the device
// reports them: command 33 by their codes, command 3 as the shipped tank's secondary variable.
TEST_F(HeronDevice, ReportsItsLengthsInTheLevelsUnits) {
  const Bytes lengths = data(ask(33, {0, 3, 4}));
  ASSERT_EQ(lengths.size(), 18u);
  for (std::size_t at = 0; at < lengths.size(); at += 6) {
    SCOPED_TRACE(static_cast<int>(lengths[at]));
    EXPECT_EQ(lengths[at + 1], 45) << "metres";
  }
  device_ = std::make_unique<HartEmulator::HartDevice>(
      HartEmulator::readProfile(HartEmulator::builtinProfile(kHeron)));
  ASSERT_EQ(value("secondary_variable_code"), "4");
  const Bytes dynamic = data(ask(3));
  ASSERT_EQ(dynamic.size(), 24u);
  EXPECT_EQ(dynamic[4], 45) << "the primary variable, the level";
  EXPECT_EQ(dynamic[9], 45) << "the secondary variable, the distance";
}

// Assignments, the range and a strapping triple are written and read back.
TEST_F(HeronDevice, KeepsWhatItIsWritten) {
  EXPECT_EQ(data(ask(50)), (Bytes{1, 0, 5, 7}));
  EXPECT_EQ(data(ask(51, {0, 1, 5, 7})), (Bytes{0, 1, 5, 7}));
  EXPECT_EQ(data(ask(50)), (Bytes{0, 1, 5, 7}));
  const Bytes levelRange = joined({{45}, floatOf(0.5f), floatOf(0.125f)});
  EXPECT_EQ(data(ask(35, levelRange)), levelRange);
  EXPECT_EQ(value("lvl_set20mA"), "0.5");
  EXPECT_EQ(value("flow_set20mA"), "120");
  const Bytes output = data(ask(15));
  EXPECT_EQ(Bytes(output.begin() + 2, output.begin() + 11), levelRange);
  const Bytes points =
      joined({floatOf(0), floatOf(0), floatOf(0.25f), floatOf(210), floatOf(0.5f), floatOf(420)});
  EXPECT_EQ(data(ask(252, points)), points);
  EXPECT_EQ(data(ask(253)), points);
  EXPECT_EQ(value("VolPt03"), "420");
}

// 210 starts the walk at the present; 212 steps back through the three events, then answers
// 29; 213 steps forward again, and answers 29 at the newest.
TEST_F(HeronDevice, WalksItsHistoryBothWays) {
  const auto statusOf = [&](const HartEmulator::Reply& r) {
    const Bytes d = data(r);
    return d.size() < 2 ? -1 : d[0] << 8 | d[1];
  };
  ASSERT_EQ(ask(210).responseCode(), 0);
  EXPECT_EQ(ask(213).responseCode(), 29);
  const int earlier[] = {13, 10, 2};
  for (int status : earlier) {
    const HartEmulator::Reply r = ask(212);
    ASSERT_EQ(r.responseCode(), 0);
    EXPECT_EQ(statusOf(r), status);
    EXPECT_EQ(data(r).size(), 12u);
  }
  EXPECT_EQ(ask(212).responseCode(), 29);
  EXPECT_EQ(statusOf(ask(213)), 10);
  EXPECT_EQ(statusOf(ask(213)), 13);
  EXPECT_EQ(ask(213).responseCode(), 29);
  ASSERT_EQ(ask(210).responseCode(), 0);
  EXPECT_EQ(statusOf(ask(212)), 13);
}

}  // namespace
}  // namespace HartEmulatorTest
