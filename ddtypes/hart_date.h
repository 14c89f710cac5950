// A HART date as DD values hold it: a 32-bit integer with the day in bits 16..23, the month in
// bits 8..15 and the year - 1900 in bits 0..7 (so 1900..2155). Decoding reads the three low
// bytes and leaves the top byte alone; whether a value whose top byte is set, or the value 0,
// counts as a date is each caller's own rule. A decoded date is a calendar date when its month
// is 1..12 and its day lies within that month (leap years as the platform counts them).
#pragma once

#include <cstdint>

#include "platform/automation/oledate.h"

namespace VXRHartTypes {

struct HartDate {
  int day = 0;
  int month = 0;
  int year = 1900;

  constexpr bool isCalendarDate() const noexcept {
    return day >= 1 && day <= plat::daysInMonth(year, month);
  }
};

constexpr HartDate decodeHartDate(std::int32_t value) noexcept {
  const auto v = static_cast<std::uint32_t>(value);
  return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
          static_cast<int>(v & 0xFF) + 1900};
}

// The value of a date; each part is taken modulo 256 (the year as year - 1900).
constexpr std::int32_t encodeHartDate(int day, int month, int year) noexcept {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(day) & 0xFF) << 16 |
                                   (static_cast<std::uint32_t>(month) & 0xFF) << 8 |
                                   (static_cast<std::uint32_t>(year - 1900) & 0xFF));
}

static_assert(decodeHartDate(encodeHartDate(29, 2, 2000)).isCalendarDate());
static_assert(!decodeHartDate(encodeHartDate(29, 2, 1900)).isCalendarDate());
static_assert(decodeHartDate(encodeHartDate(31, 12, 2155)).year == 2155);

}  // namespace VXRHartTypes
