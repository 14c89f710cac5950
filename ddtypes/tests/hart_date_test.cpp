#include <gtest/gtest.h>

#include <cstdint>

#include "ddtypes/hart_date.h"

using namespace VXRHartTypes;

namespace {

TEST(HartDate, DecodesTheThreeLowBytesAndKnowsCalendarDates) {
  struct Case {
    const char* name;
    std::int32_t value;
    int day, month, year;
    bool calendarDate;
  } cases[] = {
      {"a plain date", 0x0C056E, 12, 5, 2010, true},
      {"first year", 0x010100, 1, 1, 1900, true},
      {"last year", 0x1F0CFF, 31, 12, 2155, true},
      {"1900 had no 29 February", 0x1D0200, 29, 2, 1900, false},
      {"2000 had a 29 February", 0x1D0264, 29, 2, 2000, true},
      {"2024 has a 29 February", 0x1D027C, 29, 2, 2024, true},
      {"2100 has no 29 February", 0x1D02C8, 29, 2, 2100, false},
      {"30 February", 0x1E027C, 30, 2, 2024, false},
      {"31 April", 0x1F046E, 31, 4, 2010, false},
      {"day 0", 0x00056E, 0, 5, 2010, false},
      {"month 0", 0x0C006E, 12, 0, 2010, false},
      {"month 13", 0x0C0D6E, 12, 13, 2010, false},
      {"day 255", 0xFF016E, 255, 1, 2010, false},
      {"no date set", 0, 0, 0, 1900, false},
      {"top byte not looked at", 0x7F010100, 1, 1, 1900, true},
      {"negative value", -1, 255, 255, 2155, false},
  };
  for (const Case& c : cases) {
    const HartDate d = decodeHartDate(c.value);
    EXPECT_EQ(d.day, c.day) << c.name;
    EXPECT_EQ(d.month, c.month) << c.name;
    EXPECT_EQ(d.year, c.year) << c.name;
    EXPECT_EQ(d.isCalendarDate(), c.calendarDate) << c.name;
    if (c.value >= 0 && c.value <= 0xFFFFFF) {
      EXPECT_EQ(encodeHartDate(d.day, d.month, d.year), c.value) << c.name;
    }
  }
}

}  // namespace
