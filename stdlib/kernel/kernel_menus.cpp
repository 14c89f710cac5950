// Menus, edit displays and write-as-one relations: the online access check of every menu
// handed out, the entering and leaving of items, and the audit-trail events of menu edits and
// methods.
#include <string>

#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/infra/resource_text.h"
#include "stdlib/infra/xml_converter.h"
#include "stdlib/kernel/kernel_trace.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using namespace VXRHartTypes;
using namespace kernel;
using VXRHartComps::IDDDataModel;

namespace {

inline constexpr std::string_view kLockStateName = "__VXR__DATASETLOCKSTATE";
inline constexpr std::string_view kUserLevelName = "__VXR__FDTUserLevel";
inline constexpr std::int32_t kObserver = 0;

// Object-error item indexes of menus, edit displays and write-as-one relations.
enum : std::int32_t {
  kUnknownMenuItem = 7,
  kDisplayItemNotVariable = 8,
  kEditItemNotEditable = 9,
  kNotAnEditItem = 10,
  kNotAllChecked = 11,
  kNotInWriteAsOne = 13,
};

// Values differ as the edit sees it: a comparison that is not "equal" (Null included).
bool valuesDiffer(const Variant& a, const Variant& b) {
  return plat::compare(a, b) != plat::VarCmp::Eq;
}

template <class List>
ComPtr<_CDefinition> itemDefinition(List* list, std::int32_t i) {
  return list->Item(Variant(i))->Definition();
}

}  // namespace

// The lazy fill of menus, edit displays and write-as-one relations; `adjust` (where given) runs
// after both data models on a fill and, with adjustEveryCall, on the stored object too, which
// is then written back.
template <class T>
ComPtr<T> CHARTKernel::getFilled(_CDefinition* Definition, std::string_view entryText,
                                 std::string_view kindWord, ComputeMember<T> compute,
                                 void (CHARTKernel::*adjust)(const Parts&, T*),
                                 bool adjustEveryCall) {
  Parts p = parts();
  KernelTrace t(p, entryText, Definition);
  ComPtr<_CObject> stored = required(p.db->ReadObject(Definition));
  ComPtr<T> obj = required(plat::query<T>(stored->UntypedObject().get()));
  if (stored->AttributesAvailable()) {
    if (adjust && adjustEveryCall) {
      (this->*adjust)(p, obj.get());
      p.db->WriteObject(stored.get());
    }
    t.result(stored.get());
    t.leave(1);
    return obj;
  }
  ComPtr<T> filled = required(computeObject<T>(p, Definition, obj.get(), compute));
  if (filled != obj) stored->UntypedObject(filled.get());
  if (adjust) (this->*adjust)(p, filled.get());
  stored->AttributesAvailable(true);
  p.db->WriteObject(stored.get());
  const std::string name = Definition->Name();
  t.line(1, kindWord, name, " calculated");
  t.lineAndResult(2, kindWord, name, "=", filled.get());
  t.leave(2);
  return filled;
}

// ---- online access ------------------------------------------------------------------------------

// A locked data set, an observer or a user level that cannot be read make every item
// read-only; the bit is only ever set here.
void CHARTKernel::checkOnlineAccess(const Parts& p, _CMenu* menu) {
  std::int32_t lockState = 0;
  plat::ignoreErrors([&] {
    if (ComPtr<_CObject> o = p.db->ReadObject(newDefinition(kLockStateName, ddoKVariableDef).get()))
      if (ComPtr<_CVariable> v = o->MakeVariable()) lockState = v->Value().toI4();
  });
  bool readOnly = lockState != 0;
  if (!readOnly) {
    std::int32_t level = kObserver;
    plat::ignoreErrors([&] {
      ComPtr<_CVariable> v =
          required(p.model->DDKernel())
              ->GetVariable(newDefinition(kUserLevelName, ddoKVariableDef).get());
      level = required(v)->Value().toI4();
    });
    readOnly = level == kObserver;
  }
  if (!readOnly) return;
  ComPtr<_CMenuItemList> items = menu->Items();
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i)
    items->Item(Variant(i))->Qualification(ddmiqTReadOnly, true);
}

