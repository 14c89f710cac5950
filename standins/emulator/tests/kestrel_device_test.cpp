// The emulated Kestrel R2 (universal revision 5) with its driver loaded by ProgID through the
// registry: its profile by project name, the universal and common-practice commands from the
// emulator's own tables in their revision-5 layouts, and the process commands through the
// model's process map, whose range follows the primary variable.
#include <cstring>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

constexpr const char* kKestrel = "VXRHCRV00005600E20301";

class KestrelDevice : public DeviceTest {
 protected:
  KestrelDevice() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::builtinProfile(kKestrel)));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  std::string value(const char* name) { return device().driver()->value(name); }

  testing_support::RegisteredServers servers_{{kKestrel}};
};

TEST(KestrelProfile, IsKnownByItsProjectName) {
  const HartEmulator::DeviceProfile p =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kKestrel));
  EXPECT_EQ(p.universalRevision, 5);
  EXPECT_EQ(p.manufacturer, 0x56);
  EXPECT_EQ(p.deviceType, 0x56E2);
  EXPECT_EQ(p.deviceRevision, 3);
  EXPECT_EQ(p.distributor, 0x56);
  EXPECT_EQ(p.driver, "VXRHCRV00005600E20301.DDDataModel");
  EXPECT_EQ(HartEmulator::builtinProfile("vxrhcrv00005600e20301"),
            HartEmulator::builtinProfile(kKestrel));
  const HartEmulator::ProcessMap* map =
      HartEmulator::processMapFor("VXRHCRV00005600E20301.DDDataModel");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->deviceVariables.size(), 8u);
  // The Vireo's map is its own.
  EXPECT_NE(HartEmulator::processMapFor("VXRHCRV56E50202.DDDataModel"), map);
}

// Every value of the profile is taken by the driver (an enumerated one only when the driver's
// enumeration lists it, since no line of the profile says "unlisted").
TEST_F(KestrelDevice, TakesEveryValueOfItsProfileAsTheDriverListsIt) {
  const HartEmulator::DeviceProfile& p = device().state().profile;
  EXPECT_TRUE(p.unlisted.empty());
  for (const auto& [name, text] : p.values) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(device().driver()->listsValue(name));
  }
  EXPECT_EQ(value("measure_type"), "1");
  EXPECT_EQ(value("vol_strap_tbl_length"), "5");
  EXPECT_EQ(value("LvlVolPt05"), "6");
}

TEST_F(KestrelDevice, IdentifiesItselfInTheTwelveBytesOfRevisionFive) {
  // 254, manufacturer 0x56, device type 0xE2 (the low byte), preambles, revisions 5, 3, 2,
  // hardware 5 with signalling 1 in one byte (0x29), flags, device ID.
  const Bytes identity = {0xFE, 0x56, 0xE2, 0x05, 0x05, 0x03, 0x02, 0x29, 0x00, 0x1B, 0x07, 0xE4};
  EXPECT_EQ(data(ask(0)), identity);
  // Command 11 answers the same to its tag, nothing to another.
  Bytes tag(6);
  HartEmulator::ByteWriter(tag.data(), tag.size()).packedAscii("LT-204", 8);
  EXPECT_EQ(data(ask(11, tag)), identity);
  EXPECT_TRUE(ask(11, Bytes(6, 0)).silent);
  // The long address of revision 5: the manufacturer's low six bits, the device type's low byte.
  EXPECT_EQ(device().longAddress(), (std::array<std::uint8_t, 5>{0x16, 0xE2, 0x1B, 0x07, 0xE4}));
}

