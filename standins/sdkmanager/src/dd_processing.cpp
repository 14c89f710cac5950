#include "standins/sdkmanager/src/dd_processing.h"

#include <set>
#include <string>

#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/data_extensions.h"
#include "platform/base/ascii.h"
#include "platform/errors/errors.h"
#include "standins/sdkmanager/src/model_link.h"
#include "standins/sdkmanager/src/typed_value.h"

namespace VXRHSDKCRVH__000Manager {

namespace ddt = VXRHartTypes;
namespace sdk = SdkTypeCatalog;
using VXRHartComps::IDDComponents;
using VXRHartComps::IDDDTMGUI;
using VXRHartComps::IDDKernel;

namespace {

// The end of a call that completes at once: Result, then Status done.
void finish(ISDKAsyncStatus* status, bool ok, const std::string& reason = {}) {
  if (!status) return;
  plat::ignoreErrors([&] {
    if (!ok) plat::check(status->put_ErrorInformation(reason));
    plat::check(status->put_Result(Variant(ok)));
    plat::check(status->put_Status(sdk::sdkASDone));
  });
}

std::string describe(const plat::ComError& e) {
  return e.description().empty() ? "Error " + std::to_string(e.number()) : e.description();
}

// The value being written, answered to the kernel for the length of its scope.
class WritingScope {
 public:
  WritingScope(ModelLink& link, std::string name, Variant value) : link_(link) {
    link_.writing(std::move(name), std::move(value));
  }
  ~WritingScope() { link_.writingDone(); }
  WritingScope(const WritingScope&) = delete;
  WritingScope& operator=(const WritingScope&) = delete;

 private:
  ModelLink& link_;
};

// The menu the work runs in when it holds the element: the one started, else the kernel's;
// null for none. readOnly tells whether the menu marks the element read-only.
ComPtr<ddt::_CMenu> menuHolding(ManagerCore& core, IDDKernel* kernel, ObjectId* menuId,
                                const ObjectId& element, bool& readOnly) {
  readOnly = false;
  if (!menuId) return nullptr;
  ComPtr<ddt::_CMenu> menu;
  if (auto started = core.startedMenus.find(menuId); started != core.startedMenus.end())
    menu = started->second.second;
  if (!menu) menu = kernel->GetMenu(menuId->definition());
  ComPtr<ddt::_CMenuItemList> items = menu ? menu->Items() : nullptr;
  const std::int32_t n = items ? items->Count() : 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    ComPtr<ddt::_CMenuItem> item = items->Item(Variant(i));
    ComPtr<ddt::_CDefinition> d = item->Definition();
    if (d->Kind() == element.kind() && plat::equalsNoCaseAscii(d->Name(), element.name())) {
      readOnly = item->Qualification(ddt::ddmiqTReadOnly);
      return menu;
    }
  }
  return nullptr;
}

// Whether the last write of the variable reached the device; the reason where it did not.
bool deviceTook(ManagerCore& core, IDDComponents* model, IDDKernel* kernel, ddt::_CDefinition* d,
                std::string& reason) {
  ComPtr<VXRHartComps::IDDCommWrapper> comm = model->HARTComm();
  if (!comm) return true;
  const std::string name = d->Name();
  if (comm->LastResult() != VXRHartComps::BI_SUCCESS) {
    reason = "The device did not take " + name + ": no answer.";
    return false;
  }
  const std::vector<std::uint8_t> status = comm->LastStatus();
  const std::uint8_t response = status.size() > 0 ? status[0] : 0;
  const std::uint8_t communication = status.size() > 1 ? status[1] : 0;
  if (communication != 0) {
    reason = "The device did not take " + name + ": communication error " +
             std::to_string(communication) + ".";
    return false;
  }
  if (response == 0) return true;
  ComPtr<ddt::_CResponseCode> code;
  plat::ignoreErrors([&] {
    ComPtr<ddt::_CTransactionDef> write = kernel->FindWriteCommand(d);
    ComPtr<ddt::_CCommand> command = write->Command();
    plat::ignoreErrors([&] {
      code =
          command->Transactions()->FindItem(write->Number())->ResponseCodes()->FindItem(response);
    });
    if (!code) code = command->ResponseCodes()->FindItem(response);
  });
  if (code) {
    const ddt::enumDDResponseCodeType kind = code->Kind();
    if (kind == ddt::ddrcTSUCCESS || kind == ddt::ddrcTDATA_ENTRY_WARNING ||
        kind == ddt::ddrcTMISC_WARNING)
      return true;
  }
  reason = "The device did not take " + name + ": response code " + std::to_string(response);
  if (code) {
    std::string language = "en";
    plat::ignoreErrors([&] {
      if (ComPtr<IDDDTMGUI> gui = model->DDGUI())
        if (std::string l = gui->LanguageID(); !l.empty()) language = l;
    });
    reason += ", " + core.languagePart(code->Description(), language);
  }
  reason += ".";
  return false;
}

// The variable and those it relates to go to the device, the related ones first, each once,
// while the data set matches the device and the variable is marked to be written.
struct DeviceWrite {
  ManagerCore& core;
  IDDComponents* model;
  IDDKernel* kernel;
  VXRHartComps::IDDWorkerDB* db;
  std::set<std::string> written;  // lower-case names
  std::string& reason;