// ---- menus --------------------------------------------------------------------------------------

ComPtr<_CMenu> CHARTKernel::GetMenu(_CDefinition* Definition) {
  return getFilled<_CMenu>(Definition, "IDDKernel_GetMenu", "MENU ",
                           &IDDDataModel::ComputeMenuAttrs, &CHARTKernel::checkOnlineAccess, true);
}

ComPtr<_CVariable> CHARTKernel::readIfValid(_CDefinition* d) {
  ComPtr<_CVariable> v = required(GetVariable(d));
  return v->Validity() ? required(ReadVariable(d)) : v;
}

ComPtr<_CMenu> CHARTKernel::startMenu(_CDefinition* Definition, bool readValues,
                                      std::string_view entryText) {
  Parts p = parts();
  KernelTrace t(p, entryText, Definition);
  ComPtr<_CMenu> menu = required(GetMenu(Definition));
  ComPtr<_CMenuItemList> items = menu->Items();
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CMenuItem> item = items->Item(Variant(i));
    ComPtr<_CDefinition> d = item->Definition();
    switch (d->Kind()) {
      case ddoKVariableDef:
        item->obj((readValues ? readIfValid(d.get()) : required(GetVariable(d.get())))
                      ->MakeObject()
                      .get());
        break;
      case ddoKMenuDef: item->obj(required(GetMenu(d.get()))->MakeObject().get()); break;
      case ddoKEditDisplayDef:
        item->obj(required(GetEditDisplay(d.get()))->MakeObject().get());
        break;
      case ddoKMethodDef: item->obj(required(GetMethod(d.get()))->MakeObject().get()); break;
      default: break;
    }
  }
  p.gui->ShowObject(menu->MakeObject().get());
  t.result(menu.get());
  t.leave(1);
  return menu;
}

ComPtr<_CMenu> CHARTKernel::StartMenu(_CDefinition* Definition) {
  return startMenu(Definition, true, "IDDKernel_StartMenu");
}

ComPtr<_CMenu> CHARTKernel::AsyncStartMenu(_CDefinition* Definition) {
  return startMenu(Definition, false, "IDDKernel2_AsyncStartMenu");
}

ComPtr<_CMenuItem> CHARTKernel::findMenuItem(const Parts& p, _CMenu* menu, _CObject* obj) {
  ComPtr<_CDefinition> d = required(obj)->ObjectDefinition();
  ComPtr<_CMenuItemList> items = required(menu)->Items();
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CMenuItem> item = items->Item(Variant(i));
    if (sameDefinition(item->Definition().get(), d.get())) return item;
  }
  p.gui->ObjectError(obj, kUnknownMenuItem);
  return nullptr;
}

void CHARTKernel::enterSubMenu(const Parts& p, _CMenuItem* item, bool async) {
  ComPtr<_CDefinition> d = item->Definition();
  ComPtr<_CObject> stored = required(p.db->ReadObject(d.get()));
  required(stored->MakeMenu())->Review(item->Qualification(ddmiqTReview));
  p.db->WriteObject(stored.get());
  if (async)
    AsyncStartMenu(d.get());
  else
    StartMenu(d.get());
}

void CHARTKernel::enterVariable(_CDefinition* read, _CVariable* var, _CObject* obj, bool preEdit) {
  const std::string name = var->Definition()->Name();
  if (lastEnteredName_ == name) return;
  lastEnteredName_ = name;
  var->SetFromObject(required(ReadVariable(read)));
  if (preEdit) ExecuteActions(var->PreEditActions().get(), obj);
}

