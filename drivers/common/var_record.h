// The toolkit's record of one DD variable as the generated content of a model gives it, and the
// filler that writes it into a CVariable, in the shape every attribute procedure of a model's
// variables takes (the Vireo 3x R2's and the Kestrel R2's variables alike).
//
// Contract (fillVarRecord):
// - Validity first, where the record has a condition.
// - Class: every class bit cleared, then the record's classes set.
// - Handling: read only, read and write, write only, or left as the object holds it.
// - Type: Float and Int variables get a new type object, every other kind writes into the type
//   object the variable holds (which refuses a second, different kind: "Type.Kind"). Then the
//   kind, the size where the record gives one; numeric kinds take scaling factor the 16-bit
//   integer 1, "%G" for both formats and one range without bounds, then the record's own
//   formats and the limits of range 0 it gives (16-bit integers where they fit, else 32-bit);
//   enumerations take MaxEnumIndex (their highest value; above 0 a fresh set) and one enumerator
//   per row, under its own value, in row order.
// - The format rules replace the display, then the edit format (numeric kinds).
// - Then the constant unit, the record's rule (a procedure for what depends on other
//   variables; an error it raises ends the fill here), label, help, the action lists (each
//   name added in front, so a list holds its names in reverse order) and the last rule.
// - An attribute the record leaves unset (nullopt) keeps what the object holds.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/name_lists.h"

