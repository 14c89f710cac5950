// Number and date text of the automation runtime: Val, CStr, the Format pattern engine and
// C-printf formatting with the forms of the Windows C runtime.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"

namespace plat {

// Val: reads the longest number at the start of the text; blanks, tabs and line feeds are
// skipped everywhere; "&H" and "&O" prefixes; "E" and "D" exponents; '.' is always the decimal
// point. Gives 0 when there is no number.
PLAT_API double Val(std::string_view s);
// Whether Val finds a number at the start of the text rather than answering 0 for none: past
// what it skips, an "&H" or "&O" literal, or a sign and then a digit or a point before one.
PLAT_API bool ValFindsNumber(std::string_view s);

// CStr: the text of a value (Variant::toText).
PLAT_API std::string CStr(const Variant& v);

// Format(value, pattern): named formats ("General Number", "Currency", "Fixed", "Standard",
// "Percent", "Scientific", "Yes/No", "True/False", "On/Off", "General Date", "Long Date",
// "Medium Date", "Short Date", "Long Time", "Medium Time", "Short Time") and patterns:
//   numbers  0 # . , % E+ E- e+ e-, literal and "quoted" text, \x, up to three sections
//            (positive;negative;zero), rounding halves away from zero to the digits shown;
//   dates    d dd ddd dddd m mm mmm mmmm (minutes right after h/hh) n nn yy yyy (yy then y)
//            yyyy y h hh s ss w q AM/PM am/pm A/P a/p, '/' and ':' as the locale's separators;
//   text     @ (a character or a space) & (a character or nothing) < > !.
// An empty pattern gives CStr. Null gives "".
PLAT_API std::string Format(const Variant& v, std::string_view pattern = {});

// FormatNumber(value, digits after the point; -1 = 2), grouping on.
PLAT_API std::string FormatNumber(const Variant& v, int digits = -1, bool leadingZero = true,
                                  bool parensForNegative = false, bool group = true);

// The widest field or precision one conversion of a formatter builds; asking for more raises
// the out-of-memory error (7) instead of exhausting the process.
inline constexpr std::int64_t kMaxFormattedField = 1 << 20;

// C-printf: %d %i %u %x %X %o %c %s %e %E %f %g %G %% with flags (- + space # 0), width,
// precision ('*' takes an argument) and ignored length modifiers (h l ll L I64 w). Exponents
// have at least three digits ("1.000000e+003"); infinities and NaNs print as the C runtime
// printed them ("1.#INF00", "-1.#IND00", "1.#QNAN0"). A missing argument raises 5, and so
// does a width or precision whose digits overflow 32 bits or a '*' width of the lowest integer;
// a width or precision over kMaxFormattedField raises 7.
PLAT_API std::string cprintf(std::string_view format, const Variant* args, std::size_t count);
inline std::string cprintf(std::string_view format, std::initializer_list<Variant> args) {
  return cprintf(format, args.begin(), args.size());
}

}  // namespace plat
