// The locales the tests switch a thread to (plat::LocaleScope), beside the English (United
// States) one every thread starts with (plat::Locale::english()).
#pragma once

#include "platform/automation/locale.h"

namespace testing_support {

// German (Germany), 1031: "," decimals, "." thousands, dd.MM.yyyy.
inline plat::Locale germanLocale() {
  plat::Locale l;
  l.lcid = 1031;
  l.decimalSeparator = ",";
  l.thousandsSeparator = ".";
  l.shortDate = "dd.MM.yyyy";
  l.longTime = "HH:mm:ss";
  l.dateSeparator = ".";
  l.am = "";
  l.pm = "";
  l.trueText = "Wahr";
  l.falseText = "Falsch";
  l.currencySymbol = "\xE2\x82\xAC";  // euro sign
  return l;
}

// Russian (Russia), 1049: "," decimals, non-breaking space thousands, code page 1251.
inline plat::Locale russianLocale() {
  plat::Locale l;
  l.lcid = 1049;
  l.decimalSeparator = ",";
  l.thousandsSeparator = "\xC2\xA0";
  l.shortDate = "dd.MM.yyyy";
  l.longTime = "H:mm:ss";
  l.dateSeparator = ".";
  l.am = "";
  l.pm = "";
  l.trueText = "\xD0\x98\xD1\x81\xD1\x82\xD0\xB8\xD0\xBD\xD0\xB0";  // Istina
  l.falseText = "\xD0\x9B\xD0\xBE\xD0\xB6\xD1\x8C";                 // Lozh
  l.currencySymbol = "\xE2\x82\xBD";
  l.ansiCodePage = 1251;
  return l;
}

}  // namespace testing_support
