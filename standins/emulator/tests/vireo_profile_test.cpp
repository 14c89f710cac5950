// The emulated Vireo 3x R2: its profile by project name, and the universal and common-practice
// commands its driver sends, answered from the emulator's own tables over the variables the
// profile maps, against bytes written by hand.
#include <cstring>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/echo_curves.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"

namespace HartEmulatorTest {
namespace {

using HartEmulator::builtinProfile;
using HartEmulator::readProfile;

class VireoDevice : public DeviceTest {
 protected:
  // The profile without loading its driver: the process values stay in the device.
  VireoDevice() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        readProfile(builtinProfile("VXRHCRV56E50202")), nullptr);
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
};

TEST(VireoProfile, IsKnownByItsProjectName) {
  const HartEmulator::DeviceProfile p = readProfile(builtinProfile("VXRHCRV56E50202"));
  EXPECT_EQ(p.universalRevision, 6);
  EXPECT_EQ(p.manufacturer, 0x56);
  EXPECT_EQ(p.deviceType, 0x56E5);
  EXPECT_EQ(p.deviceRevision, 2);
  EXPECT_EQ(p.driver, "VXRHCRV56E50202.DDDataModel");
  EXPECT_TRUE(builtinProfile("VXRHCRVTestDriver").empty());
  // Found by the project name as any case spells it, as the registry compares names.
  EXPECT_EQ(builtinProfile("vxrhcrv56e50202"), builtinProfile("VXRHCRV56E50202"));
  EXPECT_TRUE(HartEmulator::processMapFor("VXRHCRV56E50202.DDDataModel"));
  EXPECT_FALSE(HartEmulator::processMapFor("VXRHCRVTestDriver.DDDataModel"));
}

TEST_F(VireoDevice, IdentifiesItselfInTheSeventeenBytesTheDriverReads) {
  // 254, the device type 0x56 0xE5, preambles, revisions 6, 2, 3, hardware 5 with signalling 1
  // (0x29), flags, device ID, response preambles, device variables, counter 12, status.
  EXPECT_EQ(data(ask(0)), (Bytes{0xFE, 0x56, 0xE5, 0x05, 0x06, 0x02, 0x03, 0x29, 0x00, 0x0A, 0x3C,
                                 0x51, 0x05, 0x04, 0x00, 0x0C, 0x00}));
}

TEST_F(VireoDevice, ReadsFourDeviceVariablesWithStatusInThirtyThreeBytes) {
  const Bytes reply = data(ask(9, {0, 1, 2, 3}));
  ASSERT_EQ(reply.size(), 33u);
  // Extended status; slot 0: code 0, class 0, metres (45), 2.437, good (0xC0).
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 9),
            (Bytes{0x00, 0x00, 0x00, 0x2D, 0x40, 0x1B, 0xF7, 0xCF, 0xC0}));
  // Slot 1: the volume in litres (41).
  EXPECT_EQ(reply[9], 1);
  EXPECT_EQ(reply[11], 41);
  // A code without device variable: unused units, NaN, bad and constant.
  const Bytes unused = data(ask(9, {7}));
  EXPECT_EQ(unused, (Bytes{0x00, 0x07, 0x00, 0xFA, 0x7F, 0xA0, 0x00, 0x00, 0x30}));
}

