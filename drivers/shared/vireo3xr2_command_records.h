// The command records of the model Vireo 3x R2 and the filler that turns one into a DD command
// (the form of the Vireo 3x R2's own records, drivers/vireo3xr2/command_records.h, and of its
// command kept in the shared content):
// transactions of request and reply items in wire order, and the command's response codes,
// named by the keys of the 43 codes the driver defines.
//
// Contract:
// - fillDeviceCommand puts Number and Operation, inserts each transaction (replacing one of the
//   same number, so a second fill gives the same command), each list built last item first in
//   front of the items already in it, and puts a new response-code set in ascending order.
// - Every reply begins with the items "response_code" and "device_status"; the records list
//   only what follows them.
// - A reference item is resolved while the command is filled (references.h); one that resolves
//   to nothing stays in its list without a definition.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/tables.h"
#include "drivers/shared/vireo3xr2_item_chains.h"

namespace SharedContent::Vireo3xR2Commands {

// The keys of the driver's response codes: the value, and a letter where values repeat.
enum class Rc : std::uint8_t {
  k0,
  k2a,
  k2b,
  k3,
  k4,
  k5a,
  k5b,
  k6,
  k7,
  k8a,
  k8b,
  k8c,
  k8d,
  k8e,
  k9a,
  k9b,
  k9c,
  k9d,
  k10a,
  k10b,
  k11a,
  k11b,
  k11c,
  k11d,
  k12a,
  k12b,
  k12c,
  k12d,
  k13a,
  k13b,
  k14,
  k16,
  k18,
  k28,
  k29a,
  k29b,
  k29c,
  k29d,
  k32,
  k33,
  k34,
  k35,
  k36,
};
inline constexpr std::size_t kResponseCodeCount = 43;
const DriverFramework::ResponseCodeRow& responseCode(Rc key);

struct ItemRow {
  std::string_view variable = {};    // empty: a reference or a constant
  const Chain* reference = nullptr;  // resolved when the command is filled
  std::int16_t constant = 0;
  bool info = false;
  bool index = false;
  std::int32_t mask = 0;
};
constexpr ItemRow item(std::string_view variable, std::int32_t mask = 0) {
  return {.variable = variable, .mask = mask};
}
constexpr ItemRow indexItem(std::string_view variable) {
  return {.variable = variable, .info = true, .index = true};
}
constexpr ItemRow constant(std::int16_t value) { return {.constant = value}; }
constexpr ItemRow ref(const Chain& r, std::int32_t mask = 0) {
  return {.reference = &r, .mask = mask};
}
constexpr ItemRow infoRef(const Chain& r) { return {.reference = &r, .info = true}; }

struct TransactionRow {
  std::int16_t number;
  std::span<const ItemRow> request;
  std::span<const ItemRow> reply;  // after response_code and device_status
};

struct CommandRecord {
  std::int16_t number;
  VXRHartTypes::enumDDCommandOperationType operation;
  std::span<const TransactionRow> transactions;
  std::span<const Rc> codes;  // ascending
};

plat::ComPtr<VXRHartTypes::_CCommand> fillDeviceCommand(const DriverFramework::Context& context,
                                                        VXRHartTypes::_CCommand* obj);

constexpr DriverFramework::Binding<VXRHartTypes::_CCommand> command(std::string_view name,
                                                                    const CommandRecord& r) {
  return {name, &fillDeviceCommand, &r};
}

// Codes listed in strictly ascending order of value (the letters of one value never meet).
constexpr bool ascending(std::span<const Rc> codes) {
  for (std::size_t i = 1; i < codes.size(); ++i)
    if (codes[i] <= codes[i - 1]) return false;
  return true;
}

}  // namespace SharedContent::Vireo3xR2Commands
