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
// - perHistoryEntry shows each of the status history's 19 entry variables while the entry's
//   marker, read anew, is above 0 (an empty value counts as 0).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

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

// The status history's shown entry K (0 to 18) is filled: its marker (Marker1 to Marker19), read
// anew on every test, is above 0.
template <std::size_t K>
bool historyEntryFilled(const Context& c) {
  return readAbove(c, kRun<"Marker", 1, 19>[K], 0);
}
template <std::size_t... K>
constexpr std::array<Condition, 19> historyEntryConditions(std::index_sequence<K...>) {
  return {&historyEntryFilled<K>...};
}
inline constexpr auto kHistoryEntryFilled = historyEntryConditions(std::make_index_sequence<19>());
// The variables of the 19 entries, each shown while its entry is filled.
constexpr std::array<MenuItemRow, 19> perHistoryEntry(
    const std::array<std::string_view, 19>& list) {
  std::array<MenuItemRow, 19> out{};
  for (std::size_t k = 0; k < 19; ++k) out[k] = v(list[k], 0, kHistoryEntryFilled[k]);
  return out;
}

}  // namespace DriverFramework