TEST_F(VireoDevice, AnswersEveryUniversalAndCommonPracticeCommandOfItsDriver) {
  const Bytes f = {0x40, 0x20, 0x00, 0x00};  // 2.5
  const std::pair<std::uint16_t, Bytes> requests[] = {
      {0, {}},
      {1, {}},
      {2, {}},
      {3, {}},
      {6, {0, 1}},
      {7, {}},
      {8, {}},
      {9, {0, 1, 2, 3}},
      {12, {}},
      {13, {}},
      {14, {}},
      {15, {}},
      {16, {}},
      {17, Bytes(24, 0x20)},
      {18, Bytes(21, 0x01)},
      {19, {0, 0, 7}},
      {20, {}},
      {22, Bytes(32, 'A')},
      {33, {0, 1, 2, 3}},
      {34, f},
      {35, {45, 0x40, 0xA0, 0, 0, 0, 0, 0, 0}},
      {38, {}},
      {40, {0x41, 0x40, 0, 0}},
      {45, {0x40, 0x80, 0, 0}},
      {46, {0x41, 0xA0, 0, 0}},
      {44, {45}},
      {48, {}},
      {50, {}},
      {51, {0, 1, 2, 3}},
      {53, {1, 41}},
  };
  for (const auto& [command, request] : requests) {
    const HartEmulator::Reply r = ask(command, request);
    EXPECT_EQ(r.responseCode(), 0) << "command " << command;
  }
  EXPECT_EQ(data(ask(2)).size(), 8u);
  EXPECT_EQ(data(ask(3)).size(), 24u);
  EXPECT_EQ(data(ask(14)).size(), 16u);
  EXPECT_EQ(data(ask(15)).size(), 18u);
  EXPECT_EQ(data(ask(33, {0, 1, 2, 3})).size(), 24u);
}

