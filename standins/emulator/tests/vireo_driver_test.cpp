// The emulated Vireo 3x R2 with its driver loaded by ProgID through the registry: the
// device-specific commands answer as the driver defines them, with the echo curve's block at
// the requested start index and the history's earlier events.
#include <algorithm>
#include <functional>

#include "interfaces/emulator/comm_emulator.h"
#include "platform/com/classes.h"
#include "standins/emulator/builtin_profiles.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/echo_curves.h"
#include "standins/emulator/emulator_program.h"
#include "standins/emulator/hart_codec.h"
#include "standins/emulator/process_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"

namespace HartEmulatorTest {
namespace {

class VireoWithDriver : public DeviceTest {
 protected:
  VireoWithDriver() {
    device_ = std::make_unique<HartEmulator::HartDevice>(
        HartEmulator::readProfile(HartEmulator::builtinProfile("VXRHCRV56E50202")));
  }
  static Bytes data(const HartEmulator::Reply& r) {
    return Bytes(r.bytes().begin() + 2, r.bytes().end());
  }
  testing_support::RegisteredServers servers_{{"VXRHCRV56E50202"}};
};

TEST_F(VireoWithDriver, WritesAStrappingPairAndReadsItBack) {
  // Points 07 and 08: level 1.5 m with 12 m3, level 2.0 m with 16 m3.
  const Bytes pair = {0x3F, 0xC0, 0, 0, 0x41, 0x40, 0, 0, 0x40, 0x00, 0, 0, 0x41, 0x80, 0, 0};
  const HartEmulator::Reply written = ask(246, pair);
  ASSERT_EQ(written.responseCode(), 0);
  EXPECT_EQ(data(written), pair);
  EXPECT_EQ(data(ask(247)), pair);
  EXPECT_EQ(device().driver()->value("VolPt08"), "16");
  // The neighbouring pair is left as it was.
  EXPECT_NE(data(ask(249)), pair);
}

TEST_F(VireoWithDriver, ReadsTheEchoCurveBlockAtItsStartIndex) {
  const HartEmulator::Reply r = ask(145, {0, 0x00, 0x90});  // curve 0, from sample 144
  ASSERT_EQ(r.responseCode(), 0);
  const Bytes samples = data(r);
  ASSERT_EQ(samples.size(), 24u);
  FixedValues profile = vireoProfileValues();
  const HartEmulator::EchoCurve curve(HartEmulator::kVireoEchoCurve, profile);
  for (std::size_t k = 0; k < samples.size(); ++k)
    EXPECT_EQ(samples[k], curve.sample(false, 144 + k)) << k;
}

TEST_F(VireoWithDriver, AnswersTheEarlierEventsAndThenNoEarlierEvent) {
  ASSERT_EQ(ask(218).responseCode(), 0);
  // Status 3, occurred at 1520.5 h, lasted 2.25 h.
  EXPECT_EQ(data(ask(220)),
            (Bytes{0x00, 0x03, 0x44, 0xBE, 0x10, 0x00, 52, 0x40, 0x10, 0x00, 0x00, 52}));
  EXPECT_EQ(ask(220).responseCode(), 0);
  EXPECT_EQ(ask(220).responseCode(), 0);
  const HartEmulator::Reply end = ask(220);
  EXPECT_EQ(end.responseCode(), 29);
  EXPECT_EQ(end.size, 2);
  // A new read of the present status starts the history again.
  ask(218);
  EXPECT_EQ(ask(220).responseCode(), 0);
}

// Universal and common-practice commands from the emulator's tables, device-specific ones from
// the driver's definitions.
TEST_F(VireoWithDriver, AnswersTheCommandsOfItsDriver) {
  for (std::uint16_t command :
       {0, 1, 2, 3, 8, 9, 14, 15, 33, 48, 50, 131, 143, 146, 159, 163, 180, 202, 213, 218, 253})
    EXPECT_NE(
        ask(command, command == 9 || command == 33 ? Bytes{0, 1, 2, 3} : Bytes{}).responseCode(),
        HartEmulator::kNotImplemented)
        << command;
}

// The reads of single settings answer the device's value of their variable.
TEST_F(VireoWithDriver, AnswersTheReadsOfSingleSettings) {
  Bytes firmware = {'V', '2', '.', '0', '7'};
  firmware.resize(16, ' ');
  const struct {
    std::uint16_t command;
    const char* variable;
    const char* value;
    Bytes data;
  } cases[] = {
      {129, "ProbeModel", "13", {13}}, {141, "MeasType", "3", {3}},
      {151, "FiducialType", "1", {1}}, {179, "FirmwareVersion", "V2.07", firmware},
      {207, "SZFault", "1", {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    device().driver()->setValue(c.variable, c.value);
    const HartEmulator::Reply r = ask(c.command);
    ASSERT_EQ(r.responseCode(), 0);
    EXPECT_EQ(data(r), c.data);
  }
}

// The alarm selection names its item through the primary variable's device variable (an array
// element, then two collection members): what is written is the alarm code command 15 reads.
TEST_F(VireoWithDriver, WritesTheAlarmSelectionOfThePrimaryVariable) {
  for (std::uint8_t code : {1, 0}) {
    SCOPED_TRACE(static_cast<int>(code));
    const HartEmulator::Reply written = ask(144, {code});
    ASSERT_EQ(written.responseCode(), 0);
    EXPECT_EQ(data(written), (Bytes{code}));
    EXPECT_EQ(device().driver()->value("loop_alarm_code"), std::to_string(code));
    EXPECT_EQ(data(ask(15)).at(0), code);
  }
}

// The built-in profile's strapping table: four points, levels over the probe's 6.1 m and
// volumes both ascending, the level of 2.437 m between the second and the third.
TEST_F(VireoWithDriver, ReadsAStrappingTableOfFourAscendingPoints) {
  EXPECT_EQ(device().driver()->value("StrapTblLength"), "4");
  std::vector<float> levels, volumes;
  for (std::uint16_t command : {253, 251}) {  // points 01 and 02, 03 and 04
    const HartEmulator::Reply r = ask(command);
    ASSERT_EQ(r.responseCode(), 0) << command;
    HartEmulator::ByteReader in(r.bytes().subspan(2));
    for (int k = 0; k < 2; ++k) {
      levels.push_back(in.f32());
      volumes.push_back(in.f32());
    }
    ASSERT_TRUE(in.ok());
  }
  EXPECT_EQ(levels.front(), 0.0f);
  EXPECT_FLOAT_EQ(levels.back(), 6.1f);
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end(), std::less_equal<>()));
  EXPECT_TRUE(std::is_sorted(volumes.begin(), volumes.end(), std::less_equal<>()));
  EXPECT_LT(levels[1], 2.437f);
  EXPECT_GT(levels[2], 2.437f);
  EXPECT_GT(volumes[3], 18620.0f);
}

// Each value the driver cannot hold is a fault of the profile's line that sets it; a value
// outside its enumeration is kept only where the line says "unlisted".
TEST_F(VireoWithDriver, EveryRefusedValueIsAProfileErrorOfItsLine) {
  const std::string builtin(HartEmulator::builtinProfile("VXRHCRV56E50202"));
  const std::string line =
      "line " + std::to_string(std::count(builtin.begin(), builtin.end(), '\n') + 1) + ": ";
  const std::pair<const char*, std::string> cases[] = {
      {"value level_value abc\n", line + "'abc' is no value of level_value"},
      {"value no_such_variable 5\n",
       line + "neither the driver nor the device has a variable no_such_variable"},
      {"value level_units 99\n",
       line + "'99' is not among the values the enumeration of level_units lists (end the line "
              "with 'unlisted' to keep it)"},
      {"value level_units xyz\n", line + "'xyz' is no value of level_units"},
  };
  for (const auto& c : cases) {
    const std::string text = builtin + c.first;
    EXPECT_EQ(profileErrorOf([&] { HartEmulator::HartDevice(HartEmulator::readProfile(text)); }),
              c.second);
  }
  HartEmulator::HartDevice kept(
      HartEmulator::readProfile(builtin + "value level_units 99 unlisted\n"));
  EXPECT_EQ(kept.driver()->value("level_units"), "99");
}

// The emulator program on a Vireo that answers by named values: each item of the reply by the
// name the record proposed for it (one per reply item, status first), or by the device's own
// DD name when the proposal does not match the layout; a reply with an error code stays bytes.
class VireoAnsweringByValues : public ::testing::Test {
 protected:
  VireoAnsweringByValues() {
    HartEmulator::registerEmulatorProgram();
    HartEmulator::attachDevice(&device_);
  }
  ~VireoAnsweringByValues() override { HartEmulator::detachDevice(&device_); }
  plat::ComPtr<CommEmulatorApp::CommunicationData> start(std::int16_t command,
                                                         std::initializer_list<const char*> names) {
    plat::ComPtr<CommEmulatorApp::CommunicationData> data;
    EXPECT_EQ(plat::createInstance(CommEmulatorApp::kCommunicationDataClass,
                                   CommEmulatorApp::CommunicationData::iid, data.putVoid()),
              plat::S_OK);
    data->Command(command);
    for (const char* name : names) data->ResponseInfo()->Add(name, plat::Variant(0));
    plat::ComPtr<CommEmulatorApp::ICommunication> program;
    EXPECT_EQ(plat::createInstance(CommEmulatorApp::kCommunicationClass,
                                   CommEmulatorApp::ICommunication::iid, program.putVoid()),
              plat::S_OK);
    program->StartTransaction(data.get());
    return data;
  }
  static std::vector<std::pair<std::string, std::string>> entries(
      CommEmulatorApp::CommunicationData* data) {
    std::vector<std::pair<std::string, std::string>> out;
    plat::ComPtr<CommEmulatorApp::IInfoList> list = data->ResponseInfo();
    for (std::int32_t i = 1; i <= list->Count(); ++i)
      out.emplace_back(list->Item(i)->Name(), list->Item(i)->Value().toText());
    return out;
  }

