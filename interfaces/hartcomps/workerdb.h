// The store of every DD object of one component model, with current values and run-time flags.
#pragma once

#include <optional>
#include <string_view>

#include "interfaces/hartcomps/fwd.h"
#include "platform/automation/variant.h"

namespace VXRHartComps {

using VXRHartTypes::_CDataItemList;
using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CValueList;
using VXRHartTypes::enumDDObjectKind;

struct IDDWorkerDB : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{AB34147E-4AB9-4BAC-94B2-CA14E045AA6A}",
                       "{0EF654F7-262D-11D5-A28A-000000000000}");
  static constexpr plat::Iid earlierIid = plat::guid("{29CDA31E-52EF-4957-8D82-75557AF0B1E4}");

  virtual void ComponentModel(IDDComponents* v) = 0;
  virtual ComPtr<IDDComponents> ComponentModel() = 0;
  // The stored object; null when the store holds none of that name.
  virtual ComPtr<_CObject> ReadObject(_CDefinition* Definition) = 0;
  virtual void WriteObject(_CObject* DDObject) = 0;
  virtual void AddObject(_CObject* DDObject) = 0;
  virtual ComPtr<_CValueList> ReadValues(_CDataItemList* DataItemList) = 0;
  virtual void WriteValues(_CDataItemList* DataItemList, _CValueList* ValueList) = 0;
  virtual std::int32_t Count() = 0;
  // A copy of the object at a position (from 1) or of a name.
  virtual ComPtr<_CObject> Object(const plat::Variant& Index) = 0;
  // The first position from Start whose object has the kind Kind (variables when it is
  // missing); -1 when there is none. A Start below 1 fails with error 9 unless it is above
  // Count.
  virtual std::int32_t FindNextObject(std::int32_t Start,
                                      std::optional<enumDDObjectKind> Kind = std::nullopt) = 0;
  virtual ComPtr<plat::IEnumVariant> NewEnum() = 0;
  virtual void SetVariableAvailable(_CDefinition* Definition, bool NewValue) = 0;
  virtual void SetVariableError(_CDefinition* Definition, std::int32_t NewIndex,
                                std::string_view NewValue) = 0;
  virtual void SetCommandInRecursion(_CDefinition* Definition, bool NewValue) = 0;
  virtual bool IsCommandInRecursion(_CDefinition* Definition) = 0;
  virtual void SetVariableInRecursion(_CDefinition* Definition, bool NewValue) = 0;
  virtual bool IsVariableInRecursion(_CDefinition* Definition) = 0;
  virtual void SetVariableIsChecked(_CDefinition* Definition, bool NewValue) = 0;
  virtual void SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) = 0;
  // Stores the variable's new value; no communication.
  virtual void WriteValue(_CDefinition* Definition, const plat::Variant& value) = 0;
  virtual void SetRefreshInRecursion(_CDefinition* Definition, bool NewValue) = 0;
  virtual bool IsRefreshInRecursion(_CDefinition* Definition) = 0;
  // RightVarDef has to be refreshed because LeftVarDef changed.
  virtual void SetRefresh(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) = 0;
  virtual void SetUnitInRecursion(_CDefinition* Definition, bool NewValue) = 0;
  virtual bool IsUnitInRecursion(_CDefinition* Definition) = 0;
  virtual void SetUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) = 0;
  virtual void ResetInRecursionFlags() = 0;
  virtual void SetVariableInReadRecursion(_CDefinition* Definition, bool NewValue) = 0;
  virtual bool IsVariableInReadRecursion(_CDefinition* Definition) = 0;
};

}  // namespace VXRHartComps
