// Trace hooks of the FDT members, state changes and jobs.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

// Trace hooks: called at the entry of the FDT members, on state changes and in the jobs.
// They accept their arguments and do nothing.
void TraceParameter(plat::Variant& first, plat::Variant& second) noexcept;
void TraceLine(std::string_view text) noexcept;
void TraceEnterFunction(std::string_view text) noexcept;
void TraceInitialize() noexcept;
void TraceMessage(std::string_view text, const plat::Variant& value = plat::Variant::missing(),
                  std::int32_t level = 0) noexcept;

}  // namespace VXRHCRVH__000Vav
