// Device-specific commands of the tests' hand-made device driver, created by ProgID through
// the registry as a program creates it, against bytes computed by hand.
#include "platform/com/classes.h"
#include "standins/emulator/driver_commands.h"
#include "standins/emulator/tests/device_fixture.h"
#include "testing/registered_servers.h"
#include "testing/test_driver/test_driver.h"

namespace HartEmulatorTest {
namespace {

class SharedTestDriver : public DeviceTest {
 protected:
  void makeWithDriver(const std::string& values) {
    make("driver " + std::string(testing_support::kTestDriverDataModel) + "\n" + values);
  }
  testing_support::RegisteredServers servers_{{std::string(testing_support::kTestDriverServer)}};
};

TEST_F(SharedTestDriver, ReadSettingsGivesMaskedFloatNanAndIntegerItems) {
  makeWithDriver(
      "value mode 1\nvalue damping 2.5\nvalue limit 7.5\nvalue alarm_low 3\n"
      "value alarm_high 12\nvalue cond_value -300\nvalue pv nan\n");
  // mode, damping, limit, alarm_low | alarm_high << 4 in one byte, cond_value, pv.
  EXPECT_EQ(bytes(ask(130)), (Bytes{0x00, 0x00, 0x01, 0x40, 0x20, 0x00, 0x00, 0x40, 0xF0, 0x00,
                                    0x00, 0xC3, 0xFE, 0xD4, 0x7F, 0xA0, 0x00, 0x00}));
  EXPECT_FALSE(plat::findClass("VXRHCRVH__000Vav.CHARTKernel"));
}

TEST_F(SharedTestDriver, WriteSettingsTakesItsConstantAndStoresTheRest) {
  makeWithDriver("");
  const Bytes request = {0x01, 0x01, 0x3F, 0xC0, 0x00, 0x00, 0x40, 0xC0, 0x00, 0x00};
  Bytes reply = {0x00, 0x40};
  reply.insert(reply.end(), request.begin() + 1, request.end());
  EXPECT_EQ(bytes(ask(131, request)), reply);
  EXPECT_EQ(device().driver()->value("damping"), "1.5");
  EXPECT_EQ(device().driver()->value("limit"), "6");
}

TEST_F(SharedTestDriver, TheTrimIndexSelectsTheTrimPointOfTheReply) {
  makeWithDriver("value trim_value_2 0.5\nvalue trim_value_3 -2\nvalue trim_value_4 8\n");
  EXPECT_EQ(bytes(ask(140, {0x02})), (Bytes{0x00, 0x00, 0x02, 0x3F, 0x00, 0x00, 0x00}));
  EXPECT_EQ(bytes(ask(140, {0x03})), (Bytes{0x00, 0x00, 0x03, 0xC0, 0x00, 0x00, 0x00}));
  EXPECT_EQ(bytes(ask(140, {0x02})), (Bytes{0x00, 0x00, 0x02, 0x3F, 0x00, 0x00, 0x00}));
  // Element 4 is reached through a collection.
  EXPECT_EQ(bytes(ask(140, {0x04})), (Bytes{0x00, 0x00, 0x04, 0x41, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(device().driver()->problems().empty());
}

}  // namespace
}  // namespace HartEmulatorTest
