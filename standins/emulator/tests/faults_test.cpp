// Faults injected per command, and the transcript that records every exchange.
#include <algorithm>

#include "standins/emulator/tests/device_fixture.h"

namespace HartEmulatorTest {
namespace {

using Faults = DeviceTest;

TEST_F(Faults, BusyTwiceThenTheCommandRuns) {
  make("fault 13 busy 2\n");
  EXPECT_EQ(bytes(ask(13)), (Bytes{0x20, 0x00}));
  EXPECT_EQ(bytes(ask(0)).size(), 2u + 22);  // other commands are not busy
  EXPECT_EQ(bytes(ask(13)), (Bytes{0x20, 0x00}));
  EXPECT_EQ(ask(13).responseCode(), 0);
  EXPECT_EQ(ask(13).size, 2 + 21);
  EXPECT_TRUE(device().state().profile.faults.empty());
}

TEST_F(Faults, ABusyWriteStoresNothing) {
  make("fault 19 busy 1\n");
  EXPECT_EQ(bytes(ask(19, {0x00, 0x00, 0x2A})), (Bytes{0x20, 0x00}));
  EXPECT_EQ(device().state().profile.finalAssembly, 0u);
  EXPECT_EQ(bytes(ask(19, {0x00, 0x00, 0x2A})), (Bytes{0x00, 0x40, 0x00, 0x00, 0x2A}));
}

TEST_F(Faults, EachKindShapesTheReplyAsScripted) {
  struct Case {
    const char* fault;
    std::uint16_t command;
    Bytes reply;  // after the two status bytes when data follows
    bool silent = false;
  };
  const Case cases[] = {
      {"fault 16 response 0x06", 16, {0x06, 0x00}},
      // A warning code still carries the data.
      {"fault 16 response 8", 16, {0x08, 0x00, 0x00, 0x00, 0x2A}},
      {"fault * status 0x81", 16, {0x00, 0x81, 0x00, 0x00, 0x2A}},
      {"fault 16 short 2", 16, {0x00, 0x00, 0x00}},
      {"fault 16 short 9", 16, {}},
      {"fault 16 corrupt 4 0xFF", 16, {0x00, 0x00, 0x00, 0x00, 0xD5}},
      {"fault 16 silence", 16, {}, true},
      {"fault 16 silence", 12, {}, false},
  };
  for (const Case& c : cases) {
    make(std::string("final_assembly 42\n") + c.fault + "\n");
    const HartEmulator::Reply r = ask(c.command);
    EXPECT_EQ(r.silent, c.silent) << c.fault;
    if (c.command == 16) {
      EXPECT_EQ(bytes(r), c.reply) << c.fault;
    }
  }
}

// The offsets a corrupt fault may name: those of the longest reply its command (or any
// command) can have; one past it is a fault of the profile's line, never silently ignored.
TEST_F(Faults, ACorruptedOffsetPastTheLongestReplyIsAProfileErrorOfItsLine) {
  struct Case {
    const char* profile;  // after the identity
    int lastOffset;       // the last offset the command's reply has
  };
  const Case cases[] = {
      {"final_assembly 42\nfault 16 corrupt OFFSET 0xFF\n", 4},  // 2 status bytes, 3 of data
      {"universal 7\nfault 0 corrupt OFFSET 1\n", 23},           // the identity block
      {"universal 6\nfault 0 corrupt OFFSET 1\n", 18},
      {"universal 5\nfault 0 corrupt OFFSET 1\n", 13},
      {"universal 5\nfault 38 corrupt OFFSET 1\n", 1},  // no counter before HART 6
      {"universal 6\nfault 38 corrupt OFFSET 1\n", 3},
      {"fault 20 corrupt OFFSET 1\n", 33},  // the long tag
      {"additional_status 1 2 3\nfault 48 corrupt OFFSET 1\n", 4},
      {"fault 999 corrupt OFFSET 1\n", 3},  // not implemented: status and the number
      {"fault * corrupt OFFSET 1\n", 33},   // the longest of any own command
  };
  for (const Case& c : cases) {
    std::string text = c.profile;
    const std::size_t at = text.find("OFFSET");
    SCOPED_TRACE(text);
    const int line = 13 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    // The last offset is accepted, the next one refused with the line of the fault.
    make(std::string(text).replace(at, 6, std::to_string(c.lastOffset)));
    EXPECT_EQ(device().state().profile.faults.size(), 1u);
    const std::string next = std::to_string(c.lastOffset + 1);
    EXPECT_EQ(
        profileErrorOf([&] {
          make(std::string(text).replace(at, 6, next));
        }).rfind("line " + std::to_string(line) + ": corrupt offset " + next + " lies past", 0),
        0u);
  }
}

// What the device takes for its longest replies is what it sends.
TEST_F(Faults, EachOwnCommandsReplyIsAsLongAsItsLongestReplyAllows) {
  for (const char* revision : {"universal 5\n", "universal 6\n", "universal 7\n"}) {
    for (const std::uint16_t command : {0, 7, 12, 13, 16, 20, 38, 48}) {
      SCOPED_TRACE(std::string(revision) + std::to_string(command));
      make(revision);
      const HartEmulator::Reply r = ask(command);
      if (r.responseCode() != 0) continue;  // a command the revision lacks
      const std::string fault = "fault " + std::to_string(command) + " corrupt ";
      make(revision + fault + std::to_string(r.size - 1) + " 1\n");
      EXPECT_NE(profileErrorOf([&] {
                  make(revision + fault + std::to_string(r.size) + " 1\n");
                }).find("lies past"),
                std::string::npos);
    }
  }
}

TEST_F(Faults, WrongIdentityNamesAnotherDeviceInTheReplyAndIdentity) {
  make("fault 0 wrong_identity times 1\n");
  const HartEmulator::Reply wrong = ask(0);
  EXPECT_EQ(wrong.longAddress, (std::array<std::uint8_t, 5>{0x37, 0xE2, 0xF5, 0xF4, 0xF3}));
  EXPECT_EQ(Bytes(wrong.payload.begin() + 11, wrong.payload.begin() + 14),
            (Bytes{0xF5, 0xF4, 0xF3}));
  const HartEmulator::Reply right = ask(0);
  EXPECT_EQ(right.longAddress, device().longAddress());
  EXPECT_EQ(Bytes(right.payload.begin() + 11, right.payload.begin() + 14),
            (Bytes{0x0A, 0x0B, 0x0C}));
}

TEST_F(Faults, DelayIsReportedForTheCallersClockAndTheTranscriptKeepsTime) {
  make("fault 0 delay 250\nfault * delay 50 times 1\n");
  EXPECT_EQ(ask(0).delayMs, 300u);
  clock_->advance(1000);
  EXPECT_EQ(ask(0).delayMs, 250u);
  EXPECT_EQ(ask(12).delayMs, 0u);
  ask(6, {0x50});  // refused: address 80
  device().addFault({HartEmulator::kEveryCommand, HartEmulator::FaultKind::Silence, 0, 0, 1});
  ask(13);
  askAt(9, 0);  // not this device

  const auto& t = device().transcript();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[0].ticks, 1000u);
  EXPECT_EQ(t[1].ticks, 2000u);
  EXPECT_EQ(
      device().transcriptText(),
      "1000 long 37 E2 0A 0B 0C primary command 0 [] -> [00 00 FE 37 E2 05 07 02 03 08 00 0A "
      "0B 0C 05 04 00 01 00 00 37 00 37 01] after 300 ms\n"
      "2000 long 37 E2 0A 0B 0C primary command 0 [] -> [00 00 FE 37 E2 05 07 02 03 08 00 0A "
      "0B 0C 05 04 00 01 00 00 37 00 37 01] after 250 ms\n"
      "2000 long 37 E2 0A 0B 0C primary command 12 [] -> [00 00 82 08 20 82 08 20 82 08 20 82 "
      "08 20 82 08 20 82 08 20 82 08 20 82 08 20]\n"
      "2000 long 37 E2 0A 0B 0C primary command 6 [50] -> [02 00]\n"
      "2000 long 37 E2 0A 0B 0C primary command 13 [] -> silence\n"
      "2000 polling 9 primary command 0 [] -> silence\n");
}

TEST_F(Faults, FramesCarryTheFaultsToo) {
  make("fault 0 silence times 1\n");
  const Bytes frame = {0xFF, 0xFF, 0x02, 0x80, 0x00, 0x00, 0x82};
  std::uint8_t out[64];
  std::uint32_t delay = 7;
  EXPECT_EQ(device().exchangeFrame(frame, out, delay), 0u);
  EXPECT_EQ(delay, 0u);
  const std::size_t n = device().exchangeFrame(frame, out, delay);
  ASSERT_EQ(n, 5u + 4 + 24 + 1);
  EXPECT_EQ(Bytes(out + 5, out + 11), (Bytes{0x06, 0x80, 0x00, 0x18, 0x00, 0x00}));
  const Bytes broken = {0xFF, 0xFF, 0x02, 0x80, 0x00, 0x00, 0x83};
  EXPECT_EQ(device().exchangeFrame(broken, out, delay), 0u);
  EXPECT_EQ(device().transcript().size(), 2u);
}

}  // namespace
}  // namespace HartEmulatorTest
