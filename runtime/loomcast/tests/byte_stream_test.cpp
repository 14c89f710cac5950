#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors/errors.h"
#include "runtime/loomcast/src/byte_stream.h"
#include "testing/error_of.h"

using LoomcastLib::ByteStream;
using testing_support::errorOf;

namespace {

std::vector<std::uint8_t> bytesOf(const ByteStream& s) {
  return std::vector<std::uint8_t>(s.data(), s.data() + s.length());
}

ByteStream& fill(ByteStream& s, std::initializer_list<std::uint8_t> b) {
  std::vector<std::uint8_t> v(b);
  s.assign(v.data(), v.size());
  return s;
}

}  // namespace

TEST(ByteStream, CommandRequestGivesHexText) {
  // A request like that of command 18: packed tag, a float and a two-byte unsigned.
  ByteStream s;
  s.putPackedAscii(-1, 4, "ABCD");
  s.putFloat(-1, 1.0f);
  s.putInteger(-1, 2, 0x1234);
  EXPECT_EQ(s.getHexString(0, -1), "04 20 C4 3F 80 00 00 12 34");
  EXPECT_EQ(s.getPackedAscii(0, 4), "ABCD");
  EXPECT_EQ(s.getFloat(3), 1.0f);
  EXPECT_EQ(s.getUnsigned(7, 2), 0x1234);
}

TEST(ByteStream, IntegersAreBigEndian) {
  ByteStream s;
  fill(s, {0x12, 0x34, 0xFF, 0x80, 0x00, 0x00, 0x01});
  struct Case {
    std::int32_t pos, len, unsignedValue, signedValue;
  } cases[] = {
      {0, 2, 0x1234, 0x1234},
      {2, 1, 255, -1},
      {2, 2, 0xFF80, -128},
      {3, 4, static_cast<std::int32_t>(0x80000001), static_cast<std::int32_t>(0x80000001)},
      {3, 7, static_cast<std::int32_t>(0x80000001),
       static_cast<std::int32_t>(0x80000001)},  // read as 4
      {0, 0, 0, 0},
      {0, -3, 0, 0},
      {99, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(s.getUnsigned(c.pos, c.len), c.unsignedValue) << c.pos << "," << c.len;
    EXPECT_EQ(s.getSigned(c.pos, c.len), c.signedValue) << c.pos << "," << c.len;
  }
}

TEST(ByteStream, IntegerPutClampsItsLengthAndAppendsAtNegativePosition) {
  ByteStream s;
  fill(s, {1, 2, 3});
  s.putInteger(-1, 2, 0x1234);
  EXPECT_EQ(bytesOf(s), (std::vector<std::uint8_t>{1, 2, 3, 0x12, 0x34}));
  s.putInteger(0, 7, 0x0A0B0C0D);  // taken as 4
  EXPECT_EQ(bytesOf(s), (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C, 0x0D, 0x34}));
  s.putInteger(4, 0, 0x1FF);  // taken as 1: the bits above the field are dropped
  EXPECT_EQ(s.getUnsigned(4, 1), 0xFF);
  s.putInteger(7, 1, 9);  // past the end: zero bytes fill the gap
  EXPECT_EQ(bytesOf(s), (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C, 0x0D, 0xFF, 0, 0, 9}));
}

TEST(ByteStream, ReadsOutsideTheStreamAreRefused) {
  ByteStream s;
  fill(s, {1, 2, 3});
  const std::vector<std::uint8_t> before = bytesOf(s);
  const std::function<void()> reads[] = {
      [&] { s.getUnsigned(2, 2); },
      [&] { s.getSigned(-1, 1); },
      [&] { s.getFloat(0); },
      [&] { s.getDouble(-4); },
      [&] { s.getAscii(3, 1); },
      [&] { s.getAscii(0, 0); },
      [&] { s.getPackedAscii(0, 5); },
      [&] { s.getHexString(3, 1); },
      [&] { s.getHexString(-1, 1); },
      [&] { s.getMaskUnsigned(3, 1, 0xFF); },
      [&] { s.getMaskUnsigned(2, 2, 0xFFFF); },  // runs past the end
      [&] { s.getMaskSigned(1, 9, 0xFF); },      // clamped to 4 bytes: still past the end
      [&] { s.getBitMask(2, 2, 0xFF); },
  };
  for (const auto& read : reads) {
    EXPECT_EQ(errorOf(read), LoomcastLib::kIndexOutOfRange);
  }
  EXPECT_EQ(bytesOf(s), before);
  EXPECT_EQ(testing_support::raised([&] { s.getUnsigned(5, 1); }).description(),
            "Index out of range!");
  ByteStream empty;
  EXPECT_EQ(errorOf([&] { empty.getAscii(0, -1); }), LoomcastLib::kIndexOutOfRange);
}

