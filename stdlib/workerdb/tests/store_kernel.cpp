#include "stdlib/workerdb/tests/store_kernel.h"

#include "interfaces/hartcomps/workerdb.h"

namespace workerdb_tests {

using namespace VXRHartTypes;

plat::ComPtr<_CVariable> StoreKernel::fetch(const char* member, _CDefinition* Definition) {
  const std::string name = Definition->Name();
  calls.push_back(std::string(member) + " " + name);
  if (whileFetching) whileFetching(calls.back());
  ComPtr<VXRHartComps::IDDComponents> model = ComponentModel();
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  ComPtr<_CObject> object = db->ReadObject(Definition);
  if (!object) plat::raiseError(plat::rt::ObjectNotSet, "StoreKernel", "no object " + name);
  ComPtr<_CVariable> v = object->MakeVariable();
  auto type = computedTypes.find(name);
  if (type != computedTypes.end() && v->TypeInfo()->Kind() == ddvTUndefined) {
    v->TypeInfo()->Kind(type->second);
    db->WriteObject(object.get());
    v = db->ReadObject(Definition)->MakeVariable();
  }
  return v;
}

plat::ComPtr<_CMethod> StoreKernel::GetMethod(_CDefinition* Definition) {
  calls.push_back("GetMethod " + Definition->Name());
  auto it = methods.find(Definition->Name());
  return it == methods.end() ? nullptr : it->second;
}

}  // namespace workerdb_tests
