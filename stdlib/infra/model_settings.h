// The bus category of the DTM instance, as its component model selects it.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"

namespace VXRHCRVH__000Vav {

// The FDT identifier of the HART protocol, without braces: the default bus category.
inline constexpr std::string_view kHartBusCategory = "036D1498-387B-11D4-86E1-00E0987270B9";

// The bus category the model's host variable "__VXR__BUSCATEGORY" selects; the HART category
// when the model, the variable, its type or the enumerator is missing. Never fails.
std::string GetBusCategory(VXRHartComps::IDDComponents* componentModel) noexcept;

}  // namespace VXRHCRVH__000Vav
