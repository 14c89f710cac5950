// The emulated Kestrel (the Kestrel R2's earlier revision, universal revision 5) with its driver
// loaded by ProgID through the registry: its profile by project name, every value one of the
// driver's, its identity, the history walked through its earlier events, the echo list by list
// and start, a strapping table point written and read back.
#include <cstring>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

constexpr const char* kEarlierKestrel = "VXRHCRV56E20101";

class EarlierKestrelDevice : public DeviceTest {
 protected:
  EarlierKestrelDevice() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::builtinProfile(kEarlierKestrel)));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  std::string value(const char* name) { return device().driver()->value(name); }

  testing_support::RegisteredServers servers_{{kEarlierKestrel}};
};

TEST(EarlierKestrelProfile, IsKnownByItsProjectNameWithItsOwnMap) {
  const HartEmulator::DeviceProfile p =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kEarlierKestrel));
  EXPECT_EQ(p.universalRevision, 5);
  EXPECT_EQ(p.manufacturer, 0x56);
  EXPECT_EQ(p.deviceType, 0x56E2);
  EXPECT_EQ(p.deviceRevision, 1);
  EXPECT_EQ(p.driver, "VXRHCRV56E20101.DDDataModel");
  const HartEmulator::ProcessMap* map = HartEmulator::processMapFor(p.driver);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->deviceVariables.size(), 4u);
  EXPECT_NE(map, HartEmulator::processMapFor("VXRHCRV00005600E20301.DDDataModel"));
}

// Every value of the profile is taken by the driver, an enumerated one only as listed.
TEST_F(EarlierKestrelDevice, TakesEveryValueOfItsProfileAsTheDriverListsIt) {
  const HartEmulator::DeviceProfile& p = device().state().profile;
  EXPECT_TRUE(p.unlisted.empty());
  for (const auto& [name, text] : p.values) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(device().driver()->listsValue(name));
  }
  EXPECT_EQ(value("TankHeight2"), "6");
}

TEST_F(EarlierKestrelDevice, AnswersEveryCommandOfItsDriver) {
  EXPECT_TRUE(device().driver()->problems().empty())
      << ::testing::PrintToString(device().driver()->problems());
}

TEST_F(EarlierKestrelDevice, IdentifiesItselfInTheTwelveBytesOfRevisionFive) {
  // 254, manufacturer, the device type's low byte, preambles, revisions 5, 1, 2, hardware 5
  // with signalling 1 (0x29), flags, device ID.
  const Bytes identity = {0xFE, 0x56, 0xE2, 0x05, 0x05, 0x01, 0x02, 0x29, 0x00, 0x0C, 0x41, 0xA2};
  EXPECT_EQ(data(ask(0)), identity);
}

// The present status, then the three earlier events newest first, then 29; 252 walks back to
// the newer ones, 29 past the newest.
TEST_F(EarlierKestrelDevice, WalksItsHistoryFromThePresentStatus) {
  const Bytes newest = join({{0, 19}, floatBytes(2210.5f), {52}, floatBytes(0.05f), {52}});
  EXPECT_EQ(data(ask(249)), join({{0, 0}, floatBytes(2315.75f), {52}}));
  EXPECT_EQ(data(ask(251)), newest);
  EXPECT_EQ(ask(251).responseCode(), 0);
  EXPECT_EQ(data(ask(252)), newest);
  EXPECT_EQ(ask(252).responseCode(), 29);
  ask(251);
  EXPECT_EQ(ask(251).responseCode(), 0);
  EXPECT_EQ(ask(251).responseCode(), 29);
  ask(249);
  EXPECT_EQ(data(ask(251)), join({{0, 19}, floatBytes(2210.5f), {52}, floatBytes(0.05f), {52}}));
}

// The echo list by list and start, the second set of rejections asking as the first; a
// strapping point pair written through 184 reads back through 183.
TEST_F(EarlierKestrelDevice, AnswersItsEchoListAndStrappingTable) {
  EXPECT_EQ(data(ask(155, {0, 0})),
            join({floatBytes(3.182f), floatBytes(4.31f), floatBytes(5.94f)}));
  EXPECT_EQ(ask(155, {1, 3}).responseCode(), 0);
  EXPECT_EQ(data(ask(156, {1, 0})).size(), 19u);
  const Bytes points =
      join({floatBytes(0.5f), floatBytes(2262.0f), floatBytes(1.0f), floatBytes(4524.0f)});
  Bytes write = points;
  write.insert(write.end(), {0, 8});
  EXPECT_EQ(ask(184, write).responseCode(), 0);
  EXPECT_EQ(data(ask(183, {0, 8})), points);
  EXPECT_EQ(value("LvlVolPt09"), "0.5");
}

}  // namespace
}  // namespace HartEmulatorTest
