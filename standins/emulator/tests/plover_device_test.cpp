// The emulated Plover 2x R2 (universal revision 5) with its driver loaded by ProgID through the
// registry: its profile by project name, the revision-5 layouts of the universal commands, the
// process commands through the model's process map (the range pair the primary variable's code
// selects), and every device-specific command answered over the driver's definitions, each
// transaction by its own selector bytes.
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

constexpr const char* kPlover = "VXRHCRV56E10201";

// The 137 commands of the driver.
constexpr std::uint16_t kDriverCommands[] = {
    0,   1,   2,   3,   6,   11,  12,  13,  14,  15,  16,  17,  18,  19,  33,  34,  35,  38,
    40,  44,  45,  46,  48,  50,  51,  53,  129, 130, 131, 132, 133, 134, 135, 136, 137, 138,
    139, 140, 141, 142, 143, 144, 145, 146, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157,
    158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 169, 170, 171, 172, 173, 174, 177, 179,
    181, 182, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 197, 198, 199, 200, 201, 202,
    203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 219, 220, 221, 222, 223,
    224, 225, 226, 227, 228, 229, 230, 231, 233, 234, 235, 236, 237, 238, 239, 240, 241, 242,
    243, 244, 245, 246, 247, 248, 249, 250, 251, 252, 253};
static_assert(std::size(kDriverCommands) == 137);

class PloverDevice : public DeviceTest {
 protected:
  PloverDevice() { makePlover(""); }
  void makePlover(const std::string& extra) {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(std::string(HartEmulator::builtinProfile(kPlover)) + extra));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  std::string value(const char* name) { return device().driver()->value(name); }

  testing_support::RegisteredServers servers_{{kPlover}};
};

TEST(PloverProfile, IsKnownByItsProjectName) {
  const HartEmulator::DeviceProfile p =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kPlover));
  EXPECT_EQ(p.universalRevision, 5);
  EXPECT_EQ(p.manufacturer, 0x56);
  EXPECT_EQ(p.deviceType, 0x56E1);
  EXPECT_EQ(p.deviceRevision, 2);
  EXPECT_EQ(p.driver, "VXRHCRV56E10201.DDDataModel");
  EXPECT_EQ(HartEmulator::builtinProfile("vxrhcrv56e10201"), HartEmulator::builtinProfile(kPlover));
  const HartEmulator::ProcessMap* map = HartEmulator::processMapFor("VXRHCRV56E10201.DDDataModel");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->deviceVariables.size(), 6u);
  EXPECT_EQ(map->deviceVariables[1].value, "flow1_value");
}

// Command 0 in the twelve bytes of revision 5 (the shared byte: hardware revision 5 over
// signalling 1), command 15 in seventeen, without the channel flags.
TEST_F(PloverDevice, AnswersTheUniversalCommandsInTheirRevisionFiveLayouts) {
  const Bytes identity = data(ask(0));
  ASSERT_EQ(identity.size(), 12u);
  EXPECT_EQ(identity[0], 254);
  EXPECT_EQ(identity[1], 0x56);
  EXPECT_EQ(identity[2], 0xE1);
  EXPECT_EQ(identity[7], 0x29);
  EXPECT_EQ((Bytes{identity[9], identity[10], identity[11]}), (Bytes{0x2C, 0x41, 0xF7}));
  const Bytes output = data(ask(15));
  ASSERT_EQ(output.size(), 17u);
  EXPECT_EQ(output[2], 123);  // the range in SCFM
  EXPECT_EQ((Bytes(output.begin() + 3, output.begin() + 7)), floatBytes(1500));
  EXPECT_EQ(output[15], 0);    // not write protected
  EXPECT_EQ(output[16], 250);  // the distributor
  // The primary variable: the flow in SCFM.
  EXPECT_EQ(data(ask(1)), join({{123}, floatBytes(642.3f)}));
}

// Universal and common-practice commands from the emulator's tables and the process map,
// device-specific ones from the driver's definitions: none is left unanswered.
TEST_F(PloverDevice, AnswersEveryCommandOfItsDriver) {
  expectEveryCommandAnswered(kDriverCommands, Bytes{1, 0, 2, 4});
}

// Each transaction of a selector command answers the request that carries its own constants.
TEST_F(PloverDevice, AnswersTheTransactionItsSelectorBytesName) {
  const struct {
    std::uint16_t command;
    Bytes request;
    std::uint8_t code;
    Bytes reply;
  } cases[] = {
      {238, {1}, 0, join({{1}, floatBytes(1500), floatBytes(0), floatBytes(50)})},
      {238, {0}, 0, join({{0}, floatBytes(6885), floatBytes(0), floatBytes(230)})},
      {238, {3}, 2, {}},
      {221, {7}, 0, join({{7}, floatBytes(0), floatBytes(0), floatBytes(0), floatBytes(0)})},
      {221, {0}, 0, join({{0}, floatBytes(0), floatBytes(0), floatBytes(18.2f), floatBytes(25)})},
      {221, {15}, 2, {}},
      {193, {2}, 0, join({{2}, floatBytes(0)})},
      {193, {0}, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.command << " " << ::testing::PrintToString(c.request));
    const HartEmulator::Reply r = ask(c.command, c.request);
    EXPECT_EQ(r.responseCode(), c.code);
    EXPECT_EQ(data(r), c.reply);
  }
}

