#include "platform/automation/locale.h"

namespace plat {

Locale Locale::english() { return Locale{}; }

Locale Locale::german() {
  Locale l;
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

Locale Locale::russian() {
  Locale l;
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

namespace {
Locale& threadLocale() {
  thread_local Locale l;
  return l;
}
}  // namespace

const Locale& Locale::current() { return threadLocale(); }
void Locale::setCurrent(const Locale& l) { threadLocale() = l; }

LocaleScope::LocaleScope(const Locale& l) : saved_(Locale::current()) { Locale::setCurrent(l); }
LocaleScope::~LocaleScope() { Locale::setCurrent(saved_); }

}  // namespace plat
