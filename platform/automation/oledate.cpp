#include "platform/automation/oledate.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/automation/variant.h"
#include "platform/base/ascii.h"

namespace plat {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (any month and day in range).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int* y, int* m, int* d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yy + (*m <= 2));
}

const std::int64_t epoch = daysFromCivil(1899, 12, 30);

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::optional<DateParts> dateToParts(double serial) {
  if (!(serial >= oleDateMin && serial < 2958466.0)) return std::nullopt;
  double whole = std::trunc(serial);
  double frac = std::fabs(serial - whole);
  std::int64_t day = static_cast<std::int64_t>(whole);
  std::int64_t secs = static_cast<std::int64_t>(std::nearbyint(frac * 86400.0));
  if (secs >= 86400) {
    secs -= 86400;
    day += 1;
  }
  DateParts p;
  std::int64_t days = epoch + day;
  civilFromDays(days, &p.year, &p.month, &p.day);
  p.hour = static_cast<int>(secs / 3600);
  p.minute = static_cast<int>(secs / 60 % 60);
  p.second = static_cast<int>(secs % 60);
  std::int64_t wd = (days + 4) % 7;  // 1970-01-01 was a Thursday
  if (wd < 0) wd += 7;
  p.weekday = static_cast<int>(wd);
  p.dayOfYear = static_cast<int>(days - daysFromCivil(p.year, 1, 1) + 1);
  return p;
}

std::optional<double> partsToDate(int year, int month, int day, int hour, int minute, int second) {
  std::int64_t y = year + floorDiv(month - 1, 12);
  int m = static_cast<int>((month - 1) - floorDiv(month - 1, 12) * 12) + 1;
  if (y < 0 || y > 20000) return std::nullopt;
  std::int64_t days = daysFromCivil(y, static_cast<unsigned>(m), 1) + (day - 1) - epoch;
  std::int64_t total =
      days * 86400 + std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
  std::int64_t d = floorDiv(total, 86400);
  std::int64_t t = total - d * 86400;
  double serial =
      d >= 0 ? static_cast<double>(d) + t / 86400.0 : static_cast<double>(d) - t / 86400.0;
  if (d < 0 && t != 0) {
    // The moment is t seconds into day d: day d counts back, its time forward.
    serial = static_cast<double>(d) - t / 86400.0;
  }
  if (!(serial >= oleDateMin && serial < 2958466.0)) return std::nullopt;
  return serial;
}

double DateSerial(int year, int month, int day) {
  if (year >= 0 && year < 30)
    year += 2000;
  else if (year >= 30 && year < 100)
    year += 1900;
  auto d = partsToDate(year, month, day);
  if (!d) raiseError(rt::InvalidCall);
  return *d;
}

double TimeSerial(int hour, int minute, int second) {
  std::int64_t total = std::int64_t{hour} * 3600 + std::int64_t{minute} * 60 + second;
  std::int64_t d = floorDiv(total, 86400);
  std::int64_t t = total - d * 86400;
  return d >= 0 ? static_cast<double>(d) + t / 86400.0 : static_cast<double>(d) - t / 86400.0;
}

static DateParts partsOrRaise(double serial) {
  auto p = dateToParts(serial);
  if (!p) raiseError(rt::InvalidCall);
  return *p;
}
int Year(double s) { return partsOrRaise(s).year; }
int Month(double s) { return partsOrRaise(s).month; }
int Day(double s) { return partsOrRaise(s).day; }
int Hour(double s) { return partsOrRaise(s).hour; }
int Minute(double s) { return partsOrRaise(s).minute; }
int Second(double s) { return partsOrRaise(s).second; }
int Weekday(double s) { return partsOrRaise(s).weekday + 1; }

namespace {

void pad(std::string& out, int v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) out.append(static_cast<size_t>(width) - s.size(), '0');
  out += s;
}

