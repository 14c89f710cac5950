// The command records of the model Kestrel R2 and the filler that turns one into a DD command:
// transactions of request and reply items in wire order, and the command's response codes, one
// of the model's 26 named sets over the entries the driver defines.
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

namespace KestrelR2 {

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

// The command records of the model (kestrel_commands_process.cpp, kestrel_commands_device.cpp),
// by number; the strapping table's and the selector commands' transactions are generated.
extern const CommandRecord kCmd0, kCmd1, kCmd2, kCmd3, kCmd6, kCmd11, kCmd12, kCmd13, kCmd14,
    kCmd15, kCmd16, kCmd17, kCmd18, kCmd19, kCmd33, kCmd34, kCmd35, kCmd40, kCmd45, kCmd46, kCmd48,
    kCmd50, kCmd51, kCmd53;
extern const CommandRecord kCmd129, kCmd130, kCmd132, kCmd133, kCmd134, kCmd135, kCmd136, kCmd137,
    kCmd138, kCmd139, kCmd140, kCmd141, kCmd142, kCmd143, kCmd144, kCmd146, kCmd147, kCmd148,
    kCmd149, kCmd150, kCmd151, kCmd152, kCmd153, kCmd154, kCmd155, kCmd156, kCmd157, kCmd158,
    kCmd159, kCmd160, kCmd161, kCmd162, kCmd165, kCmd166, kCmd167, kCmd168, kCmd169, kCmd170,
    kCmd171, kCmd172, kCmd173, kCmd174, kCmd175, kCmd176, kCmd177, kCmd178, kCmd179, kCmd180,
    kCmd181, kCmd182, kCmd183, kCmd184, kCmd185, kCmd186, kCmd187, kCmd188, kCmd189, kCmd190,
    kCmd191, kCmd192, kCmd193, kCmd194, kCmd195, kCmd196, kCmd197, kCmd198, kCmd200, kCmd201,
    kCmd202, kCmd203, kCmd204, kCmd205, kCmd206, kCmd207, kCmd208, kCmd209, kCmd210, kCmd211,
    kCmd212, kCmd213, kCmd214, kCmd215, kCmd216, kCmd217, kCmd218, kCmd219, kCmd220, kCmd221,
    kCmd222, kCmd223, kCmd224, kCmd227, kCmd228, kCmd229, kCmd230, kCmd231, kCmd232, kCmd233,
    kCmd234, kCmd235, kCmd236, kCmd237, kCmd238, kCmd239, kCmd240, kCmd241, kCmd242, kCmd243,
    kCmd244, kCmd245, kCmd246, kCmd247, kCmd248, kCmd249, kCmd251, kCmd252, kCmd253;

}  // namespace KestrelR2
