#include "stdlib/infra/model_settings.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "stdlib/infra/registry_access.h"
#include "stdlib/infra/utilities.h"

namespace vav {

namespace RegUtil {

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

std::string GetBusCategory(VXRHartComps::IDDComponents* componentModel) noexcept {
  std::string category(kHartBusCategory);
  plat::ignoreErrors([&] {
    if (!componentModel) return;
    auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
    def->Initialize("__VXR__BUSCATEGORY", VXRHartTypes::ddoKVariableDef);
    plat::ComPtr<VXRHartTypes::_CVariable> variable;
    plat::ignoreErrors([&] {
      if (auto kernel = componentModel->DDKernel()) variable = kernel->ReadVariable(def.get());
    });
    if (!variable) return;
    const std::int32_t index = variable->Value().toI4();
    auto type = variable->TypeInfo();
    auto enumerator = type ? type->Enumerators(index) : nullptr;
    if (enumerator) category = enumerator->Description();
  });
  return category;
}

}  // namespace vav