  testing_support::RegisteredServers servers_{{"VXRHCRV56E50202"}};
  HartEmulator::HartDevice device_{
      HartEmulator::readProfile(std::string(HartEmulator::builtinProfile("VXRHCRV56E50202")) +
                                "answers values\nfault 12 busy 1\n")};
};

TEST_F(VireoAnsweringByValues, NamesEachReplyItemAsProposedOrByTheDevicesVariable) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  // No proposal: the device's names.
  auto identity = start(0, {});
  EXPECT_EQ(identity->ResponseType(), 1);
  const Entries named = entries(identity.get());
  for (const auto& expected : Entries{{"manufacturer_id", "86"},
                                      {"device_type", "229"},
                                      {"device_id", "670801"},
                                      {"config_change_counter", "12"}})
    EXPECT_NE(std::find(named.begin(), named.end(), expected), named.end()) << expected.first;
  // A proposal of every item: its names, packed texts as their fields carry them.
  auto texts =
      start(13, {"response_code", "device_status", "the_tag", "the_descriptor", "the_date"});
  EXPECT_EQ(texts->ResponseType(), 1);
  EXPECT_EQ(entries(texts.get()), (Entries{{"the_tag", "LT-101  "},
                                           {"the_descriptor", "TANK 4 LEVEL    "},
                                           {"the_date", "918396"}}));
  // A proposal that does not match the layout: the device's names.
  texts = start(13, {"tag"});
  EXPECT_EQ(entries(texts.get()),
            (Entries{{"tag", "LT-101  "}, {"descriptor", "TANK 4 LEVEL    "}, {"date", "918396"}}));
  // Busy: the code is the answer, so the reply stays bytes and the proposal is left as it was.
  auto busy = start(12, {"message"});
  EXPECT_EQ(busy->ResponseType(), 0);
  EXPECT_EQ(busy->ResponseData().substr(0, 2), "20");
  EXPECT_EQ(entries(busy.get()), (Entries{{"message", "0"}}));
}

}  // namespace
}  // namespace HartEmulatorTest
