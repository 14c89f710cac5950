// Forms of the toolkit's variable records (var_record.h) that a model's tables build in place: a
// name with its record for a table of records written where they are bound, floats and integers
// of fixed or ruled formats, an enumerated identity, and a record with one attribute more.
//
// Contract:
// - bindNamed binds each name of a table to its record there, in the table's order; the records
//   live as long as the table.
// - whole leaves a format given as "%G" unset (the numeric default).
// - The forms are constant expressions; each with* form answers the record with that attribute
//   set and every other as given.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "drivers/common/var_record.h"

namespace DriverFramework {

// A variable's name with its record, for records built in place in a table.
struct Named {
  std::string_view name;
  VarRecord record;
};
constexpr Named named(std::string_view name, const VarRecord& record) { return {name, record}; }
template <std::size_t N>
constexpr std::array<Binding<VXRHartTypes::_CVariable>, N> bindNamed(const Named (&table)[N]) {
  std::array<Binding<VXRHartTypes::_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = var(table[i].name, table[i].record);
  return out;
}

// A float of fixed or ruled formats (a rule for edit too where editRule is given).
struct Float {
  VXRHartTypes::enumDDVariableClassType cls;
  Handling handling;
  std::string_view label, help;
  FormatRule display = nullptr, edit = nullptr;
  std::string_view fixedDisplay = {}, fixedEdit = {};
};
constexpr VarRecord real(const Float& f) {
  return {.kind = VXRHartTypes::ddvTFloat,
          .classes = f.cls,
          .handling = f.handling,
          .displayFormat = f.fixedDisplay,
          .editFormat = f.fixedEdit,
          .displayRule = f.display,
          .editRule = f.edit,
          .label = f.label,
          .help = f.help};
}
// An integer or unsigned of fixed formats.
constexpr VarRecord whole(VXRHartTypes::enumDDVariableType kind, std::int16_t size,
                          VXRHartTypes::enumDDVariableClassType cls, Handling handling,
                          std::string_view display, std::string_view edit, std::string_view label,
                          std::string_view help) {
  return {.kind = kind,
          .size = size,
          .classes = cls,
          .handling = handling,
          .displayFormat = display == "%G" ? std::string_view{} : display,
          .editFormat = edit == "%G" ? std::string_view{} : edit,
          .label = label,
          .help = help};
}
// An enumerated identity of one byte: its class, texts and rows.
constexpr VarRecord identityList(VXRHartTypes::enumDDVariableClassType cls, std::string_view label,
                                 std::string_view help, std::span<const EnumRow> rows) {
  return {.kind = VXRHartTypes::ddvTEnumerator,
          .size = 1,
          .classes = cls,
          .label = label,
          .help = help,
          .enumerators = rows};
}

constexpr VarRecord withValidity(VarRecord r, Procedure<VXRHartTypes::_CVariable> validity) {
  r.validity = validity;
  return r;
}
constexpr VarRecord withUnit(VarRecord r, std::string_view unit) {
  r.constantUnit = unit;
  return r;
}
constexpr VarRecord withActions(VarRecord r, std::span<const std::string_view> actions) {
  r.postReadActions = actions;
  r.postEditActions = actions;
  return r;
}
constexpr VarRecord withActionsOnEdit(VarRecord r, std::span<const std::string_view> actions) {
  r.postEditActions = actions;
  return r;
}
constexpr VarRecord withActionsOnRead(VarRecord r, std::span<const std::string_view> actions) {
  r.postReadActions = actions;
  return r;
}
constexpr VarRecord alsoOf(VarRecord r, VXRHartTypes::enumDDVariableClassType also,
                           std::optional<VXRHartTypes::enumDDVariableClassType> third = {}) {
  r.alsoClass = also;
  r.thirdClass = third;
  return r;
}

}  // namespace DriverFramework
