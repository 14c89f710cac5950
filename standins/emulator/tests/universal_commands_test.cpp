// The universal commands against replies written by hand from the command layouts.
#include "standins/emulator/tests/device_fixture.h"

namespace HartEmulatorTest {
namespace {

using UniversalCommands = DeviceTest;

TEST_F(UniversalCommands, CommandZeroFollowsTheUniversalRevisionOfTheProfile) {
  struct Case {
    const char* profile;
    Bytes reply;
  };
  const Case cases[] = {
      {"universal 5\n",
       {0x00, 0x00, 0xFE, 0x37, 0xE2, 0x05, 0x05, 0x02, 0x03, 0x08, 0x00, 0x0A, 0x0B, 0x0C}},
      {"universal 6\n",
       {0x00, 0x00, 0xFE, 0x37, 0xE2, 0x05, 0x06, 0x02, 0x03, 0x08, 0x00, 0x0A, 0x0B, 0x0C, 0x05,
        0x04, 0x00, 0x01, 0x00}},
      {"universal 7\n", {0x00, 0x00, 0xFE, 0x37, 0xE2, 0x05, 0x07, 0x02, 0x03, 0x08, 0x00, 0x0A,
                         0x0B, 0x0C, 0x05, 0x04, 0x00, 0x01, 0x00, 0x00, 0x37, 0x00, 0x37, 0x01}},
  };
  for (const Case& c : cases) {
    make(c.profile);
    EXPECT_EQ(bytes(askAt(0, 0)), c.reply) << c.profile;
    EXPECT_EQ(bytes(ask(0)), c.reply) << c.profile;
  }
  // The long address: low 6 bits of the first identity byte, the second, the device ID.
  EXPECT_EQ(device().longAddress(), (std::array<std::uint8_t, 5>{0x37, 0xE2, 0x0A, 0x0B, 0x0C}));
}

TEST_F(UniversalCommands, TagDescriptorAndDateWrittenBy18AreReadBy13) {
  make("");
  // Tag "TANK 42", descriptor "ABCD", date 17.12.2026.
  const Bytes data = {0x50, 0x13, 0x8B, 0x83, 0x4C, 0xA0, 0x04, 0x20, 0xC4, 0x82, 0x08,
                      0x20, 0x82, 0x08, 0x20, 0x82, 0x08, 0x20, 0x11, 0x0C, 0x7E};
  Bytes written = {0x00, 0x40};
  written.insert(written.end(), data.begin(), data.end());
  EXPECT_EQ(bytes(ask(18, data)), written);
  EXPECT_EQ(bytes(ask(13)), written);
  EXPECT_EQ(device().state().profile.tag, "TANK 42 ");
  EXPECT_EQ(device().state().profile.configCounter, 2);

  // One byte short: response code 5, nothing stored, nothing counted.
  const Bytes shortData(data.begin(), data.end() - 1);
  EXPECT_EQ(bytes(ask(18, shortData)), (Bytes{0x05, 0x40}));
  EXPECT_EQ(bytes(ask(13)), written);
  EXPECT_EQ(device().state().profile.configCounter, 2);
}

TEST_F(UniversalCommands, PollingAddressMovesWithCommandSixAndBadOnesChangeNothing) {
  make("universal 7\n");
  EXPECT_EQ(bytes(ask(6, {0x40, 0x01})), (Bytes{0x02, 0x00}));
  EXPECT_EQ(device().state().profile.pollingAddress, 0);
  EXPECT_EQ(bytes(ask(6, {0x05, 0x00})), (Bytes{0x00, 0x40, 0x05, 0x00}));
  EXPECT_TRUE(askAt(0, 0).silent);
  EXPECT_FALSE(askAt(5, 0).silent);
  EXPECT_EQ(bytes(ask(7)), (Bytes{0x00, 0x40, 0x05, 0x00}));
  EXPECT_EQ(bytes(ask(6)), (Bytes{0x05, 0x40}));

  // A HART 5 device takes and answers the address alone and has no command 7.
  make("universal 5\n");
  EXPECT_EQ(bytes(ask(6, {0x03})), (Bytes{0x00, 0x40, 0x03}));
  EXPECT_EQ(bytes(ask(7)), (Bytes{0x40, 0x40}));
}

TEST_F(UniversalCommands, CommandThirtyEightClearsTheConfigurationChangedBit) {
  make("universal 7\n");
  ask(19, {0x00, 0x00, 0x2A});  // a write: counter 2, both masters see the bit
  EXPECT_EQ(ask(0, {}, true).deviceStatus(), 0x40);
  EXPECT_EQ(ask(38, {0x00, 0x01}).responseCode(), 9);  // another counter: nothing cleared
  EXPECT_EQ(ask(0).deviceStatus(), 0x40);
  EXPECT_EQ(bytes(ask(38, {0x00, 0x02})), (Bytes{0x00, 0x00, 0x00, 0x02}));
  EXPECT_EQ(ask(0, {}, true).deviceStatus(), 0x00);
  EXPECT_EQ(ask(0, {}, false).deviceStatus(), 0x40);  // the secondary master's bit stays
  EXPECT_EQ(ask(38, {0x00}, false).responseCode(), 5);
  EXPECT_EQ(bytes(ask(38, {}, false)), (Bytes{0x00, 0x00, 0x00, 0x02}));
  EXPECT_EQ(ask(0, {}, false).deviceStatus(), 0x00);

  // HART 5: no counter, and the empty request clears the bit for both masters.
  make("universal 5\n");
  ask(19, {0x00, 0x00, 0x2A});
  EXPECT_EQ(bytes(ask(38)), (Bytes{0x00, 0x00}));
  EXPECT_EQ(ask(0, {}, false).deviceStatus(), 0x00);
}

TEST_F(UniversalCommands, CommandFortyEightClearsMoreStatusForTheMasterThatSawIt) {
  make("additional_status 0x01 0 0 0 0 0 0x01 0x05 0\n");
  const Bytes status = {0x01, 0, 0, 0, 0, 0, 0x01, 0x05, 0};
  EXPECT_EQ(ask(0).deviceStatus(), 0x10);
  EXPECT_EQ(ask(48, {0x01, 0, 0}).responseCode(), 5);
  // Read without an echo: what it is sent counts as seen by that master, already in this reply.
  EXPECT_EQ(bytes(ask(48, {}, false)), (Bytes{0x00, 0x00, 0x01, 0, 0, 0, 0, 0, 0x01, 0x05, 0}));
  EXPECT_EQ(ask(0, {}, false).deviceStatus(), 0x00);
  EXPECT_EQ(ask(0, {}, true).deviceStatus(), 0x10);
  // An echo of other bytes leaves more to read; the echo of what it received does not.
  EXPECT_EQ(ask(48, Bytes(9, 0)).deviceStatus(), 0x10);
  EXPECT_EQ(ask(48, status).deviceStatus(), 0x00);
  EXPECT_EQ(ask(0).deviceStatus(), 0x00);
  // An echo that differs only in the operating mode byte counts as seen.
  Bytes otherMode = status;
  otherMode[7] = 0;
  EXPECT_EQ(ask(48, otherMode).deviceStatus(), 0x00);
}

TEST_F(UniversalCommands, SixteenBitCommandsTravelThroughThirtyOne) {
  make("");
  // An unknown 16-bit command: response code 64 with its number, no data.
  EXPECT_EQ(bytes(ask(2000)), (Bytes{0x40, 0x00, 0x07, 0xD0}));
  // Command 31 without a number.
  EXPECT_EQ(bytes(ask(31, {0x07})), (Bytes{0x05, 0x00}));
  // A universal number sent as a 16-bit command is answered as the table has it.
  HartEmulator::Request r;
  r.address.isLong = true;
  r.address.longAddr = device().longAddress();
  r.command = 12;
  r.expanded = true;
  const HartEmulator::Reply reply = device().exchange(r);
  ASSERT_EQ(reply.size, 2 + 2 + 24);
  EXPECT_EQ(Bytes(reply.payload.begin(), reply.payload.begin() + 4),
            (Bytes{0x00, 0x00, 0x00, 0x0C}));
}

TEST_F(UniversalCommands, OnlyTheDeviceAddressOrAMatchingTagIsAnswered) {
  make("tag \"TANK 42\"\nlong_tag \"Tank 42, north side\"\n");
  HartEmulator::Request r;
  r.address.isLong = true;
  r.address.longAddr = {0x37, 0xE2, 0x0A, 0x0B, 0x0D};
  r.command = 0;
  EXPECT_TRUE(device().exchange(r).silent);
  EXPECT_TRUE(askAt(1, 0).silent);

  // Command 11 at the broadcast address: the identity, but only for the device's tag.
  r.address.longAddr = {};
  r.command = 11;
  const Bytes tag = {0x50, 0x13, 0x8B, 0x83, 0x4C, 0xA0};
  r.data = tag;
  EXPECT_EQ(device().exchange(r).size, 2 + 22);
  const Bytes otherTag = {0x50, 0x13, 0x8B, 0x83, 0x4C, 0xA1};
  r.data = otherTag;
  EXPECT_TRUE(device().exchange(r).silent);
  r.data = {};
  EXPECT_TRUE(device().exchange(r).silent);
  r.command = 0;
  EXPECT_TRUE(device().exchange(r).silent);  // only 11 and 21 reach everybody

  Bytes longTag(32, 0);
  const std::string text = "Tank 42, north side";
  std::copy(text.begin(), text.end(), longTag.begin());
  EXPECT_EQ(ask(21, longTag).size, 2 + 22);
  longTag[31] = ' ';
  EXPECT_TRUE(ask(21, longTag).silent);
  Bytes readBack = {0x00, 0x00};
  readBack.insert(readBack.end(), longTag.begin(), longTag.end() - 1);
  readBack.push_back(0);
  EXPECT_EQ(bytes(ask(20)), readBack);
}

}  // namespace
}  // namespace HartEmulatorTest
