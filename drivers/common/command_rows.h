// Command records as rows: the transactions of a command, each a request and a reply of item
// rows, and the command's response codes, and the filler that turns such a record into a DD
// command. A model keeps its response codes as a table of rows and names its sets by them.
//
// Contract:
// - fillCommandRows puts Number and Operation, inserts each transaction in ascending number
//   (replacing one of the same number, so a second fill gives the same command), each list
//   built last item first in front of the items already in it, and puts a new response-code set
//   of the codes in their order (the record's sets ascend, each value once, help "").
// - Every reply begins with "response_code" and "device_status"; the rows list only what
//   follows them.
// - A constant item is one byte holding a 16-bit value. A reference item resolves through the
//   kernel on every fill (element, then member, both checks at the item's one site); one that
//   fails stays in its place without a definition, its mask and flags set as the row gives. A
//   collection-member item (collection.member) resolves unchecked: a kernel or type error ends
//   the fill with that error, the items before it built.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/tables.h"

namespace DriverFramework {

// A reference item: array[index].member, the index a constant or an index variable's value at
// the fill; both checks report at one site.
struct ItemReference {
  std::string_view array;
  std::int16_t index = 0;
  std::string_view indexVariable = {};
  std::string_view member = {};
  std::string_view source = {};  // empty: the driver's own
  std::int16_t line = 0;
  std::int16_t column = 0;
};

struct ItemRow {
  std::string_view variable = {};            // empty: a reference, a member or a constant
  const ItemReference* reference = nullptr;  // resolved when the command is filled
  std::int16_t constant = 0;
  bool info = false;
  bool index = false;
  std::int32_t mask = 0;
  std::string_view collection = {};  // with member: the member of that collection
  std::string_view member = {};
};
constexpr ItemRow item(std::string_view variable, std::int32_t mask = 0) {
  return {.variable = variable, .mask = mask};
}
constexpr ItemRow infoItem(std::string_view variable) {
  return {.variable = variable, .info = true};
}
constexpr ItemRow indexItem(std::string_view variable) {
  return {.variable = variable, .info = true, .index = true};
}
constexpr ItemRow constant(std::int16_t value) { return {.constant = value}; }
constexpr ItemRow ref(const ItemReference& r, bool info = false) {
  return {.reference = &r, .info = info};
}
constexpr ItemRow memberOf(std::string_view collection, std::string_view member) {
  return {.collection = collection, .member = member};
}

struct TransactionRow {
  std::int16_t number;
  std::span<const ItemRow> request;
  std::span<const ItemRow> reply;  // after response_code and device_status
};

// One transaction, number 0: a read sends nothing and receives the items, a write sends the
// items and receives them back.
template <const auto& items>
inline constexpr TransactionRow kReadOnce[] = {{0, {}, items}};
template <const auto& items>
inline constexpr TransactionRow kWriteOnce[] = {{0, items, items}};

// A command whose codes are rows of its model's response-code table.
struct CommandRows {
  std::int16_t number;
  VXRHartTypes::enumDDCommandOperationType operation;
  std::span<const TransactionRow> transactions;   // ascending by number
  std::span<const ResponseCodeRow* const> codes;  // ascending by value
};

// Fills the command from its parts; the model's filler names them.
plat::ComPtr<VXRHartTypes::_CCommand> fillCommandParts(
    const Context& context, VXRHartTypes::_CCommand* obj, std::int16_t number,
    VXRHartTypes::enumDDCommandOperationType operation,
    std::span<const TransactionRow> transactions, std::span<const ResponseCodeRow> codes);
// The filler of a CommandRows record.
plat::ComPtr<VXRHartTypes::_CCommand> fillCommandRows(const Context& context,
                                                      VXRHartTypes::_CCommand* obj);

constexpr Binding<VXRHartTypes::_CCommand> commandRows(std::string_view name,
                                                       const CommandRows& r) {
  return {name, &fillCommandRows, &r};
}

}  // namespace DriverFramework