void CHARTKernel::leaveMenuVariable(const Parts& p, _CMenu* menu, _CObject* obj) {
  ComPtr<_CVariable> var = required(obj->MakeVariable());
  ComPtr<_CDefinition> d = var->Definition();
  const Variant entered = p.gui->GetObjectValue(obj);
  const bool audited = auditTrail_ && auditTrailMode_ == 1;
  const Variant old = audited ? var->Value() : Variant();
  if (!var->ToBeWritten() && entered.isNull()) return;
  const bool changed = audited && valuesDiffer(entered, old);
  if (changed) pendingAuditTrailVariable_ = d;
  p.db->SetVariableError(d.get(), 0, "");
  if (!entered.isNull()) var->Value(entered);
  p.db->WriteValue(d.get(), var->Value());
  ComPtr<_CObject> now = required(p.db->ReadObject(d.get()));
  obj->SetFromObject(now.get());
  const std::int32_t errorCode = required(now->MakeVariable())->ErrorCode();
  if (changed && errorCode == 0)
    pendingAuditTrailEvent_ = xmlConverter(p).xmlAUTDeviceVariableEvents(
        var.get(), labelPath(p, menu->Label(), var->Label()), entered, old);
  ExecuteActions(var->PostEditActions().get(), obj);
  ExecuteRelations(d.get());
  if (writeAllVariablesAfterEdit_) {
    if (!allVariableDefinitions_)
      allVariableDefinitions_ =
          required(plat::query<_CDDWorkerDB>(p.db.get()))->GetObjectsByKind(ddoKVariableDef);
    for (const Variant& item : allVariableDefinitions_->Items()) {
      ComPtr<_CDefinition> each = plat::query<_CDefinition>(item.object().get());
      ComPtr<_CObject> o = each ? p.db->ReadObject(each.get()) : nullptr;
      ComPtr<_CVariable> v = o ? o->MakeVariable() : nullptr;
      if (v && v->ToBeWritten()) WriteVariable(each.get(), v->Value());
    }
  }
  if (errorCode != 0) {
    p.db->SetVariableAvailable(d.get(), false);
    p.db->SetVariableToBeWritten(d.get(), false);
    ComPtr<_CVariable> back = required(required(p.model->DDKernel())->ReadVariable(d.get()));
    obj->SetFromObject(back->MakeObject().get());
    p.gui->ShowObject(obj);
  }
  modFDTDataModel::SetDataSetState(p.model.get(), modFDTDataModel::kDataSetValidModified);
  modFDTDataModel::SetStorageState(p.model.get(), 0);
}

// An opened audit transaction is closed however the method ends; the "finished" event only
// follows a method that returned.
void CHARTKernel::runMenuMethod(const Parts& p, _CMenu* menu, _CObject* obj) {
  ComPtr<_CDefinition> d = obj->ObjectDefinition();
  ComPtr<_CObject> context = menu->MakeObject();
  if (!auditTrail_ || auditTrailMode_ == 0) {
    ExecuteMethod(d.get(), context.get(), false);
    return;
  }
  ComPtr<_CMethod> method = required(GetMethod(d.get()));
  ComPtr<VXRHartComps::IFdtAuditTrail> trail = auditTrail_;
  const bool events = trail->OpenTransaction(systemTag_);
  const std::string path = labelPath(p, menu->Label(), method->Label());
  OnExit close([&] { trail->CloseTransaction(systemTag_); });
  if (!events) close.release();
  if (events)
    trail->RecordEvent(systemTag_,
                       xmlConverter(p).xmlAUTFunctionEvents("Method: " + path + " started"));
  ExecuteMethod(d.get(), context.get(), false);
  if (!events) return;
  trail->RecordEvent(
      systemTag_, xmlConverter(p).xmlAUTFunctionEvents("Method: " + path + " finished (success)"));
  close.release();
  trail->CloseTransaction(systemTag_);
}