TEST(ByteStream, FloatAndDoubleAreIeeeMostSignificantFirst) {
  ByteStream s;
  s.putDouble(0, 1.0);
  EXPECT_EQ(s.getHexString(0, -1), "3F F0 00 00 00 00 00 00");
  EXPECT_EQ(s.getDouble(0), 1.0);
  s.putFloat(8, -2.5f);
  EXPECT_EQ(s.getHexString(8, 4), "C0 20 00 00");
  EXPECT_EQ(s.getFloat(8), -2.5f);
}

TEST(ByteStream, HartNanKeepsItsExactBits) {
  ByteStream s;
  s.putHexString(0, 4, "7F A0 00 00");
  float nan = s.getFloat(0);
  EXPECT_TRUE(std::isnan(nan));
  EXPECT_EQ(std::bit_cast<std::uint32_t>(nan), 0x7FA00000u);
  ByteStream t;
  t.putFloat(0, nan);
  EXPECT_EQ(t.getHexString(0, -1), "7F A0 00 00");
}

TEST(ByteStream, AsciiPadsCutsAndReadsToTheEnd) {
  ByteStream s;
  s.putAscii(0, 4, "AB");
  EXPECT_EQ(bytesOf(s), (std::vector<std::uint8_t>{'A', 'B', ' ', ' '}));
  s.putAscii(-1, 2, "XYZ");
  EXPECT_EQ(s.getAscii(0, -1), "AB  XY");
  s.putAscii(0, 3, std::string_view("Q\0R", 3));  // the text ends at its NUL
  EXPECT_EQ(s.getAscii(0, 3), "Q  ");
  s.putAscii(0, 0, "ZZ");
  EXPECT_EQ(s.getAscii(0, 100), "Q   XY");
  EXPECT_EQ(s.length(), 6);
  ByteStream z;
  fill(z, {'a', 0, 'b'});
  EXPECT_EQ(z.getAscii(0, -1), std::string("a\0b", 3));  // zero bytes included
}

TEST(ByteStream, PackedAsciiRoundTrip) {
  ByteStream s;
  s.putPackedAscii(0, 4, "ABCD");
  EXPECT_EQ(s.getHexString(0, -1), "04 20 C4");
  // Every character of the packed set comes back unchanged, in groups and partial groups.
  std::string all;
  for (int c = 32; c < 96; ++c) all += static_cast<char>(c);
  for (int len : {64, 63, 62, 61, 1}) {
    ByteStream t;
    t.putPackedAscii(0, len, all);
    EXPECT_EQ(t.length(), len / 4 * 3 + len % 4);
    EXPECT_EQ(t.getPackedAscii(0, len), all.substr(0, len)) << len;
  }
  // Short texts are padded with blanks, long ones cut.
  ByteStream u;
  u.putPackedAscii(0, 8, "TAG");
  EXPECT_EQ(u.getPackedAscii(0, 8), "TAG     ");
  u.putPackedAscii(0, 4, "LONGER");
  EXPECT_EQ(u.getPackedAscii(0, 8), "LONG    ");
  EXPECT_EQ(u.getPackedAscii(0, 0), "");
  EXPECT_EQ(u.getPackedAscii(0, -2), "");
}

TEST(ByteStream, PackedAsciiFoldsLowerCaseAndMarksTheRest) {
  ByteStream s;
  s.putPackedAscii(0, 4, "abcd");
  EXPECT_EQ(s.getPackedAscii(0, 4), "ABCD");
  // A new text replaces the old one whole, whatever it held.
  s.putPackedAscii(0, 4, "ZZZZ");
  s.putPackedAscii(0, 4, "t~\xC3\xA9{");  // t, tilde, e-acute, brace
  EXPECT_EQ(s.getPackedAscii(0, 4), "T???");
  // Every byte that is no well-formed UTF-8 counts as one character: an overlong form is two.
  struct Case {
    const char* name;
    std::string text;
    const char* packed;
  } cases[] = {
      {"overlong NUL",
       std::string("\xC0\x80"
                   "AB"),
       "??AB"},
      {"overlong slash",
       std::string("\xE0\x80\xAF"
                   "A"),
       "???A"},
      {"stray continuation",
       std::string("\x80"
                   "ABC"),
       "?ABC"},
      {"cut off", std::string("AB\xE2\x82"), "AB??"},
  };
  for (const Case& c : cases) {
    ByteStream t;
    t.putPackedAscii(0, 4, c.text);
    EXPECT_EQ(t.getPackedAscii(0, 4), c.packed) << c.name;
  }
  // A partial last group leaves the bits after its last character alone.
  ByteStream p;
  fill(p, {0xFF});
  p.putPackedAscii(0, 1, "@");
  EXPECT_EQ(p.getHexString(0, -1), "03");
}

