// What a page's items tell and hand back: the state icon's tooltip, the focus on the first usable
// item, the edited value of an item and the commit of an edit display page.
#include <string>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/state_tooltips.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/tools/value_settings.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

using plat::ComPtr;
using plat::Variant;
using VXRControls::_clsVXRParam;
namespace ddt = VXRHartTypes;
namespace vxr = VXRControls;

namespace {

ComPtr<_clsVXRParam>& committingParam() {
  thread_local ComPtr<_clsVXRParam> item;
  return item;
}

// Whether the focus may go to the item: valid methods and variables, every other kind.
bool usable(ddt::_CObject* object) {
  switch (object->ObjectDefinition()->Kind()) {
    case ddt::ddoKMethodDef: return object->MakeMethod()->Validity();
    case ddt::ddoKVariableDef: return object->MakeVariable()->Validity();
    default: return true;
  }
}

}  // namespace

void SetParamStateToolTip(_clsVXRParam* item) {
  ComPtr<plat::IDispatch> control;
  ignoringFailure([&] { control = item->Control(); });
  if (!control) return;
  auto edit = plat::query<vxr::_VXREdit>(controlOf(control.get()).get());
  if (!edit) return;
  SetParamStateToolTipOn(item, edit.get());
}

void SetParamStateToolTipOn(_clsVXRParam* item, vxr::_VXREdit* edit) {
  const std::int32_t state = item->ParamState();
  const StateToolTip tip = stateToolTipOf(item->ParamError(), state);
  edit->Icon2ToolTip(standardText(tip.standardString));
  if (tip.withRule) edit->Icon2ToolTip(edit->Icon2ToolTip() + " (" + edit->ValueRule() + ")");
  constexpr std::int32_t kDirtyAndOther = vxr::vxrStateDataDirty | vxr::vxrStateOtherError;
  if ((state & kDirtyAndOther) == kDirtyAndOther)
    item->ParamState(state & ~vxr::vxrStateOtherError);
}

void FocusFirstValidItem(vxr::_VXRDisplay* page) {
  ignoringFailure([&] {
    vxr::_clsVXRCollection* items = page->Items();
    const std::int32_t count = items->Count();
    for (std::int32_t i = 1; i <= count; ++i) {
      bool taken = false;
      ignoringFailure([&] {
        const PageItem item(items->Item(Variant(i)).get());
        ComPtr<ddt::_CObject> object = objectIn(item.Tag());
        if (!object || !usable(object.get())) return;
        taken = true;
        plat::callByName(item.Control().get(), "SetFocus");
      });
      if (taken) return;
    }
  });
}

ComPtr<_clsVXRParam> CommittingParam() { return committingParam(); }
void CommittingParam(_clsVXRParam* item) { committingParam() = item; }

Variant GetObjectValue(_clsVXRParam* given, ddt::_CObject* object) {
  ComPtr<_clsVXRParam> item = given ? ComPtr<_clsVXRParam>(given) : committingParam();
  ComPtr<vxr::_VXREdit> edit;
  ComPtr<ddt::_CVariable> variable;
  try {
    if (!item || !object) return Variant::null();
    ComPtr<ddt::_CObject> bound = objectIn(item->Tag());
    if (!bound || !object->ObjectDefinition()->Compare(bound->ObjectDefinition().get()))
      return Variant::null();
    ComPtr<plat::IDispatch> control = item->Control();
    edit = control ? plat::query<vxr::_VXREdit>(controlOf(control.get()).get()) : nullptr;
    variable = object->MakeVariable();
    if (!edit || !variable) return Variant::null();
    if (item->ParamState() & (vxr::vxrStateError | vxr::vxrStateRangeError)) return Variant::null();
  } catch (const plat::ComError&) {
    return Variant::null();
  }
  if (!edit->ValueChanged()) return Variant::null();
  return editedValue(edit.get(), variable.get());
}

void CommitEditDisplay(VXRHartComps::IDDComponents* model, vxr::_VXRDisplayStack* stack,
                       std::int32_t pageIndex, VXRHCRVH__000Vav::IGuiCtrl*) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  ComPtr<ddt::_CEditDisplay> display = PageShows(pageAt(stack, pageIndex).get()).editDisplay;
  if (!display) plat::raiseError(plat::rt::TypeMismatch, "ToolsModule", "No edit display page");
  ComPtr<ddt::_CEditDisplayItemList> items = display->EditItems();
  const std::int32_t count = items->Count();

  const auto members = [](ddt::_CObject* relation) {
    return relation->MakeWriteAsOne()->Modified();
  };
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<ddt::_CObject> object = items->Item(Variant(i))->obj();
    if (object->ObjectDefinition()->Kind() != ddt::ddoKWriteAsOneDef) {
      db->WriteObject(object.get());
      continue;
    }
    ComPtr<ddt::_CWriteAsOne> relation = object->MakeWriteAsOne();
    ComPtr<ddt::_CVariableItemList> modified = relation->Modified();
    for (std::int32_t m = 1; m <= modified->Count(); ++m) {
      ComPtr<ddt::_CVariable> member = modified->Item(Variant(m))->Variable();
      member->IsChecked(true);
      db->WriteObject(member->MakeObject().get());
    }
    relation->IsComplete(true);
    relation->InProgress(false);
    db->WriteObject(relation->MakeObject().get());
  }

  ComPtr<VXRHartComps::IDDDTMGUI> gui = model->DDGUI();
  const auto writeAndShow = [&](ddt::_CDefinition* definition) {
    WriteVariableToDevice(model, db->ReadObject(definition).get());
    ComPtr<ddt::_CObject> stored = db->ReadObject(definition);
    if (gui && stored) gui->ShowObject(stored.get());
  };
  for (std::int32_t i = 1; i <= count; ++i) {
    ComPtr<ddt::_CEditDisplayItem> item = items->Item(Variant(i));
    ComPtr<ddt::_CObject> object = item->obj();
    if (object->ObjectDefinition()->Kind() != ddt::ddoKWriteAsOneDef) {
      writeAndShow(object->ObjectDefinition().get());
      continue;
    }
    ComPtr<ddt::_CVariableItemList> modified = members(object.get());
    for (std::int32_t m = 1; m <= modified->Count(); ++m)
      writeAndShow(modified->Item(Variant(m))->Variable()->Definition().get());
  }
}

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
