// The emulated Vireo 3x 2 (the Vireo 3x R2's earlier revision, universal revision 5) with its
// driver loaded by ProgID through the registry: its profile by project name, every value one of
// the driver's, its identity, every command of its driver answered, the history walked from its
// present status, a twin pair and a strapping pair written and read back.
#include <cstring>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

constexpr const char* kVireo3x2 = "VXRHCRV56E50101A";

class Vireo3x2Device : public DeviceTest {
 protected:
  Vireo3x2Device() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::builtinProfile(kVireo3x2)));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  std::string value(const char* name) { return device().driver()->value(name); }

  testing_support::RegisteredServers servers_{{kVireo3x2}};
};

TEST(Vireo3x2Profile, IsKnownByItsProjectNameWithItsOwnMap) {
  const HartEmulator::DeviceProfile p =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kVireo3x2));
  EXPECT_EQ(p.universalRevision, 5);
  EXPECT_EQ(p.manufacturer, 0x56);
  EXPECT_EQ(p.deviceType, 0x56E5);
  EXPECT_EQ(p.deviceRevision, 1);
  EXPECT_EQ(p.driver, "VXRHCRV56E50101A.DDDataModel");
  const HartEmulator::ProcessMap* map = HartEmulator::processMapFor(p.driver);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->deviceVariables.size(), 4u);
  EXPECT_NE(map, HartEmulator::processMapFor("VXRHCRV56E50202.DDDataModel"));
}

// Every value of the profile is taken by the driver, an enumerated one only as listed.
TEST_F(Vireo3x2Device, TakesEveryValueOfItsProfileAsTheDriverListsIt) {
  const HartEmulator::DeviceProfile& p = device().state().profile;
  EXPECT_TRUE(p.unlisted.empty());
  for (const auto& [name, text] : p.values) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(device().driver()->listsValue(name));
  }
  EXPECT_EQ(value("ProbeLength2"), "6.1");
}

TEST_F(Vireo3x2Device, AnswersEveryCommandOfItsDriver) {
  EXPECT_TRUE(device().driver()->problems().empty())
      << ::testing::PrintToString(device().driver()->problems());
}

TEST_F(Vireo3x2Device, IdentifiesItselfInTheTwelveBytesOfRevisionFive) {
  // 254, manufacturer, the device type's low byte, preambles, revisions 5, 1, 2, hardware 4
  // with signalling 1 (0x21), flags, device ID.
  const Bytes identity = {0xFE, 0x56, 0xE5, 0x05, 0x05, 0x01, 0x02, 0x21, 0x00, 0x0A, 0x1F, 0x37};
  EXPECT_EQ(data(ask(0)), identity);
}

// The process values by their meaning: the level as primary variable, the four device
// variables by code with the interface values' units those of level and volume.
TEST_F(Vireo3x2Device, AnswersTheProcessValuesByTheirMeaning) {
  EXPECT_EQ(data(ask(1)), join({{45}, floatBytes(2.437f)}));
  EXPECT_EQ(data(ask(2)), join({floatBytes(10.392f), floatBytes(39.95f)}));
  EXPECT_EQ(data(ask(33, {0, 1, 2, 3})), join({{0, 45},
                                               floatBytes(2.437f),
                                               {1, 41},
                                               floatBytes(18620.0f),
                                               {2, 45},
                                               floatBytes(0.0f),
                                               {3, 41},
                                               floatBytes(0.0f)}));
}

// The present status, then the three earlier events newest first, then 29; 221 walks back to
// the newer ones, 29 past the newest.
TEST_F(Vireo3x2Device, WalksItsHistoryFromThePresentStatus) {
  const Bytes newest = join({{0, 20}, floatBytes(1520.5f), {52}, floatBytes(2.25f), {52}});
  EXPECT_EQ(ask(218).responseCode(), 0);
  EXPECT_EQ(data(ask(220)), newest);
  EXPECT_EQ(data(ask(220)).size(), 12u);
  EXPECT_EQ(ask(221).responseCode(), 0);
  EXPECT_EQ(ask(221).responseCode(), 29);
  ask(220);
  ask(220);
  EXPECT_EQ(ask(220).responseCode(), 29);
  ask(218);
  EXPECT_EQ(data(ask(220)), newest);
}

// A twin written through its parameter's write command reads back through the read command's
// transactions alike; a strapping pair written through 252 reads back through 253.
TEST_F(Vireo3x2Device, WritesATwinAndAStrappingPairAndReadsThemBack) {
  EXPECT_EQ(ask(140, floatBytes(1.5f)).responseCode(), 0);
  EXPECT_EQ(data(ask(139)), floatBytes(1.5f));
  EXPECT_EQ(ask(195, {0xFF, 0xFE}).responseCode(), 0);
  EXPECT_EQ(data(ask(194)), (Bytes{0xFF, 0xFE}));
  const Bytes points =
      join({floatBytes(0.5f), floatBytes(3820.0f), floatBytes(1.0f), floatBytes(7640.0f)});
  EXPECT_EQ(ask(252, points).responseCode(), 0);
  EXPECT_EQ(data(ask(253)), points);
}

}  // namespace
}  // namespace HartEmulatorTest
