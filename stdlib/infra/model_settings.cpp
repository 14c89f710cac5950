#include "stdlib/infra/model_settings.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/kernel.h"

namespace VXRHCRVH__000Vav {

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

}  // namespace VXRHCRVH__000Vav
