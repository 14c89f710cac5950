// Free procedures of the edit item's value engine: line counting, the token splitter of value
// rules, the bits of a bit string, the look-up of a list entry, and the reading and checking of
// a value the user typed.
//
// Contract:
// - A bit string holds "1" and "0"; bit i is the character i places from its right end. GetBit
//   reads False beyond the start; SetBit pads on the left with "0" up to length i first, then
//   puts the bit in front (length i) or replaces its character.
// - SplitToken answers the text before the first delimiter, trimmed of blanks, and leaves the
//   rest after it without leading blanks in text; without a delimiter it answers the whole text
//   trimmed and leaves text empty.
// - checkText: Null is refused with the code untouched; then length (vxrErrorLength, only with
//   a maximum above 0), each character against "[" + charSet + "]" (vxrErrorCharSet), the whole
//   text against the rule (vxrErrorSyntax), all with the runtime's Like in binary compare.
// - checkRange: Null refused with the code untouched; a value that is no number
//   vxrErrorTypeMismatch; a rule without ".." accepts; otherwise the value must lie in one of
//   the ";"-separated inclusive ranges "min..max" (either end open; bounds read as Val reads;
//   parts without ".." and parts that fail to compare are skipped), else vxrErrorRange.
// - Each check sets the code only while it is still vxrErrorNone.
// - editorText: the text a value shows in a text box of a number or date item: the IEEE forms
//   of infinities and NaN, else the value formatted with the format when one is given, else
//   the value's text. Raises the conversion error of a value without a text (Null).
// - readTyped: the text box's text as the typed value of the item's type; never raises.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ddcontrols/enumerations.h"
#include "platform/automation/variant.h"
#include "platform/objects/unknown.h"

namespace VXRControls::VXRHelpers {

inline constexpr std::string_view kIeeePlusInfinite = "IEEE#: +INFINITE";
inline constexpr std::string_view kIeeeMinusInfinite = "IEEE#: -INFINITE";
inline constexpr std::string_view kIeeeNotANumber = "IEEE#: NOT A NUMBER";

std::int32_t CountLines(std::string_view text);
std::string SplitToken(std::string& text, std::string_view delimiter);
bool GetBit(std::string_view bits, std::int32_t i);
void SetBit(std::string& bits, std::int32_t i, bool bit);
// The index of the first entry of a list or combo box whose text equals text (with case), or -1.
std::int32_t FindListEntry(plat::Unknown* list, std::string_view text);

struct TextChecks {
  std::int32_t maxLength = 0;
  std::string_view charSet;
  std::string_view rule;
};
bool checkText(const plat::Variant& value, const TextChecks& checks, vxrErrorCode& code);
bool checkRange(const plat::Variant& value, std::string_view rule, vxrErrorCode& code);

// The code of a failed conversion: overflow vxrErrorRange, type mismatch
// vxrErrorTypeMismatch, anything else vxrErrorUnknown.
vxrErrorCode conversionCode(std::int32_t errorNumber);

std::string editorText(const plat::Variant& value, std::string_view format);
bool isIeeeText(std::string_view text);

// The typed value of a text-box item's text; Null with the code of the first failing step.
// lastValue answers a Double item that shows an IEEE text.
plat::Variant readTyped(vxrValueType type, std::string_view text, const TextChecks& checks,
                        const plat::Variant& lastValue, vxrErrorCode& code);

}  // namespace VXRControls::VXRHelpers
