// Command records in the shape the device-specific models' DDs give their commands, and the
// filler that turns one into a DD command: transactions of request and reply items in wire
// order, built last item first, and the command's response codes. A model names its records by
// the command's DD name in its command block (`itemCommand`), or builds the transactions with
// fillTransactions and the codes its own way.
//
// Contract:
// - fillTransactions puts Number and Operation and inserts each transaction in ascending number
//   into the command's own transaction set (replacing one of the same number, so a second fill
//   gives the same command); each list is built last item first, every item added in front of
//   the items already in it (Before 1), so that it reads in wire order and its references are
//   resolved from the last item to the first.
// - Every reply begins with "response_code" and "device_status"; the rows list only what follows
//   them, and no request holds either.
// - A constant item is one byte holding a 16-bit value. A variable item names its variable, with
//   the row's mask (0 unless given) and INFO and INDEX flags.
// - A reference item resolves through the kernel on every fill (references.h: the element, then
//   the member, both checks at the item's one site; a variable index read anew for each item).
//   One that fails stays in its place without a definition, its mask and flags set as the row
//   gives; the command is built complete.
// - fillItemCommand then puts a new response-code set of the record's rows, in their order
//   (ascending by value), help "".
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/driver_frame.h"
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

// A member of dynamic variable k's collection (the DD's array "dynamic_variables"), both checks
// at one site.
constexpr ItemReference dynamicMember(std::int16_t k, std::string_view member,
                                      std::string_view source, std::int16_t line,
                                      std::int16_t column) {
  return {.array = "dynamic_variables",
          .index = k,
          .member = member,
          .source = source,
          .line = line,
          .column = column};
}

struct ItemRow {
  std::string_view variable = {};            // empty: a reference, a member or a constant
  const ItemReference* reference = nullptr;  // resolved when the command is filled
  std::int16_t constant = 0;
  bool info = false;
  bool index = false;
  std::int32_t mask = 0;
  std::string_view collection = {};  // with member: that member of the named collection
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
// collection.member, resolved unchecked (GetCollection, then ReadCollectionMember): a kernel or
// type error, a missing member among them, ends the fill with its error.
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

void fillTransactions(const Context& context, VXRHartTypes::_CCommand* obj, std::int16_t number,
                      VXRHartTypes::enumDDCommandOperationType operation,
                      std::span<const TransactionRow> transactions);

struct ItemCommandRecord {
  std::int16_t number;
  VXRHartTypes::enumDDCommandOperationType operation;
  std::span<const TransactionRow> transactions;  // ascending by number
  std::span<const ResponseCodeRow> codes;        // ascending by value
};

plat::ComPtr<VXRHartTypes::_CCommand> fillItemCommand(const Context& context,
                                                      VXRHartTypes::_CCommand* obj);

constexpr Binding<VXRHartTypes::_CCommand> itemCommand(std::string_view name,
                                                       const ItemCommandRecord& r) {
  return {name, &fillItemCommand, &r};
}

}  // namespace DriverFramework
