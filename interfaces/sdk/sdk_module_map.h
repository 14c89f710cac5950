// How the SDK manager finds the class of a module identifier that a module asks for with
// RequestModule: the values of the registry key kSdkModulesKey, each named by a module
// identifier and holding the ProgID of its class. A module's deliverable writes its names with
// its registration and removes them with its unregistration (the extra steps of PLAT_SERVER):
//
//   constexpr VXRHSDKCRVH__000INTERNALLib::SdkModuleName kModules[] = {
//       {"TKCRVCOMMONBOLibrary", "TKCRVCOMMONBOHART.TKCRVBO"}};
//   void registerModules(plat::RegistryStore& r, const std::string&) {
//     VXRHSDKCRVH__000INTERNALLib::writeSdkModuleNames(r, kModules);
//   }
//   void unregisterModules(plat::RegistryStore& r) {
//     VXRHSDKCRVH__000INTERNALLib::removeSdkModuleNames(r, kModules);
//   }
//   PLAT_SERVER(kServer, "TKCRVCOMMONBOHART", kTypeLib, kClasses, &registerModules,
//               &unregisterModules)
//
// An identifier the key does not name is taken as a ProgID when a class is registered under it;
// kLabelModuleId is the manager's own label module. Names are compared without regard to case,
// as the registry compares them.
#pragma once

#include <span>
#include <string_view>

#include "platform/registry/registry.h"

namespace VXRHSDKCRVH__000INTERNALLib {

inline constexpr std::string_view kSdkModulesKey =
    "HKEY_LOCAL_MACHINE\\SOFTWARE\\VXRHSDKCRVH__000Manager\\Modules";
inline constexpr std::string_view kLabelModuleId = "LabelModule";
// The bus a module hears of in OnConnectionStatusChange.
inline constexpr std::string_view kSdkBusId = "HART";

struct SdkModuleName {
  std::string_view identifier;
  std::string_view progId;
};

inline void writeSdkModuleNames(plat::RegistryStore& registry,
                                std::span<const SdkModuleName> names) {
  plat::RegKey& key = registry.createKey(kSdkModulesKey);
  for (const SdkModuleName& n : names) key.setString(n.identifier, n.progId);
}

// Removes the names, and the key once it holds no names of any module.
inline void removeSdkModuleNames(plat::RegistryStore& registry,
                                 std::span<const SdkModuleName> names) {
  plat::RegKey* key = registry.openKey(kSdkModulesKey);
  if (!key) return;
  for (const SdkModuleName& n : names) key->removeValue(n.identifier);
  if (key->values().empty() && key->subKeys().empty()) registry.deleteKey(kSdkModulesKey);
}

}  // namespace VXRHSDKCRVH__000INTERNALLib