  bool write(ddt::_CObject* object) {
    if (!object || object->ObjectDefinition()->Kind() != ddt::ddoKVariableDef) return true;
    ComPtr<ddt::_CVariable> variable = object->MakeVariable()->GetCopy();
    if (!variable->ToBeWritten()) return true;
    ComPtr<ddt::_CDefinition> d = variable->Definition();
    if (!written.insert(plat::toLowerAscii(d->Name())).second) return true;
    if (ComPtr<ddt::_CVariableDefinitionSet> related = variable->Relations())
      for (std::int32_t i = 1, n = related->Count(); i <= n; ++i)
        if (!write(db->ReadObject(related->Item(i).get()).get())) return false;
    kernel->WriteVariable(d.get(), variable->Value());
    bool local = false;
    plat::ignoreErrors([&] { local = variable->Class()->ClassInfo(ddt::ddvCLocal); });
    return local || deviceTook(core, model, kernel, d.get(), reason);
  }
};

bool toDevice(ManagerCore& core, IDDComponents* model, IDDKernel* kernel, ddt::_CDefinition* d,
              std::string& reason) {
  ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
  auto extension = plat::query<VXRHCRVH__000Vav::IDataBaseExtension>(db.get());
  if (!extension || !extension->IsSynchronized()) return true;
  DeviceWrite run{core, model, kernel, db.get(), {}, reason};
  return run.write(db->ReadObject(d).get());
}

bool writeVariable(ManagerCore& core, ModelLink& link, IDDComponents* model, IDDKernel* kernel,
                   PendingWork& work, std::string& reason) {
  const ObjectId& element = *work.element;
  ddt::_CDefinition* d = element.definition();
  ComPtr<ddt::_CVariable> variable = kernel->GetVariable(d);
  if (!variable->Handling(ddt::ddvhTWrite)) {
    reason = element.name() + " cannot be written.";
    return false;
  }
  std::optional<Variant> typed = typedValue(variable.get(), work.value, reason);
  if (!typed) return false;
  bool readOnly = false;
  ComPtr<ddt::_CMenu> menu = menuHolding(core, kernel, work.menu.get(), element, readOnly);
  if (readOnly) {
    reason = element.name() + " is read-only in the menu " + work.menu->name() + ".";
    return false;
  }
  if (menu) {
    ComPtr<ddt::_CObject> object = variable->MakeObject();
    const WritingScope writing(link, element.name(), *typed);
    kernel->ExecuteMenu(menu.get(), object.get(), true);
    kernel->ExecuteMenu(menu.get(), object.get(), false);
  } else {
    ComPtr<VXRHartComps::IDDWorkerDB> db = model->DDWorkerDB();
    db->SetVariableError(d, 0, "");
    db->WriteValue(d, *typed);
    kernel->ExecuteRelations(d);
  }
  if (element.access() != sdk::sdkATonline) return true;
  return toDevice(core, model, kernel, d, reason);
}

bool runMethod(ManagerCore& core, IDDKernel* kernel, PendingWork& work, std::string& reason) {
  const ObjectId& element = *work.element;
  if (!work.value.isEmpty()) {
    reason = "The method " + element.name() + " takes no value.";
    return false;
  }
  if (!kernel->GetMethodValidity(element.definition())) {
    reason = "The method " + element.name() + " is not valid.";
    return false;
  }
  bool readOnly = false;
  ComPtr<ddt::_CMenu> menu = menuHolding(core, kernel, work.menu.get(), element, readOnly);
  if (menu)
    kernel->ExecuteMenu(menu.get(), kernel->GetMethod(element.definition())->MakeObject().get(),
                        true);
  else
    kernel->ExecuteMethod(element.definition(), nullptr);
  return true;
}

bool execute(ManagerCore& core, PendingWork& work, std::string& reason) {
  ModelLink& link = core.link(work.element->access());
  ComPtr<IDDComponents> model = link.model();
  ComPtr<IDDKernel> kernel = model ? model->DDKernel() : nullptr;
  if (!kernel) {
    reason = "The data set of " + work.element->name() + " is gone.";
    return false;
  }
  switch (work.element->kind()) {
    case ddt::ddoKVariableDef:
      return writeVariable(core, link, model.get(), kernel.get(), work, reason);
    case ddt::ddoKMethodDef: return runMethod(core, kernel.get(), work, reason);
    default: reason = work.element->name() + " is neither a variable nor a method."; return false;
  }
}

// The identifiers of a call, checked: both of this manager and of one data set, the menu a
// menu. Null where they are not.
ObjectId* ownMenu(ManagerCore& core, ISDKDDObjectID* menu) {
  ObjectId* m = core.ownId(menu);
  return m && m->kind() == ddt::ddoKMenuDef ? m : nullptr;
}

}  // namespace

