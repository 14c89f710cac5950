// How each data type of the GUI description (VarType, by number) is formatted, which family of
// ranges it has and how a value text of it is checked; every other number is a text.
#pragma once

#include <cstdint>

namespace GuiFrameworkBase::datatypes {

enum class ValueClass : std::uint8_t { Text, Real, Signed, Unsigned, Date, Password };
enum class RangeFamily : std::uint8_t { None, Floating, Signed, Unsigned, TextLength };
enum class TextCheck : std::uint8_t { Always, Number, Date, LimitedText };

struct DataType {
  ValueClass valueClass;
  RangeFamily family;
  TextCheck check;
};

namespace detail {
using V = ValueClass;
using F = RangeFamily;
using C = TextCheck;
inline constexpr DataType kText{V::Text, F::None, C::Always};
inline constexpr DataType kReal{V::Real, F::Floating, C::Number};
inline constexpr DataType kSigned{V::Signed, F::Signed, C::Number};
inline constexpr DataType kUnsigned{V::Unsigned, F::Unsigned, C::Number};
inline constexpr DataType kString{V::Text, F::TextLength, C::LimitedText};
inline constexpr DataType kDate{V::Date, F::None, C::Date};
inline constexpr DataType kPassword{V::Password, F::TextLength, C::LimitedText};
}  // namespace detail

constexpr DataType of(std::int32_t type) {
  using namespace detail;
  // 1, 2 float, double; 34 to 41 fixed point
  if (type == 1 || type == 2 || (type >= 34 && type <= 41)) return kReal;
  // 3 to 6 int8 to int32
  if (type >= 3 && type <= 6) return kSigned;
  // 7 to 11 uint8 to uint32 and ulong, 24 index
  if ((type >= 7 && type <= 11) || type == 24) return kUnsigned;
  if (type == 20) return kDate;
  // 26, 27 visible text, packed text
  if (type == 26 || type == 27) return kString;
  if (type == 42) return kPassword;
  return kText;
}

}  // namespace GuiFrameworkBase::datatypes