void CHARTKernel::ExecuteMenu(_CMenu* Menu, _CObject* Obj, bool IsEntered) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteMenu");
  t.args("> Menu: ", Menu, "> Obj: ", Obj, "> IsEntered: ", IsEntered);
  pendingAuditTrailVariable_ = nullptr;
  ComPtr<_CMenuItem> item = findMenuItem(p, Menu, Obj);
  if (!item) {
    t.leave(1);
    return;
  }
  ComPtr<_CDefinition> d = Obj->ObjectDefinition();
  switch (d->Kind()) {
    case ddoKVariableDef: {
      const bool readOnly = item->Qualification(ddmiqTReadOnly);
      if (IsEntered)
        enterVariable(d.get(), required(Obj->MakeVariable()), Obj, !readOnly);
      else if (!readOnly)
        leaveMenuVariable(p, Menu, Obj);
      break;
    }
    case ddoKMenuDef:
      if (IsEntered)
        enterSubMenu(p, item.get(), false);
      else
        p.gui->HideObject(Obj);
      break;
    case ddoKEditDisplayDef: {
      ComPtr<_CEditDisplay> ed = required(Obj->MakeEditDisplay());
      if (IsEntered) {
        ed->SetFromObject(required(StartEditDisplay(item->Definition().get())));
      } else {
        ExecuteActions(ed->PostEditActions().get(), Obj);
        p.gui->HideObject(Obj);
      }
      break;
    }
    case ddoKMethodDef: runMenuMethod(p, Menu, Obj); break;
    default: break;
  }
  t.leave(2);
}

void CHARTKernel::AsyncExecuteMenu(_CMenu* Menu, _CObject* Obj, bool IsEntered) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel2_AsyncExecuteMenu");
  t.args("> Menu: ", Menu, "> Obj: ", Obj, "> IsEntered: ", IsEntered);
  if (IsEntered && required(Obj)->ObjectDefinition()->Kind() == ddoKMenuDef) {
    ComPtr<_CMenuItem> item = findMenuItem(p, Menu, Obj);
    if (!item) {
      t.leave(1);
      return;
    }
    enterSubMenu(p, item.get(), true);
  } else {
    ExecuteMenu(Menu, Obj, IsEntered);
  }
  t.leave(2);
}

// ---- audit-trail texts
// ---------------------------------------------------------------------------

std::string CHARTKernel::labelPath(const Parts& p, std::string_view menuLabel,
                                   std::string_view itemLabel) {
  const Variant language(p.gui->LanguageID());
  std::string path = StdCodeLibCompat::LangText(menuLabel, language);
  path += '\\';
  path += StdCodeLibCompat::LangText(itemLabel, language);
  return path;
}

clsXmlConverter& CHARTKernel::xmlConverter(const Parts& p) {
  if (!xmlConverter_) xmlConverter_ = std::make_unique<clsXmlConverter>();
  xmlConverter_->ComponentModel(p.model.get());
  return *xmlConverter_;
}

// ---- edit displays ------------------------------------------------------------------------------

ComPtr<_CEditDisplay> CHARTKernel::GetEditDisplay(_CDefinition* Definition) {
  return getFilled<_CEditDisplay>(Definition, "IDDKernel_GetEditDisplay", "EDIT_DISPLAY ",
                                  &IDDDataModel::ComputeEditDisplayAttrs);
}