// Expands a locale date or time pattern (d dd M MM yy yyyy h hh H HH m mm s ss tt).
std::string expand(std::string_view pat, const DateParts& p, const Locale& loc) {
  std::string out;
  for (size_t i = 0; i < pat.size();) {
    char c = pat[i];
    size_t n = 1;
    while (i + n < pat.size() && pat[i + n] == c) ++n;
    switch (c) {
      case 'd': pad(out, p.day, n >= 2 ? 2 : 1); break;
      case 'M': pad(out, p.month, n >= 2 ? 2 : 1); break;
      case 'y':
        if (n <= 2)
          pad(out, p.year % 100, 2);
        else
          pad(out, p.year, 1);  // the year as it is: 100, not 0100
        break;
      case 'h': pad(out, p.hour % 12 == 0 ? 12 : p.hour % 12, n >= 2 ? 2 : 1); break;
      case 'H': pad(out, p.hour, n >= 2 ? 2 : 1); break;
      case 'm': pad(out, p.minute, n >= 2 ? 2 : 1); break;
      case 's': pad(out, p.second, n >= 2 ? 2 : 1); break;
      case 't': out += p.hour < 12 ? loc.am : loc.pm; break;
      default: out.append(n, c); break;
    }
    i += n;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string dateText(double serial, const Locale& loc) {
  auto p = dateToParts(serial);
  if (!p) raiseError(rt::Overflow);
  bool hasTime = p->hour || p->minute || p->second;
  bool hasDate = !(p->year == 1899 && p->month == 12 && p->day == 30);
  // Day 0 shows only its time, even at midnight; any other day at midnight only its date.
  std::string out;
  if (hasDate) out = expand(loc.shortDate, *p, loc);
  if (hasTime || !hasDate) {
    if (!out.empty()) out += ' ';
    out += expand(loc.longTime, *p, loc);
  }
  return out;
}

// ---- reading dates ------------------------------------------------------------------------

namespace {

struct Chunk {
  enum Kind { Number, Time, MonthName, AmPm } kind;
  int value = 0;   // Number, MonthName (1..12), AmPm (0 am, 1 pm)
  int digits = 0;  // Number: digits written
  int hms[3] = {0, 0, 0};
  int parts = 0;  // Time: 2 or 3
};

constexpr std::string_view monthNames[] = {"january",   "february", "march",    "april",
                                           "may",       "june",     "july",     "august",
                                           "september", "october",  "november", "december"};

int currentYear() { return Year(wallClockNow()); }

int fullYear(int v, int digits) {
  if (digits <= 2) return v < 50 ? 2000 + v : 1900 + v;
  return v;
}

bool validDay(int y, int m, int d) { return m >= 1 && m <= 12 && d >= 1 && d <= daysInMonth(y, m); }

}  // namespace

namespace {
std::atomic<WallClock> gWallClock{nullptr};
}  // namespace

void setWallClock(WallClock clock) noexcept { gWallClock.store(clock, std::memory_order_release); }

double wallClockNow() {
  if (WallClock c = gWallClock.load(std::memory_order_acquire)) return c();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return partsToDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec)
      .value_or(0.0);
}

std::optional<double> parseDateText(std::string_view s, const Locale& loc) {
  const bool dotIsDate = loc.dateSeparator == ".";
  std::vector<Chunk> chunks;
  size_t i = 0;
  bool lastWasSep = false, sawSep = false;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Separators: blanks, '/', '-', ',', the ideographic space; '.' where it separates dates.
    if (c == ' ' || c == '\t' || c == '/' || c == '-' || c == ',' || (dotIsDate && c == '.')) {
      if (c != ' ' && c != '\t') {
        if (chunks.empty()) return std::nullopt;
        lastWasSep = true;
      }
      sawSep = true;
      ++i;
      continue;
    }
    if (c == 0xE3 && s.substr(i, 3) == "\xE3\x80\x80") {
      i += 3;
      sawSep = true;
      continue;
    }
    if (c == 0xC2 && s.substr(i, 2) == "\xC2\xA0") {
      i += 2;
      sawSep = true;
      continue;
    }
    if (!chunks.empty() && !sawSep) return std::nullopt;
    sawSep = false;
    lastWasSep = false;
    if (c >= '0' && c <= '9') {
      // A number, or a time: numbers joined by ':' (or '.' where '.' is no date separator).
      int vals[4] = {0, 0, 0, 0};
      int digits[4] = {0, 0, 0, 0};
      int n = 0;
      for (;;) {
        if (n == 4) return std::nullopt;
        size_t start = i;
        long v = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
          if (v < 100000) v = v * 10 + (s[i] - '0');
          ++i;
        }
        if (i == start) return std::nullopt;  // "0." or "1:"
        vals[n] = static_cast<int>(v);
        digits[n] = static_cast<int>(i - start);
        ++n;
        if (i < s.size() && (s[i] == ':' || (!dotIsDate && s[i] == '.'))) {
          ++i;
          continue;
        }
        break;
      }
      Chunk ch{};
      if (n == 1) {
        ch.kind = Chunk::Number;
        ch.value = vals[0];
        ch.digits = digits[0];
      } else {
        if (n > 3) return std::nullopt;
        ch.kind = Chunk::Time;
        ch.parts = n;
        for (int k = 0; k < n; ++k) ch.hms[k] = vals[k];
        if (ch.hms[0] > 23 || ch.hms[1] > 59 || ch.hms[2] > 59) return std::nullopt;
      }
      chunks.push_back(ch);
      continue;
    }
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      size_t start = i;
      while (i < s.size() && ((s[i] >= 'a' && s[i] <= 'z') || (s[i] >= 'A' && s[i] <= 'Z'))) ++i;
      std::string w;
      for (size_t k = start; k < i; ++k) w += static_cast<char>(lowerAscii(s[k]));
      Chunk ch{};
      if (w == "am" || w == "a" || w == "pm" || w == "p") {
        ch.kind = Chunk::AmPm;
        ch.value = w[0] == 'p';
      } else {
        int found = 0;
        for (int m = 0; m < 12 && !found; ++m) {
          if (w.size() >= 3 && monthNames[m].substr(0, w.size()) == w) found = m + 1;
        }
        if (!found) return std::nullopt;
        ch.kind = Chunk::MonthName;
        ch.value = found;
      }
      chunks.push_back(ch);
      continue;
    }
    return std::nullopt;
  }
  if (chunks.empty() || lastWasSep) return std::nullopt;

  // AM/PM: right after the time, or after a lone number (an hour) that ends the text or opens
  // it ("3 am 1 2"); one time at most.
  int timeIndex = -1;
  for (size_t k = 0; k < chunks.size(); ++k) {
    if (chunks[k].kind == Chunk::Time) {
      if (timeIndex >= 0) return std::nullopt;
      timeIndex = static_cast<int>(k);
    }
  }
  int hour = 0, minute = 0, second = 0;
  bool hasTime = false;
  for (size_t k = 0; k < chunks.size(); ++k) {
    if (chunks[k].kind != Chunk::AmPm) continue;
    if (k == 0) return std::nullopt;
    Chunk& prev = chunks[k - 1];
    const bool hourAtAnEnd = k == chunks.size() - 1 || k == 1;
    if (prev.kind == Chunk::Number && timeIndex < 0 && hourAtAnEnd && prev.value <= 23) {
      prev.kind = Chunk::Time;
      prev.parts = 1;
      prev.hms[0] = prev.value;
      timeIndex = static_cast<int>(k - 1);
    } else if (prev.kind != Chunk::Time) {
      return std::nullopt;
    }
    if (prev.hms[0] <= 12) {
      if (chunks[k].value == 0 && prev.hms[0] == 12)
        prev.hms[0] = 0;
      else if (chunks[k].value == 1 && prev.hms[0] < 12)
        prev.hms[0] += 12;
    }
  }
  std::vector<Chunk> date;
  int monthName = 0;
  for (size_t k = 0; k < chunks.size(); ++k) {
    const Chunk& ch = chunks[k];
    if (ch.kind == Chunk::AmPm) continue;
    if (ch.kind == Chunk::Time) {
      hasTime = true;
      hour = ch.hms[0];
      minute = ch.hms[1];
      second = ch.hms[2];
      // The time stands before or after the date, never inside it.
      if (!date.empty() || monthName) {
        for (size_t r = k + 1; r < chunks.size(); ++r)
          if (chunks[r].kind == Chunk::Number || chunks[r].kind == Chunk::MonthName)
            return std::nullopt;
      }
      continue;
    }
    if (ch.kind == Chunk::MonthName) {
      if (monthName) return std::nullopt;
      monthName = ch.value;
      continue;
    }
    date.push_back(ch);
  }
  double timePart = (hour * 3600 + minute * 60 + second) / 86400.0;
  if (date.empty() && !monthName) {
    if (!hasTime) return std::nullopt;
    return timePart;
  }
  int y = 0, m = 0, d = 0;
  auto tryYMD = [&](int yy, int mm, int dd) {
    if (!validDay(yy, mm, dd)) return false;
    y = yy;
    m = mm;
    d = dd;
    return true;
  };
  const bool dayFirst = !loc.shortDate.empty() && (loc.shortDate[0] == 'd');
  if (monthName) {
    if (date.size() == 1) {
      const Chunk& a = date[0];
      if (a.value <= 31 && a.digits <= 2 && a.value >= 1) {
        if (!tryYMD(currentYear(), monthName, a.value)) return std::nullopt;
      } else if (!tryYMD(fullYear(a.value, a.digits), monthName, 1)) {
        return std::nullopt;
      }
    } else if (date.size() == 2) {
      const Chunk &a = date[0], &b = date[1];
      if (!(a.digits <= 2 && tryYMD(fullYear(b.value, b.digits), monthName, a.value)) &&
          !tryYMD(fullYear(a.value, a.digits), monthName, b.value))
        return std::nullopt;
    } else {
      return std::nullopt;
    }
  } else if (date.size() == 2) {
    const Chunk &a = date[0], &b = date[1];
    int cy = currentYear();
    bool ok = dayFirst ? (tryYMD(cy, b.value, a.value) || tryYMD(cy, a.value, b.value))
                       : (tryYMD(cy, a.value, b.value) || tryYMD(cy, b.value, a.value));
    if (!ok && a.value >= 1 && a.value <= 12) ok = tryYMD(fullYear(b.value, b.digits), a.value, 1);
    if (!ok && b.value >= 1 && b.value <= 12) ok = tryYMD(fullYear(a.value, a.digits), b.value, 1);
    if (!ok) return std::nullopt;
  } else if (date.size() == 3) {
    const Chunk &a = date[0], &b = date[1], &c = date[2];
    bool ok = false;
    if (a.value > 31 || a.digits >= 3) {
      ok = tryYMD(fullYear(a.value, a.digits), b.value, c.value);
    } else {
      // The locale's order first, then year/month/day, then the other order.
      int yc = fullYear(c.value, c.digits);
      ok = dayFirst ? tryYMD(yc, b.value, a.value) : tryYMD(yc, a.value, b.value);
      if (!ok) ok = tryYMD(fullYear(a.value, a.digits), b.value, c.value);
      if (!ok) ok = dayFirst ? tryYMD(yc, a.value, b.value) : tryYMD(yc, b.value, a.value);
    }
    if (!ok) return std::nullopt;
  } else {
    return std::nullopt;
  }
  auto serial = partsToDate(y, m, d, hour, minute, second);
  if (!serial) return std::nullopt;
  (void)timePart;
  return serial;
}

}  // namespace plat
