// The check of what the user typed into an edit display control, before anything is written:
// whether the text may be written, and the value to write, by the variable's data type.
//
// - Floating types: with "WriteIEEEValue" answered "Always" the special-value texts pass as
//   they are (+infinity, -infinity, a single-precision quiet NaN widened); otherwise the number
//   syntax of the user's notation (digits, one decimal separator, one exponent letter not
//   first, a sign first or after the exponent, no blanks), the whole text read as a number (0
//   only for a text beginning "0", "+0" or "-0"); a syntax or reading failure is rejected, a
//   number outside the type's bounds or every range is out of range.
// - Signed and unsigned integers: empty is rejected; a decimal number after leading blanks (a
//   minus only for signed), at most 175 (signed) or 11 (unsigned) characters, within the
//   type's bounds and a range; anything else is out of range.
// - Dates: day.month.year, or month/day/year or month-day-year, 1900 to 2155; a failure gives
//   the date message; the value is day x 65536 + month x 256 + (year - 1900).
// - Texts: longer than the maximum or outside every length range is out of range; a character
//   outside 32 to 255 (packed texts: 32 to 95) gives the character message.
// - Other types pass as typed.
// The text is read whole, however long; nothing is written here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GuiFrameworkBase {
class RangePart;
class CParameterInfo;
}  // namespace GuiFrameworkBase

namespace CRVH__000DtmEditDisplayCtrl {

// The texts of the check's messages, as the description model's GUI labels give them.
struct CheckTexts {
  std::string outOfRange;         // "toolInfoOutOfRange"
  std::string dateFormat;         // "toolInfoDateFormat"
  std::string invalidCharacter;   // "toolInfoInvalidCharacter"
  std::string ascii8BitAllowed;   // "toolInfoAscii8BitAllowed"
  std::string charactersAllowed;  // "toolInfoCharactersAllowed"
};

struct CheckResult {
  enum Outcome { kValid, kRejected, kOutOfRange, kMessage };
  Outcome outcome = kRejected;
  // The message of kMessage (kOutOfRange shows the out-of-range text).
  std::string message;
  double pendingDouble = 0.0;
  std::int32_t pendingLong = 0;
  std::uint32_t pendingULong = 0;
};

// How a write carries the checked value.
enum class WriteKind { Double, Signed, Unsigned, Text };
WriteKind WriteKindOf(std::int32_t type);

// readable: whether the text could be read from the field at all.
CheckResult CheckInput(const GuiFrameworkBase::RangePart& ranges,
                       const GuiFrameworkBase::CParameterInfo& info, std::string_view text,
                       bool readable, std::int32_t maxCharacters, bool acceptIeeeTexts,
                       const CheckTexts& texts);

// A decimal number after leading blanks and tabs, as a dialog item's integer is read: a minus
// only when signed, nothing after the digits, within 32 bits.
bool ReadItemInteger(std::string_view text, bool isSigned, std::uint32_t* value);

}  // namespace CRVH__000DtmEditDisplayCtrl
