// The command records of the model Kestrel R2 and the filler that turns one into a DD command:
// transactions of request and reply items in wire order, and the command's response codes, one
// of the model's 26 named sets over the entries the driver defines. The records of the commands
// kept in the shared content (kestrelr2_shared_commands.cpp) and those of the Kestrel R2's own
// (drivers/kestrelr2/kestrel_command_records.h) take this form, and so do an earlier model's.
//
// Contract:
// - fillKestrelCommand builds the transactions as the framework's command records do
//   (item_commands.h: wire order, references resolved on every fill, a second fill gives the
//   same command) and puts a new response-code set whose codes ascend, each value once, help ""
//   (the record's own codes where it gives them).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/item_commands.h"
#include "drivers/common/tables.h"

namespace SharedContent::KestrelR2Commands {

// The entries of the driver's response codes: the value, then what tells one text of a value
// from another.
enum class Rc : std::uint8_t {
  k0,
  k2,
  k2Misc,  // the same text, a miscellaneous error (reading the device variables)
  k3,
  k4,
  k5,
  k6,
  k7,
  k8UpdateFail,
  k8InProgress,
  k8Nearest,      // a data-entry warning
  k8NearestMisc,  // the same text, a miscellaneous warning (the strapping table)
  k9FixedCurrent,
  k9LowerHigh,
  k9PointHigh,
  k9TooClose,
  k10LowerLow,
  k10PointLow,
  k10StrengthHigh,
  k11Multidrop,
  k11Code,
  k11UpperHigh,
  k11VolumePointHigh,
  k11ProfileRunning,
  k12Unit,
  k12UpperLow,
  k12VolumePointLow,
  k12TooDistant,
  k13RangeLimits,
  k13PointRange,
  k14,
  k16,
  k29Earlier,
  k29Later,
  k64,
};
inline constexpr std::size_t kKestrelCodeCount = 35;
const DriverFramework::ResponseCodeRow& kestrelCode(Rc key);

using DriverFramework::constant;
using DriverFramework::dynamicMember;
using DriverFramework::indexItem;
using DriverFramework::infoItem;
using DriverFramework::item;
using DriverFramework::ItemReference;
using DriverFramework::ItemRow;
using DriverFramework::kReadOnce;
using DriverFramework::kWriteOnce;
using DriverFramework::ref;
using DriverFramework::TransactionRow;

struct CommandRecord {
  std::int16_t number;
  VXRHartTypes::enumDDCommandOperationType operation;
  std::span<const TransactionRow> transactions;  // ascending by number
  std::span<const Rc> codes;                     // one of the named sets
  // A model that binds this record form with codes of texts of its own gives them here, in
  // ascending order, in place of codes.
  std::span<const DriverFramework::ResponseCodeRow> ownCodes = {};
};

plat::ComPtr<VXRHartTypes::_CCommand> fillKestrelCommand(const DriverFramework::Context& context,
                                                         VXRHartTypes::_CCommand* obj);

constexpr DriverFramework::Binding<VXRHartTypes::_CCommand> command(std::string_view name,
                                                                    const CommandRecord& r) {
  return {name, &fillKestrelCommand, &r};
}

// The 26 named response-code sets, as the commands name them; every command builds one of them.
namespace rcs {
inline constexpr Rc success[] = {Rc::k0};
inline constexpr Rc writeValueRestricted[] = {Rc::k0, Rc::k2, Rc::k3, Rc::k4, Rc::k5, Rc::k16};
inline constexpr Rc writeSelectionRestricted[] = {Rc::k0, Rc::k2, Rc::k5, Rc::k16};
inline constexpr Rc writeSelection[] = {Rc::k0, Rc::k2, Rc::k5};
inline constexpr Rc writeValue[] = {Rc::k0, Rc::k2, Rc::k3, Rc::k4, Rc::k5};
inline constexpr Rc universalRead[] = {Rc::k0, Rc::k6, Rc::k16};
inline constexpr Rc writeBlock[] = {Rc::k0, Rc::k2, Rc::k3, Rc::k4, Rc::k5, Rc::k16, Rc::k64};
inline constexpr Rc dynamicRead[] = {Rc::k0, Rc::k6, Rc::k8UpdateFail, Rc::k16};
inline constexpr Rc universalWrite[] = {Rc::k0, Rc::k5, Rc::k6, Rc::k7, Rc::k16};
inline constexpr Rc protectedSelectionWrite[] = {Rc::k0, Rc::k2, Rc::k5, Rc::k6, Rc::k7, Rc::k16};
inline constexpr Rc dacTrim[] = {
    Rc::k0, Rc::k3, Rc::k4, Rc::k5, Rc::k6, Rc::k7, Rc::k9FixedCurrent, Rc::k11Multidrop, Rc::k16};
inline constexpr Rc passwordWrite[] = {Rc::k0, Rc::k2, Rc::k3, Rc::k5};
inline constexpr Rc tagIdentify[] = {Rc::k0, Rc::k5, Rc::k6, Rc::k16};
inline constexpr Rc variablesRead[] = {Rc::k0, Rc::k2Misc,       Rc::k5,
                                       Rc::k6, Rc::k8UpdateFail, Rc::k16};
inline constexpr Rc dampingWrite[] = {Rc::k0, Rc::k3, Rc::k4,        Rc::k5,
                                      Rc::k6, Rc::k7, Rc::k8Nearest, Rc::k16};
inline constexpr Rc rangeWrite[] = {
    Rc::k0,          Rc::k2,          Rc::k5,           Rc::k6,          Rc::k7,
    Rc::k9LowerHigh, Rc::k10LowerLow, Rc::k11UpperHigh, Rc::k12UpperLow, Rc::k13RangeLimits,
    Rc::k14,         Rc::k16};
inline constexpr Rc resetChangeFlag[] = {Rc::k0, Rc::k6, Rc::k7, Rc::k16};
inline constexpr Rc fixedCurrent[] = {Rc::k0, Rc::k3, Rc::k4,           Rc::k5,
                                      Rc::k6, Rc::k7, Rc::k11Multidrop, Rc::k16};
inline constexpr Rc additionalStatus[] = {Rc::k0, Rc::k6, Rc::k8InProgress, Rc::k16};
inline constexpr Rc unitsWrite[] = {Rc::k0,      Rc::k5,      Rc::k6, Rc::k7,
                                    Rc::k11Code, Rc::k12Unit, Rc::k16};
inline constexpr Rc echoRejection[] = {
    Rc::k0, Rc::k5, Rc::k9TooClose, Rc::k10StrengthHigh, Rc::k11ProfileRunning, Rc::k12TooDistant,
    Rc::k16};
inline constexpr Rc strappingWrite[] = {Rc::k0,
                                        Rc::k2,
                                        Rc::k5,
                                        Rc::k8NearestMisc,
                                        Rc::k9PointHigh,
                                        Rc::k10PointLow,
                                        Rc::k11VolumePointHigh,
                                        Rc::k12VolumePointLow,
                                        Rc::k13PointRange,
                                        Rc::k16};
inline constexpr Rc totalizerRead[] = {Rc::k0, Rc::k3, Rc::k4, Rc::k5, Rc::k16, Rc::k64};
inline constexpr Rc earlierEvent[] = {Rc::k0, Rc::k29Earlier};
inline constexpr Rc laterEvent[] = {Rc::k29Later};
inline constexpr Rc deviceReset[] = {Rc::k0, Rc::k5, Rc::k16, Rc::k64};

}  // namespace rcs

struct NamedCodeSet {
  std::string_view name;
  std::span<const Rc> codes;
};
extern const std::span<const NamedCodeSet> kNamedCodeSets;

}  // namespace SharedContent::KestrelR2Commands
