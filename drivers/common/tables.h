// The table toolkit: typed records of every item kind and the generic fillers that walk them.
// A dispatch entry binds a name to a filler and its record: `command("read_pv", kReadPv)`.
// What a table cannot say (a computed label, a validity rule, the element an index selects)
// is a small named procedure the record points to.
//
// Contract:
// - A filler writes the record's attributes into the object it is given and gives it back; it
//   creates only the object's parts (type, transactions, items, lists), never another object.
// - Data items: a variable by name, a constant (no name: one value), INFO and INDEX items and
//   masked items; an item whose name is bracketed ("[trim_index]") stands for the element the
//   index variable selects, which the command's resolver names.
// - A menu takes its label, then a new item list, then its items in table order: a list is never
//   doubled by computing the menu again. A conditional item stands in the menu only while its
//   condition holds; a run of rows with the same condition is one group, whose condition is
//   decided once, where the group stands. Within a group that holds, a run of rows with the
//   same inner condition is decided once the same way (a test nested in the group's). Rows
//   marked otherwise that follow a group, with its condition, are its ELSE branch: they stand
//   while the group's one decision does not hold (their inner tests made only then); a row of
//   the same condition after them opens a new group, decided anew. An item takes its qualifiers
//   (display value, read only) as the row gives them. A collection-member item references the
//   object the member stands for, as the kernel resolves it (GetCollection, then
//   ReadCollectionMember). A failing kernel call ends the fill with its error; the items appended
//   before it stay. An item given by a run-time reference (a menu item target: variable, menu, edit
//   display or method) is added in every case; where the reference fails it keeps the undefined
//   definition it was made with.
// - A method takes, where its record gives them, its class (cleared first), label and help;
//   `setsValidity` puts Validity True, and a `validWhen` condition then its outcome, first of
//   all (as the record's validity procedure computes it). An empty record leaves the method as it
//   came.
// - A row or entry given by a run-time reference (references.h) resolves it on every fill: a
//   command item, array element or collection member that it fails keeps no definition (an item
//   none, an element or member the undefined one it was made with), a unit relation keeps its
//   earlier unit variable, a refresh relation lacks that Reread entry.
// - A variable takes its class bits and handling anew (cleared first), its validity first of
//   all (a validity rule may read other variables through the kernel), then type, label,
//   default, unit variable and actions. An enumeration's type takes MaxEnumIndex as its highest
//   value, so that each of its values passes the value check.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/references.h"