TEST(ByteStream, MaskedFieldsTakeTheFirstByteAsLowest) {
  ByteStream s;
  fill(s, {0x34, 0x12});
  EXPECT_EQ(s.getMaskUnsigned(0, 2, 0x0FF0), 0x23);
  fill(s, {0x80});
  EXPECT_EQ(s.getMaskSigned(0, 1, 0xF0), -8);
  EXPECT_EQ(s.getMaskUnsigned(0, 1, 0xF0), 8);
  EXPECT_EQ(s.getMaskSigned(0, 1, 0), 0);
  EXPECT_EQ(s.getMaskSigned(0, 1, 0x70), 0);  // top bit of the mask clear
  fill(s, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE});
  EXPECT_EQ(s.getMaskUnsigned(0, 9, -1), static_cast<std::int32_t>(0xDDCCBBAA));  // 4 bytes
  EXPECT_EQ(s.getMaskSigned(0, 9, -1), static_cast<std::int32_t>(0xDDCCBBAA));

  ByteStream w;
  fill(w, {0xFF, 0x00});
  w.putMask(0, 2, 0x0FF0, 0x5A);  // bits outside the mask keep their values
  EXPECT_EQ(w.getHexString(0, -1), "AF 05");
  EXPECT_EQ(w.getMaskUnsigned(0, 2, 0x0FF0), 0x5A);
  w.putMask(-1, 1, 0x0C, 0xFF);  // appended: only the masked bits set
  EXPECT_EQ(w.getHexString(0, -1), "AF 05 0C");
  w.putMask(0, 4, 0, 0x7FFFFFFF);  // no bit in the mask: nothing changes, the field is added
  EXPECT_EQ(w.getHexString(0, -1), "AF 05 0C 00");
}

TEST(ByteStream, BitMaskReadsAndPutsThroughTheUnsignedField) {
  ByteStream s;
  fill(s, {0x12, 0x34});
  EXPECT_EQ(s.getBitMask(0, 2, 0x0FF0), 0x0230);
  s.putBitMask(0, 2, 0xFF0F, 0xF0F7);
  EXPECT_EQ(s.getUnsigned(0, 2), 0x1234 & 0xFF0F & 0xF0F7);
  EXPECT_EQ(errorOf([&] { s.putBitMask(1, 2, 0xFF, 0xFF); }), LoomcastLib::kIndexOutOfRange);
  EXPECT_EQ(s.length(), 2);
}

TEST(ByteStream, HexStringReadsAndWritesBytePairs) {
  ByteStream s;
  EXPECT_EQ(s.getHexString(5, 1), "");  // empty stream, any parameters
  fill(s, {0x0A, 0x1B, 0xFF});
  EXPECT_EQ(s.getHexString(0, -1), "0A 1B FF");
  EXPECT_EQ(s.getHexString(1, 1), "1B");
  EXPECT_EQ(s.getHexString(1, 50), "1B FF");  // cut at the end
  EXPECT_EQ(s.getHexString(0, 0), "");

  struct Case {
    const char* text;
    std::int32_t len;
    const char* hex;
  } cases[] = {
      {"ab", 0, "AB"}, {"AB ", 0, "AB"},         {"A B", 0, "0A 0B"}, {"ABC", 0, "AB 0C"},
      {"xyz", 0, ""},  {"12 34 56", 2, "12 34"}, {"1g2", 0, "01 02"}, {"  7f-a0", -1, "7F A0"},
  };
  for (const Case& c : cases) {
    ByteStream t;
    t.putHexString(0, c.len, c.text);
    EXPECT_EQ(t.getHexString(0, -1), c.hex) << c.text;
  }
  // Inside the stream bytes are replaced, past its end they are appended without a gap.
  ByteStream u;
  fill(u, {1, 2, 3});
  u.putHexString(2, 0, "AA BB");
  u.putHexString(10, 0, "CC");
  u.putHexString(-1, 0, "DD");
  EXPECT_EQ(u.getHexString(0, -1), "01 02 AA BB CC DD");
}