namespace DriverFramework {

enum class Handling : std::uint8_t { Untouched, ReadOnly, ReadWrite, WriteOnly };

// How a set bit is rated: output classes (kind and the two mode flags) and further kinds.
struct OutputClass {
  VXRHartTypes::enumDDOutputStatusClass kind;
  bool mode0;
  bool mode1;
};
struct BitStatus {
  std::span<const OutputClass> outputs = {};
  std::span<const VXRHartTypes::enumDDStatusOtherType> others = {};
};

struct EnumRow {
  std::int32_t value;
  std::string_view description;
  std::string_view help = {};
  const BitStatus* status = nullptr;  // bits only: a new status class as given, else none
};

// A format that depends on other variables.
using FormatRule = std::string_view (*)(const Context&);

struct VarRecord {
  VXRHartTypes::enumDDVariableType kind;
  std::int16_t size = 0;  // 0: none set
  VXRHartTypes::enumDDVariableClassType classes = VXRHartTypes::ddvCLocal;
  Handling handling = Handling::ReadOnly;
  std::string_view displayFormat = {};  // the numeric default "%G" when empty
  std::string_view editFormat = {};
  std::optional<std::int32_t> minValue = {};  // limits of range 0
  std::optional<std::int32_t> maxValue = {};
  std::optional<std::int32_t> defaultValue = {};  // what it reads while it holds no value
  FormatRule displayRule = nullptr;               // replaces the display format
  FormatRule editRule = nullptr;                  // replaces the edit format
  std::optional<std::string_view> label = {};
  std::optional<std::string_view> help = {};
  std::optional<std::string_view> constantUnit = {};
  std::span<const EnumRow> enumerators = {};
  // The code table the descriptions are copied from, by value (read through the kernel for
  // each entry); the entries' helps are then empty.
  std::string_view copiedFrom = {};
  Procedure<VXRHartTypes::_CVariable> rule = nullptr;
  std::span<const std::string_view> postReadActions = {};
  std::span<const std::string_view> preWriteActions = {};
  std::span<const std::string_view> postWriteActions = {};
  std::span<const std::string_view> postEditActions = {};
  // Runs last: what depends on other variables after the action lists.
  Procedure<VXRHartTypes::_CVariable> lastRule = nullptr;
  // Runs first: the validity of a conditional variable, which its attributes repeat.
  Procedure<VXRHartTypes::_CVariable> validity = nullptr;
  // Further class bits (device variables that are also dynamic, ...).
  std::optional<VXRHartTypes::enumDDVariableClassType> alsoClass = {};
  std::optional<VXRHartTypes::enumDDVariableClassType> thirdClass = {};
};

plat::ComPtr<VXRHartTypes::_CVariable> fillVarRecord(const Context&, VXRHartTypes::_CVariable*);

constexpr Binding<VXRHartTypes::_CVariable> var(std::string_view name, const VarRecord& r) {
  return {name, &fillVarRecord, &r};
}

// Valid while the selector variable, read anew for each comparison, equals either code.
plat::ComPtr<VXRHartTypes::_CVariable> validWhenEither(const Context& c,
                                                       VXRHartTypes::_CVariable* v,
                                                       std::string_view selector,
                                                       std::int32_t first, std::int32_t second);
template <Literal Selector, std::int32_t First, std::int32_t Second>
plat::ComPtr<VXRHartTypes::_CVariable> validWhen(const Context& c, VXRHartTypes::_CVariable* v) {
  return validWhenEither(c, v, Selector.view(), First, Second);
}

// Each name bound to the same record, or to the same procedure.
template <std::size_t N>
constexpr std::array<Binding<VXRHartTypes::_CVariable>, N> bindEach(
    const std::array<std::string_view, N>& names, Procedure<VXRHartTypes::_CVariable> procedure) {
  std::array<Binding<VXRHartTypes::_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = {names[i], procedure};
  return out;
}
template <std::size_t N>
constexpr std::array<Binding<VXRHartTypes::_CVariable>, N> bindEach(
    const std::array<std::string_view, N>& names, const VarRecord& r) {
  std::array<Binding<VXRHartTypes::_CVariable>, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = var(names[i], r);
  return out;
}

// The value of a variable as the kernel reads it; empty when the kernel gives no object.
plat::Variant readValue(const Context& context, std::string_view name);
// The same through a definition the caller made: the kernel changes none it reads, so one
// definition may serve every read of a rule that reads a variable more than once.
plat::Variant readValue(const Context& context, VXRHartTypes::_CDefinition* definition);
// Sets the rows (an enumeration's) into a type that MaxEnumIndex has just given a new, empty set,
// as a fill of a record's enumerators does: a copy of the set they made the first time for Key
// (of static storage, one per set of rows) while they are the same, else each in turn.
void setEnumerators(VXRHartTypes::_CType* type, const void* key, std::span<const EnumRow> rows);
// Whether a value equals an integer code by the automation comparison (Empty equals 0).
bool equalsCode(const plat::Variant& value, std::int32_t code);

// Lengths by the level unit (level_units, read anew for each comparison): inches and
// centimetres one decimal, feet two, metres and the rest three.
std::string_view levelUnitFormat(const Context& c);
// Volumes by the volume unit (volume_units): cubic feet, gallons and litres one decimal, the
// rest none.
std::string_view volumeUnitFormat(const Context& c);
// The primary variable's value: one decimal in inches, centimetres, gallons and litres (by
// pv_digital_units), two in feet (read from level_units), three else.
std::string_view primaryValueFormat(const Context& c);
// Range 0 of a trend from 0 to the larger of two set points (the upper one where it is larger,
// else the lower one), each read anew.
plat::ComPtr<VXRHartTypes::_CVariable> upToLargerOf(const Context& c, VXRHartTypes::_CVariable* v,
                                                    std::string_view upper, std::string_view lower);
template <Literal Upper, Literal Lower>
plat::ComPtr<VXRHartTypes::_CVariable> upToLargerSetPointOf(const Context& c,
                                                            VXRHartTypes::_CVariable* v) {
  return upToLargerOf(c, v, Upper.view(), Lower.view());
}

// The handling of a header status that the setting DTM_LED_Handling decides (read anew for each
// comparison): 1 read only, 2 write only, any other value read and write.
plat::ComPtr<VXRHartTypes::_CVariable> handlingByLedSetting(const Context& c,
                                                            VXRHartTypes::_CVariable* v);

// The label of a history slot's status (the variable's name ends in the slot's number): the
// number its own marker (Marker<slot>) holds, "Status" for 0, "#1  Status" to "#9  Status"
// (two blanks), "#10 Status" to "#19 Status"; any other value leaves it empty.
plat::ComPtr<VXRHartTypes::_CVariable> historySlotLabel(const Context& c,
                                                        VXRHartTypes::_CVariable* v);

}  // namespace DriverFramework
