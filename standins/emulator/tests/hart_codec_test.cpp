// The codec against bytes written by hand from the HART layouts.
#include "standins/emulator/hart_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace HartEmulator {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes written(const std::function<void(ByteWriter&)>& write) {
  std::uint8_t buf[64];
  ByteWriter w(buf, sizeof buf);
  write(w);
  EXPECT_TRUE(w.ok());
  return Bytes(buf, buf + w.size());
}

TEST(HartCodec, WritesFieldsAsTheLayoutsGiveThem) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void(ByteWriter&)> write;
    Bytes bytes;
  };
  const Case cases[] = {
      {"U16 most significant first", [](ByteWriter& w) { w.u16(0x1234); }, {0x12, 0x34}},
      {"U24 device ID", [](ByteWriter& w) { w.u24(0x0A0B0C); }, {0x0A, 0x0B, 0x0C}},
      {"F32 1.5", [](ByteWriter& w) { w.f32(1.5); }, {0x3F, 0xC0, 0x00, 0x00}},
      {"F32 NaN", [&](ByteWriter& w) { w.f32(nan); }, {0x7F, 0xA0, 0x00, 0x00}},
      {"F32 infinity", [](ByteWriter& w) { w.f32(HUGE_VAL); }, {0x7F, 0xA0, 0x00, 0x00}},
      // Finite, but beyond what a single holds: no float to send, so not a number.
      {"F32 above the single range", [](ByteWriter& w) { w.f32(1e39); }, {0x7F, 0xA0, 0x00, 0x00}},
      {"F32 below the single range",
       [](ByteWriter& w) { w.f32(-std::numeric_limits<double>::max()); },
       {0x7F, 0xA0, 0x00, 0x00}},
      {"F32 the largest single",
       [](ByteWriter& w) { w.f32(std::numeric_limits<float>::max()); },
       {0x7F, 0x7F, 0xFF, 0xFF}},
      {"F64 1.0", [](ByteWriter& w) { w.f64(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
      {"F64 NaN", [&](ByteWriter& w) { w.f64(nan); }, {0x7F, 0xA0, 0, 0, 0, 0, 0, 0}},
      {"packed ABCD", [](ByteWriter& w) { w.packedAscii("ABCD", 4); }, {0x04, 0x20, 0xC4}},
      {"packed folds lower case",
       [](ByteWriter& w) { w.packedAscii("abcd", 4); },
       {0x04, 0x20, 0xC4}},
      {"packed pads with blanks", [](ByteWriter& w) { w.packedAscii("", 4); }, {0x82, 0x08, 0x20}},
      {"packed tag",
       [](ByteWriter& w) { w.packedAscii("TANK 42", 8); },
       {0x50, 0x13, 0x8B, 0x83, 0x4C, 0xA0}},
      {"packed outside the set is ?",
       [](ByteWriter& w) { w.packedAscii("~~~~", 4); },
       {0xFF, 0xFF, 0xFF}},
      {"date 17.12.2026", [](ByteWriter& w) { w.date(17, 12, 2026); }, {0x11, 0x0C, 0x7E}},
      {"latin1 zero-filled", [](ByteWriter& w) { w.latin1("AB", 4); }, {0x41, 0x42, 0, 0}},
      {"two masks share a byte",
       [](ByteWriter& w) {
         w.masked(0, 1, 0xF0, 0xA);
         w.masked(0, 1, 0x0F, 0x5);
       },
       {0xA5}},
      {"mask bit 8 lies in the group's second byte",
       [](ByteWriter& w) { w.masked(0, 2, 0x0100, 1); },
       {0x00, 0x01}},
  };
  for (const Case& c : cases) EXPECT_EQ(written(c.write), c.bytes) << c.what;
}

TEST(HartCodec, ReadsWhatItWritesAndTheFactoryDefaults) {
  const Bytes bytes = {0xFF, 0xFE, 0x50, 0x13, 0x8B, 0x83, 0x4C, 0xA0, 0xFF, 0xFF,
                       0xFF, 0x41, 0x42, 0x00, 0x00, 0x7F, 0xA0, 0x00, 0x00, 0xA5};
  ByteReader r(bytes);
  std::string text;
  EXPECT_EQ(r.signedN(2), -2);
  r.packedAscii(text, 8);
  EXPECT_EQ(text, "TANK 42 ");
  r.packedAscii(text, 4);
  EXPECT_EQ(text, "????");  // the factory default of message and descriptor
  r.latin1(text, 4);
  EXPECT_EQ(text, "AB");
  EXPECT_TRUE(std::isnan(r.f32()));
  EXPECT_EQ(r.masked(r.position(), 1, 0xF0), 0xAu);
  EXPECT_EQ(r.masked(r.position(), 1, 0x0F), 0x5u);
  EXPECT_TRUE(r.ok());
}

TEST(HartCodec, ShortInputAndFullBufferAreReportedNotOverrun) {
  const Bytes one = {0x01};
  ByteReader r(one);
  EXPECT_EQ(r.u16(), 0u);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.u8(), 0u);  // stays short

  std::uint8_t buf[3] = {9, 9, 9};
  ByteWriter w(buf, 2);
  w.u8(1);
  w.u16(0x0203);
  EXPECT_FALSE(w.ok());
  EXPECT_EQ(w.size(), 1u);
  EXPECT_EQ(buf[1], 9);
  EXPECT_EQ(buf[2], 9);
}

}  // namespace
}  // namespace HartEmulator
