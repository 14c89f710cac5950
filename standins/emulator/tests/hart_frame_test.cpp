// Request frames decoded and reply frames encoded, against frames written by hand.
#include "standins/emulator/hart_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace HartEmulator {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(HartFrame, DecodesShortLongAndExpandedRequests) {
  // Short frame, primary master, polling address 3, command 0, no data.
  const Bytes shortFrame = {0xFF, 0xFF, 0xFF, 0x02, 0x83, 0x00, 0x00, 0x81};
  DecodedRequest d = decodeRequest(shortFrame);
  ASSERT_EQ(d.error, RequestError::None);
  EXPECT_FALSE(d.request.address.isLong);
  EXPECT_TRUE(d.request.address.primaryMaster);
  EXPECT_EQ(d.request.address.polling, 3);
  EXPECT_EQ(d.request.command, 0);
  EXPECT_TRUE(d.request.data.empty());

  // Long frame from a secondary master with the burst bit: command 13.
  const Bytes longFrame = {0xFF, 0xFF, 0x82, 0x77, 0xE2, 0x0A, 0x0B, 0x0C, 0x0D, 0x00, 0x17};
  d = decodeRequest(longFrame);
  ASSERT_EQ(d.error, RequestError::None);
  EXPECT_TRUE(d.request.address.isLong);
  EXPECT_FALSE(d.request.address.primaryMaster);
  EXPECT_EQ(d.request.address.longAddr,
            (std::array<std::uint8_t, 5>{0x37, 0xE2, 0x0A, 0x0B, 0x0C}));
  EXPECT_EQ(d.request.command, 13);

  // Command 31 carrying command 1000 and one data byte.
  const Bytes expanded = {0xFF, 0xFF, 0x02, 0x80, 0x1F, 0x03, 0x03, 0xE8, 0x55, 0x20};
  d = decodeRequest(expanded);
  ASSERT_EQ(d.error, RequestError::None) << requestErrorText(d.error);
  EXPECT_TRUE(d.request.expanded);
  EXPECT_EQ(d.request.command, 1000);
  EXPECT_EQ(Bytes(d.request.data.begin(), d.request.data.end()), Bytes{0x55});
}

TEST(HartFrame, RefusesBrokenFramesWithTheRuleAndOffset) {
  struct Case {
    Bytes frame;
    RequestError error;
    std::size_t offset;
  };
  const Case cases[] = {
      {{0xFF, 0x02, 0x80, 0x00, 0x00, 0x82}, RequestError::NoPreamble, 1},
      {{0xFF, 0xFF, 0x06, 0x80, 0x00, 0x00, 0x86}, RequestError::BadDelimiter, 2},
      {{0xFF, 0xFF, 0x82, 0x80, 0x00}, RequestError::Truncated, 5},
      {{0xFF, 0xFF, 0x02, 0x80, 0x00, 0x02, 0x01}, RequestError::Truncated, 7},
      {{0xFF, 0xFF, 0x02, 0x80, 0x00, 0x00, 0x83}, RequestError::BadCheckByte, 6},
      {{0xFF, 0xFF, 0x02, 0x80, 0x00, 0x00, 0x82, 0x00}, RequestError::TrailingBytes, 7},
      {{0xFF, 0xFF}, RequestError::Truncated, 2},
  };
  for (const Case& c : cases) {
    const DecodedRequest d = decodeRequest(c.frame);
    EXPECT_EQ(d.error, c.error) << requestErrorText(c.error);
    EXPECT_EQ(d.offset, c.offset) << requestErrorText(c.error);
  }
}

TEST(HartFrame, EncodesTheReplyWithTheRequestsMasterAndAddressForm) {
  Request r;
  r.address.isLong = true;
  r.address.primaryMaster = true;
  r.command = 1000;
  r.expanded = true;
  const Bytes payload = {0x00, 0x40, 0x03, 0xE8, 0x07};
  std::uint8_t out[32];
  const std::size_t n = encodeReply(r, {0x37, 0xE2, 0x0A, 0x0B, 0x0C}, 0, payload, out);
  const Bytes expected = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x86, 0xB7, 0xE2, 0x0A, 0x0B,
                          0x0C, 0x1F, 0x05, 0x00, 0x40, 0x03, 0xE8, 0x07, 0x68};
  EXPECT_EQ(Bytes(out, out + n), expected);

  Request s;
  s.address.primaryMaster = false;
  s.command = 0;
  const Bytes error = {0x40, 0x00};
  const std::size_t m = encodeReply(s, {}, 7, error, out);
  EXPECT_EQ(Bytes(out, out + m),
            (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x07, 0x00, 0x02, 0x40, 0x00, 0x43}));
  EXPECT_EQ(encodeReply(s, {}, 7, error, std::span<std::uint8_t>(out, 8)), 0u);
}

}  // namespace
}  // namespace HartEmulator
