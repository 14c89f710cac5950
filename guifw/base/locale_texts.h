// The locale texts of one control library, shared by all its controls: the fixed defaults,
// exponent marks and date formats, and the user's decimal separator, thousands separator and
// date format read from the thread's locale (plat::Locale); and the reading of a number typed
// in the user's notation.
//
// - A user text is filled only while it is empty (InitLocaleTexts, at every construction of an
//   observer link): a separator of one to three characters as the locale gives it (an empty
//   one stays empty and is asked for again next time, a longer one is refused and takes its
//   default); the date format by the first letter of the locale's short date pattern, "d" or
//   "D" giving ccDateFormatDayFirst and anything else ccDateFormatMonthFirst.
// - Where a separator is used only its first character counts, and an empty one counts as its
//   default. Texts are UTF-8; positions and lengths count characters.
// - The number conversion depends on nothing of the C library's locale: the decimal mark is
//   the point, and only decimal numbers are read ([blanks][sign]digits[.digits][e[sign]digits]).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GuiFrameworkBase {

class LocaleTexts {
 public:
  static constexpr std::string_view ccDecimalPointDefault = ".";
  static constexpr std::string_view ccThousandSepDefault = ",";
  static constexpr std::string_view ccExponentLower = "e";
  static constexpr std::string_view ccExponentUpper = "E";
  static constexpr std::string_view ccDateFormatMonthFirst = "%m/%d/%Y";
  static constexpr std::string_view ccDateFormatDayFirst = "%d.%m.%Y";

  // Fills each user text that is still empty from the thread's locale.
  void InitLocaleTexts();

  // The separators' characters as they are used.
  char32_t decimalMark() const;
  char32_t thousandsMark() const;

  // Trims blanks at both ends, then takes the thousands marks out of the part before the first
  // decimal mark or exponent mark (by the same rule), and out of the whole text at the
  // positions n - 4, n - 8, ... above 0 (n its length then).
  void RemoveThousandSeparators(std::string& text) const;
  // RemoveThousandSeparators, then the first decimal mark becomes ".".
  void NormalizeNumberText(std::string& text) const;
  // 0 for an empty text, leaving value as it was; otherwise the length of the normalised text,
  // and value is the longest leading number of it (0.0 for none).
  std::int32_t ParseDouble(std::string_view text, double* value) const;

  std::string sUserDecimalSeparator;
  std::string sUserThousandSeparator;
  std::string sUserDateFormat;
};

}  // namespace GuiFrameworkBase
