// The write of a committed variable to the device, after the variables it relates to.
#include <set>
#include <string>

#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "platform/base/ascii.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;

namespace {

struct DeviceWrite {
  VXRHartComps::IDDWorkerDB* db;
  VXRHartComps::IDDKernel* kernel;
  std::set<std::string> written;  // names in lower case: each variable goes once per call

  void write(VXRHartTypes::_CObject* object) {
    if (!object || object->ObjectDefinition()->Kind() != VXRHartTypes::ddoKVariableDef) return;
    ComPtr<VXRHartTypes::_CVariable> variable = object->MakeVariable()->GetCopy();
    if (!variable->ToBeWritten()) return;
    ComPtr<VXRHartTypes::_CDefinition> definition = variable->Definition();
    if (!written.insert(plat::toLowerAscii(definition->Name())).second) return;
    if (ComPtr<VXRHartTypes::_CVariableDefinitionSet> related = variable->Relations()) {
      const std::int32_t count = related->Count();
      for (std::int32_t i = 1; i <= count; ++i) {
        ComPtr<VXRHartTypes::_CObject> other = db->ReadObject(related->Item(i).get());
        write(other.get());
      }
    }
    kernel->WriteVariable(definition.get(), variable->Value());
  }
};

}  // namespace

void WriteVariableToDevice(VXRHartComps::IDDComponents* model, VXRHartTypes::_CObject* object) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  auto extension = plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(db.get());
  if (!extension || !extension->IsSynchronized()) return;
  DeviceWrite run{db.get(), model->DDKernelExtension().get(), {}};
  run.write(object);
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