ComPtr<_CEditDisplay> CHARTKernel::StartEditDisplay(_CDefinition* Definition) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_StartEditDisplay", Definition);
  ComPtr<_CEditDisplay> ed = required(GetEditDisplay(Definition));
  auto early = [&](_CEditDisplayItem* item, std::int32_t index, int exitNumber) {
    p.gui->ObjectError(item->obj().get(), index);
    t.result(ed.get());
    t.leave(exitNumber);
    return ed;
  };
  ComPtr<_CEditDisplayItemList> shown = ed->DisplayItems();
  for (std::int32_t i = 1, n = shown ? shown->Count() : 0; i <= n; ++i) {
    ComPtr<_CEditDisplayItem> item = shown->Item(Variant(i));
    ComPtr<_CDefinition> d = item->Definition();
    if (d->Kind() != ddoKVariableDef) return early(item.get(), kDisplayItemNotVariable, 1);
    item->obj(readIfValid(d.get())->MakeObject().get());
  }
  ComPtr<_CEditDisplayItemList> edited = ed->EditItems();
  for (std::int32_t i = 1, n = edited ? edited->Count() : 0; i <= n; ++i) {
    ComPtr<_CEditDisplayItem> item = edited->Item(Variant(i));
    ComPtr<_CDefinition> d = item->Definition();
    if (d->Kind() == ddoKVariableDef)
      item->obj(readIfValid(d.get())->MakeObject().get());
    else if (d->Kind() == ddoKWriteAsOneDef)
      item->obj(required(StartWriteAsOne(d.get()))->MakeObject().get());
    else
      return early(item.get(), kEditItemNotEditable, 2);
  }
  const std::string name = Definition->Name();
  if (lastEnteredName_ != name) {
    lastEnteredName_ = name;
    ExecuteActions(ed->PreEditActions().get(), ed->MakeObject().get());
  }
  p.gui->ShowObject(ed->MakeObject().get());
  t.result(ed.get());
  t.leave(3);
  return ed;
}

void CHARTKernel::ExecuteEditDisplay(_CEditDisplay* EditDisplay, _CObject* Obj, bool IsEntered) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteEditDisplay");
  t.args("> EdDis: ", EditDisplay, "> Obj: ", Obj, "> IsEntered: ", IsEntered);
  ComPtr<_CEditDisplay> ed = required(GetEditDisplay(required(EditDisplay)->Definition().get()));
  EditDisplay->SetFromObject(ed.get());
  ComPtr<_CDefinition> d = required(Obj)->ObjectDefinition();
  ComPtr<_CEditDisplayItemList> edited = ed->EditItems();
  ComPtr<_CDefinition> found;
  for (std::int32_t i = 1, n = edited ? edited->Count() : 0; i <= n && !found; ++i)
    if (ComPtr<_CDefinition> e = itemDefinition(edited.get(), i); sameDefinition(e.get(), d.get()))
      found = e;
  if (!found) {
    p.gui->ObjectError(Obj, kNotAnEditItem);
    t.leave(1);
    return;
  }
  if (d->Kind() != ddoKVariableDef) {
    ComPtr<_CWriteAsOne> relation = required(Obj->MakeWriteAsOne());
    if (!IsEntered) {
      if (relation->IsComplete())
        relation->InProgress(false);
      else
        p.gui->ObjectError(Obj, kNotAllChecked);
    }
    storeFilled(p, relation->MakeObject());
  } else {
    ComPtr<_CVariable> var = required(Obj->MakeVariable());
    if (IsEntered) {
      enterVariable(found.get(), var.get(), Obj, true);
    } else if (Variant entered = p.gui->GetObjectValue(Obj); !entered.isNull()) {
      var->Value(entered);
      p.db->WriteValue(var->Definition().get(), entered);
      ExecuteActions(var->PostEditActions().get(), Obj);
      ExecuteRelations(var->Definition().get());
    }
  }
  t.leave(2);
}

// ---- write-as-one relations ---------------------------------------------------------------------

void CHARTKernel::markIncomplete(const Parts&, _CWriteAsOne* relation) {
  relation->IsComplete(false);
}

void CHARTKernel::storeFilled(const Parts& p, ComPtr<_CObject> wrapped) {
  wrapped->AttributesAvailable(true);
  p.db->WriteObject(wrapped.get());
}

ComPtr<_CWriteAsOne> CHARTKernel::GetWriteAsOne(_CDefinition* Definition) {
  return getFilled<_CWriteAsOne>(Definition, "IDDKernel_GetWriteAsOne", "WRITE_AS_ONE ",
                                 &IDDDataModel::ComputeWriteAsOneSpecifier,
                                 &CHARTKernel::markIncomplete);
}

