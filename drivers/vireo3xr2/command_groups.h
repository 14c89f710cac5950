// The command records of the model Vireo 3x R2 by group, named after their HART numbers, and
// the shapes most of them share. commands.cpp binds them to their names in registration order.
#pragma once

#include <array>

#include "drivers/vireo3xr2/command_records.h"

namespace Vireo3xR2 {

// One transaction, number 0: a read sends nothing and receives the items, a write sends the
// items and receives them back, a command without data sends and receives nothing.
template <const auto& items>
inline constexpr TransactionRow kReadTransaction[] = {{0, {}, items}};
template <const auto& items>
inline constexpr TransactionRow kWriteTransaction[] = {{0, items, items}};
inline constexpr TransactionRow kNoData[] = {{0, {}, {}}};

inline constexpr Rc kOnlySuccess[] = {Rc::k0};

template <const auto& items>
constexpr CommandRecord readOf(std::int16_t number, std::span<const Rc> codes = kOnlySuccess) {
  return {number, VXRHartTypes::ddcoTRead, kReadTransaction<items>, codes};
}
template <const auto& items>
constexpr CommandRecord writeOf(std::int16_t number, std::span<const Rc> codes) {
  return {number, VXRHartTypes::ddcoTWrite, kWriteTransaction<items>, codes};
}
template <const auto& items>
constexpr CommandRecord commandOf(std::int16_t number, std::span<const Rc> codes) {
  return {number, VXRHartTypes::ddcoTCommand, kWriteTransaction<items>, codes};
}

// Universal commands.
extern const CommandRecord kCmd0, kCmd1, kCmd2, kCmd3, kCmd6, kCmd7, kCmd8, kCmd9, kCmd11, kCmd12,
    kCmd13, kCmd14, kCmd15, kCmd16, kCmd17, kCmd18, kCmd19, kCmd20, kCmd21, kCmd22;
// Common-practice commands.
extern const CommandRecord kCmd33, kCmd34, kCmd35, kCmd40, kCmd44, kCmd45, kCmd46, kCmd48, kCmd50,
    kCmd51, kCmd53;
// Device-specific commands 129 to 224; the strapping table's 234 to 253 by their pair.
extern const CommandRecord kCmd129, kCmd130, kCmd131, kCmd132, kCmd133, kCmd134, kCmd135, kCmd136,
    kCmd137, kCmd138, kCmd139, kCmd140, kCmd141, kCmd142, kCmd143, kCmd144, kCmd145, kCmd146,
    kCmd147, kCmd148, kCmd149, kCmd150, kCmd151, kCmd152, kCmd153, kCmd154, kCmd155, kCmd156,
    kCmd157, kCmd158, kCmd159, kCmd160, kCmd161, kCmd162, kCmd163, kCmd165, kCmd166, kCmd167,
    kCmd168, kCmd169, kCmd170, kCmd171, kCmd172, kCmd173, kCmd174, kCmd175, kCmd176, kCmd177,
    kCmd178, kCmd179, kCmd180, kCmd181, kCmd182, kCmd183, kCmd184, kCmd185, kCmd186, kCmd187,
    kCmd188, kCmd189, kCmd190, kCmd191, kCmd192, kCmd193, kCmd194, kCmd195, kCmd196, kCmd197,
    kCmd198, kCmd199, kCmd200, kCmd201, kCmd202, kCmd203, kCmd204, kCmd205, kCmd206, kCmd207,
    kCmd208, kCmd209, kCmd210, kCmd211, kCmd212, kCmd213, kCmd214, kCmd215, kCmd216, kCmd217,
    kCmd218, kCmd220, kCmd222, kCmd223, kCmd224;
// The strapping pair k (1 to 10: points 2k - 1 and 2k), written and read.
extern const std::array<CommandRecord, 10> kStrappingWrite;
extern const std::array<CommandRecord, 10> kStrappingRead;

}  // namespace Vireo3xR2
