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
std::int32_t readHostValue(VXRHartComps::IDDComponents* componentModel, std::string_view name) {
  auto def = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  def->Initialize(name, VXRHartTypes::ddoKVariableDef);
  return componentModel->DDWorkerDB()->ReadObject(def.get())->MakeVariable()->Value().toI4();
}
}  // namespace

void SetDataSetState(VXRHartComps::IDDComponents* componentModel, std::int32_t state) {
  writeHostValue(componentModel, "__VXR__DATASETSTATE", plat::Variant(state));
}

void SetStorageState(VXRHartComps::IDDComponents* componentModel, std::int32_t state) {
  writeHostValue(componentModel, "__VXR__STORAGESTATE",
                 plat::Variant(static_cast<std::int16_t>(state == 1 ? 1 : 0)));
}

std::int32_t GetDataSetState(VXRHartComps::IDDComponents* componentModel) {
  return readHostValue(componentModel, "__VXR__DATASETSTATE");
}

std::int32_t GetStorageState(VXRHartComps::IDDComponents* componentModel) {
  return readHostValue(componentModel, "__VXR__STORAGESTATE");
}

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
