// Device-specific commands answered from a driver's DD command definitions, against bytes
// computed by hand; no kernel of the library is loaded.
#include "standins/emulator/driver_commands.h"

#include "platform/com/classes.h"
#include "standins/emulator/tests/device_fixture.h"
#include "standins/emulator/tests/test_driver.h"

namespace HartEmulatorTest {
namespace {

class DriverCommandsTest : public DeviceTest {
 protected:
  void SetUp() override { registerSmallDriver(); }
  void makeWithDriver(const std::string& values) {
    make(std::string("driver ") + kSmallDriverProgId + "\n" + values);
  }
};

TEST_F(DriverCommandsTest, ReadsMaskedFloatAndPackedItemsFromTheDeviceValues) {
  makeWithDriver(
      "value level 2.5\nvalue alarm_high 10\nvalue alarm_low 5\nvalue device_name TANK\n");
  // units 45, level 2.5, alarm bits A and 5 in one byte, "TANK    " packed.
  EXPECT_EQ(bytes(ask(130)), (Bytes{0x00, 0x00, 0x2D, 0x40, 0x20, 0x00, 0x00, 0xA5, 0x50, 0x13,
                                    0x8B, 0x82, 0x08, 0x20}));
  EXPECT_FALSE(plat::findClass("VXRHCRVH__000Vav.CHARTKernel"));
  EXPECT_FALSE(plat::findClass("VXRHCRVH__000Vav.CDDComponents"));
}

TEST_F(DriverCommandsTest, AWriteCommandStoresItsRequestAndMarksTheConfigurationChanged) {
  makeWithDriver("");
  const Bytes request = {0x2C, 0x3F, 0xC0, 0x00, 0x00, 0x04, 0x20, 0xC4, 0x82, 0x08, 0x20};
  EXPECT_EQ(bytes(ask(131, Bytes(request.begin(), request.begin() + 5))), (Bytes{0x05, 0x00}));
  Bytes echoed = {0x00, 0x40};
  echoed.insert(echoed.end(), request.begin(), request.end());
  EXPECT_EQ(bytes(ask(131, request)), echoed);
  EXPECT_EQ(bytes(ask(130)), (Bytes{0x00, 0x40, 0x2C, 0x3F, 0xC0, 0x00, 0x00, 0x00, 0x04, 0x20,
                                    0xC4, 0x82, 0x08, 0x20}));
  EXPECT_EQ(device().driver()->value("device_name"), "ABCD    ");
  EXPECT_EQ(device().state().profile.configCounter, 2);
}

TEST_F(DriverCommandsTest, AnIndexItemSelectsTheReplyVariableTheDriverNamesForIt) {
  makeWithDriver("value sensor_1 12.5\n");
  EXPECT_EQ(bytes(ask(132, {0x01})), (Bytes{0x00, 0x00, 0x01, 0x41, 0x48, 0x00, 0x00}));
  EXPECT_EQ(bytes(ask(132, {0x00})), (Bytes{0x00, 0x00, 0x00, 0x41, 0x20, 0x00, 0x00}));
  device().driver()->setValue("sensor_1", "11");
  EXPECT_EQ(bytes(ask(132, {0x01})), (Bytes{0x00, 0x00, 0x01, 0x41, 0x30, 0x00, 0x00}));
  // The driver names sensor_2 for index 2, which it does not define: an invalid selection.
  EXPECT_EQ(bytes(ask(132, {0x02})), (Bytes{0x02, 0x00}));
  EXPECT_EQ(bytes(ask(132, {0x02})), (Bytes{0x02, 0x00}));
  ASSERT_EQ(device().driver()->problems().size(), 2u);  // uptime, then sensor_2 once
  EXPECT_NE(device().driver()->problems()[1].find("sensor_2"), std::string::npos);
}

TEST_F(DriverCommandsTest, InfoItemsAreReadPastAndConstantsGoOutAsOneByte) {
  makeWithDriver("");
  EXPECT_EQ(bytes(ask(133, {0x30, 0xFF, 0xFD})), (Bytes{0x00, 0x40, 0xFF, 0xFD}));
  EXPECT_EQ(device().driver()->value("level_units"), "45");
  EXPECT_EQ(device().driver()->value("offset"), "-3");
  EXPECT_EQ(bytes(ask(134)), (Bytes{0x00, 0x40, 0x07, 0xFF, 0xFD}));
}

TEST_F(DriverCommandsTest, ASixteenBitCommandAnswersDoubleIntegerDateAndText) {
  makeWithDriver("value total 1234.5\n");
  EXPECT_EQ(bytes(ask(1000)),
            (Bytes{0x00, 0x00, 0x03, 0xE8, 0x40, 0x93, 0x4A, 0x00, 0x00, 0x00, 0x00,
                   0x00, 0xFF, 0xFE, 0x01, 0x02, 0x7C, 0x41, 0x42, 0x31, 0x32}));
  EXPECT_EQ(device().driver()->value("install_date"), "1.2.2024");
}

TEST_F(DriverCommandsTest, ACommandTheCodecCannotCarryIsLeftOutWithItsReason) {
  makeWithDriver("");
  EXPECT_EQ(bytes(ask(135)), (Bytes{0x40, 0x00}));
  ASSERT_EQ(device().driver()->problems().size(), 1u);
  EXPECT_NE(device().driver()->problems()[0].find("uptime"), std::string::npos);
}

// Transactions whose requests take as many bytes are told apart by their constant bytes,
// wherever they stand in the request; constants no transaction carries are an invalid
// selection, a request too short for every transaction too few bytes.
TEST_F(DriverCommandsTest, TheTransactionWhoseConstantsMatchTheRequestAnswers) {
  makeWithDriver(
      "value level 2.5\nvalue offset 300\nvalue sensor_0 1\nvalue sensor_1 2\n"
      "value level_units 44\n");
  const Bytes quarter = {0x3E, 0x80, 0x00, 0x00};  // 0.25
  auto with = [](Bytes head, std::initializer_list<std::uint8_t> tail) {
    head.insert(head.end(), tail);
    return head;
  };
  const struct {
    std::uint16_t command;
    Bytes request;
    Bytes reply;
  } cases[] = {
      {136, {79}, {0x00, 0x00, 0x40, 0x20, 0x00, 0x00}},  // the first transaction: level
      {136, {95}, {0x00, 0x00, 0x01, 0x2C}},              // the second: offset
      {136, {255}, {0x00, 0x00, 'A', 'B', '1', '2'}},     // the last: serial
      {136, {96}, {0x02, 0x00}},                          // no transaction carries 96
      {136, {}, {0x05, 0x00}},
      {137, with(quarter, {1, 2}), with({0x00, 0x40}, {0x3E, 0x80, 0x00, 0x00})},
      {137, with(quarter, {1, 3}), {0x02, 0x40}},  // table right, start wrong
      {137, with(quarter, {0}), {0x05, 0x40}},
      {138, {0, 0}, {0x00, 0x40, 0x40, 0x20, 0x00, 0x00}},
      {138, {0, 45}, {0x00, 0x40, 0x01, 0x2C}},  // a variable where the other has a constant
      {138, {1, 0}, {0x02, 0x40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.command << " with " << c.request.size() << " bytes");
    EXPECT_EQ(bytes(ask(c.command, c.request)), c.reply);
  }
  // Only the matching transaction stored its request; a refused one stored nothing.
  EXPECT_EQ(device().driver()->value("sensor_0"), "1");
  EXPECT_EQ(device().driver()->value("sensor_1"), "0.25");
  EXPECT_EQ(device().driver()->value("level_units"), "45");
}

TEST_F(DriverCommandsTest, ProfileValuesTheDriverRefusesNameTheProblem) {
  struct Case {
    const char* line;
    const char* says;
  };
  const Case cases[] = {
      {"value nosuch 1\n", "no variable nosuch"},
      {"value level high\n", "'high' is no value of level"},
      {"value install_date 31.13.2024\n", "no value of install_date"},
      {"value offset 0x\n", "no value of offset"},
  };
  for (const Case& c : cases)
    EXPECT_NE(profileErrorOf([&] { makeWithDriver(c.line); }).find(c.says), std::string::npos)
        << c.line;
  EXPECT_NE(profileErrorOf([&] { make("driver NoSuch.DDDataModel\n"); }).find("NoSuch.DDDataModel"),
            std::string::npos);
}

}  // namespace
}  // namespace HartEmulatorTest
