// The emulated Kestrel R2's device-specific commands, answered over its driver's definitions:
// the transaction whose selector bytes the request carries, and the device procedures its
// methods need (the history, its reset, the echo rejection profile, the low-voltage check).
#include <cstring>

#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

constexpr const char* kKestrelProject = "VXRHCRV00005600E20301";

// The 142 commands of the driver.
constexpr std::uint16_t kDriverCommands[] = {
    0,   1,   2,   3,   6,   11,  12,  13,  14,  15,  16,  17,  18,  19,  33,  34,  35,  38,
    40,  45,  46,  48,  50,  51,  53,  129, 130, 132, 133, 134, 135, 136, 137, 138, 139, 140,
    141, 142, 143, 144, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159,
    160, 161, 162, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179,
    180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197,
    198, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216,
    217, 218, 219, 220, 221, 222, 223, 224, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236,
    237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 251, 252, 253};
static_assert(std::size(kDriverCommands) == 142);

class KestrelCommands : public DeviceTest {
 protected:
  KestrelCommands() { makeKestrel(""); }
  void makeKestrel(const std::string& extra) {
    device_ = std::make_unique<HartEmulator::HartDevice>(HartEmulator::readProfile(
        std::string(HartEmulator::builtinProfile(kKestrelProject)) + extra));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  std::string value(const char* name) { return device().driver()->value(name); }
  // An event of the history as command 251 carries it: status, occurred, units, duration, units.
  static Bytes event(std::uint16_t status, float occurred, float duration) {
    return join({{static_cast<std::uint8_t>(status >> 8), static_cast<std::uint8_t>(status)},
                 floatBytes(occurred),
                 {52},
                 floatBytes(duration),
                 {52}});
  }

  testing_support::RegisteredServers servers_{{kKestrelProject}};
};

// Universal and common-practice commands from the emulator's tables and the process map,
// device-specific ones from the driver's definitions: none is left unanswered.
TEST_F(KestrelCommands, AnswersEveryCommandOfItsDriver) {
  expectEveryCommandAnswered(kDriverCommands, Bytes{0, 1, 2, 3});
}

// Each transaction of a selector command answers the request that carries its own constants;
// constants that no transaction carries are an invalid selection.
TEST_F(KestrelCommands, AnswersTheTransactionItsSelectorBytesName) {
  const struct {
    std::uint16_t command;
    Bytes request;
    std::uint8_t code;
    Bytes reply;
  } cases[] = {
      {130, {96}, 0, floatBytes(0.45f)},  // max_head, transaction 3
      {130, {94}, 2, {}},                 // no parameter 94
      {183,
       {1, 4},
       0,
       join({floatBytes(0.4f), floatBytes(36), floatBytes(0.45f), floatBytes(43)})},  // 05 and 06
      {183,
       {0, 2},
       0,
       join({floatBytes(3), floatBytes(13572), floatBytes(4.5f), floatBytes(20358)})},
      {183, {2, 0}, 2, {}},  // no third table
      {183, {0, 3}, 2, {}},  // no odd start index
      {183, {1}, 5, {}},
      {204, {105}, 0, {105, 0}},  // the code comes back before the value
      {149, {0}, 0, {}},
      {149, {1}, 0, {}},
      {149, {2}, 2, {}},
      {200, {3}, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.command << " " << ::testing::PrintToString(c.request));
    const HartEmulator::Reply r = ask(c.command, c.request);
    EXPECT_EQ(r.responseCode(), c.code);
    EXPECT_EQ(data(r), c.reply);
  }
}

// Writes by the generic path, each read back through its read command.
TEST_F(KestrelCommands, WritesSettingsAndReadsThemBack) {
  EXPECT_EQ(data(ask(148, {2})), (Bytes{2}));
  EXPECT_EQ(data(ask(147)), (Bytes{2}));
  EXPECT_EQ(value("measure_type"), "2");
  // Points 03 and 04 of the volume table: the four values, then table 0 and start index 2.
  const Bytes pair =
      join({floatBytes(1.25f), floatBytes(5655), floatBytes(2.75f), floatBytes(12441)});
  EXPECT_EQ(data(ask(184, join({pair, {0, 2}}))), pair);
  EXPECT_EQ(data(ask(183, {0, 2})), pair);
  EXPECT_EQ(value("VolPt04"), "12441");
  EXPECT_EQ(value("LvlVolPt05"), "6");  // the next pair is left as it was
  // The resettable totalizer's multiplier: transaction 1 of 205, read back by 204.
  EXPECT_EQ(data(ask(205, {105, 3})), (Bytes{105, 3}));
  EXPECT_EQ(data(ask(204, {105})), (Bytes{105, 3}));
  EXPECT_EQ(value("totalizerR_mult"), "3");
  EXPECT_EQ(value("totalizerR_mode"), "0");
  // Selection codes 255 and 254 are the totalizers' decimal places.
  EXPECT_EQ(ask(204, {255}).responseCode(), 0);
  EXPECT_EQ(ask(204, {254}).responseCode(), 0);
}

TEST_F(KestrelCommands, AScriptedResponseCodeRefusesTheWrite) {
  makeKestrel("fault 148 response 16\n");
  const HartEmulator::Reply r = ask(148, {2});
  EXPECT_EQ(r.responseCode(), 16);
  EXPECT_EQ(r.size, 2);
  EXPECT_EQ(value("measure_type"), "1");
}

// 249 reads the present status and starts the history again; each 251 gives the next earlier
// event, and after the last "No Event" (51) with code 0.
TEST_F(KestrelCommands, ReadsTheHistoryNewestFirstUntilNoEvent) {
  EXPECT_EQ(data(ask(249)), join({{0, 0}, floatBytes(2315.75f), {52}}));
  EXPECT_EQ(data(ask(251)), event(19, 2210.5f, 0.05f));
  EXPECT_EQ(data(ask(251)), event(17, 1840.25f, 1.5f));
  EXPECT_EQ(data(ask(251)), event(15, 0, 0.01f));
  const HartEmulator::Reply end = ask(251);
  EXPECT_EQ(end.responseCode(), 0);
  EXPECT_EQ(data(end), event(51, 0, 0));
  EXPECT_EQ(ask(251).responseCode(), 0);
  ask(249);
  EXPECT_EQ(data(ask(251)), event(19, 2210.5f, 0.05f));
}

TEST_F(KestrelCommands, AHistoryResetEmptiesTheHistoryAndOtherResetsKeepIt) {
  EXPECT_EQ(ask(253, {3}).responseCode(), 0);  // a configuration reset
  ask(249);
  EXPECT_EQ(data(ask(251)), event(19, 2210.5f, 0.05f));
  EXPECT_EQ(ask(253, {5}).responseCode(), 0);
  ask(249);
  EXPECT_EQ(data(ask(251)), event(51, 0, 0));
  EXPECT_EQ(ask(253, {}).responseCode(), 5);
}

// 153 starts a rejection profile at the location it is sent; each 154 shows it maturing, and
// at 100 the rejection is enabled.
TEST_F(KestrelCommands, ARejectionProfileMaturesWithEachRead) {
  device().driver()->setValue("echo_rejection_status", "1");
  EXPECT_EQ(ask(153, floatBytes(4.2f)).responseCode(), 0);
  std::vector<int> maturity;
  for (int read = 0; read < 6; ++read) {
    const Bytes state = data(ask(154));
    ASSERT_EQ(state.size(), 6u);
    EXPECT_EQ(Bytes(state.begin(), state.begin() + 4), floatBytes(4.2f));
    maturity.push_back(state[5]);
  }
  EXPECT_EQ(maturity, (std::vector<int>{25, 50, 75, 100, 100, 100}));
  EXPECT_EQ(value("echo_rejection_status"), "2");
  EXPECT_EQ(ask(153, {}).responseCode(), 5);
}

TEST_F(KestrelCommands, AScriptedRefusalKeepsTheSavedProfile) {
  makeKestrel("fault 153 response 11\n");
  EXPECT_EQ(ask(153, floatBytes(4.2f)).responseCode(), 11);
  EXPECT_EQ(data(ask(154)), join({floatBytes(4.6f), {2, 100}}));
}

// The low-voltage check: its three steps accepted, the state and voltage of the profile read.
TEST_F(KestrelCommands, RunsTheLowVoltageCheck) {
  for (std::uint8_t step : {0, 1}) EXPECT_EQ(ask(200, {step}).responseCode(), 0);
  EXPECT_EQ(data(ask(201)), join({{2}, floatBytes(17.8f)}));
  EXPECT_EQ(ask(200, {2}).responseCode(), 0);
}

// The echo list: locations by list and start index, strengths of the factory list by the units
// the request sends.
TEST_F(KestrelCommands, ReadsTheEchoListByListAndStart) {
  EXPECT_EQ(data(ask(150)), (Bytes{3}));
  EXPECT_EQ(data(ask(155, {0, 0})),
            join({floatBytes(3.182f), floatBytes(4.31f), floatBytes(5.94f)}));
  EXPECT_EQ(data(ask(155, {0, 3})), join({floatBytes(0), floatBytes(0), floatBytes(0)}));
  EXPECT_EQ(ask(155, {1, 6}).responseCode(), 0);
  const Bytes strengths = data(ask(156, {0, 0}));
  ASSERT_EQ(strengths.size(), 19u);
  EXPECT_EQ(Bytes(strengths.begin() + 1, strengths.begin() + 5), (Bytes{0, 62, 0, 28}));
  // The factory list, asked with the units 1 (mV), sets the device's echo_list_units.
  EXPECT_EQ(ask(156, {0, 1}).responseCode(), 0);
  EXPECT_EQ(value("echo_list_units"), "1");
}

}  // namespace
}  // namespace HartEmulatorTest
