// The language codes of the locale identifiers.
#include "stdlib/fdt12/language_codes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace VXRHCRVH__000Vav::LanguageCodes {

namespace {

struct LocaleCode {
  std::int32_t localeId;
  std::string_view code;
};

// In ascending order of the locale identifier.
constexpr LocaleCode kLocaleCodes[] = {
    {1025, "ar"},  {1026, "bg"},  {1027, "ca"},  {1028, "zh"},  {1029, "cs"},  {1030, "da"},
    {1031, "de"},  {1032, "el"},  {1034, "es"},  {1035, "fi"},  {1036, "fr"},  {1037, "iw"},
    {1038, "hu"},  {1039, "is"},  {1040, "it"},  {1041, "ja"},  {1042, "ko"},  {1043, "nl"},
    {1044, "no"},  {1045, "po"},  {1046, "pt"},  {1048, "ro"},  {1049, "ru"},  {1051, "et"},
    {1052, "sq"},  {1053, "sv"},  {1054, "th"},  {1055, "tr"},  {1056, "ur"},  {1057, "in"},
    {1058, "uk"},  {1059, "be"},  {1060, "sl"},  {1062, "lv"},  {1063, "lt"},  {1066, "vi"},
    {1067, "hy"},  {1068, "az"},  {1069, "eu"},  {1071, "mk"},  {1078, "af"},  {1079, "ka"},
    {1080, "fo"},  {1081, "hi"},  {1086, "ms"},  {1087, "kk"},  {1088, "ky"},  {1089, "sw"},
    {1091, "uz"},  {1092, "tt"},  {1094, "pa"},  {1095, "gu"},  {1097, "ta"},  {1098, "te"},
    {1099, "kn"},  {1102, "mr"},  {1103, "sa"},  {1104, "mn"},  {1110, "gl"},  {2049, "ar"},
    {2052, "zh"},  {2055, "de"},  {2058, "es"},  {2060, "fr"},  {2064, "it"},  {2067, "nl"},
    {2068, "no"},  {2070, "pt"},  {2074, "sr"},  {2077, "sv"},  {2092, "az"},  {2110, "ms"},
    {2115, "uz"},  {3073, "ar"},  {3076, "zh"},  {3079, "de"},  {3082, "es"},  {3084, "fr"},
    {3098, "sr"},  {4097, "ar"},  {4100, "zh"},  {4103, "de"},  {4106, "es"},  {4108, "fr"},
    {5121, "ar"},  {5124, "zh"},  {5127, "de"},  {5130, "es"},  {5132, "fr"},  {6145, "ar"},
    {6154, "es"},  {6156, "fr"},  {7169, "ar"},  {7178, "es"},  {8193, "ar"},  {8202, "es"},
    {9217, "ar"},  {9226, "es"},  {10241, "ar"}, {10250, "es"}, {11265, "ar"}, {11274, "es"},
    {12289, "ar"}, {12298, "es"}, {13313, "ar"}, {13322, "es"}, {14337, "ar"}, {14346, "es"},
    {15361, "ar"}, {15370, "es"}, {16385, "ar"}, {16394, "es"}, {17418, "es"}, {18442, "es"},
    {19466, "es"}, {20490, "es"},
};
static_assert(std::size(kLocaleCodes) == 116);
static_assert(std::is_sorted(std::begin(kLocaleCodes), std::end(kLocaleCodes),
                             [](const LocaleCode& a, const LocaleCode& b) {
                               return a.localeId < b.localeId;
                             }));

constexpr std::int32_t kEnglishLocales[] = {1033, 2057, 3081,  4105,  5129,  6153, 7177,
                                            8201, 9225, 10249, 11273, 12297, 13321};
static_assert(std::size(kEnglishLocales) == 13);

}  // namespace

std::string_view GetLanguageCode(std::int32_t localeId) noexcept {
  const auto* found =
      std::lower_bound(std::begin(kLocaleCodes), std::end(kLocaleCodes), localeId,
                       [](const LocaleCode& row, std::int32_t id) { return row.localeId < id; });
  if (found != std::end(kLocaleCodes) && found->localeId == localeId) return found->code;
  return "en";
}

bool IsEnglishLocale(std::int32_t localeId) noexcept {
  return std::find(std::begin(kEnglishLocales), std::end(kEnglishLocales), localeId) !=
         std::end(kEnglishLocales);
}

}  // namespace VXRHCRVH__000Vav::LanguageCodes
