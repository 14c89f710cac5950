// The business object's two component models, the driver's information object, and the box
// and error of a failed build.
#include <string>

#include "interfaces/hartcomps/audit_trail.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/automation/text.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/win/prompt.h"
#include "stdlib/comm/comm_seam.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/hostdata/dialog_provider.h"
#include "stdlib/infra/resource_util.h"
#include "stdlib/infra/xml_tester.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/kernel/component_model.h"
#include "stdlib/kernel/hart_kernel.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;
using VXRHartComps::IDDWorkerDB;

namespace {

constexpr std::string_view kComponentsProgId = "VXRHCRVH__000Vav.CDDComponents";
constexpr std::string_view kKernelExtensionProgId = "VXRHCRVH__000Vav.clsSecureKernel";
constexpr std::string_view kCommWrapperProgId = "VXRHCRVH__000Vav.CDDCommWrapper";
constexpr std::string_view kModalMessageProgId = "VXRHCRVH__000Ctrl.clsModalMessage";
using detail::kBusinessObjectSource;
constexpr std::string_view kFailureTitle = "DTM Instanciation Error";

ComPtr<_CDDComponents> newComponentModel(const std::string& driverName) {
  auto model = plat::createObject<_CDDComponents>(kComponentsProgId);
  model->DataModelClass(driverName + ".DDDataModel");
  model->KernelExtensionClass(kKernelExtensionProgId);
  model->CommWrapperClass(kCommWrapperProgId);
  model->Initialize(true);
  return model;
}

// Ends the use of a model whose build failed half-way, so that its parts let each other go.
void dropHalfBuilt(plat::ComPtr<VXRHartComps::IDDComponents>& model) {
  if (auto components = plat::query<_CDDComponents>(model))
    plat::ignoreErrors([&] { components->PrepareTermination(); });
  model = nullptr;
}

}  // namespace

