// Short forms of the toolkit's menu rows (tables.h) for a model's menu tables: a variable, a
// sub-menu or a method item with its qualifiers and condition, a list of variables alike, and
// the conditions on a variable's value read through the kernel.
//
// Contract:
// - v, sub and run name an item of kind variable, menu and method; otherwise puts a row in the
//   ELSE branch of its condition's IF; vars gives one row per name,
//   each with the same qualifiers and condition; rows turns a braced list into an array that
//   join (name_lists.h) puts together. elementMember and member are the items a reference
//   gives: a member of an array's element, checked at its site, or of a collection.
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

// The row as an item of the ELSE branch of the IF its condition names.
constexpr MenuItemRow otherwise(MenuItemRow row) {
  row.otherwise = true;
  return row;
}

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

// Member of the collection that element Index of Array is (with IndexVariable, the element its
// value selects), as a menu item: a variable, menu, edit display or method, every check of the
// chain reported at the one site Line, Column of the model's own source.
template <Literal Array, std::int16_t Index, Literal Member, std::int32_t Line, std::int32_t Column,
          Literal IndexVariable = "">
struct ElementMember {
  static constexpr MemberStep steps[] = {{Member.view(), {Line, Column}}};
  static constexpr Reference reference{.array = Array.view(),
                                       .indexVariable = IndexVariable.view(),
                                       .index = Index,
                                       .element = {Line, Column},
                                       .members = steps,
                                       .target = Target::MenuItem,
                                       .variableSite = {Line, Column},
                                       .wrongKind = kMustBeMenuItems};
};
template <Literal Array, std::int16_t Index, Literal Member, std::int32_t Line, std::int32_t Column,
          Literal IndexVariable = "">
constexpr MenuItemRow elementMember(std::uint8_t q) {
  return {
      .item = {},
      .qualifiers = q,
      .reference = &ElementMember<Array, Index, Member, Line, Column, IndexVariable>::reference};
}
// Member of Collection as a menu item, without checks.
constexpr MenuItemRow member(std::string_view collection, std::string_view ident,
                             std::uint8_t q = 0, Condition c = nullptr) {
  return {.item = {collection, VXRHartTypes::ddoKCollectionDef},
          .condition = c,
          .qualifiers = q,
          .member = ident};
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
