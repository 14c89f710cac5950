#include "stdlib/hostdata/data_set_state.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"

namespace VXRHCRVH__000Vav::modFDTDataModel {

namespace {
void writeHostValue(VXRHartComps::IDDComponents* componentModel, std::string_view name,
                    const plat::Variant& value) {
  auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  def->Initialize(name, VXRHartTypes::ddoKVariableDef);
  componentModel->DDWorkerDB()->WriteValue(def.get(), value);
}
}  // namespace

void SetDataSetState(VXRHartComps::IDDComponents* componentModel, std::int32_t state) {
  writeHostValue(componentModel, "__VXR__DATASETSTATE", plat::Variant(state));
}

void SetStorageState(VXRHartComps::IDDComponents* componentModel, std::int32_t state) {
  writeHostValue(componentModel, "__VXR__STORAGESTATE",
                 plat::Variant(static_cast<std::int16_t>(state == 1 ? 1 : 0)));
}

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
