// One number formatted with a printf pattern from a GUI description or a device description,
// safely: the pattern begins with its one conversion of a number (d i u o x X e E f F g G, with
// flags, a width and a precision of at most kLongestFormattedText and length letters), text and
// "%%" may follow, and the value goes to the platform's formatter as a typed argument (a finite
// real under a conversion without "#" is made here, to the formatter's characters). Any other
// pattern (one that begins otherwise, as "%" and a format that brings its own "%" does, a
// second conversion, a text, pointer or count conversion, a width or precision taken from an
// argument or beyond the limit, a conversion cut off) formats nothing; no pattern can make the
// formatter read or write anything but the value.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace GuiFrameworkBase {

// The longest formatted text; longer results are cut there.
inline constexpr std::size_t kLongestFormattedText = 8191;

// Formats the value (VT_I4, VT_UI4 or VT_R8) into *text; false, with *text unchanged, when the
// pattern is refused or the value does not fit the conversion. An integer conversion formats
// the 32 bits of an integer (signed for d and i, unsigned for the others) and a real converted
// as the automation converts it (halves to even): to a signed 32-bit integer for d and i, to
// its 32 bits for the others, which take -2147483648 to 4294967295.
bool FormatOneNumber(std::string_view pattern, const plat::Variant& value, std::string* text);

}  // namespace GuiFrameworkBase
