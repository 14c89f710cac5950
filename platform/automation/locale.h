// The thread's locale: the separators, short date format, ANSI code page and language id that
// text conversions use. Each thread starts with English (United States); tests switch it
// (testing/locales.h).
#pragma once

#include <cstdint>
#include <string>

#include "platform/errors/errors.h"

namespace plat {

struct Locale {
  std::uint32_t lcid = 1033;
  std::string decimalSeparator = ".";
  std::string thousandsSeparator = ",";
  std::string shortDate = "M/d/yyyy";
  std::string longTime = "h:mm:ss tt";  // h/hh 12-hour, H/HH 24-hour, tt the AM/PM text
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
  std::string am = "AM";
  std::string pm = "PM";
  std::string trueText = "True";  // localised Boolean words
  std::string falseText = "False";
  std::string currencySymbol = "$";
  std::uint32_t ansiCodePage = 1252;

  bool operator==(const Locale&) const = default;

  // English (United States), 1033.
  PLAT_API static Locale english();

  // The calling thread's locale.
  PLAT_API static const Locale& current();
  PLAT_API static void setCurrent(const Locale& l);
};

// The user's nation: the geographical identifier the Windows platform publishes for the
// territory of a locale (the thread's locale by default): 244 the United States, 94 Germany,
// 203 Russia, ...; 0 for a locale whose territory the table does not know.
PLAT_API std::int32_t nationOfLocale(std::uint32_t lcid);
PLAT_API std::int32_t userNationId();

// Sets the thread's locale for a scope and restores the one before.
class PLAT_API LocaleScope {
 public:
  explicit LocaleScope(const Locale& l);
  ~LocaleScope();
  LocaleScope(const LocaleScope&) = delete;
  LocaleScope& operator=(const LocaleScope&) = delete;

 private:
  Locale saved_;
};

}  // namespace plat
