// Short forms of the toolkit's menu rows (tables.h) for a model's menu tables: a variable, a
// sub-menu or a method item with its qualifiers and condition, a list of variables alike, and
// the conditions on a variable's value read through the kernel.
//
// Contract:
// - v, sub and run name an item of kind variable, menu and method; vars gives one row per name,
//   each with the same qualifiers and condition; rows turns a braced list into an array that
//   join (name_lists.h) puts together.
// - when<Variable, Code> reads Variable anew on every test and holds while it equals Code (an
//   empty value counts as 0, a Null one matches nothing). whenAgain is the same test as a
//   condition of its own, for a block that tests again right after a block of the same test.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"

namespace DriverFramework {

inline constexpr std::uint8_t kD = kDisplayValue;
inline constexpr std::uint8_t kDR = kDisplayValue | kReadOnly;

constexpr MenuItemRow v(std::string_view name, std::uint8_t q = 0, Condition c = nullptr) {
  return {{name}, c, q};
}
constexpr MenuItemRow sub(std::string_view name, std::uint8_t q = 0, Condition c = nullptr) {
  return {{name, VXRHartTypes::ddoKMenuDef}, c, q};
}
constexpr MenuItemRow run(std::string_view name) { return {{name, VXRHartTypes::ddoKMethodDef}}; }

template <std::size_t N>
constexpr std::array<MenuItemRow, N> vars(const std::array<std::string_view, N>& list,
                                          std::uint8_t q = 0, Condition c = nullptr) {
  std::array<MenuItemRow, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = v(list[i], q, c);
  return out;
}
template <std::size_t N>
constexpr std::array<MenuItemRow, N> rows(const MenuItemRow (&list)[N]) {
  return std::to_array(list);
}

template <Literal Variable, std::int32_t Code>
bool when(const Context& c) {
  return readEquals(c, Variable.view(), {Code});
}
template <Literal Variable, std::int32_t Code>
bool whenAgain(const Context& c) {
  return readEquals(c, Variable.view(), {Code});
}

}  // namespace DriverFramework
