// The command records of the model Heron: its 32 response codes, the sets its commands carry,
// and the records of its universal and common-practice commands (heron_common_commands.cpp;
// those of its device-specific commands are its own, drivers/heron/heron_command_records.h),
// which fillHeronCommand turns into DD commands through the toolkit's item rows
// (item_commands.h).
//
// Contract:
// - kHeronCodes holds one row per (value, kind, text) the commands use, ascending by value;
//   a value with several rows has them in the order of its letters (2a, 2b, 8a, ...). Every
//   help is "". Rows whose text has no language parts are English only.
// - Each set lists its codes ascending by value, each value once; a command carries one set.
// - kNamedCodeSets names every set, for the tests' sweep.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/item_commands.h"

namespace SharedContent::HeronCommands {

using DriverFramework::ResponseCodeRow;

// The rows of kHeronCodes by key: the value, then the letter that tells its texts apart.
enum Rc : std::uint8_t {
  k0,
  k2a,
  k2b,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8a,
  k8b,
  k9a,
  k9b,
  k9c,
  k10a,
  k10b,
  k10c,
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
  k13c,
  k13d,
  k14,
  k16,
  k29a,
  k29b,
};
inline constexpr std::size_t kHeronCodeCount = 32;
extern const ResponseCodeRow kHeronCodes[kHeronCodeCount];
constexpr const ResponseCodeRow* rc(Rc key) { return &kHeronCodes[key]; }

namespace rcs {
using Set = const ResponseCodeRow* const;
inline constexpr Set success[] = {rc(k0)};
inline constexpr Set dynamicRead[] = {rc(k0), rc(k6), rc(k8b), rc(k16)};
inline constexpr Set outputInfo[] = {rc(k0), rc(k6), rc(k16)};
inline constexpr Set variablesRead[] = {rc(k0), rc(k2b), rc(k5), rc(k6), rc(k8b), rc(k16)};
inline constexpr Set rangeWrite[] = {rc(k0),   rc(k2a),  rc(k5),   rc(k6),   rc(k7),  rc(k9b),
                                     rc(k10b), rc(k11c), rc(k12c), rc(k13d), rc(k14), rc(k16)};
inline constexpr Set protectedWrite[] = {rc(k0), rc(k2a), rc(k5), rc(k6), rc(k7), rc(k16)};
inline constexpr Set unitsWrite[] = {rc(k0), rc(k5), rc(k6), rc(k7), rc(k11d), rc(k12d), rc(k16)};
inline constexpr Set variableInfoRead[] = {rc(k0), rc(k2b), rc(k5), rc(k6), rc(k16)};
inline constexpr Set valueWrite[] = {rc(k0), rc(k3), rc(k4), rc(k5), rc(k16)};
inline constexpr Set selectionWrite[] = {rc(k0), rc(k2a), rc(k5), rc(k16)};
inline constexpr Set settingsWrite[] = {rc(k0), rc(k2a), rc(k3), rc(k4), rc(k5), rc(k16)};
inline constexpr Set textWrite[] = {rc(k0), rc(k5), rc(k16)};
inline constexpr Set enteredPassword[] = {rc(k0), rc(k3), rc(k5)};
inline constexpr Set userPassword[] = {rc(k0), rc(k3), rc(k5), rc(k16)};
inline constexpr Set earlierEvent[] = {rc(k0), rc(k29a)};
inline constexpr Set laterEvent[] = {rc(k0), rc(k29b)};
inline constexpr Set echoRejection[] = {rc(k0), rc(k5), rc(k9c), rc(k10c), rc(k16)};
inline constexpr Set flowTableWrite[] = {rc(k0),   rc(k5),   rc(k8a),  rc(k9a), rc(k10a),
                                         rc(k11a), rc(k12a), rc(k13a), rc(k16)};
inline constexpr Set volumeTableWrite[] = {rc(k0),   rc(k5),   rc(k8a),  rc(k9a), rc(k10a),
                                           rc(k11b), rc(k12b), rc(k13b), rc(k16)};
// The last volume group's code 13 names head and volume, as its DD has it.
inline constexpr Set lastVolumeGroupWrite[] = {rc(k0),   rc(k5),   rc(k8a),  rc(k9a), rc(k10a),
                                               rc(k11b), rc(k12b), rc(k13c), rc(k16)};
}  // namespace rcs

// A command of the model: its transactions as the toolkit's rows (item_commands.h), its codes
// rows of kHeronCodes.
struct CommandRows {
  std::int16_t number;
  VXRHartTypes::enumDDCommandOperationType operation;
  std::span<const DriverFramework::TransactionRow> transactions;  // ascending by number
  std::span<const ResponseCodeRow* const> codes;                  // ascending by value
};
// Fills the transactions through the toolkit, then the set of the record's codes (a copy of
// the one kept for the record).
plat::ComPtr<VXRHartTypes::_CCommand> fillHeronCommand(const DriverFramework::Context& context,
                                                       VXRHartTypes::_CCommand* obj);
constexpr DriverFramework::Binding<VXRHartTypes::_CCommand> commandRows(std::string_view name,
                                                                        const CommandRows& r) {
  return {name, &fillHeronCommand, &r};
}

struct NamedCodeSet {
  std::string_view name;
  std::span<const ResponseCodeRow* const> codes;
};
extern const std::span<const NamedCodeSet> kNamedCodeSets;

// The records of the universal and common-practice commands, by number.
extern const CommandRows kCmd1, kCmd2, kCmd3, kCmd15, kCmd33, kCmd35, kCmd44, kCmd51, kCmd53,
    kCmd54;

}  // namespace SharedContent::HeronCommands