namespace detail {

plat::ComPtr<VXRHartTypes::_CDefinition> variableDefinition(std::string_view name,
                                                            VXRHartTypes::enumDDObjectKind kind) {
  auto d = VXRHartTypes::create<VXRHartTypes::_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

plat::ComPtr<VXRHartTypes::_CVariable> readVariable(IDDWorkerDB* db,
                                                    VXRHartTypes::_CDefinition* definition) {
  if (!db) return {};
  plat::ComPtr<VXRHartTypes::_CObject> o = db->ReadObject(definition);
  return o ? o->MakeVariable() : nullptr;
}

std::span<const std::uint8_t> bytesOf(const Variant& v) {
  if (v.vt() != (plat::VT_ARRAY | plat::VT_UI1) || v.array().dims() != 1)
    plat::raiseError(plat::rt::TypeMismatch);
  const plat::SafeArray& a = v.array();
  return {a.bytes(), a.size()};
}

}  // namespace detail

ComPtr<VXRHartComps::IKernelInformation> clsFDT12BusinessObject::GetKernelInformation() {
  plat::ignoreErrors([&] { LoadSettings(); },
                     [&] {
                       if (!KernelInfo)
                         KernelInfo = plat::createObject<VXRHartComps::IKernelInformation>(
                             DriverName_ + ".KernelInformation");
                     });
  return KernelInfo;
}

void clsFDT12BusinessObject::modelBuildFailed(const plat::ComError& e, bool online) {
  const std::string first =
      "Component Model: Class " + DriverName_ + ".DDDataModel creation failed!";
  plat::MessageBox(
      0, first + "\r\n(Error = " + std::to_string(e.number()) + " - " + e.description() + ")",
      kFailureTitle, plat::MB_OK | plat::MB_ICONERROR);
  dropHalfBuilt(online ? OnlineComponents : OfflineComponents);
  plat::raiseError(kModelCreationFailed, std::string(kBusinessObjectSource), first);
}

void clsFDT12BusinessObject::applyKernelSwitches(IDDComponents* model, bool online) {
  auto kernel = plat::query<_CHARTKernel>(model->DDKernel());
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  auto setting = [&](std::string_view name, std::int32_t def) {
    return ReadDriverSetting(name, Variant(def)).toR8() != 0;
  };
  kernel->ForceReadInvalidVariables(online ? setting("ForceReadInvalidVariables", 1)
                                           : settings_.ForceReadInvalidVariables);
  kernel->WriteAllVariablesAfterEdit(online && settings_.WriteAllVariablesAfterEdit);
  kernel->AutoDetectStaticObjects(setting("AutoDetectStaticObjects", 0));
  kernel->OptimizeStaticRelations(setting("OptimizeStaticRelations", 0));
  kernel->DetectConditionalObjects(setting("DetectConditionalObjects", 0));
  kernel->SystemTag(systemTag_);
  if (!online) {
    kernel->AuditTrail(nullptr);
    kernel->AuditTrailMode(0);
    return;
  }
  if (settings_.AuditTrailMode != 0) {
    plat::ignoreErrors([&] {
      kernel->AuditTrail(plat::query<VXRHartComps::IFdtAuditTrail>(ParentContainer_).get());
      kernel->AuditTrailMode(settings_.AuditTrailMode);
    });
  } else {
    kernel->AuditTrail(nullptr);
  }
}

void clsFDT12BusinessObject::buildOfflineModel() {
  ComPtr<VXRHartComps::IDDDTMGUI> message;
  plat::ignoreErrors([&] { LoadSettings(); },
                     [&] {
                       // Most processes register no message control: asked without raising.
                       if (!plat::clsidFromProgId(kModalMessageProgId)) return;
                       auto created = plat::createObject<plat::Unknown>(kModalMessageProgId);
                       auto provider = plat::makeObject<clsFdtDialogProvider>();
                       provider->Initialize(this);
                       plat::invokeByName(
                           created.get(), "fdtDialog", plat::DISPATCH_PROPERTYPUTREF,
                           {Variant::dispatch(plat::query<plat::Unknown>(provider))});
                       message = plat::query<VXRHartComps::IDDDTMGUI>(created);
                       // The message windows are captioned with the driver's name.
                       if (auto control = plat::query<IGuiCtrl>(created))
                         control->Title(DriverName_);
                     });
  MessageControl = message;

  ComPtr<IFDTCommWrapper> fdtComm;
  try {
    OfflineComponents = plat::query<IDDComponents>(newComponentModel(DriverName_));
    ComPtr<VXRHartComps::IDDKernel> kernel = OfflineComponents->DDKernel();
    if (!settings_.DataModelWrapper.empty()) {
      auto wrapper = plat::createObject<IDataModelExtension>(settings_.DataModelWrapper);
      wrapper->WrappedObject(kernel->DataModel().get());
      kernel->DataModel(plat::query<VXRHartComps::IDDDataModel>(wrapper).get());
      wrapper->OpenPandorra(this);
    }
    applyKernelSwitches(OfflineComponents.get(), false);
    auto gui = plat::query<_CDDDTMGUI>(OfflineComponents->DDGUI());
    if (!gui) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
    if (MessageControl) {
      gui->MessageControl(MessageControl.get());
      MessageControl->ComponentModel(OfflineComponents.get());
    }
    gui->PrivateDialogsEnabled(PrivateDialogsEnabled_);
    auto db = plat::query<_CDDWorkerDB>(OfflineComponents->DDWorkerDB());
    if (!db) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
    db->DBKind(0);
    db->ModelProvider(this);
    db->InitUnitTable();
  } catch (const plat::ComError& e) {
    modelBuildFailed(e, false);
  }

  plat::ignoreErrors(
      [&] { fdtComm = plat::query<IFDTCommWrapper>(OfflineComponents->HARTComm()); });

  ComPtr<IDDWorkerDB> db = OfflineComponents->DDWorkerDB();
  try {
    if (fdtComm) fdtComm->FDTModelProvider(this);
    OfflineComponents->DDGUI()->LanguageID(LanguageCode);
    db->SetVariableAvailable(nullptr, true);
  } catch (const plat::ComError& e) {
    modelBuildFailed(e, false);
  }

  plat::ignoreErrors([&] { ApplyVariableEntries(*OfflineItems, db.get()); },
                     [&] {
                       auto pollItem = FindPersistItem(*OfflineItems, "POLLADDRESS");
                       auto tagItem = FindPersistItem(*OfflineItems, "TAGNAME");
                       if (!pollItem || !tagItem) return;
                       ComPtr<VXRHartComps::IDDCommWrapper> comm = OfflineComponents->HARTComm();
                       std::int32_t poll = 0;
                       std::string tag, longAddress;
                       comm->GetAddressInformation(poll, tag, longAddress);
                       const std::int32_t savedPoll = pollItem->data().toI4();
                       const std::string savedTag = tagItem->data().toText();
                       if (poll != savedPoll || tag != savedTag)
                         comm->SetAddressInformation(savedPoll, savedTag, "");
                     });

  try {
    auto extension = plat::query<IDataBaseExtension>(db);
    if (!extension) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
    extension->IsSynchronized(false);
    extension->IsDirty(false);
    OfflineComponents->HARTComm()->Emulate(true);
    ComPtr<VXRHartComps::IKernelInformation> info = GetKernelInformation();
    if (!info) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
    plat::query<_CDDComponents>(OfflineComponents)
        ->UpDownloadMenuName(
            ResourceUtil::StripBracketText(info->StdMenuEntry(VXRHartComps::UploadVariables)));
    initializeJobEngine();
    WriteKernelVariable(OfflineComponents.get(), "__VXR__InterfaceVersion",
                        Variant(std::int32_t{1}));
    WriteKernelVariable(OfflineComponents.get(), "__VXR__PRIVATEDIALOGENABLED",
                        Variant(static_cast<std::int16_t>(PrivateDialogsEnabled_ ? 1 : 0)));
    ApplyReconnectRetryNo(OfflineComponents.get());
    ApplyRefreshDefaults();
  } catch (const plat::ComError& e) {
    modelBuildFailed(e, false);
  }

  plat::ignoreErrors([&] {
    // Most installations register no SDK manager: asked without raising.
    if (!plat::clsidFromProgId(VXRHSDKCRVH__000INTERNALLib::kSdkManagerProgId)) return;
    SdkManager_ = plat::createObject<plat::Unknown>(VXRHSDKCRVH__000INTERNALLib::kSdkManagerProgId);
  });
  auto attachSdkManager = [&] {
    plat::ignoreErrors([&] {
      auto host = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost>(SdkManager_);
      auto dtmSdk = plat::query<VXRHSDKCRVH__000INTERNALLib::IDtmSDK>(this);
      if (host && dtmSdk) plat::check(host->SetDtmSDK(dtmSdk.get()));
    });
    auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(SdkManager_);
    if (!manager) plat::raiseError(plat::rt::NoSuchMember, std::string(kBusinessObjectSource));
    FDT::FdtBool attached = 0;
    plat::check(manager->AttachDtm(static_cast<_clsFDT12BusinessObject*>(this), &attached));
    plat::check(manager->put_PersistentData(SdkManagerData));
    if (OnlineComponents)
      if (auto comm = plat::query<_CDDCommWrapper>(OnlineComponents->HARTComm()))
        comm->SDKManager(SdkManager_.get());
  };
  if (SdkManager_) {
    try {
      attachSdkManager();
    } catch (const plat::ComError& e) {
      modelBuildFailed(e, false);
    }
  }

  NonPrintableFunctions = std::make_shared<plat::Collection>();
  const std::string nonPrintable =
      ReadDriverSetting("NonPrintableStdFunctions", Variant("")).toText();
  if (!nonPrintable.empty()) {
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = nonPrintable.find(';', start);
      NonPrintableFunctions->Add(
          Variant(plat::Trim(std::string_view(nonPrintable).substr(start, end - start))));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  ApplyHostLocale(OfflineComponents.get());
  modFDTDataModel::SetDataSetState(OfflineComponents.get(), PersistedDataSetState);
  modFDTDataModel::SetStorageState(OfflineComponents.get(), PersistedStateLoaded);
}

clsFDT12BusinessObject::ComPtr<clsFDT12BusinessObject::IDDComponents>
clsFDT12BusinessObject::CreateComponentModel() {
  if (!OfflineComponents) buildOfflineModel();
  if (XmlTester && !XmlTester->IsInitialized() && !SchemaPath_.empty()) {
    ComPtr<VXRHartComps::IDDDTMGUI> gui = OfflineComponents->DDGUI();
    XmlTester->Init(SchemaPath_, gui ? gui->TraceObject() : nullptr);
  }
  return OfflineComponents;
}

void clsFDT12BusinessObject::buildOnlineModel() {
  OnlineComponents = plat::query<IDDComponents>(newComponentModel(DriverName_));
  ComPtr<VXRHartComps::IDDKernel> kernel = OnlineComponents->DDKernel();
  if (!settings_.DataModelWrapper.empty()) {
    // The online wrapper forwards to the offline kernel's data model (the offline wrapper when
    // one is configured), so both models see one data model.
    auto wrapper = plat::createObject<IDataModelExtension>(settings_.DataModelWrapper);
    wrapper->WrappedObject(OfflineComponents->DDKernel()->DataModel().get());
    kernel->DataModel(plat::query<VXRHartComps::IDDDataModel>(wrapper).get());
    wrapper->OpenPandorra(this);
  }
  applyKernelSwitches(OnlineComponents.get(), true);
  auto gui = plat::query<_CDDDTMGUI>(OnlineComponents->DDGUI());
  auto offlineGui = plat::query<_CDDDTMGUI>(OfflineComponents->DDGUI());
  if (!gui || !offlineGui)
    plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  gui->MessageControl(offlineGui->MessageControl().get());
  gui->PrivateDialogsEnabled(PrivateDialogsEnabled_);
  OnlineComponents->DDGUI()->LanguageID(LanguageCode);
  ComPtr<IDDWorkerDB> db = OnlineComponents->DDWorkerDB();
  db->SetVariableAvailable(nullptr, false);
  ApplyVariableEntries(*OnlineItems, db.get());
  auto extension = plat::query<IDataBaseExtension>(db);
  if (!extension) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  extension->IsSynchronized(true);
  extension->IsDirty(false);
  OnlineComponents->HARTComm()->Emulate(true);
  if (ComPtr<VXRHartComps::IKernelInformation> info = GetKernelInformation())
    plat::query<_CDDComponents>(OnlineComponents)
        ->UpDownloadMenuName(
            ResourceUtil::StripBracketText(info->StdMenuEntry(VXRHartComps::UploadVariables)));
  auto worker = plat::query<_CDDWorkerDB>(db);
  auto offlineWorker = plat::query<_CDDWorkerDB>(OfflineComponents->DDWorkerDB());
  worker->DBKind(1);
  worker->ModelProvider(this);
  worker->InitUnitTable();
  ComPtr<_CDDSiStorManager> storage = newSiStorManager();
  storage->Initialize(OfflineComponents.get(), OnlineComponents.get());
  SingleStorageManager = storage;
  worker->SingleStorageManager(storage.get());
  offlineWorker->SingleStorageManager(storage.get());
  for (const Variant& item : offlineWorker->GetSingleStorageDefinitions()->Items()) {
    auto definition = plat::query<VXRHartTypes::_CDefinition>(item.objectPtr());
    if (!definition) continue;
    ComPtr<VXRHartTypes::_CObject> object =
        OfflineComponents->DDWorkerDB()->ReadObject(definition.get());
    plat::ignoreErrors([&] { storage->Update(0, object.get()); },
                       [&] { db->SetVariableAvailable(definition.get(), true); });
  }
  ComPtr<IFDTCommWrapper> fdtComm;
  plat::ignoreErrors([&] { fdtComm = plat::query<IFDTCommWrapper>(OnlineComponents->HARTComm()); });
  try {
    if (fdtComm) fdtComm->FDTModelProvider(this);
    WriteKernelVariable(OnlineComponents.get(), "__VXR__InterfaceVersion",
                        Variant(std::int32_t{1}));
    WriteKernelVariable(OnlineComponents.get(), "__VXR__PRIVATEDIALOGENABLED",
                        Variant(static_cast<std::int16_t>(PrivateDialogsEnabled_ ? 1 : 0)));
  } catch (const plat::ComError& e) {
    modelBuildFailed(e, true);
  }
  ComPtr<VXRHartTypes::_CVariable> busCategory;
  plat::ignoreErrors([&] {
    busCategory = OfflineComponents->DDKernel()->GetVariable(
        detail::variableDefinition("__VXR__BUSCATEGORY").get());
  });
  if (busCategory)
    db->WriteValue(detail::variableDefinition("__VXR__BUSCATEGORY").get(), busCategory->Value());
  ApplyReconnectRetryNo(OnlineComponents.get());
  ApplyHostLocale(OnlineComponents.get());
  if (auto comm = plat::query<_CDDCommWrapper>(OnlineComponents->HARTComm()))
    comm->SDKManager(SdkManager_.get());
  initializeJobEngine();
}

clsFDT12BusinessObject::ComPtr<clsFDT12BusinessObject::IDDComponents>
clsFDT12BusinessObject::CreateOnlineComponentModel() {
  if (!OfflineComponents) {
    CreateComponentModel();
  }
  if (!OnlineComponents) {
    try {
      buildOnlineModel();
    } catch (...) {
      // A failed online build leaves no half-built model behind for later requests.
      dropHalfBuilt(OnlineComponents);
      throw;
    }
  }
  return OnlineComponents;
}

}  // namespace VXRHCRVH__000Vav