// The universal and common-practice commands of the driver, with their data bytes at revision 5.
TEST_F(KestrelDevice, AnswersItsUniversalAndCommonPracticeCommandsInRevisionFiveLayouts) {
  const Bytes f = floatBytes(2.5f);
  const struct {
    std::uint16_t command;
    Bytes request;
    std::size_t replyBytes;
  } cases[] = {
      {0, {}, 12},
      {1, {}, 5},
      {2, {}, 8},
      {3, {}, 24},
      {6, {0}, 1},
      {12, {}, 24},
      {13, {}, 21},
      {14, {}, 16},
      {15, {}, 17},  // no analog channel flags before revision 6
      {16, {}, 3},
      {17, Bytes(24, 0x20), 24},
      {18, Bytes(21, 0x01), 21},
      {19, {0, 0, 7}, 3},
      {33, {0, 1, 2, 3}, 24},
      {34, f, 4},
      {35, join({{45}, floatBytes(6), floatBytes(0)}), 9},
      {38, {}, 0},  // no configuration change counter before revision 6
      {40, floatBytes(12), 4},
      {45, floatBytes(4), 4},
      {46, floatBytes(20), 4},
      {48, {}, 4},
      {50, {}, 4},
      {51, {0, 1, 2, 3}, 4},
      {53, {1, 41}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const HartEmulator::Reply r = ask(c.command, c.request);
    EXPECT_EQ(r.responseCode(), 0);
    EXPECT_EQ(data(r).size(), c.replyBytes);
  }
  // Revision 5 has neither the loop configuration (7) nor the device variables with status (9).
  EXPECT_EQ(ask(7).responseCode(), HartEmulator::kNotImplemented);
  EXPECT_EQ(ask(9, {0}).responseCode(), HartEmulator::kNotImplemented);
}

// Commands 1, 2 and 3 answer by their meaning: the primary variable's units and value, the
// loop current and percent of range, the four dynamic variables by their codes.
TEST_F(KestrelDevice, AnswersThePrimaryVariableAndTheDynamicVariablesByTheirCodes) {
  EXPECT_EQ(data(ask(1)), join({{45}, floatBytes(3.182f)}));
  EXPECT_EQ(data(ask(2)), join({floatBytes(12.485f), floatBytes(53.03f)}));
  EXPECT_EQ(data(ask(3)), join({floatBytes(12.485f),
                                {45},
                                floatBytes(3.182f),
                                {41},
                                floatBytes(14395),
                                {45},
                                floatBytes(3.068f),
                                {251},
                                floatBytes(62)}));
  // The sensor of the primary variable: serial number, units, limits and minimum span.
  EXPECT_EQ(data(ask(14)),
            join({{0x06, 0x61, 0x9F, 45}, floatBytes(15), floatBytes(0), floatBytes(0.1f)}));
  ASSERT_EQ(ask(51, {4, 0, 1, 2}).responseCode(), 0);
  EXPECT_EQ(data(ask(1)), join({{17}, floatBytes(0)}));
  EXPECT_EQ(data(ask(14)),
            join({{0x06, 0x61, 0x9F, 17}, floatBytes(1000), floatBytes(0), floatBytes(1)}));
}

// Command 15 carries the range of the device variable the primary variable's code names:
// the level, volume or flow set points with their own units and transfer function.
TEST_F(KestrelDevice, AnswersTheRangeOfThePrimaryVariablesDeviceVariable) {
  device().driver()->setValue("transfer_function", "1");
  const struct {
    std::uint8_t pv;
    std::uint8_t transfer, units;
    float upper;
  } cases[] = {{0, 0, 45, 6}, {1, 1, 41, 27143}, {4, 1, 17, 120}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.pv));
    ASSERT_EQ(ask(51, {c.pv, 1, 2, 3}).responseCode(), 0);
    // Alarm 1 (3.6 mA), the transfer function, the range, damping 2 s, not write protected,
    // distributor 0x56.
    EXPECT_EQ(data(ask(15)), join({{1, c.transfer, c.units},
                                   floatBytes(c.upper),
                                   floatBytes(0),
                                   floatBytes(2),
                                   {0, 0x56}}));
  }
}