// Writes through the process map and the generic path, each read back.
TEST_F(PloverDevice, WritesSettingsAndReadsThemBack) {
  // The assignments: mass as the primary variable, then the range follows it.
  EXPECT_EQ(data(ask(51, {0, 2, 4, 3})), (Bytes{0, 2, 4, 3}));
  EXPECT_EQ(data(ask(50)), (Bytes{0, 2, 4, 3}));
  EXPECT_EQ(data(ask(35, join({{82}, floatBytes(5000), floatBytes(100)}))),
            join({{82}, floatBytes(5000), floatBytes(100)}));
  EXPECT_EQ(value("mass1_set20mA"), "5000");
  EXPECT_EQ(value("mass1_set4mA"), "100");
  EXPECT_EQ(value("flow1_set20mA"), "1500");
  // A calibration point pair of table A, written by 222 and read back by 221.
  const Bytes pair =
      join({floatBytes(51.2f), floatBytes(11000), floatBytes(52), floatBytes(13000)});
  EXPECT_EQ(data(ask(222, join({{5}, pair}))), join({{5}, pair}));
  EXPECT_EQ(data(ask(221, {5})), join({{5}, pair}));
  EXPECT_EQ(value("FlowAPt12"), "13000");
  // The secondary range of the flow, selector 1, and of the mass, selector 0.
  const Bytes flow = join({{1, 123}, floatBytes(1200), floatBytes(0)});
  EXPECT_EQ(data(ask(239, flow)), flow);
  EXPECT_EQ(value("flow2_set20mA"), "1200");
  EXPECT_EQ(value("mass2_set20mA"), "6885");
}

// Command 141 carries the primary variable's unit and value through the element of the dynamic
// variables its code selects: the reply follows the code as it is when the command is asked, as
// the library's kernel decodes it, not as it was when the driver was loaded.
TEST_F(PloverDevice, AReplyFollowsTheCodeThatSelectsItsItems) {
  const Bytes flow = data(ask(141));
  ASSERT_EQ(flow.size(), 9u);
  EXPECT_EQ(flow[4], 123) << "the flow's unit, SCFM";
  EXPECT_EQ(Bytes(flow.begin() + 5, flow.end()), floatBytes(642.3f));
  ask(51, {0, 2, 4, 3});  // mass as the primary variable
  const Bytes mass = data(ask(141));
  ASSERT_EQ(mass.size(), 9u);
  EXPECT_EQ(mass[4], 82) << "the mass's unit, lbs/H";
  EXPECT_EQ(Bytes(mass.begin() + 5, mass.end()), floatBytes(std::stof(value("mass1_value"))));
}

TEST_F(PloverDevice, AScriptedResponseCodeRefusesTheWrite) {
  makePlover("fault 138 response 16\n");
  const HartEmulator::Reply r = ask(138, {3});
  EXPECT_EQ(r.responseCode(), 16);
  EXPECT_EQ(r.size, 2);
  EXPECT_EQ(value("sensor_type"), "5");
}

// ---- the earlier revision, the Plover 2x ------------------------------------------------------

constexpr const char* kPlover2x = "VXRHCRV56E10101";

// The Plover 2x R2's device at device revision 1 for the earlier driver, on the same process map.
TEST(Plover2xProfile, IsThePlover2xR2sAtDeviceRevisionOne) {
  const HartEmulator::DeviceProfile p =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kPlover2x));
  const HartEmulator::DeviceProfile r2 =
      HartEmulator::readProfile(HartEmulator::builtinProfile(kPlover));
  EXPECT_EQ(p.deviceRevision, 1);
  EXPECT_EQ(p.driver, "VXRHCRV56E10101.DDDataModel");
  EXPECT_EQ(p.deviceType, r2.deviceType);
  EXPECT_EQ(p.universalRevision, r2.universalRevision);
  EXPECT_EQ(p.values, r2.values);
  EXPECT_EQ(HartEmulator::processMapFor("VXRHCRV56E10101.DDDataModel"),
            HartEmulator::processMapFor("VXRHCRV56E10201.DDDataModel"));
  EXPECT_EQ(HartEmulator::processMapFor("VXRHCRV56E10102.DDDataModel"), nullptr);
}

class Plover2xDevice : public DeviceTest {
 protected:
  Plover2xDevice() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::builtinProfile(kPlover2x)));
  }
  testing_support::RegisteredServers servers_{{kPlover2x}};
};

// The earlier driver's values load (each among its units), and set_device_id (124) takes the
// identifier over the driver's definition and answers it back.
TEST_F(Plover2xDevice, LoadsItsValuesAndTakesANewDeviceIdentifier) {
  EXPECT_EQ(device().driver()->value("flow_units"), "123");
  EXPECT_EQ(device().driver()->value("mass_units"), "82");
  const HartEmulator::Reply r = ask(124, {0x12, 0x34, 0x56});
  EXPECT_EQ(r.responseCode(), 0);
  EXPECT_EQ(Bytes(r.bytes().begin() + 2, r.bytes().end()), (Bytes{0x12, 0x34, 0x56}));
}

}  // namespace
}  // namespace HartEmulatorTest
