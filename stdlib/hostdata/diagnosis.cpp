#include "stdlib/hostdata/diagnosis.h"

#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "stdlib/hostdata/document_support.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using plat::ComPtr;

using documents::required;

namespace {

// The stored variable, or the kernel's while the stored one has no attributes yet.
ComPtr<_CVariable> compareVariable(VXRHartComps::IDDComponents* model, _CDefinition* definition) {
  ComPtr<_CVariable> variable =
      required(required(required(model->DDWorkerDB().get())->ReadObject(definition).get())
                   ->MakeVariable()
                   .get());
  if (required(variable->TypeInfo().get())->Kind() == ddvTUndefined ||
      !required(variable->MakeObject().get())->AttributesAvailable())
    variable = required(required(model->DDKernel().get())->GetVariable(definition).get());
  return variable;
}

bool takesPart(_CVariable* variable) {
  ComPtr<_CVariableClass> kind = variable->Class();
  const bool dynamicOrLocal = kind && (kind->ClassInfo(ddvCDynamic) || kind->ClassInfo(ddvCLocal));
  return !dynamicOrLocal && variable->Available() && variable->Validity();
}

bool equalValues(const plat::Variant& a, const plat::Variant& b) {
  return plat::compare(a, b) == plat::VarCmp::Eq;
}

}  // namespace

bool clsDiagnosis::Compare() {
  if (!menus_[0] || !menus_[1]) return false;
  if (required(menus_[0]->Items().get())->Count() != required(menus_[1]->Items().get())->Count())
    return false;
  return CompareMenus(0, 1) && CompareMenus(1, 0);
}

bool clsDiagnosis::CompareMenus(int a, int b) {
  ComPtr<_CMenuItemList> items = menus_[a]->Items();
  ComPtr<_CMenuItemList> others = menus_[b]->Items();
  for (std::int32_t i = 1, n = items->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> definition = required(items->Item(plat::Variant(i)).get())->Definition();
    if (required(definition.get())->Kind() != ddoKVariableDef ||
        definition->Name() == "device_status")
      continue;
    ComPtr<_CVariable> mine = compareVariable(required(models_[a].get()), definition.get());
    if (!takesPart(mine.get())) continue;

    ComPtr<_CVariable> theirs;
    for (std::int32_t k = 1, m = others->Count(); k <= m && !theirs; ++k) {
      ComPtr<_CDefinition> other = required(others->Item(plat::Variant(k)).get())->Definition();
      if (other && other->Compare(definition.get()))
        theirs = compareVariable(required(models_[b].get()), other.get());
    }
    if (!theirs) return false;
    const std::string name = required(mine->Definition().get())->Name();
    if (required(mine->TypeInfo().get())->Kind() != required(theirs->TypeInfo().get())->Kind()) {
      message("COMPARE FAILED (KIND): VARIABLE " + name);
      return false;
    }
    if (!theirs->Validity()) {
      message("COMPARE FAILED (VALIDITY): VARIABLE " + name);
      return false;
    }
    if (!equalValues(mine->Value(), theirs->Value())) {
      message("COMPARE FAILED (VALUE): VARIABLE " + name);
      return false;
    }
  }
  return true;
}

void clsDiagnosis::message(std::string_view text) {
  if (frameEvents_) frameEvents_->OnErrorMessage(systemTag_, text);
}

void clsDiagnosis::InitCompare(std::string_view systemTag,
                               VXRHartComps::IDDComponents* ComponentModel1,
                               VXRHartComps::IDDComponents* ComponentModel2,
                               _CMenu* UploadVariableMenu1, _CMenu* UploadVariableMenu2) {
  systemTag_ = systemTag;
  models_[0] = ComponentModel1;
  models_[1] = ComponentModel2;
  menus_[0] = UploadVariableMenu1;
  menus_[1] = UploadVariableMenu2;
}

void clsDiagnosis::ReleaseCompare() {
  systemTag_.clear();
  models_[0] = models_[1] = nullptr;
  menus_[0] = menus_[1] = nullptr;
}

ComPtr<VXRHartComps::IDDComponents> clsDiagnosis::ComponentModel(std::int16_t Index) {
  return Index == 0 || Index == 1 ? models_[Index] : nullptr;
}

ComPtr<_CMenu> clsDiagnosis::UploadMenu(std::int16_t Index) {
  return Index == 0 || Index == 1 ? menus_[Index] : nullptr;
}

}  // namespace VXRHCRVH__000Vav
