#include "stdlib/infra/reg_util.h"

#include <optional>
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

namespace {

// The value of the key key + "\\" + subKey (of key itself without a sub-key), if both are
// there. A missing key or value is the common answer (most settings are left at their
// defaults), so it is asked without raising.
bool readValueAt(std::string_view key, const std::string_view* subKey, std::string_view valueName,
                 plat::Variant& result) {
  bool found = false;
  plat::ignoreErrors([&] {
    std::optional<plat::Variant> v;
    if (subKey) {
      std::string path;
      path.reserve(key.size() + 1 + subKey->size());
      path.append(key).append(1, '\\').append(*subKey);
      v = RegistryKey::findValueAt(path, valueName);
    } else {
      v = RegistryKey::findValueAt(key, valueName);
    }
    if (!v) return;
    result = std::move(*v);
    found = true;
  });
  return found;
}

}  // namespace

plat::Variant ReadRegistryValue(std::string_view subKey, std::string_view key,
                                std::string_view valueName,
                                const plat::Variant& defaultValue) noexcept {
  plat::Variant result;
  if (readValueAt(key, &subKey, valueName, result) || readValueAt(key, nullptr, valueName, result))
    return result;
  return defaultValue;
}

std::int16_t IsEmulatorMode() noexcept {
  std::int16_t mode = 0;
  plat::ignoreErrors([&] {
    std::string path(kVexorKey);
    path += "HART\\Emulator";
    plat::Variant v;
    if (readValueAt(path, nullptr, "Mode", v)) mode = v.toI2();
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