ComPtr<_CWriteAsOne> CHARTKernel::StartWriteAsOne(_CDefinition* Definition) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_StartWriteAsOne", Definition);
  ComPtr<_CWriteAsOne> relation = required(GetWriteAsOne(Definition));
  relation->InProgress(true);
  relation->IsComplete(false);
  ComPtr<_CVariableItemList> items = relation->Modified();
  for (std::int32_t i = 1, n = items ? items->Count() : 0; i <= n; ++i) {
    ComPtr<_CVariableItem> item = items->Item(Variant(i));
    ComPtr<_CDefinition> d = item->Definition();
    ComPtr<_CVariable> v = required(GetVariable(d.get()));
    if (v->Validity()) {
      p.db->SetVariableIsChecked(d.get(), false);
      v = required(ReadVariable(d.get()));
    }
    item->Variable(v.get());
  }
  p.gui->ShowObject(relation->MakeObject().get());
  t.result(relation.get());
  t.leave(1);
  return relation;
}

void CHARTKernel::ExecuteWriteAsOne(_CWriteAsOne* WriteAsOne, _CVariable* Variable,
                                    bool IsEntered) {
  Parts p = parts();
  KernelTrace t(p, "IDDKernel_ExecuteWriteAsOne");
  t.args("> WriteAsOne: ", WriteAsOne, "> Var: ", Variable, "> IsEntered: ", IsEntered);
  ComPtr<_CWriteAsOne> relation = required(GetWriteAsOne(required(WriteAsOne)->Definition().get()));
  WriteAsOne->SetFromObject(relation.get());
  ComPtr<_CDefinition> d = required(Variable)->Definition();
  ComPtr<_CVariableItemList> items = WriteAsOne->Modified();
  const std::int32_t n = items ? items->Count() : 0;
  bool member = false;
  for (std::int32_t i = 1; i <= n && !member; ++i)
    member = sameDefinition(itemDefinition(items.get(), i).get(), d.get());
  if (!member) {
    p.gui->ObjectError(Variable->MakeObject().get(), kNotInWriteAsOne);
    t.leave(1);
    return;
  }
  auto checkAndShow = [&] {
    p.db->SetVariableIsChecked(d.get(), true);
    Variable->SetFromObject(required(required(p.db->ReadObject(d.get()))->MakeVariable()));
    p.gui->ShowObject(Variable->MakeObject().get());
  };
  if (IsEntered) {
    Variable->SetFromObject(required(GetVariable(d.get())));
    Variable->IsChecked(true);
    checkAndShow();
    const std::string name = d->Name();
    if (lastEnteredName_ != name) {
      lastEnteredName_ = name;
      ExecuteActions(Variable->PreEditActions().get(), Variable->MakeObject().get());
    }
  } else if (Variant entered = p.gui->GetObjectValue(Variable->MakeObject().get());
             !entered.isNull()) {
    Variable->Value(entered);
    Variable->IsChecked(true);
    p.db->WriteValue(d.get(), entered);
    ExecuteActions(Variable->PostEditActions().get(), Variable->MakeObject().get());
    ExecuteRelations(d.get());
    checkAndShow();
  }
  WriteAsOne->IsComplete(true);
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<_CVariableItem> item = items->Item(Variant(i));
    ComPtr<_CObject> o = p.db->ReadObject(item->Definition().get());
    ComPtr<_CVariable> v = o ? o->MakeVariable() : nullptr;
    item->Variable(v.get());
    if (!v || !v->IsChecked()) {
      WriteAsOne->IsComplete(false);
      break;
    }
  }
  storeFilled(p, WriteAsOne->MakeObject());
  t.leave(2);
}

}  // namespace VXRHCRVH__000Vav
