// Small helpers shared by the business object's files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav::detail {

// The identifiers of the fixed DTM functions the function list offers, the online requests
// start and the documentation prints, and the string-table text that names the trend.
inline constexpr std::int32_t kReconnectFunctionId = -1;
inline constexpr std::int32_t kRefreshFunctionId = -2;
inline constexpr std::int32_t kTrendFunctionId = 256;
inline constexpr std::int32_t kTrendText = 1513;
// The error source of the business object's members.
inline constexpr std::string_view kBusinessObjectSource = "clsFDT12BusinessObject";
// The languages a DTM serves when its driver names none: German, English, French.
inline constexpr std::int32_t kDefaultLanguages[] = {1031, 1033, 1036};

// A definition of that name and kind (a variable unless told otherwise).
plat::ComPtr<VXRHartTypes::_CDefinition> variableDefinition(
    std::string_view name, VXRHartTypes::enumDDObjectKind kind = VXRHartTypes::ddoKVariableDef);
// The variable of that definition in the worker database; null when it has none.
plat::ComPtr<VXRHartTypes::_CVariable> readVariable(VXRHartComps::IDDWorkerDB* db,
                                                    VXRHartTypes::_CDefinition* definition);
// The bytes of a one-dimensional byte array; raises 13 for anything else.
std::span<const std::uint8_t> bytesOf(const plat::Variant& v);
// Whether the DTM state is one of the states a call accepts.
inline bool accepted(std::span<const std::int32_t> states, std::int32_t state) {
  for (std::int32_t s : states)
    if (s == state) return true;
  return false;
}
// A truth value as the FDT-call trace writes it.
inline std::string trueFalse(bool b) { return b ? "True" : "False"; }

}  // namespace VXRHCRVH__000Vav::detail
