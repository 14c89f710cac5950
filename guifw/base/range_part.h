// The ranges the value of a range display control must lie in: the allowed ranges the SDK
// manager delivers, one list per family of numbers (floating-point values, signed integers,
// unsigned integers and text lengths), the bounds of the variable's data type, which the
// floating check applies only while no ranges have arrived, and the check of a value text
// against syntax, bounds and ranges. It reads the data type and the user's notation from the
// parameter information it is made with, which must outlive it.
//
// - The conversions read numbers by the C library's rules, with 32-bit long and unsigned long,
//   and depend on no locale (src/c_numbers.h); a number beyond its type saturates.
// - Nothing is reported: every malformed text and every value outside gives false.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"

namespace GuiFrameworkBase {

class CParameterInfo;

class RangePart {
 public:
  template <class T>
  struct Range {
    T lower;
    T upper;
  };

  explicit RangePart(const CParameterInfo& info) : info_(info) {}
  RangePart(const RangePart&) = delete;
  RangePart& operator=(const RangePart&) = delete;

  // The bounds of the data type's family; the other families' stay.
  void SetTypeBounds(std::int32_t type);
  // From a list of VARIANTs (VT_ARRAY | VT_VARIANT): the pairs of lower and upper limit that
  // replace the ranges of the data type's family. An empty limit takes the family's default
  // (the type bound, for a text length 0 and the maximum text length), a limit that does not
  // convert 0; a pair of two empty limits is skipped, an element that cannot be read moves the
  // pairing on. Any argument at all sets the ranges-set flag.
  void SetRange(const plat::Variant& ranges);
  // 1 when no ranges are kept or one holds the value, else 0 (a NaN lies in none).
  std::int32_t IsInDoubleRanges(double value) const;
  std::int32_t IsInLongRanges(std::int32_t value) const;
  std::int32_t IsInULongRanges(std::uint32_t value) const;

  // Whether the value text is acceptable for the data type (texts of a length beyond the limit
  // are not).
  bool CheckValue(std::string_view text, std::int32_t lengthLimit) const;
  // Whether a value held and shown as the text is: a floating-point number by its own value
  // (the text may be shorter, as the display format shows it), anything else by its text.
  bool CheckShownValue(const plat::Variant& value, std::string_view text,
                       std::int32_t lengthLimit) const;
  // The date and text part of the check.
  bool CheckText(std::string_view text) const;
  // Whole-text conversions (blanks and tabs around allowed): 1 when the text is a number.
  // ScanLong and ScanULong read a decimal number, else a hexadecimal one ("0x" allowed).
  static std::int32_t ScanDouble(std::string_view text, double* value);
  static std::int32_t ScanLong(std::string_view text, std::int32_t* value);
  static std::int32_t ScanULong(std::string_view text, std::uint32_t* value);
  // Day, month and year separated by dots, or month, day and year by slashes or dashes; only
  // digits between them; then IsValidDate.
  static bool ParseDate(std::string_view text, std::int32_t* day, std::int32_t* month,
                        std::int32_t* year);
  // A calendar date of the years 1900 to 2155.
  static bool IsValidDate(std::int32_t day, std::int32_t month, std::int32_t year);
  static bool IsAllDigits(std::string_view text);
  // Every character within U+0020 to U+005F, the characters of HART packed ASCII.
  static bool IsPackedText(std::string_view text);

  std::vector<Range<double>> m_doubleRanges;
  std::vector<Range<std::int32_t>> m_longRanges;
  std::vector<Range<std::uint32_t>> m_ulongRanges;
  double m_dLowerBound = 0.0;
  double m_dUpperBound = 0.0;
  std::int32_t m_lLowerBound = 0;
  std::int32_t m_lUpperBound = 0;
  std::uint32_t m_ulLowerBound = 0;
  std::uint32_t m_ulUpperBound = 0;
  std::int32_t m_nMaxTextLength = 8192;
  std::uint8_t m_bOutOfRangeShown = 0;
  std::uint8_t m_bRangesSet = 0;

 private:
  bool checkFloating(std::string_view text) const;
  // The type bounds (while no ranges are set) and the ranges for a floating-point value.
  bool floatingInBounds(double value) const;
  bool checkSigned(std::string_view text) const;
  bool checkUnsigned(std::string_view text) const;

  const CParameterInfo& info_;
};

}  // namespace GuiFrameworkBase
