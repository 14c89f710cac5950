// A small worker database for tests of the parts that use one, until they run on the
// library's own: DD objects kept by name (ignoring case), ReadObject hands out the stored
// object itself. Writing a variable's value (WriteValue, or WriteObject of a variable whose
// value changed) advances a change level: the variable's LastChangeLevel takes it, and every
// object stored before it reads as not filled (AttributesAvailable False) until it is written
// again. SetRefresh marks the right-hand variable not available; SetUnit makes the left-hand
// variable its unit variable. Members the kernel does not use raise E_NOTIMPL.
#pragma once

#include <map>
#include <set>
#include <string>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/weak_ref.h"

namespace testing_support {

class MemoryWorkerDB final : public plat::Implements<VXRHartComps::IDDWorkerDB> {
 public:
  using _CDefinition = VXRHartTypes::_CDefinition;
  using _CObject = VXRHartTypes::_CObject;

  std::int32_t changeLevel() const { return level_; }
  // The stored variable of a name (null when there is none).
  plat::ComPtr<VXRHartTypes::_CVariable> variable(std::string_view name) const;

  void ComponentModel(VXRHartComps::IDDComponents* v) override { componentModel_ = v; }
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override {
    return componentModel_.get();
  }
  plat::ComPtr<_CObject> ReadObject(_CDefinition* Definition) override;
  void WriteObject(_CObject* DDObject) override;
  void AddObject(_CObject* DDObject) override;
  plat::ComPtr<VXRHartTypes::_CValueList> ReadValues(VXRHartTypes::_CDataItemList*) override;
  void WriteValues(VXRHartTypes::_CDataItemList*, VXRHartTypes::_CValueList*) override;
  std::int32_t Count() override { return static_cast<std::int32_t>(objects_.size()); }
  plat::ComPtr<_CObject> Object(const plat::Variant& Index) override;
  std::int32_t FindNextObject(std::int32_t, std::optional<VXRHartTypes::enumDDObjectKind>) override;
  plat::ComPtr<plat::IEnumVariant> NewEnum() override;
  void SetVariableAvailable(_CDefinition* Definition, bool NewValue) override;
  void SetVariableError(_CDefinition* Definition, std::int32_t NewIndex,
                        std::string_view NewValue) override;
  void SetCommandInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsCommandInRecursion(_CDefinition* Definition) override;
  void SetVariableInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsVariableInRecursion(_CDefinition* Definition) override;
  void SetVariableIsChecked(_CDefinition* Definition, bool NewValue) override;
  void SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) override;
  void WriteValue(_CDefinition* Definition, const plat::Variant& value) override;
  void SetRefreshInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsRefreshInRecursion(_CDefinition* Definition) override;
  void SetRefresh(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) override;
  void SetUnitInRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsUnitInRecursion(_CDefinition* Definition) override;
  void SetUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) override;
  void ResetInRecursionFlags() override;
  void SetVariableInReadRecursion(_CDefinition* Definition, bool NewValue) override;
  bool IsVariableInReadRecursion(_CDefinition* Definition) override;

 private:
  struct Entry {
    plat::ComPtr<_CObject> object;
    std::int32_t stamp = 0;
  };
  Entry* find(_CDefinition* d);
  plat::ComPtr<VXRHartTypes::_CVariable> var(_CDefinition* d);
  void valueWritten(Entry& e);

  std::map<std::string, Entry> objects_;
  std::set<std::string> refreshInRecursion_;
  std::set<std::string> unitInRecursion_;
  std::int32_t level_ = 0;
  plat::WeakRef<VXRHartComps::IDDComponents> componentModel_;
};

}  // namespace testing_support