TEST_F(VireoDevice, KeepsTheAssignmentsAndTheDampingItIsSent) {
  EXPECT_EQ(data(ask(51, {3, 2, 1, 0})), (Bytes{3, 2, 1, 0}));
  EXPECT_EQ(data(ask(50)), (Bytes{3, 2, 1, 0}));
  // The primary variable is now the interface volume: its units and value.
  EXPECT_EQ(data(ask(1)), (Bytes{41, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(data(ask(34, {0x40, 0x20, 0x00, 0x00})), (Bytes{0x40, 0x20, 0x00, 0x00}));
  const Bytes output = data(ask(15));
  EXPECT_EQ(Bytes(output.begin() + 11, output.begin() + 15), (Bytes{0x40, 0x20, 0x00, 0x00}));
  // A refused request changes nothing.
  EXPECT_EQ(ask(51, {0, 9, 2, 3}).responseCode(), 2);
  EXPECT_EQ(data(ask(50)), (Bytes{3, 2, 1, 0}));
  EXPECT_EQ(ask(34, {0xBF, 0x80, 0x00, 0x00}).responseCode(), 4);
  EXPECT_EQ(ask(51, {0, 1}).responseCode(), 5);
}

TEST_F(VireoDevice, ChecksRangeValuesAgainstTheSensorLimits) {
  struct Case {
    float upper, lower;
    std::uint8_t code;
  };
  const Case cases[] = {
      {5.0f, 1.0f, 0}, {7.0f, 1.0f, 11}, {5.0f, -1.0f, 10}, {7.0f, 6.5f, 13}, {5.0f, 4.95f, 14}};
  for (const Case& c : cases) {
    Bytes request = {45};
    for (float v : {c.upper, c.lower}) {
      std::uint32_t bits;
      std::memcpy(&bits, &v, 4);
      for (int s = 24; s >= 0; s -= 8) request.push_back(static_cast<std::uint8_t>(bits >> s));
    }
    EXPECT_EQ(ask(35, request).responseCode(), c.code) << c.upper << " " << c.lower;
  }
  EXPECT_EQ(ask(35, {41, 0x40, 0xA0, 0, 0, 0, 0, 0, 0}).responseCode(), 2) << "not the PV's units";
}

TEST_F(VireoDevice, TrimsTheLoopOnlyWhileItsCurrentIsFixed) {
  EXPECT_EQ(ask(45, {0x40, 0x80, 0, 0}).responseCode(), 9);
  EXPECT_EQ(data(ask(40, {0x41, 0x40, 0, 0})), (Bytes{0x41, 0x40, 0, 0}));  // 12 mA
  const Bytes current = data(ask(2));
  EXPECT_EQ(Bytes(current.begin(), current.begin() + 4), (Bytes{0x41, 0x40, 0, 0}));
  EXPECT_EQ(ask(46, {0x41, 0xA0, 0, 0}).responseCode(), 0);
  EXPECT_EQ(ask(40, {0, 0, 0, 0}).responseCode(), 0);
  EXPECT_EQ(ask(46, {0x41, 0xA0, 0, 0}).responseCode(), 9);
}

TEST_F(VireoDevice, TheDeviceStatusSaysLoopCurrentFixedWhileCommand40HoldsTheLoop) {
  constexpr std::uint8_t kFixed = 0x08;
  EXPECT_EQ(ask(2).deviceStatus() & kFixed, 0);
  EXPECT_EQ(ask(40, {0x41, 0x40, 0, 0}).deviceStatus() & kFixed, kFixed) << "12 mA";
  EXPECT_EQ(ask(2).deviceStatus() & kFixed, kFixed);
  EXPECT_EQ(ask(40, {0x41, 0xB0, 0, 0}).responseCode(), 3) << "22 mA is too high";
  EXPECT_EQ(ask(2).deviceStatus() & kFixed, kFixed) << "a refused value keeps the loop fixed";
  EXPECT_EQ(ask(40, {0, 0, 0, 0}).deviceStatus() & kFixed, 0) << "0 ends the mode";
  EXPECT_EQ(ask(2).deviceStatus() & kFixed, 0);
}

TEST_F(VireoDevice, PutsTheTwoStatusWordsIntoTheAdditionalStatus) {
  device_ = std::make_unique<HartEmulator::HartDevice>(
      readProfile(std::string(builtinProfile("VXRHCRV56E50202")) +
                  "value device_specific_status_0 0x0104\nvalue device_specific_status_1 2\n"),
      nullptr);
  const Bytes reply = data(ask(48));
  ASSERT_GE(reply.size(), 8u);
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 4), (Bytes{0x01, 0x04, 0x00, 0x02}));
}

// The profile gives one status byte; the model's two status words need four. The bytes and
// each master's record of them are sized together when the device is made, so command 48
// (which copies the bytes into the record) stays inside both.
TEST_F(VireoDevice, OneStatusByteInTheProfileGivesTheFourTheStatusWordsNeed) {
  device_ = std::make_unique<HartEmulator::HartDevice>(
      readProfile(std::string(builtinProfile("VXRHCRV56E50202")) +
                  "additional_status 0\nvalue device_specific_status_0 258\n"),
      nullptr);
  for (const bool primary : {true, false}) {
    SCOPED_TRACE(primary);
    EXPECT_EQ(data(ask(48, {}, primary)), (Bytes{0x01, 0x02, 0x00, 0x00}));
    EXPECT_EQ(ask(0, {}, primary).deviceStatus() & 0x10, 0) << "more status after reading it";
  }
  EXPECT_EQ(device().state().statusSeen[0].size(), 4u);
  EXPECT_EQ(device().state().statusSeen[1].size(), 4u);
}

// The fiducial at the probe's top (point 20), the surface where the level puts it (3.663 m
// below the top: point 188) and the end of the probe (point 300) over a low noise floor.
TEST(VireoEcho, SamplesACurveWithItsThreePeaks) {
  FixedValues profile = vireoProfileValues();
  const HartEmulator::EchoCurve curve(HartEmulator::kVireoEchoCurve, profile);
  EXPECT_GT(curve.sample(false, 20), 200);
  EXPECT_GT(curve.sample(false, 188), 150);
  EXPECT_GT(curve.sample(false, 300), 100);
  EXPECT_LT(curve.sample(false, 80), 40);
  EXPECT_LT(curve.sample(false, 150), 40) << "no peak where no echo is";
}

// A higher level moves the surface's peak up the probe; the fiducial and the end stay.
TEST(VireoEcho, TheSurfacePeakFollowsTheLevel) {
  FixedValues higher{{"ProbeLength", 6.1}, {"level_value", 4.0}};
  const HartEmulator::EchoCurve curve(HartEmulator::kVireoEchoCurve, higher);
  EXPECT_NEAR(curve.echoPoint(1), (436 + 2100) * 383.0 / 8345, 1e-9);
  EXPECT_GT(curve.sample(false, 116), 150);
  EXPECT_LT(curve.sample(false, 188), 40);
  EXPECT_GT(curve.sample(false, 20), 200);
  EXPECT_GT(curve.sample(false, 300), 100);
}

}  // namespace
}  // namespace HartEmulatorTest