TEST(ByteStream, LengthGrowsInStepsOfSixteenAndHasALimit) {
  ByteStream s;
  s.setLength(20);
  EXPECT_EQ(s.length(), 20);
  EXPECT_EQ(s.capacity(), 32);
  EXPECT_EQ(s.getUnsigned(16, 4), 0);
  s.setLength(0);
  EXPECT_EQ(s.capacity(), 0);
  EXPECT_EQ(s.data(), nullptr);
  // Shrinking and growing again gives zeros, not the old bytes.
  s.putInteger(0, 4, -1);
  s.setLength(2);
  s.setLength(4);
  EXPECT_EQ(s.getHexString(0, -1), "FF FF 00 00");

  EXPECT_EQ(errorOf([&] { s.setLength(-1); }), LoomcastLib::kIndexOutOfRange);
  s.setLength(LoomcastLib::kMaxLength);
  EXPECT_EQ(errorOf([&] { s.setLength(LoomcastLib::kMaxLength + 1); }), LoomcastLib::kSizeLimit);
  // The limit holds for the new length, whatever the old one was.
  ByteStream t;
  EXPECT_EQ(errorOf([&] { t.setLength(LoomcastLib::kMaxLength + 1); }), LoomcastLib::kSizeLimit);
  EXPECT_EQ(errorOf([&] { t.putInteger(0x7FFFFFFF, 4, 1); }), LoomcastLib::kSizeLimit);
  EXPECT_EQ(errorOf([&] { t.putDouble(LoomcastLib::kMaxLength - 4, 1.0); }),
            LoomcastLib::kSizeLimit);
  EXPECT_EQ(t.length(), 0);  // a failed write leaves the stream as it was
}

TEST(ByteStream, BitOperations) {
  EXPECT_EQ(ByteStream::bitMaskToString(5, 4), "1010");
  EXPECT_EQ(ByteStream::bitMaskToString(-1, 40), std::string(32, '1') + std::string(8, '0'));
  EXPECT_EQ(ByteStream::bitMaskToString(-1, 100).size(), 64u);
  EXPECT_EQ(ByteStream::bitMaskToString(7, 0), "");
  EXPECT_EQ(ByteStream::bitMaskToString(7, -5), "");
  EXPECT_EQ(ByteStream::stringToBitMask("0 1"), 6);
  EXPECT_EQ(ByteStream::stringToBitMask(std::string(40, 'x')), -1);
  EXPECT_EQ(ByteStream::stringToBitMask(""), 0);
  EXPECT_EQ(ByteStream::shr(-8, 1), -4);
  EXPECT_EQ(ByteStream::shl(1, 33), 2);
  EXPECT_EQ(ByteStream::shl(1, 31), static_cast<std::int32_t>(0x80000000));
  EXPECT_EQ(ByteStream::shr(0x40, -1), 0);  // -1 mod 32 is 31
}

// A hexadecimal put overwrites the bytes from its place while they are inside the stream and
// appends the rest at the end (a place past the end appends at the end); other characters
// before a digit are skipped, a digit followed by anything but a digit is a byte of its own
// (the character after it is passed over), and a length stops it after so many bytes.
TEST(ByteStream, HexPutOverwritesInsideAndAppendsTheRest) {
  struct Case {
    const char* name;
    std::int32_t pos;
    std::int32_t len;
    std::string text;
    std::vector<std::uint8_t> expected;
  };
  std::string longText;
  std::vector<std::uint8_t> longBytes = {0x11, 0x22};
  for (int i = 0; i < 150; ++i) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    longText += kDigits[(i >> 4) & 15];
    longText += kDigits[i & 15];
    longText += ' ';
    longBytes.push_back(static_cast<std::uint8_t>(i));
  }
  std::vector<std::uint8_t> longInside = longBytes;
  longInside.erase(longInside.begin(), longInside.begin() + 2);
  std::vector<std::uint8_t> longCut(longBytes.begin(), longBytes.begin() + 2 + 70);
  const Case cases[] = {
      {"appended", -1, -1, "0a 1B", {0x11, 0x22, 0x0A, 0x1B}},
      {"over the first byte", 0, -1, "FF", {0xFF, 0x22}},
      {"over the last byte and on", 1, -1, "AA BB CC", {0x11, 0xAA, 0xBB, 0xCC}},
      {"past the end, at the end", 9, -1, "AA BB", {0x11, 0x22, 0xAA, 0xBB}},
      {"other characters skipped", 0, -1, "x-34,5", {0x34, 0x05}},
      {"a digit before another character", 0, -1, "3,4:56", {0x03, 0x04, 0x56}},
      {"a lone last digit", 0, -1, "123", {0x12, 0x03}},
      {"stopped by the length", -1, 1, "AA BB", {0x11, 0x22, 0xAA}},
      {"nothing", 0, -1, "", {0x11, 0x22}},
      {"many bytes appended", -1, -1, longText, longBytes},
      {"many bytes from the start", 0, -1, longText, longInside},
      {"many bytes, stopped", -1, 70, longText, longCut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ByteStream s;
    fill(s, {0x11, 0x22});
    s.putHexString(c.pos, c.len, c.text);
    EXPECT_EQ(bytesOf(s), c.expected);
  }
}
