// Settings of the library and of device drivers read from the registry, each with a default
// that stands in when the key or value is missing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"
#include "stdlib/infra/registry_access.h"

namespace VXRHCRVH__000Vav {

namespace RegUtil {
// The named value of an open key, or the default.
plat::Variant ReadKeyValue(const RegistryKey& key, std::string_view valueName,
                           const plat::Variant& defaultValue) noexcept;
// The value of key + "\" + subKey; else the value of key itself; else the default.
plat::Variant ReadRegistryValue(std::string_view subKey, std::string_view key,
                                std::string_view valueName,
                                const plat::Variant& defaultValue) noexcept;
// The HART communication emulator's mode ("Mode" of the emulator key) as a 16-bit integer;
// 0 when the key or value is missing or is no number in that range.
std::int16_t IsEmulatorMode() noexcept;
// The driver's sub-key name made of its file name: "VXRHCRV56E50202.dll" gives
// "VXRHCRV56E50202.DDDataModel"; a name without a point is followed directly by "DDDataModel".
std::string DriverSubKeyName(std::string_view serverName);
// A setting for the model's device driver: its sub-key of the library key first, then the
// library key, then the default. Without a model the default; raises 91 when the model has no
// kernel information.
plat::Variant GetDriverSetting(VXRHartComps::IDDComponents* componentModel,
                               std::string_view valueName, const plat::Variant& defaultValue);
}  // namespace RegUtil

}  // namespace VXRHCRVH__000Vav
