#include <gtest/gtest.h>

#include "platform/errors/errors.h"
#include "runtime/loomcast/src/bit_array.h"
#include "runtime/loomcast/src/byte_stream.h"
#include "testing/error_of.h"

using LoomcastLib::BitArray;
using testing_support::errorOf;

TEST(BitArray, NewArrayAndSizes) {
  BitArray a;
  EXPECT_EQ(a.size(), 8);
  EXPECT_EQ(a.stringMask(), "00000000");
  a.setSize(20);
  EXPECT_EQ(a.stringMask(), "0000000000000000 0000");
  a.setSize(33);
  EXPECT_EQ(a.stringMask(), std::string(16, '0') + " " + std::string(16, '0') + " 0");
  a.setSize(-5);
  EXPECT_EQ(a.size(), 0);
  EXPECT_EQ(a.stringMask(), "");
  EXPECT_EQ(errorOf([&] { a.at(0); }), LoomcastLib::kIndexOutOfRange);
}

TEST(BitArray, BitsByNumberWithRangeChecks) {
  BitArray a;
  a.setSize(17);
  a.setAt(0, true);
  a.setAt(16, true);
  a.setAt(3, true);
  a.setAt(3, false);
  EXPECT_TRUE(a.at(0));
  EXPECT_FALSE(a.at(3));
  EXPECT_EQ(a.stringMask(), "1000000000000000 1");
  for (std::int32_t bad : {-1, 17, 1000}) {
    EXPECT_EQ(errorOf([&] { a.at(bad); }), LoomcastLib::kIndexOutOfRange) << bad;
    EXPECT_EQ(errorOf([&] { a.setAt(bad, true); }), LoomcastLib::kIndexOutOfRange) << bad;
  }
  EXPECT_EQ(a.stringMask(), "1000000000000000 1");
  // Setting the size again, even to the same value, clears every bit.
  a.setSize(17);
  EXPECT_EQ(a.stringMask(), "0000000000000000 0");
}

TEST(BitArray, StringMaskPutSkipsOtherCharactersAndStopsAtTheFirstOneTooFar) {
  BitArray a;
  a.setSize(3);
  a.setStringMask("1 0 1");
  EXPECT_EQ(a.stringMask(), "101");
  EXPECT_EQ(errorOf([&] { a.setStringMask("0001"); }), LoomcastLib::kIndexOutOfRange);
  EXPECT_EQ(a.stringMask(), "000");
  a.setStringMask("x1");  // a character other than 0 and 1 does not count
  EXPECT_EQ(a.stringMask(), "100");
  EXPECT_EQ(errorOf([&] { a.setStringMask("11011"); }), LoomcastLib::kIndexOutOfRange);
  EXPECT_EQ(a.stringMask(), "110");  // bits set before the failure stay set
  a.setStringMask("0000000");        // zeros past the size are counted without error
  EXPECT_EQ(a.stringMask(), "000");
  // Copying one array's flags to another through the text form.
  BitArray b, c;
  b.setSize(20);
  c.setSize(20);
  b.setAt(2, true);
  b.setAt(19, true);
  c.setStringMask(b.stringMask());
  EXPECT_EQ(c.stringMask(), b.stringMask());
}

// A size comes from any automation caller: past the limit it fails with the size-limit error
// and allocates nothing; the array keeps its size and its bits.
TEST(BitArray, ASizePastTheLimitFailsAndChangesNothing) {
  BitArray a;
  a.setSize(LoomcastLib::kMaxBits);
  EXPECT_EQ(a.size(), LoomcastLib::kMaxBits);
  a.setAt(LoomcastLib::kMaxBits - 1, true);
  for (std::int32_t bad : {LoomcastLib::kMaxBits + 1, std::int32_t{0x7FFFFFFF}}) {
    EXPECT_EQ(errorOf([&] { a.setSize(bad); }), LoomcastLib::kSizeLimit) << bad;
    EXPECT_EQ(a.size(), LoomcastLib::kMaxBits) << bad;
    EXPECT_TRUE(a.at(LoomcastLib::kMaxBits - 1)) << bad;
  }
}
