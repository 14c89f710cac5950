// Every model's emulated device, from its built-in profile: the loop carries the primary
// variable again once command 40 ends the fixed current, and the device-specific commands that
// identify the device (serial number, firmware version, local tag) answer its own texts, with
// the model's driver loaded through the registry; and every event a device's history keeps
// happened within the running time it reports.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/model_device_fixture.h"

namespace HartEmulatorTest {
namespace {

constexpr std::string_view kEveryModel[] = {
    "VXRHCRV56E50202",  "VXRHCRV00005600E20301", "VXRHCRV56E10201", "VXRHCRV56E40101",
    "VXRHCRV56E50101A", "VXRHCRV56E20101",       "VXRHCRV56E10101"};

float floatAt(const HartEmulator::Reply& r, std::size_t at) {
  const auto& b = r.bytes();
  const std::uint32_t bits = static_cast<std::uint32_t>(b[at]) << 24 |
                             static_cast<std::uint32_t>(b[at + 1]) << 16 |
                             static_cast<std::uint32_t>(b[at + 2]) << 8 | b[at + 3];
  float v;
  std::memcpy(&v, &bits, 4);
  return v;
}

class EveryModel : public ModelDeviceTest<kEveryModel> {
 protected:
  // The loop current and the percent of range command 2 answers (after code and status).
  std::pair<float, float> currentAndPercent() {
    const HartEmulator::Reply r = ask(2);
    EXPECT_EQ(r.responseCode(), 0);
    return {floatAt(r, 2), floatAt(r, 6)};
  }
  // What the device answers to every 8-bit command (33 with the first four device variables),
  // in order.
  std::vector<Bytes> everyReply() {
    std::vector<Bytes> replies;
    for (std::uint16_t command = 0; command <= 255; ++command)
      replies.push_back(bytes(ask(command, command == 33 ? Bytes{0, 1, 2, 3} : Bytes{})));
    return replies;
  }
};

TEST_F(EveryModel, TheLoopFollowsThePrimaryVariableAgainOnceTheFixedCurrentEnds) {
  constexpr std::uint8_t kFixed = 0x08;
  for (std::string_view project : kEveryModel) {
    SCOPED_TRACE(project);
    model(project);
    const auto [before, percent] = currentAndPercent();
    EXPECT_NEAR(before, 4 + 16 * percent / 100, 0.002) << "the profile's own current";
    ASSERT_EQ(ask(40, floatBytes(12)).responseCode(), 0);
    EXPECT_FLOAT_EQ(currentAndPercent().first, 12);
    const HartEmulator::Reply ended = ask(40, floatBytes(0));
    ASSERT_EQ(ended.responseCode(), 0);
    EXPECT_EQ(ended.deviceStatus() & kFixed, 0);
    EXPECT_NEAR(currentAndPercent().first, before, 0.002);
  }
}

// The identity a model's review page shows: what each driver's command reads.
struct IdentityRead {
  std::string_view project;
  std::uint16_t command;
  std::string_view text;
};
constexpr IdentityRead kIdentityReads[] = {
    {"VXRHCRV56E50202", 161, "V3-00583920"},
    {"VXRHCRV56E50202", 179, "V3R2 4.11"},
    {"VXRHCRV56E50101A", 161, "H1-00058392"},
    {"VXRHCRV56E50101A", 179, "V32 3.07"},
    {"VXRHCRV00005600E20301", 161, "K2A04417"},
    {"VXRHCRV00005600E20301", 171, "KR2 3.02"},
    {"VXRHCRV56E20101", 161, "K1A01268"},
    {"VXRHCRV56E20101", 171, "K1 2.14"},
    {"VXRHCRV56E40101", 169, "H1-00031877"},
    {"VXRHCRV56E40101", 173, "HRN 1.04"},
    {"VXRHCRV56E10201", 161, "P2-00731642"},
    {"VXRHCRV56E10201", 179, "PLV2 5.03 2023-11-07"},
    {"VXRHCRV56E10201", 229, "GAS FEED 4IN"},
    {"VXRHCRV56E10101", 161, "P2-00731642"},
    {"VXRHCRV56E10101", 179, "PLV2 5.03 2023-11-07"},
};

TEST_F(EveryModel, TheIdentityCommandsAnswerTheDevicesOwnTexts) {
  for (const IdentityRead& read : kIdentityReads) {
    SCOPED_TRACE(std::string(read.project) + " command " + std::to_string(read.command));
    model(read.project);
    const HartEmulator::Reply r = ask(read.command);
    ASSERT_EQ(r.responseCode(), 0);
    const std::string text(r.bytes().begin() + 2, r.bytes().end());
    EXPECT_EQ(text.substr(0, read.text.size()), read.text) << "\"" << text << "\"";
    EXPECT_EQ(text.find_first_not_of(std::string_view(" \0", 2), read.text.size()),
              std::string::npos)
        << "padded with blanks: \"" << text << "\"";
  }
}

// Devices made while the thread keeps the drivers' commands take copies of the commands as the
// first load left them: a device on a copy answers as a device that loaded them anew, whatever
// an earlier device on a copy was told or asked.
TEST_F(EveryModel, ADeviceOnKeptCommandsAnswersAsOneThatLoadedThemAnew) {
  for (std::string_view project : kEveryModel) {
    SCOPED_TRACE(project);
    model(project);
    const std::vector<Bytes> anew = everyReply();
    HartEmulator::KeptDriverCommands kept;
    model(project);
    // The first device on kept commands changes every value its replies carry.
    HartEmulator::DriverCommands& first = *device().driver();
    std::size_t changed = 0;
    for (std::uint16_t command = 128; command <= 255; ++command) {
      const HartEmulator::Reply r = ask(command);
      if (r.responseCode() != 0) continue;
      for (const auto& item : first.replyItems(command, {}, data(r))) {
        if (item.name.empty()) continue;
        for (const char* text : {"7.25", "7", "1.2.2000", "CHANGED"}) {
          try {
            first.setValue(item.name, text);
            ++changed;
            break;
          } catch (const std::runtime_error&) {
          }
        }
      }
    }
    ASSERT_GT(changed, 0u);
    EXPECT_NE(everyReply(), anew);
    model(project);
    EXPECT_EQ(everyReply(), anew);
  }
}

// The history's times count the device's operating hours, as its running time does: an event
// later than the running time would be dated after the present in a report of the history.
TEST(EveryModelsHistory, EveryEventHappenedWithinTheRunningTimeTheDeviceReports) {
  constexpr std::uint8_t kSeconds = 51, kHours = 52;
  for (std::string_view project : kEveryModel) {
    SCOPED_TRACE(project);
    const HartEmulator::DeviceProfile profile =
        HartEmulator::readProfile(HartEmulator::builtinProfile(project));
    const HartEmulator::ProcessMap* map = HartEmulator::processMapFor(profile.driver);
    ASSERT_NE(map, nullptr);
    if (map->history.empty()) continue;
    double runTime = 0;
    int units = -1;
    for (const auto& [name, value] : profile.values) {
      if (name == "RunTime") runTime = std::stod(value);
      if (name == "Runtime_units") units = std::stoi(value);
    }
    ASSERT_TRUE(units == kSeconds || units == kHours) << "the running time's unit " << units;
    if (units == kSeconds) runTime /= 3600;
    for (const HartEmulator::HistoryEvent& e : map->history) {
      ASSERT_EQ(e.occurredUnits, kHours);
      const double ended = e.occurred + (e.durationUnits == kHours ? e.duration : 0);
      EXPECT_LE(ended, runTime) << "an event at " << e.occurred << " h";
    }
  }
}

}  // namespace
}  // namespace HartEmulatorTest
