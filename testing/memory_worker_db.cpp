#include "testing/memory_worker_db.h"

#include "ddtypes/ddtypes.h"
#include "platform/base/ascii.h"

namespace testing_support {

using namespace VXRHartTypes;

namespace {
std::string key(std::string_view name) { return plat::toLowerAscii(name); }
[[noreturn]] void notImplemented() { plat::raiseError(plat::E_NOTIMPL, "MemoryWorkerDB"); }
}  // namespace

MemoryWorkerDB::Entry* MemoryWorkerDB::find(_CDefinition* d) {
  if (!d) return nullptr;
  auto it = objects_.find(key(d->Name()));
  return it == objects_.end() ? nullptr : &it->second;
}

ComPtr<_CVariable> MemoryWorkerDB::var(_CDefinition* d) {
  Entry* e = find(d);
  if (!e) plat::raiseError(plat::rt::ObjectNotSet, "MemoryWorkerDB");
  return e->object->MakeVariable();
}

ComPtr<_CVariable> MemoryWorkerDB::variable(std::string_view name) const {
  auto it = objects_.find(key(name));
  return it == objects_.end() ? nullptr : it->second.object->MakeVariable();
}

void MemoryWorkerDB::valueWritten(Entry& e) {
  ++level_;
  e.object->LastChangeLevel(level_);
}

ComPtr<_CObject> MemoryWorkerDB::ReadObject(_CDefinition* Definition) {
  Entry* e = find(Definition);
  if (!e) return nullptr;
  if (e->stamp < level_) e->object->AttributesAvailable(false);
  return e->object;
}

void MemoryWorkerDB::WriteObject(_CObject* DDObject) {
  const std::string k = key(DDObject->ObjectDefinition()->Name());
  Entry& e = objects_[k];
  bool changed = false;
  if (DDObject->ObjectDefinition()->Kind() == ddoKVariableDef && e.object) {
    ComPtr<_CVariable> before = e.object->MakeVariable();
    ComPtr<_CVariable> after = DDObject->MakeVariable();
    changed = before.get() != after.get() && !before->Value().identical(after->Value());
  }
  if (e.object.get() != DDObject) {
    DDObject->LastChangeLevel(e.object ? e.object->LastChangeLevel() : 0);
    e.object = DDObject;
  }
  if (changed) valueWritten(e);
  e.stamp = level_;
}

void MemoryWorkerDB::AddObject(_CObject* DDObject) {
  Entry& e = objects_[key(DDObject->ObjectDefinition()->Name())];
  e.object = DDObject;
  e.stamp = level_;
}

ComPtr<_CValueList> MemoryWorkerDB::ReadValues(_CDataItemList*) { notImplemented(); }
void MemoryWorkerDB::WriteValues(_CDataItemList*, _CValueList*) { notImplemented(); }
ComPtr<_CObject> MemoryWorkerDB::Object(const plat::Variant&) { notImplemented(); }
std::int32_t MemoryWorkerDB::FindNextObject(std::int32_t, std::optional<enumDDObjectKind>) {
  notImplemented();
}
ComPtr<plat::IEnumVariant> MemoryWorkerDB::NewEnum() { notImplemented(); }

void MemoryWorkerDB::SetVariableAvailable(_CDefinition* Definition, bool NewValue) {
  if (!Definition) {
    for (auto& [k, e] : objects_)
      if (e.object->ObjectDefinition()->Kind() == ddoKVariableDef)
        e.object->MakeVariable()->Available(NewValue);
    return;
  }
  var(Definition)->Available(NewValue);
}
void MemoryWorkerDB::SetVariableError(_CDefinition* Definition, std::int32_t NewIndex,
                                      std::string_view NewValue) {
  ComPtr<_CVariable> v = var(Definition);
  v->ErrorCode(NewIndex);
  v->ErrorText(NewValue);
}
void MemoryWorkerDB::SetCommandInRecursion(_CDefinition* Definition, bool NewValue) {
  Entry* e = find(Definition);
  if (!e) plat::raiseError(plat::rt::ObjectNotSet, "MemoryWorkerDB");
  e->object->MakeCommand()->InRecursion(NewValue);
}
bool MemoryWorkerDB::IsCommandInRecursion(_CDefinition* Definition) {
  Entry* e = find(Definition);
  return e && e->object->MakeCommand()->InRecursion();
}
void MemoryWorkerDB::SetVariableInRecursion(_CDefinition* Definition, bool NewValue) {
  var(Definition)->InRecursion(NewValue);
}
bool MemoryWorkerDB::IsVariableInRecursion(_CDefinition* Definition) {
  return var(Definition)->InRecursion();
}
void MemoryWorkerDB::SetVariableIsChecked(_CDefinition* Definition, bool NewValue) {
  var(Definition)->IsChecked(NewValue);
}
void MemoryWorkerDB::SetVariableToBeWritten(_CDefinition* Definition, bool NewValue) {
  var(Definition)->ToBeWritten(NewValue);
}
void MemoryWorkerDB::WriteValue(_CDefinition* Definition, const plat::Variant& value) {
  Entry* e = find(Definition);
  if (!e) plat::raiseError(plat::rt::ObjectNotSet, "MemoryWorkerDB");
  ComPtr<_CVariable> v = e->object->MakeVariable();
  v->Value(value);
  valueWritten(*e);
  e->stamp = level_;
}
void MemoryWorkerDB::SetRefreshInRecursion(_CDefinition* Definition, bool NewValue) {
  if (NewValue)
    refreshInRecursion_.insert(key(Definition->Name()));
  else
    refreshInRecursion_.erase(key(Definition->Name()));
}
bool MemoryWorkerDB::IsRefreshInRecursion(_CDefinition* Definition) {
  return refreshInRecursion_.contains(key(Definition->Name()));
}
void MemoryWorkerDB::SetRefresh(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) {
  ComPtr<_CVariable> v = var(RightVarDef);
  v->Available(false);
  v->Relations()->Insert(LeftVarDef);
}
void MemoryWorkerDB::SetUnitInRecursion(_CDefinition* Definition, bool NewValue) {
  if (NewValue)
    unitInRecursion_.insert(key(Definition->Name()));
  else
    unitInRecursion_.erase(key(Definition->Name()));
}
bool MemoryWorkerDB::IsUnitInRecursion(_CDefinition* Definition) {
  return unitInRecursion_.contains(key(Definition->Name()));
}
void MemoryWorkerDB::SetUnit(_CDefinition* RightVarDef, _CDefinition* LeftVarDef) {
  var(RightVarDef)->UnitVariable(LeftVarDef);
}
void MemoryWorkerDB::ResetInRecursionFlags() {
  for (auto& [k, e] : objects_) {
    const enumDDObjectKind kind = e.object->ObjectDefinition()->Kind();
    if (kind == ddoKVariableDef) {
      e.object->MakeVariable()->InRecursion(false);
      e.object->MakeVariable()->InReadRecursion(false);
    } else if (kind == ddoKCommandDef) {
      e.object->MakeCommand()->InRecursion(false);
    }
  }
}
void MemoryWorkerDB::SetVariableInReadRecursion(_CDefinition* Definition, bool NewValue) {
  var(Definition)->InReadRecursion(NewValue);
}
bool MemoryWorkerDB::IsVariableInReadRecursion(_CDefinition* Definition) {
  return var(Definition)->InReadRecursion();
}

}  // namespace testing_support
