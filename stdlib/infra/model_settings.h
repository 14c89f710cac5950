// Settings and state of a component model: the driver's registry settings and the bus
// category of the DTM instance.
#pragma once

#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"

namespace vav {

// The FDT identifier of the HART protocol, without braces: the default bus category.
inline constexpr std::string_view kHartBusCategory = "036D1498-387B-11D4-86E1-00E0987270B9";

namespace RegUtil {
// A setting for the model's device driver: its sub-key of the library key first, then the
// library key, then the default. Without a model the default; raises 91 when the model has no
// kernel information.
plat::Variant GetDriverSetting(VXRHartComps::IDDComponents* componentModel,
                               std::string_view valueName, const plat::Variant& defaultValue);
}  // namespace RegUtil

// The bus category the model's host variable "__VXR__BUSCATEGORY" selects; the HART category
// when the model, the variable, its type or the enumerator is missing. Never fails.
std::string GetBusCategory(VXRHartComps::IDDComponents* componentModel) noexcept;

}  // namespace vav
