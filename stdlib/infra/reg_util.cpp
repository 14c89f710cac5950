#include "stdlib/infra/reg_util.h"

#include <string>

#include "interfaces/hartcomps/driver.h"

namespace VXRHCRVH__000Vav {

namespace RegUtil {

plat::Variant ReadKeyValue(const RegistryKey& key, std::string_view valueName,
                           const plat::Variant& defaultValue) noexcept {
  plat::Variant result = defaultValue;
  plat::ignoreErrors([&] {
    if (std::optional<plat::Variant> v = key.findValue(valueName)) result = std::move(*v);
  });
  return result;
}

plat::Variant ReadRegistryValue(std::string_view subKey, std::string_view key,
                                std::string_view valueName,
                                const plat::Variant& defaultValue) noexcept {
  plat::Variant result;
  bool found = false;
  // The driver's key first, then the family's: a key or value that is missing is passed over.
  plat::ignoreErrors([&] {
    std::string path(key);
    path += '\\';
    path += subKey;
    if (std::optional<RegistryKey> k = RegistryKey::find(path))
      if (std::optional<plat::Variant> v = k->findValue(valueName)) {
        result = std::move(*v);
        found = true;
      }
  });
  if (found) return result;
  plat::ignoreErrors([&] {
    if (std::optional<RegistryKey> k = RegistryKey::find(key))
      if (std::optional<plat::Variant> v = k->findValue(valueName)) {
        result = std::move(*v);
        found = true;
      }
  });
  return found ? result : defaultValue;
}

std::int16_t IsEmulatorMode() noexcept {
  std::int16_t mode = 0;
  plat::ignoreErrors([&] {
    std::string path(kVexorKey);
    path += "HART\\Emulator";
    mode = RegistryKey::open(path).value("Mode").toI2();
  });
  return mode;
}

std::string DriverSubKeyName(std::string_view serverName) {
  std::string name(serverName);
  if (auto p = name.find('.'); p != std::string::npos) name.resize(p + 1);
  return name + "DDDataModel";
}

plat::Variant GetDriverSetting(VXRHartComps::IDDComponents* componentModel,
                               std::string_view valueName, const plat::Variant& defaultValue) {
  if (!componentModel) return defaultValue;
  auto info = componentModel->KernelInformation();
  if (!info)
    plat::raiseError(plat::rt::ObjectNotSet, "RegUtil.GetDriverSetting",
                     "The model has no kernel information");
  return ReadRegistryValue(DriverSubKeyName(info->ServerName()), kLibraryKey, valueName,
                           defaultValue);
}

}  // namespace RegUtil

}  // namespace VXRHCRVH__000Vav
