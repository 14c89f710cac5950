// OLE dates: a double counting days from 1899-12-30 (day 0); the fraction is the time of day.
// A negative serial counts whole days back while its fraction still counts the time forward:
// -1.5 is 1899-12-29 12:00. The range is -657434 (0100-01-01) to 2958465 (9999-12-31).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace plat {

struct Locale;

inline constexpr double oleDateMin = -657434.0;
inline constexpr double oleDateMax = 2958465.99999999;

// The Gregorian calendar, as every date of the system counts it (proleptic before 1582).
constexpr bool isLeapYear(int year) noexcept {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
inline constexpr int kDaysOfMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The days of the month (1..12) in the year; 0 for a month outside 1..12.
constexpr int daysInMonth(int year, int month) noexcept {
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDaysOfMonth[month - 1];
}
static_assert(daysInMonth(2024, 2) == 29 && daysInMonth(2100, 2) == 28 &&
              daysInMonth(2000, 2) == 29 && daysInMonth(2023, 12) == 31 &&
              daysInMonth(2023, 13) == 0);

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  int weekday = 6;  // 0 = Sunday
  int dayOfYear = 364;
};

// The calendar parts of a serial, rounded to whole seconds; nullopt outside the range.
PLAT_API std::optional<DateParts> dateToParts(double serial);
// The serial of calendar parts; days, months, hours, minutes and seconds out of range roll
// over (day 0 is the last day of the month before); the year is taken as written. nullopt
// when the result is outside the range.
PLAT_API std::optional<double> partsToDate(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0);
// Today for the date functions (a date text without a year takes the year of today): the local
// wall time as a serial. The platform clock (platform/win/clock.h) installs itself here when its
// library loads, so that a manual clock governs the date functions too; the clock library sits
// above this one, hence a hook rather than a call. Without a hook the system time is read.
using WallClock = double (*)();
PLAT_API void setWallClock(WallClock clock) noexcept;
PLAT_API double wallClockNow();

// DateSerial/TimeSerial of the automation runtime: years 0..29 are 2000+, 30..99 are 1900+.
PLAT_API double DateSerial(int year, int month, int day);
PLAT_API double TimeSerial(int hour, int minute, int second);

// The text of a date as CStr gives it: "M/d/yyyy h:mm:ss AM" under the locale's short date,
// only the time for day 0 (midnight too: "12:00:00 AM"), only the date at midnight of any other
// day; the year as it is ("1/1/100").
PLAT_API std::string dateText(double serial, const Locale& loc);
// Reads a date/time text under the locale: three numbers in the locale's order (month-day-year
// for 1033), else year-month-day, else the other order; one time at most, which may open the
// text as an hour with AM/PM ("3 am 1/2/2003"). nullopt when it is no date.
PLAT_API std::optional<double> parseDateText(std::string_view s, const Locale& loc);

// Year, Month, Day, Hour, Minute, Second, Weekday (1 = Sunday) of a serial.
PLAT_API int Year(double serial);
PLAT_API int Month(double serial);
PLAT_API int Day(double serial);
PLAT_API int Hour(double serial);
PLAT_API int Minute(double serial);
PLAT_API int Second(double serial);
PLAT_API int Weekday(double serial);

}  // namespace plat
