// The profile's text form: every setting read, and bad lines refused with their number.
#include "standins/emulator/device_profile.h"

#include <fstream>

#include "standins/emulator/tests/device_fixture.h"
#include "testing/temp_folder.h"

namespace HartEmulator {
namespace {

TEST(DeviceProfile, ReadsEverySetting) {
  const DeviceProfile p = readProfile(
      "# a level transmitter\n"
      "universal 6\n"
      "manufacturer 0x37\n"
      "  device_type 0x37E4\n"
      "device_id 0xABCDEF\n"
      "tag \"TANK 42\"\n"
      "long_tag \"say \"\"hi\"\"\"\n"
      "date 17 12 2026\n"
      "status 0x80\n"
      "additional_status 1 2 3\n"
      "driver VXRHCRV56E50202.DDDataModel\n"
      "value level \"2.5\"\n"
      "value device_name TANK\n"
      "fault 13 busy 2\n"
      "fault * delay 250 times 3\n"
      "fault 1000 corrupt 4 0xFF\n");
  EXPECT_EQ(p.universalRevision, 6);
  EXPECT_EQ(p.deviceType, 0x37E4);
  EXPECT_EQ(p.deviceId, 0xABCDEFu);
  EXPECT_EQ(p.tag, "TANK 42");
  EXPECT_EQ(p.longTag, "say \"hi\"");
  EXPECT_EQ(p.day * 10000 + p.month * 100 + p.year % 100, 171226);
  EXPECT_EQ(p.status, 0x80);
  EXPECT_EQ(p.additionalStatus, (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(p.driver, "VXRHCRV56E50202.DDDataModel");
  ASSERT_EQ(p.values.size(), 2u);
  EXPECT_EQ(p.values[0], (std::pair<std::string, std::string>{"level", "2.5"}));
  ASSERT_EQ(p.faults.size(), 3u);
  EXPECT_EQ(p.faults[0].command, 13);
  EXPECT_EQ(p.faults[0].kind, FaultKind::ResponseCode);
  EXPECT_EQ(p.faults[0].arg, kBusy);
  EXPECT_EQ(p.faults[0].times, 2);
  EXPECT_EQ(p.faults[1].command, kEveryCommand);
  EXPECT_EQ(p.faults[1].kind, FaultKind::Delay);
  EXPECT_EQ(p.faults[1].times, 3);
  EXPECT_EQ(p.faults[2].arg2, 0xFFu);
  EXPECT_EQ(p.faults[2].times, kAlways);
}

TEST(DeviceProfile, RefusesBadLinesWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"speed 9600\n", "line 1: unknown setting 'speed'"},
      {"\n# ok\nuniversal 4\n", "line 3: universal revision must be 5, 6 or 7"},
      {"universal 8\n", "line 1: 8 is above 7"},
      {"polling_address 64\n", "line 1: 64 is above 63"},
      {"device_id 0x1000000\n", "line 1: 0x1000000 is above 16777215"},
      {"manufacturer 12ab\n", "line 1: '12ab' is not a number"},
      {"tag ABCDEFGHI\n", "line 1: 'tag' is longer than 8 characters"},
      {"tag \"open\n", "line 1: a quoted text does not end"},
      {"tag A B\n", "line 1: 'tag' takes 1 argument"},
      {"date 31 2\n", "line 1: 'date' takes 3 arguments"},
      {"date 0 1 2024\n", "line 1: not a date from 1900 to 2155"},
      {"additional_status\n", "line 1: 'additional_status' takes 1 to 25 bytes"},
      {"fault 13 busy\n", "line 1: 'fault' needs more arguments"},
      {"fault 13 explode\n", "line 1: unknown fault 'explode'"},
      {"fault 70000 silence\n", "line 1: 70000 is above 65535"},
      {"fault 13 silence for 3\n", "line 1: unexpected 'for' after the fault"},
      {"fault 13 response 300\n", "line 1: 300 is above 255"},
      {"value level\n", "line 1: 'value' takes 2 arguments"},
      {"tag A\nvalue level 2\n", "line 2: 'value' needs a 'driver' whose variables it sets"},
      {"value level 2 listed\n",
       "line 1: unexpected 'listed' after the value (only 'unlisted' may follow)"},
      {"answers\n", "line 1: 'answers' takes 1 argument"},
      {"answers names\n", "line 1: 'answers' takes values or bytes, not 'names'"},
      {"answers values bytes\n", "line 1: 'answers' takes 1 argument"},
      {"tag A\nanswers values\n",
       "line 2: 'answers values' needs a 'driver' that names the values"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HartEmulatorTest::profileErrorOf([&] { readProfile(c.text); }), c.error);
}

TEST(DeviceProfile, LoadsAFileAndNamesTheLineOfItsError) {
  testing_support::TempFolder folder;
  const std::string path = folder.path() + "/device.profile";
  std::ofstream(path) << "universal 5\r\ntag \"TANK 42\"\r\n";
  const DeviceProfile p = loadProfile(path);
  EXPECT_EQ(p.universalRevision, 5);
  EXPECT_EQ(p.tag, "TANK 42");
  std::ofstream(path) << "universal 5\n\nfault 0 busy\n";
  EXPECT_EQ(HartEmulatorTest::profileErrorOf([&] { loadProfile(path); }),
            "line 3: 'fault' needs more arguments");
}

TEST(DeviceProfile, AFileThatCannotBeReadIsAnErrorOfLineZero) {
  EXPECT_EQ(HartEmulatorTest::profileErrorOf([] {
              loadProfile("/nonexistent/device.profile");
            }).rfind("line 0: /nonexistent/device.profile: ", 0),
            0u);
  // The reason alone names the file once, without a line.
  try {
    loadProfile("/nonexistent/device.profile");
  } catch (const ProfileError& e) {
    EXPECT_EQ(e.reason().rfind("/nonexistent/device.profile: ", 0), 0u);
    EXPECT_EQ(e.reason().find("line"), std::string::npos);
  }
}

// The device judges the driver, the values and the corrupted offsets; the profile keeps the
// line each came from.
TEST(DeviceProfile, KeepsTheLinesOfWhatTheDeviceJudges) {
  const DeviceProfile p = readProfile(
      "# lines\n"
      "driver D.DDDataModel\n"
      "value a 1\n"
      "\n"
      "fault 13 corrupt 2 1\n"
      "value b 2 unlisted\n");
  EXPECT_EQ(p.driverLine, 2);
  EXPECT_EQ(p.valueLines, (std::vector<int>{3, 6}));
  EXPECT_EQ(p.unlisted, std::vector<std::string>{"b"});
  ASSERT_EQ(p.faults.size(), 1u);
  EXPECT_EQ(p.faults[0].line, 5);
}

TEST(DeviceProfile, AnswersByBytesUnlessItSaysValues) {
  EXPECT_FALSE(readProfile("tag A\n").answersValues);
  EXPECT_TRUE(readProfile("driver D.DDDataModel\nanswers values\n").answersValues);
  EXPECT_FALSE(readProfile("driver D.DDDataModel\nanswers values\nanswers bytes\n").answersValues);
}

}  // namespace
}  // namespace HartEmulator
