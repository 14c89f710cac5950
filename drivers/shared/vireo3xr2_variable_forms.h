// The forms of the Vireo 3x R2's variable records that its own variables and those of its kept in
// the shared content (vireo3xr2_shared_variables.cpp) both build: the help of its passwords, its
// unsigned identities and its service texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "drivers/common/var_record.h"

namespace SharedContent::Vireo3xR2Forms {

using DriverFramework::Handling;
using DriverFramework::VarRecord;

inline constexpr std::string_view kPasswordHelp =
    "Certain parameters are password protected to prevent access by the user. Parameters that "
    "should never be changed by the user are protected with the Factory password.  Some "
    "parameters intended for field use that may be changed in special, controlled situations "
    "require the Superuser password.";

constexpr VarRecord identity(VXRHartTypes::enumDDVariableClassType cls, Handling handling,
                             std::int16_t size, std::string_view label,
                             std::optional<std::string_view> help) {
  return {.kind = VXRHartTypes::ddvTUnsigned,
          .size = size,
          .classes = cls,
          .handling = handling,
          .label = label,
          .help = help};
}

constexpr VarRecord serviceText(VXRHartTypes::enumDDVariableType kind, std::int16_t size,
                                Handling handling, std::string_view label, std::string_view help) {
  return {.kind = kind,
          .size = size,
          .classes = VXRHartTypes::ddvCDevice,
          .handling = handling,
          .label = label,
          .help = help,
          .alsoClass = VXRHartTypes::ddvCService};
}
}  // namespace SharedContent::Vireo3xR2Forms
