// Text helpers of the library: hexadecimal numbers, tokens and replacements.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

namespace STRING_UTIL {
// The number a text of hexadecimal digits denotes ("90" gives 144). Eight digits are read as
// a 32-bit pattern ("FFFFFFFF" gives -1). Raises 13 for an empty text or one that holds
// anything but hexadecimal digits, 6 for more than eight significant digits.
std::int32_t HexToLong(std::string_view text);
// Cuts the first token off text: the part before the first separator ("," when separator is
// missing), text keeping what follows it. Without the separator the token is the whole text
// and text becomes empty; an empty separator counts as not found. foundSeparator (when given)
// receives the separator or an empty text. trimToken removes blanks around the token only.
std::string PopToken(std::string& text, const plat::Variant& separator = plat::Variant::missing(),
                     plat::Variant* foundSeparator = nullptr, bool trimToken = false);
// Every occurrence of find replaced, searching again from the start after each replacement
// (so a replacement may join its neighbours into a new occurrence). An empty find gives the
// text unchanged; a replacement that holds find is done in one left-to-right pass.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view replacement);
// The value's upper-case hexadecimal digits, led by as many leading characters of the template
// as make up the template's length ("00" with 10 gives "0A"). 16-bit and byte values give at
// most four digits (a negative one its 16-bit pattern), everything else is taken as a 32-bit
// integer.
std::string HexPadded(const plat::Variant& value, std::string_view padTemplate);
}  // namespace STRING_UTIL

}  // namespace VXRHCRVH__000Vav