namespace DriverFramework {

using VXRHartTypes::enumDDCommandOperationType;
using VXRHartTypes::enumDDResponseCodeType;
using VXRHartTypes::enumDDVariableClassType;
using VXRHartTypes::enumDDVariableType;

// A reference to another item: a variable unless another kind is named.
struct Ref {
  std::string_view name;
  enumDDObjectKind kind = VXRHartTypes::ddoKVariableDef;
};

// ---- variables ------------------------------------------------------------------------------

struct EnumeratorRow {
  std::int32_t value;
  std::string_view description;
};
struct RangeRow {
  double min;
  double max;
};
enum class DefaultValue : std::uint8_t { None, Real, Integer };

struct VariableRecord {
  enumDDVariableType type;
  std::int16_t size;  // not set for floats and doubles
  std::span<const enumDDVariableClassType> classes;
  bool read;
  bool write;
  DefaultValue defaultKind = DefaultValue::None;
  double defaultValue = 0;
  std::span<const EnumeratorRow> enumerators = {};
  std::span<const RangeRow> ranges = {};
  std::string_view unitVariable = {};
  std::span<const std::string_view> preWriteActions = {};
  std::span<const std::string_view> postReadActions = {};
  std::string_view indexedArray = {};  // the item array an index variable selects in
  Procedure<VXRHartTypes::_CVariable> validity = nullptr;
  std::string_view label = {};  // none ({}): the name; "" is the empty label
};

// ---- commands -------------------------------------------------------------------------------

struct DataItemRow {
  std::string_view name;  // empty: a constant (unless a reference names the item)
  std::int32_t value = 0;
  bool info = false;
  bool index = false;
  std::int32_t mask = 0;
  const Reference* reference = nullptr;  // the item, resolved on every fill
};
struct ResponseCodeRow {
  std::int16_t value;
  enumDDResponseCodeType kind;
  std::string_view description;
  std::string_view help;
};
struct TransactionRecord {
  std::int16_t number;
  std::span<const DataItemRow> request;
  std::span<const DataItemRow> reply;
};
// Names the variable a bracketed item stands for ("trim_index" for "[trim_index]").
using ItemResolver = std::string (*)(const Context&, std::string_view indexVariable);
struct CommandRecord {
  std::int16_t number;
  enumDDCommandOperationType operation;
  std::span<const TransactionRecord> transactions;
  std::span<const ResponseCodeRow> responseCodes = {};
  ItemResolver resolve = nullptr;
};

// ---- menus, edit displays, arrays, collections ----------------------------------------------

using Condition = bool (*)(const Context&);
// Qualifiers of a menu item, as bits of MenuItemRow::qualifiers.
inline constexpr std::uint8_t kDisplayValue = 1 << VXRHartTypes::ddmiqTDisplayValue;
inline constexpr std::uint8_t kReadOnly = 1 << VXRHartTypes::ddmiqTReadOnly;  // also review
struct MenuItemRow {
  Ref item;
  Condition condition = nullptr;  // shown only while it holds
  std::uint8_t qualifiers = 0;
  std::string_view member = {};  // of the collection `item`: the item is what the member names
  const Reference* reference = nullptr;  // in place of item, resolved on every fill
  Condition inner = nullptr;             // a second test within the group, made only while it holds
  bool otherwise = false;  // of the ELSE branch: shown while the group's condition does not hold
};
struct MenuRecord {
  std::span<const MenuItemRow> items;
  std::string_view label = {};  // none ({}): the name; "" is the empty label
};
struct EditDisplayRecord {
  std::span<const Ref> displayItems;
  std::span<const Ref> editItems;
  std::string_view label;
  std::span<const std::string_view> preEditActions = {};  // methods run when it opens
};
struct ElementRow {
  std::int16_t index;
  Ref item;
  std::string_view description;
  const Reference* reference = nullptr;  // in place of item, resolved on every fill
};
struct ArrayRecord {
  std::span<const ElementRow> elements;
  std::string_view label = {};
};
struct MemberRow {
  std::string_view ident;
  Ref item;
  std::string_view description;
  const Reference* reference = nullptr;  // in place of item, resolved on every fill
};
struct CollectionRecord {
  std::span<const MemberRow> members;
  std::string_view label = {};
};

// ---- methods --------------------------------------------------------------------------------

struct MethodRecord {
  std::optional<std::string_view> label = {};  // none: left as it is
  std::optional<std::string_view> help = {};
  std::span<const VXRHartTypes::enumDDMethodClass> classes = {};
  bool setsClass = false;  // clears the class, then sets `classes`
  bool setsValidity = false;
  Condition validWhen = nullptr;  // Validity True, then whether it holds (read anew each time)
};

// Conditions of DD items: Variable, read through the kernel once per compared value (every read
// is made, as an Or of the comparisons evaluates both sides), equals one of Values; an empty
// value counts as 0, a Null one matches nothing.
bool readEquals(const Context& context, std::string_view variable,
                std::initializer_list<std::int32_t> values);
// Variable, read once through the kernel, is above Bound.
bool readAbove(const Context& context, std::string_view variable, std::int32_t bound);

// ---- relations ------------------------------------------------------------------------------

struct RefreshRecord {
  std::span<const std::string_view> changed;
  std::span<const std::string_view> reread;
  std::span<const Reference> rereadReferences = {};  // after reread, each where it resolves
};
struct UnitRecord {
  std::string_view unit;  // unless unitReference gives it
  std::span<const std::string_view> reread;
  const Reference* unitReference = nullptr;
};
struct WriteAsOneRecord {
  std::span<const std::string_view> modified;
};

// ---- the fillers ----------------------------------------------------------------------------

plat::ComPtr<VXRHartTypes::_CVariable> fillVariable(const Context&, VXRHartTypes::_CVariable*);
plat::ComPtr<VXRHartTypes::_CCommand> fillCommand(const Context&, VXRHartTypes::_CCommand*);
plat::ComPtr<VXRHartTypes::_CMenu> fillMenu(const Context&, VXRHartTypes::_CMenu*);
plat::ComPtr<VXRHartTypes::_CEditDisplay> fillEditDisplay(const Context&,
                                                          VXRHartTypes::_CEditDisplay*);
plat::ComPtr<VXRHartTypes::_CArray> fillArray(const Context&, VXRHartTypes::_CArray*);
plat::ComPtr<VXRHartTypes::_CCollection> fillCollection(const Context&,
                                                        VXRHartTypes::_CCollection*);
plat::ComPtr<VXRHartTypes::_CMethod> fillMethod(const Context&, VXRHartTypes::_CMethod*);
plat::ComPtr<VXRHartTypes::_CRefresh> fillRefresh(const Context&, VXRHartTypes::_CRefresh*);
plat::ComPtr<VXRHartTypes::_CUnit> fillUnit(const Context&, VXRHartTypes::_CUnit*);
plat::ComPtr<VXRHartTypes::_CWriteAsOne> fillWriteAsOne(const Context&,
                                                        VXRHartTypes::_CWriteAsOne*);
// A new response-code set of the rows, added in their order.
plat::ComPtr<VXRHartTypes::_CResponseCodeSet> responseCodeSet(
    std::span<const ResponseCodeRow> rows);
// The same set as a copy of one made once a process for Record (the record the rows are its
// codes of, whose place names it): made again, and not kept, where the rows are not those it
// was made of. The copy shares the codes until either set changes them.
plat::ComPtr<VXRHartTypes::_CResponseCodeSet> keptResponseCodeSet(
    const void* record, std::span<const ResponseCodeRow> rows);
// A validity procedure that leaves Validity as it is.
plat::ComPtr<VXRHartTypes::_CVariable> keepVariableValidity(const Context&,
                                                            VXRHartTypes::_CVariable*);
plat::ComPtr<VXRHartTypes::_CMethod> keepMethodValidity(const Context&, VXRHartTypes::_CMethod*);
// The validity bindings of a model's methods that all keep their validity but Except, whose
// validity another model's procedure gives (a shared entry beside them). Names must hold Except
// once: the table is made while compiling, which refuses it otherwise.
template <std::size_t N>
consteval std::array<Binding<VXRHartTypes::_CMethod>, N - 1> keepValidityBut(
    const std::array<std::string_view, N>& names, std::string_view except) {
  std::array<Binding<VXRHartTypes::_CMethod>, N - 1> out{};
  std::size_t at = 0;
  for (std::string_view n : names)
    if (n != except) out[at++] = {n, &keepMethodValidity};
  return out;
}
// A validity procedure that puts Validity True.
plat::ComPtr<VXRHartTypes::_CMethod> alwaysValidMethod(const Context&, VXRHartTypes::_CMethod*);
// The validity procedure of a record with validWhen: Validity True, then whether it holds.
plat::ComPtr<VXRHartTypes::_CMethod> conditionalMethodValidity(const Context&,
                                                               VXRHartTypes::_CMethod*);

// ---- bindings of records --------------------------------------------------------------------

constexpr Binding<VXRHartTypes::_CVariable> variable(std::string_view n, const VariableRecord& r) {
  return {n, &fillVariable, &r};
}
constexpr Binding<VXRHartTypes::_CCommand> command(std::string_view n, const CommandRecord& r) {
  return {n, &fillCommand, &r};
}
constexpr Binding<VXRHartTypes::_CMenu> menu(std::string_view n, const MenuRecord& r) {
  return {n, &fillMenu, &r};
}
constexpr Binding<VXRHartTypes::_CMethod> method(std::string_view n, const MethodRecord& r) {
  return {n, &fillMethod, &r};
}
constexpr Binding<VXRHartTypes::_CEditDisplay> editDisplay(std::string_view n,
                                                           const EditDisplayRecord& r) {
  return {n, &fillEditDisplay, &r};
}
constexpr Binding<VXRHartTypes::_CArray> array(std::string_view n, const ArrayRecord& r) {
  return {n, &fillArray, &r};
}
constexpr Binding<VXRHartTypes::_CCollection> collection(std::string_view n,
                                                         const CollectionRecord& r) {
  return {n, &fillCollection, &r};
}
constexpr Binding<VXRHartTypes::_CRefresh> refresh(std::string_view n, const RefreshRecord& r) {
  return {n, &fillRefresh, &r};
}
constexpr Binding<VXRHartTypes::_CUnit> unit(std::string_view n, const UnitRecord& r) {
  return {n, &fillUnit, &r};
}
constexpr Binding<VXRHartTypes::_CWriteAsOne> writeAsOne(std::string_view n,
                                                         const WriteAsOneRecord& r) {
  return {n, &fillWriteAsOne, &r};
}

// The record a binding names, as its filler reads it.
template <class Record>
const Record& recordOf(const Context& context) {
  return *static_cast<const Record*>(context.record);
}

}  // namespace DriverFramework
