#include "platform/automation/locale.h"

namespace plat {

Locale Locale::english() { return Locale{}; }

namespace {
Locale& threadLocale() {
  thread_local Locale l;
  return l;
}
}  // namespace

const Locale& Locale::current() { return threadLocale(); }
void Locale::setCurrent(const Locale& l) { threadLocale() = l; }

namespace {
// Locales and the geographical identifiers of their territories.
struct LocaleNation {
  std::uint32_t lcid;
  std::int32_t nation;
};
constexpr LocaleNation kLocaleNations[] = {
    {1033, 244},  // English, United States
    {2057, 242},  // English, United Kingdom
    {3081, 12},   // English, Australia
    {4105, 39},   // English, Canada
    {5129, 183},  // English, New Zealand
    {6153, 68},   // English, Ireland
    {1031, 94},   // German, Germany
    {3079, 14},   // German, Austria
    {2055, 223},  // German, Switzerland
    {1049, 203},  // Russian, Russia
    {1058, 241},  // Ukrainian, Ukraine
    {1036, 84},   // French, France
    {2060, 21},   // French, Belgium
    {3084, 39},   // French, Canada
    {4108, 223},  // French, Switzerland
    {1040, 118},  // Italian, Italy
    {2064, 223},  // Italian, Switzerland
    {1034, 217},  // Spanish, Spain (traditional sort)
    {3082, 217},  // Spanish, Spain
    {2058, 166},  // Spanish, Mexico
    {1043, 176},  // Dutch, Netherlands
    {2067, 21},   // Dutch, Belgium
    {1046, 32},   // Portuguese, Brazil
    {2070, 193},  // Portuguese, Portugal
    {1045, 191},  // Polish, Poland
    {1029, 75},   // Czech, Czech Republic
    {1038, 109},  // Hungarian, Hungary
    {1053, 221},  // Swedish, Sweden
    {1044, 177},  // Norwegian, Norway
    {1030, 61},   // Danish, Denmark
    {1035, 77},   // Finnish, Finland
    {1032, 98},   // Greek, Greece
    {1055, 235},  // Turkish, Turkey
    {2052, 45},   // Chinese, China
    {1041, 122},  // Japanese, Japan
    {1042, 134},  // Korean, Korea
    {1081, 113},  // Hindi, India
};
}  // namespace

std::int32_t nationOfLocale(std::uint32_t lcid) {
  for (const LocaleNation& l : kLocaleNations)
    if (l.lcid == lcid) return l.nation;
  return 0;
}

std::int32_t userNationId() { return nationOfLocale(Locale::current().lcid); }

LocaleScope::LocaleScope(const Locale& l) : saved_(Locale::current()) { Locale::setCurrent(l); }
LocaleScope::~LocaleScope() { Locale::setCurrent(saved_); }

}  // namespace plat
