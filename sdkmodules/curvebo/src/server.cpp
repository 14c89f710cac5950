// The entries of the curve business object's library (either build): the business object, its
// three transaction objects, the build's unserved registration and its module identifier in the
// SDK manager's module map.
#include "platform/com/server.h"
#include "interfaces/sdk/sdk_module_map.h"
#include "sdkmodules/curvebo/src/curve_business_object.h"
#include "sdkmodules/curvebo/src/transaction_objects.h"

namespace CURVEBO_NAMESPACE {
namespace {

template <class C>
constexpr plat::ClassEntry bothThreaded(std::string_view className, std::string_view progId,
                                        std::string_view versionedProgId) {
  return {className,
          C::clsid,
          progId,
          versionedProgId,
          plat::ThreadingModel::Both,
          &plat::createInstance<C>};
}

const plat::ClassEntry kClasses[] = {
    plat::classEntry<TKCRVBO, Build::Interface>(Build::kClassName, Build::kProgId,
                                                Build::kVersionedProgId),
    bothThreaded<SDKAsyncStatus>("SDKAsyncStatus", Build::kAsyncStatusProgId,
                                 Build::kAsyncStatusVersionedProgId),
    bothThreaded<SDKCommClient>("SDKCommClient", Build::kCommClientProgId,
                                Build::kCommClientVersionedProgId),
    bothThreaded<SDKHartProtocol>("SDKHartProtocol", Build::kHartProtocolProgId,
                                  Build::kHartProtocolVersionedProgId),
};

constexpr VXRHSDKCRVH__000INTERNALLib::SdkModuleName kModules[] = {
    {Build::kModuleIdentifier, Build::kProgId}};

void registerExtras(plat::RegistryStore& registry, const std::string& serverPath) {
  // The class's description in place of its ProgID.
  const std::string clsid = Build::Interface::clsid.toString();
  registry.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + clsid).setString("", Build::kClassDescription);
  for (std::string_view progId : {Build::kProgId, Build::kVersionedProgId})
    registry.createKey("HKEY_CLASSES_ROOT\\" + std::string(progId))
        .setString("", Build::kClassDescription);
  // Classes registered here that no class factory of the library serves: creating one answers
  // that the class is not available.
  for (const UnservedClass& c : Build::kUnserved) {
    const std::string id = c.clsid.toString();
    for (std::string_view progId : {c.progId, c.versionedProgId}) {
      plat::RegKey& p = registry.createKey("HKEY_CLASSES_ROOT\\" + std::string(progId));
      p.setString("", c.progId);
      p.createSubKey("CLSID").setString("", id);
    }
    plat::RegKey& k = registry.createKey("HKEY_CLASSES_ROOT\\CLSID\\" + id);
    k.setString("", c.progId);
    plat::RegKey& inproc = k.createSubKey("InprocServer32");
    inproc.setString("", serverPath);
    inproc.setString("ThreadingModel", "Apartment");
    k.createSubKey("ProgID").setString("", c.versionedProgId);
    k.createSubKey("VersionIndependentProgID").setString("", c.progId);
  }
  VXRHSDKCRVH__000INTERNALLib::writeSdkModuleNames(registry, kModules);
}

void unregisterExtras(plat::RegistryStore& registry) {
  for (const UnservedClass& c : Build::kUnserved) {
    registry.deleteKey("HKEY_CLASSES_ROOT\\" + std::string(c.progId));
    registry.deleteKey("HKEY_CLASSES_ROOT\\" + std::string(c.versionedProgId));
    registry.deleteKey("HKEY_CLASSES_ROOT\\CLSID\\" + c.clsid.toString());
  }
  VXRHSDKCRVH__000INTERNALLib::removeSdkModuleNames(registry, kModules);
}

}  // namespace
}  // namespace CURVEBO_NAMESPACE

PLAT_SERVER(kCurveBusinessObjectServer, CURVEBO_NAMESPACE::Build::kServerName,
            CURVEBO_NAMESPACE::Build::kTypeLib, CURVEBO_NAMESPACE::kClasses,
            &CURVEBO_NAMESPACE::registerExtras, &CURVEBO_NAMESPACE::unregisterExtras)