void runWork(ManagerCore& core, PendingWork& work) {
  std::string reason;
  bool ok = false;
  try {
    ok = execute(core, work, reason);
  } catch (const plat::ComError& e) {
    reason = describe(e);
  } catch (const std::exception& e) {
    reason = e.what();
  }
  finish(work.status.get(), ok, reason);
}

void abandonWork(PendingWork& work) {
  if (!work.status) return;
  plat::ignoreErrors([&] {
    plat::check(work.status->put_ErrorInformation("The SDK manager was released."));
    plat::check(work.status->put_Result(Variant(false)));
    plat::check(work.status->put_Status(sdk::sdkASBreakByCallee));
  });
}

HRESULT DDProcessing::StartMenu(ISDKDDObjectID* pMenu, ISDKAsyncStatus* pAsyncStatus) {
  const std::shared_ptr<ManagerCore> core = liveCore(core_);
  if (!core) return plat::E_UNEXPECTED;
  ObjectId* menu = ownMenu(*core, pMenu);
  if (!menu) return plat::E_INVALIDARG;
  try {
    ComPtr<IDDComponents> model = core->link(menu->access()).model();
    if (!model) plat::raiseError(plat::E_FAIL, {}, "The data set is gone.");
    ComPtr<IDDKernel> kernel = model->DDKernel();
    ComPtr<ddt::_CMenu> started;
    if (menu->access() == sdk::sdkATonline)
      if (auto async = plat::query<VXRHartComps::IDDKernel2>(kernel.get()))
        started = async->AsyncStartMenu(menu->definition());
    if (!started) started = kernel->StartMenu(menu->definition());
    core->startedMenus[menu] = {ComPtr<ObjectId>(menu), started};
  } catch (const plat::ComError& e) {
    if (!pAsyncStatus) return e.hresult();
    finish(pAsyncStatus, false, describe(e));
    return plat::S_OK;
  }
  finish(pAsyncStatus, true);
  return plat::S_OK;
}

HRESULT DDProcessing::ExitMenu(ISDKDDObjectID* pMenu, ISDKAsyncStatus* pAsyncStatus) {
  const std::shared_ptr<ManagerCore> core = liveCore(core_);
  if (!core) return plat::E_UNEXPECTED;
  ObjectId* menu = ownMenu(*core, pMenu);
  if (!menu) return plat::E_INVALIDARG;
  core->startedMenus.erase(menu);
  std::erase_if(core->enteredElements, [menu](const auto& e) { return e.first == menu; });
  finish(pAsyncStatus, true);
  return plat::S_OK;
}

namespace {

// Enters (or leaves) an element of a menu: both this manager's objects of one data set.
HRESULT enterOrLeave(const std::weak_ptr<ManagerCore>& weak, ISDKDDObjectID* pMenu,
                     ISDKDDObjectID* pElement, ISDKAsyncStatus* pAsyncStatus, bool enter) {
  const std::shared_ptr<ManagerCore> core = liveCore(weak);
  if (!core) return plat::E_UNEXPECTED;
  ObjectId* menu = ownMenu(*core, pMenu);
  ObjectId* element = core->ownId(pElement);
  if (!menu || !element || menu->access() != element->access()) return plat::E_INVALIDARG;
  if (enter)
    core->enteredElements.emplace(menu, element);
  else
    core->enteredElements.erase({menu, element});
  finish(pAsyncStatus, true);
  return plat::S_OK;
}

}  // namespace

HRESULT DDProcessing::EnterMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                                      ISDKAsyncStatus* pAsyncStatus) {
  return enterOrLeave(core_, pMenu, pElement, pAsyncStatus, true);
}

HRESULT DDProcessing::ExitMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                                     ISDKAsyncStatus* pAsyncStatus) {
  return enterOrLeave(core_, pMenu, pElement, pAsyncStatus, false);
}

HRESULT DDProcessing::ExecuteMenuObject(ISDKDDObjectID* pMenu, ISDKDDObjectID* pElement,
                                        const Variant& varValue, ISDKAsyncStatus* pAsyncStatus) {
  const std::shared_ptr<ManagerCore> core = liveCore(core_);
  if (!core) return plat::E_UNEXPECTED;
  ObjectId* element = core->ownId(pElement);
  ObjectId* menu = pMenu ? ownMenu(*core, pMenu) : nullptr;
  if (!element || (pMenu && (!menu || menu->access() != element->access())))
    return plat::E_INVALIDARG;
  return plat::boundary([&] {
    if (pAsyncStatus) plat::check(pAsyncStatus->put_Status(sdk::sdkASRunning));
    core->queueWork({ComPtr<ObjectId>(menu), ComPtr<ObjectId>(element), varValue.deref(),
                     ComPtr<ISDKAsyncStatus>(pAsyncStatus)});
  });
}

}  // namespace VXRHSDKCRVH__000Manager