// Command 35 writes the range of the primary variable's device variable, and only that one.
TEST_F(KestrelDevice, WritesTheRangeOfThePrimaryVariableAndReadsItBack) {
  const Bytes volumeRange = join({{41}, floatBytes(25000), floatBytes(500)});
  ASSERT_EQ(ask(51, {1, 0, 2, 3}).responseCode(), 0);
  EXPECT_EQ(data(ask(35, volumeRange)), volumeRange);
  EXPECT_EQ(value("vol_set20mA"), "25000");
  EXPECT_EQ(value("vol_set4mA"), "500");
  EXPECT_EQ(value("lvl_set20mA"), "6");
  const Bytes output = data(ask(15));
  EXPECT_EQ(Bytes(output.begin() + 2, output.begin() + 11), volumeRange);
  // The level's units are not the volume's: the request names another range.
  EXPECT_EQ(ask(35, join({{45}, floatBytes(5), floatBytes(1)})).responseCode(), 2);
  // Past the volume's upper sensor limit.
  EXPECT_EQ(ask(35, join({{41}, floatBytes(40000), floatBytes(0)})).responseCode(), 11);
  EXPECT_EQ(value("vol_set20mA"), "25000");
}

// Command 33 answers the device variables the request names, in the order it names them,
// each with its own units; transaction 3 of the driver asks for 0, 1, 2 and 4.
TEST_F(KestrelDevice, ReadsTheDeviceVariablesTheRequestNames) {
  device().driver()->setValue("flow_value", "7.5");
  EXPECT_EQ(data(ask(33, {0, 1, 2, 4})), join({{0, 45},
                                               floatBytes(3.182f),
                                               {1, 41},
                                               floatBytes(14395),
                                               {2, 45},
                                               floatBytes(3.068f),
                                               {4, 17},
                                               floatBytes(7.5f)}));
  EXPECT_EQ(data(ask(33, {4, 5, 6, 7})), join({{4, 17},
                                               floatBytes(7.5f),
                                               {5, 45},
                                               floatBytes(0),
                                               {6, 41},
                                               floatBytes(0),
                                               {7, 41},
                                               floatBytes(0)}));
}

TEST_F(KestrelDevice, WritesTheUnitsOfADeviceVariableByItsCode) {
  EXPECT_EQ(data(ask(53, {4, 15})), (Bytes{4, 15}));
  EXPECT_EQ(value("flow_units"), "15");
  EXPECT_EQ(data(ask(53, {0, 44})), (Bytes{0, 44}));
  EXPECT_EQ(value("level_units"), "44");
  EXPECT_EQ(data(ask(1)).at(0), 44);
  // A code that names no device variable.
  EXPECT_EQ(ask(53, {9, 45}).responseCode(), 11);
  EXPECT_EQ(value("level_units"), "44");
}

TEST_F(KestrelDevice, KeepsTheAssignmentsItIsSent) {
  EXPECT_EQ(data(ask(50)), (Bytes{0, 1, 2, 3}));
  EXPECT_EQ(data(ask(51, {1, 0, 4, 3})), (Bytes{1, 0, 4, 3}));
  EXPECT_EQ(data(ask(50)), (Bytes{1, 0, 4, 3}));
  EXPECT_EQ(value("fourth_variable_code"), "3");
  EXPECT_EQ(value("primary_variable_code"), "1");
  EXPECT_EQ(ask(51, {8, 0, 1, 2}).responseCode(), 2);
  EXPECT_EQ(data(ask(50)), (Bytes{1, 0, 4, 3}));
}

// Command 48 carries the faults word, then the warnings word, in the four bytes the driver reads.
TEST_F(KestrelDevice, PutsItsFaultsAndWarningsIntoTheAdditionalStatus) {
  device().driver()->setValue("xmtr_specific_status_0", "8");
  device().driver()->setValue("xmtr_specific_status_1", "258");
  EXPECT_EQ(data(ask(48)), (Bytes{0x00, 0x08, 0x01, 0x02}));
}

}  // namespace
}  // namespace HartEmulatorTest
