#include "stdlib/hostdata/host_menus.h"

#include <algorithm>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/base/ascii.h"
#include "stdlib/hostdata/host_catalogue.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/resource_util.h"

namespace VXRHCRVH__000Vav::modFDTDataModel {

using namespace VXRHartTypes;
using plat::ComPtr;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDKernel;

namespace {

struct HostMenuEntry {
  std::string_view name;
  HostMenuProcedure procedure;
};
constexpr HostMenuEntry kHostMenuProcedures[] = {
    {HostCatalogue::kConnectionMenu, &BuildConnectionMenu},
    {HostCatalogue::kUploadMenu, &BuildUploadMenu},
    {HostCatalogue::kUploadMenuExt, &BuildUploadMenuExt},
    {HostCatalogue::kUploadMenuDyn, &BuildUploadMenuDyn},
    {HostCatalogue::kProcessVariablesMenu, &BuildProcessVariablesMenu},
    {HostCatalogue::kTransmitterStatusMenu, &BuildTransmitterStatusMenu},
    {HostCatalogue::kStatusDisplayMenu, &BuildStatusDisplayMenu},
};
static_assert(std::size(kHostMenuProcedures) == std::size(HostCatalogue::kHostMenus));

// The connection menu's own items, appended after the tag and polling address.
constexpr std::string_view kConnectionVariables[] = {
    "__VXR__DynAvailTime", "__VXR__StaticAvailTime", "__VXR__RefreshOnConnect"};
constexpr std::string_view kStatusMethods[] = {"__VXR__ResetCCFMethod", "__VXR__EEPROMCtrlMethod"};

ComPtr<_CDefinition> definition(std::string_view name, enumDDObjectKind kind) {
  ComPtr<_CDefinition> def = create<_CDefinition>();
  def->Initialize(name, kind);
  return def;
}

ComPtr<_CMenuItem> menuItem(ComPtr<_CDefinition> def, bool displayValue, bool readOnly) {
  ComPtr<_CMenuItem> item = create<_CMenuItem>();
  item->Definition(def.get());
  item->Qualification(ddmiqTDisplayValue, displayValue);
  item->Qualification(ddmiqTReadOnly, readOnly);
  return item;
}

// Starts the menu anew with its label.
ComPtr<_CMenuItemList> startMenu(_CMenu* menu, std::int32_t labelId) {
  ComPtr<_CMenuItemList> items = create<_CMenuItemList>();
  menu->Items(items.get());
  menu->Label(DDConstants::GetResString(labelId));
  return items;
}

// A standard menu entry of the driver, reduced to its menu name.
std::string stdMenuName(IDDComponents* cm, VXRHartComps::enumStdMenuEntrys entry) {
  return ResourceUtil::StripBracketText(cm->KernelInformation()->StdMenuEntry(entry));
}

void walkMenu(IDDKernel* kernel, _CMenu* source, _CMenu* target, _CDefinitionSet* seen,
              std::vector<std::string>& path) {
  ComPtr<_CMenuItemList> items = source->Items();
  for (std::int32_t i = 1, n = items->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> def = items->Item(plat::Variant(i))->Definition();
    switch (def->Kind()) {
      case ddoKVariableDef: AddVariableItem(kernel, def.get(), target, seen); break;
      case ddoKMenuDef: {
        std::string key = plat::toLowerAscii(def->Name());
        if (std::find(path.begin(), path.end(), key) != path.end()) break;
        ComPtr<_CMenu> sub = kernel->GetMenu(def.get());
        path.push_back(std::move(key));
        walkMenu(kernel, sub.get(), target, seen, path);
        path.pop_back();
        break;
      }
      case ddoKEditDisplayDef:
        AddEditDisplayVariables(kernel, kernel->GetEditDisplay(def.get()).get(), target, seen);
        break;
      default: break;
    }
  }
}

// Walks a menu of the component model into the target, when one of that name exists.
void walkNamedMenu(IDDKernel* kernel, IDDComponents* cm, std::string_view name, _CMenu* target,
                   _CDefinitionSet* seen) {
  if (name.empty()) return;
  if (ComPtr<_CMenu> menu = FindMenu(cm, name)) AddMenuVariables(kernel, menu.get(), target, seen);
}

ComPtr<_CMenu> buildExtendedUpload(IDDKernel* kernel, IDDComponents* cm, _CMenu* menu,
                                   bool withOnlineParameters) {
  ComPtr<_CMenuItemList> items = startMenu(menu, idMenuStdUploadVariables);
  ComPtr<_CDefinitionSet> seen = create<_CDefinitionSet>();
  if (ComPtr<_CMenu> upload = FindMenu(cm, "upload_variables")) {
    ComPtr<_CMenuItemList> source = upload->Items();
    for (std::int32_t i = 1, n = source->Count(); i <= n; ++i) {
      ComPtr<_CMenuItem> item = source->Item(plat::Variant(i));
      ComPtr<_CDefinition> def = item->Definition();
      if (seen->IsInSet(def.get())) continue;
      items->Add(menuItem(def->GetCopy(), item->Qualification(ddmiqTDisplayValue),
                          item->Qualification(ddmiqTReadOnly))
                     .get());
      seen->Insert(def.get());
    }
  }
  if (withOnlineParameters)
    walkNamedMenu(kernel, cm, stdMenuName(cm, VXRHartComps::OnlineParameterize), menu, seen.get());
  if (!stdMenuName(cm, VXRHartComps::ProcessVariables).empty())
    walkNamedMenu(kernel, cm, HostCatalogue::kProcessVariablesMenu, menu, seen.get());
  if (!stdMenuName(cm, VXRHartComps::Status).empty())
    walkNamedMenu(kernel, cm, HostCatalogue::kStatusDisplayMenu, menu, seen.get());
  return menu;
}

// The reply items of a command's first transaction from position `first` on, as read-only
// display items; errors are ignored item by item.
ComPtr<_CMenu> buildFromReply(IDDKernel* kernel, _CMenu* menu, std::int32_t labelId,
                              std::string_view command, std::int32_t first,
                              bool definitionItemsOnly) {
  ComPtr<_CMenuItemList> items = startMenu(menu, labelId);
  ComPtr<_CDataItemList> reply;
  plat::ignoreErrors([&] {
    ComPtr<_CCommand> cmd = kernel->GetCommand(definition(command, ddoKCommandDef).get());
    if (cmd) reply = cmd->Transactions()->Item(1)->Reply();
  });
  if (!reply) return menu;
  const std::int32_t n = reply->Count();
  for (std::int32_t i = first; i <= n; ++i)
    plat::ignoreErrors([&] {
      ComPtr<_CDataItem> data = reply->Item(plat::Variant(i));
      if (definitionItemsOnly && data->Kind() != dddiTDefinition) return;
      ComPtr<_CDefinition> def = data->Definition();
      if (def) items->Add(menuItem(def->GetCopy(), true, true).get());
    });
  return menu;
}

}  // namespace

HostMenuProcedure hostMenuProcedure(std::string_view name) noexcept {
  if (!name.starts_with("__VXR__")) return nullptr;
  for (const HostMenuEntry& e : kHostMenuProcedures)
    if (e.name == name) return e.procedure;
  return nullptr;
}

ComPtr<_CMenu> FindMenu(IDDComponents* ComponentModel, std::string_view Name) {
  ComPtr<_CDefinition> def = definition(Name, ddoKMenuDef);
  ComPtr<_CObject> object = ComponentModel->DDWorkerDB()->ReadObject(def.get());
  if (!object || object->ObjectDefinition()->Kind() != ddoKMenuDef) return nullptr;
  return ComponentModel->DDKernel()->GetMenu(def.get());
}

void AddVariableItem(IDDKernel* Kernel, _CDefinition* Definition, _CMenu* Target,
                     _CDefinitionSet* Seen) {
  ComPtr<_CVariable> variable = Kernel->GetVariable(Definition);
  if (!variable->Handling(ddvhTRead) || variable->Class()->ClassInfo(ddvCLocal)) return;
  ComPtr<_CDefinition> def = Definition->GetCopy();
  if (!Seen) {
    Target->Items()->Add(menuItem(def, true, !variable->Handling(ddvhTWrite)).get());
    return;
  }
  if (Seen->IsInSet(def.get())) return;
  Target->Items()->Add(menuItem(def, true, true).get());
  Seen->Insert(def.get());
}

void AddEditDisplayVariables(IDDKernel* Kernel, _CEditDisplay* EditDisplay, _CMenu* Target,
                             _CDefinitionSet* Seen) {
  ComPtr<_CEditDisplayItemList> display = EditDisplay->DisplayItems();
  for (std::int32_t i = 1, n = display->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> def = display->Item(plat::Variant(i))->Definition();
    if (def->Kind() == ddoKVariableDef) AddVariableItem(Kernel, def.get(), Target, Seen);
  }
  ComPtr<_CEditDisplayItemList> edit = EditDisplay->EditItems();
  for (std::int32_t i = 1, n = edit->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> def = edit->Item(plat::Variant(i))->Definition();
    if (def->Kind() == ddoKVariableDef) {
      AddVariableItem(Kernel, def.get(), Target, Seen);
    } else if (def->Kind() == ddoKWriteAsOneDef) {
      ComPtr<_CVariableItemList> modified = Kernel->GetWriteAsOne(def.get())->Modified();
      for (std::int32_t j = 1, m = modified->Count(); j <= m; ++j)
        AddVariableItem(Kernel, modified->Item(plat::Variant(j))->Definition().get(), Target, Seen);
    }
  }
}

void AddMenuVariables(IDDKernel* Kernel, _CMenu* Source, _CMenu* Target, _CDefinitionSet* Seen) {
  std::vector<std::string> path{plat::toLowerAscii(Source->Definition()->Name())};
  walkMenu(Kernel, Source, Target, Seen, path);
}

ComPtr<_CMenu> BuildConnectionMenu(IDDKernel*, IDDComponents*, std::string_view, _CMenu* Obj) {
  ComPtr<_CMenuItemList> items = create<_CMenuItemList>();
  ComPtr<_CMenuItemList> current = Obj->Items();
  if (current && current->Count() > 1) {
    items->Add(current->Item(plat::Variant(1)).get());
    items->Add(current->Item(plat::Variant(2)).get());
  }
  for (std::string_view name : kConnectionVariables)
    items->Add(menuItem(definition(name, ddoKVariableDef), true, false).get());
  Obj->Items(items.get());
  return Obj;
}

ComPtr<_CMenu> BuildUploadMenu(IDDKernel* Kernel, IDDComponents* ComponentModel, std::string_view,
                               _CMenu* Obj) {
  ComPtr<_CMenuItemList> items = startMenu(Obj, idMenuStdUploadVariables);
  ComPtr<VXRHartComps::IDDWorkerDB> db = ComponentModel->DDWorkerDB();
  for (std::int32_t i = 1, n = db->Count(); i <= n; ++i) {
    ComPtr<_CDefinition> def = db->Object(plat::Variant(i))->ObjectDefinition();
    if (def->Kind() != ddoKVariableDef) continue;
    ComPtr<_CVariable> variable = Kernel->GetVariable(def.get());
    ComPtr<_CVariableClass> cls = variable->Class();
    if (!variable->Handling(ddvhTRead) || cls->ClassInfo(ddvCLocal) || cls->ClassInfo(ddvCDynamic))
      continue;
    items->Add(menuItem(def->GetCopy(), true, !variable->Handling(ddvhTWrite)).get());
  }
  return Obj;
}

ComPtr<_CMenu> BuildUploadMenuExt(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                  std::string_view, _CMenu* Obj) {
  return buildExtendedUpload(Kernel, ComponentModel, Obj, true);
}

ComPtr<_CMenu> BuildUploadMenuDyn(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                  std::string_view, _CMenu* Obj) {
  return buildExtendedUpload(Kernel, ComponentModel, Obj, false);
}

ComPtr<_CMenu> BuildProcessVariablesMenu(IDDKernel* Kernel, IDDComponents*, std::string_view,
                                         _CMenu* Obj) {
  return buildFromReply(Kernel, Obj, idMenuStdProcessVariables,
                        "read_dynamic_variables_and_pv_current", 3, false);
}

ComPtr<_CMenu> BuildTransmitterStatusMenu(IDDKernel* Kernel, IDDComponents*, std::string_view,
                                          _CMenu* Obj) {
  return buildFromReply(Kernel, Obj, idMenuStdXStatusVariables,
                        "read_additional_transmitter_status", 2, true);
}

ComPtr<_CMenu> BuildStatusDisplayMenu(IDDKernel* Kernel, IDDComponents* ComponentModel,
                                      std::string_view, _CMenu* Obj) {
  ComPtr<_CMenuItemList> items = startMenu(Obj, idMenuStdStatusDisplay);
  ComPtr<_CCommand> identify;
  plat::ignoreErrors([&] {
    identify = Kernel->GetCommand(definition("read_unique_identifier", ddoKCommandDef).get());
  });
  if (!identify) return Obj;
  plat::ignoreErrors([&] {
    ComPtr<_CDefinition> def =
        identify->Transactions()->Item(1)->Reply()->Item(plat::Variant(2))->Definition();
    if (def) items->Add(menuItem(def->GetCopy(), true, true).get());
  });
  ComPtr<VXRHartComps::IDDWorkerDB> db = ComponentModel->DDWorkerDB();
  for (std::string_view name : kStatusMethods) {
    ComPtr<_CDefinition> def = definition(name, ddoKMethodDef);
    ComPtr<_CObject> method;
    plat::ignoreErrors([&] { method = db->ReadObject(def.get()); });
    if (method) items->Add(menuItem(def, false, false).get());
  }
  ComPtr<_CMenu> status =
      Kernel->GetMenu(definition(HostCatalogue::kTransmitterStatusMenu, ddoKMenuDef).get());
  if (status->Items()->Count() > 0)
    items->Add(menuItem(status->Definition()->GetCopy(), false, false).get());
  return Obj;
}

}  // namespace VXRHCRVH__000Vav::modFDTDataModel
