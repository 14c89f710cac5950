// The lifecycle and communication calls of the business object, and import and export.
#include <string>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdttools/fdt_tools.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/library/data_extensions.h"
#include "interfaces/sdk/sdk_manager.h"
#include "platform/automation/text.h"
#include "platform/com/classes.h"
#include "stdlib/comm/comm_wrapper.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/infra/event_dispatcher.h"
#include "stdlib/infra/model_settings.h"
#include "stdlib/infra/xml_dom.h"
#include "stdlib/jobs/gui_manager.h"
#include "stdlib/workerdb/worker_db.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;

namespace {

constexpr std::string_view kDifferentBusCategory =
    "Communication DTM and DTM have different BusCategory";
constexpr std::string_view kVBIStreamProgId = "VXRFDTTools.VBIStream";

// The states each call accepts.
constexpr std::int32_t kPrivateDialogStates[] = {5, 6, 7, 8, 10};
constexpr std::int32_t kReleaseCommunicationStates[] = {6, 7, 8, 10};
// An instance initialised or loaded but never configured (3, 4) is released as well: once its
// offline model exists the model holds it, and a refused release would keep it for good.
constexpr std::int32_t kReleaseStates[] = {1, 2, 3, 4, 5, 9};

using detail::accepted;
using detail::trueFalse;

void notifyFunctionChanged(plat::Unknown* container, const std::string& systemTag) {
  plat::ignoreErrors([&] {
    if (auto events = plat::query<FDT::IDtmEvents>(container))
      plat::check(events->OnFunctionChanged(systemTag));
  });
}

plat::ComPtr<IDataBaseExtension> extensionOf(VXRHartComps::IDDComponents* model) {
  auto extension = plat::query<IDataBaseExtension>(model->DDWorkerDB());
  if (!extension) plat::raiseError(plat::rt::ObjectNotSet, "clsFDT12BusinessObject");
  return extension;
}

}  // namespace

// ---- InitNew ----------------------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::InitNew(std::string_view deviceType, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (DtmState_ != dtmStateEnvironmentKnown) return;
    DtmState_ = dtmStateInitialised;
    bool answer = false;
    const std::int32_t failed = plat::ignoreErrors([&] {
      clsXml xml;
      xml.SchemaPath(SchemaPath_);
      xml.XmlStream(deviceType);
      const std::string subDeviceType = xml.GetInformation("FDT/fdt:DtmDeviceType/subDeviceType");
      DriverName_ = subDeviceType.substr(0, subDeviceType.find('.'));
      if (DriverName_.empty()) return;
      NoDriverAtStart = false;
      bool started = true;
      try {
        CreateComponentModel();
      } catch (const plat::ComError&) {
        started = false;
      }
      if (!started) {
        DtmState_ = dtmStateReleased;
        return;
      }
      if (!OfflineComponents) return;
      notifyFunctionChanged(ParentContainer_.get(), systemTag_);
      answer = true;
    });
    if (failed != 0)
      TraceFdtCall("IDtm::InitNew\r\nDeviceType: " + std::string(deviceType) +
                   "\r\nresult: " + trueFalse(answer));
    *result = fdtAnswer(answer);
  });
}

// ---- SetCommunication and its release -----------------------------------------------------------

bool clsFDT12BusinessObject::IsSupportedBusCategory(std::string_view busCategories,
                                                    std::string_view busCategory) {
  bool supported = false;
  plat::ignoreErrors([&] {
    clsXml xml;
    xml.SchemaPath(SchemaPath_);
    xml.XmlStream(busCategories);
    plat::XmlNodeList found = xml.FindElements("fdt:BusCategories");
    if (found.length() == 0) return;
    const std::string wanted = plat::UCase(busCategory);
    for (plat::XmlNode entry = found.item(0).firstChild(); entry; entry = entry.nextSibling()) {
      if (entry.nodeType() != plat::XmlNodeType::Element) continue;
      const std::string category = plat::UCase(entry.getAttribute("busCategory").value_or(""));
      if (category != wanted) continue;
      bool hasChildren = false, communicates = false;
      for (plat::XmlNode child = entry.firstChild(); child; child = child.nextSibling()) {
        if (child.nodeType() != plat::XmlNodeType::Element) continue;
        hasChildren = true;
        if (plat::LCase(child.getAttribute("communicationType").value_or("")) == "supported")
          communicates = true;
      }
      if (!hasChildren || communicates) supported = true;
    }
  });
  return supported;
}

void clsFDT12BusinessObject::copyBusCategory() {
  auto definition = detail::variableDefinition("__VXR__BUSCATEGORY");
  ComPtr<VXRHartComps::IDDWorkerDB> offlineDb = OfflineComponents->DDWorkerDB();
  ComPtr<VXRHartComps::IDDWorkerDB> onlineDb = OnlineComponents->DDWorkerDB();
  ComPtr<VXRHartTypes::_CVariable> offline;
  bool differ = false;
  plat::ignoreErrors([&] {
    offline = detail::readVariable(offlineDb.get(), definition.get());
    if (!offline) return;
    auto online = detail::readVariable(onlineDb.get(), definition.get());
    differ = !online || plat::compare(offline->Value(), online->Value()) != plat::VarCmp::Eq;
    onlineDb->WriteObject(offline->MakeObject().get());
  });
  if (!offline || !differ) return;
  plat::ignoreErrors([&] {
    auto enumerator = offline->TypeInfo()->EnumeratorSet()->FindItem(offline->Value().toI4());
    if (!enumerator) return;
    if (auto worker = plat::query<_CDDWorkerDB>(onlineDb))
      worker->LoadIniDefaults(OnlineComponents->KernelInformation().get(),
                              enumerator->Description());
  });
}

HRESULT clsFDT12BusinessObject::SetCommunication(FDT::IFdtCommunication* communication,
                                                 FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    const std::string busCategory = plat::UCase(GetBusCategory(OfflineComponents.get()));
    std::string protocols;
    plat::ignoreErrors([&] {
      Variant answer;
      if (communication) plat::check(communication->GetSupportedProtocols(&answer));
      protocols = answer.isEmpty() ? std::string() : answer.toText();
    });
    if (!plat::Trim(protocols).empty() && !IsSupportedBusCategory(protocols, busCategory)) {
      if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
        plat::ignoreErrors(
            [&] { plat::check(events->OnErrorMessage(systemTag_, kDifferentBusCategory)); });
      return;
    }
    bool answer = false;
    if (communication && DtmState_ == dtmStateConfigured) {
      DtmState_ = dtmStateCommunicationSet;
      CreateOnlineComponentModel();
      copyBusCategory();
      ParentComm_ = communication;
      OnlineComponents->DDGUI()->StopCurrentEditing();
      if (auto wrapper = plat::query<IFDTCommWrapper>(OnlineComponents->HARTComm())) {
        wrapper->FDTCommunication(communication);
        wrapper->FDTContainer(plat::query<FDT::IFdtContainer>(ParentContainer_).get());
      }
      StartJob(kConnectJobId, jkConnect);
      answer = true;
    }
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtm_SetCommunication\r\nresult: " + trueFalse(answer));
  });
}

HRESULT clsFDT12BusinessObject::ReleaseCommunication(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    bool answer = false;
    if (DtmState_ == dtmStateCommunicationSet) {
      DtmState_ = dtmStateConfigured;
      ParentComm_ = nullptr;
      plat::ignoreErrors([&] {
        if (auto wrapper = plat::query<IFDTCommWrapper>(OnlineComponents->HARTComm())) {
          wrapper->FDTCommunication(nullptr);
          wrapper->FDTContainer(nullptr);
        }
      });
      notifyFunctionChanged(ParentContainer_.get(), systemTag_);
      answer = true;
    }
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtm_ReleaseCommunication\r\nresult: " + trueFalse(answer));
  });
}

HRESULT clsFDT12BusinessObject::PrepareToReleaseCommunication(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    TraceFdtCall("IDtm_PrepareToReleaseCommunication");
    if (!accepted(kReleaseCommunicationStates, DtmState_)) return;
    if (modEventDispatcher::GetActiveLoopsCount() >= 1) return;
    if (OnlineComponents) {
      OnlineComponents->DDGUI()->StopCurrentEditing();
      if (auto* wrapper = dynamic_cast<CDDCommWrapper*>(OnlineComponents->HARTComm().get()))
        wrapper->SetReleasingCommunication(true);
    }
    StartJob(kReleaseCommunicationJobId, jkReleaseCommunication);
    *result = -1;
  });
}

// ---- the end of the instance --------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::PrepareToRelease(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kReleaseStates, DtmState_)) return;
    if (!OfflineComponents) {
      auto events = plat::query<FDT::IDtmEvents>(ParentContainer_);
      if (auto manager = plat::query<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal>(SdkManager_))
        plat::check(manager->ReleaseDtm(), "SDKManager");
      TraceFdtCall("Call of IDtmEvents::OnPreparedToRelease(" + systemTag_ + ")");
      SdkManager_ = nullptr;
      ParentContainer_ = nullptr;
      if (events) plat::check(events->OnPreparedToRelease(systemTag_));
      *result = -1;
      return;
    }
    if (!NoDriverAtStart) extensionOf(OfflineComponents.get())->IsDirty(false);
    ParentContainer_ = nullptr;
    StartJob(kReleaseJobId, jkRelease);
    TraceFdtCall("IDtm::PrepareToRelease\r\nresult: True");
    *result = -1;
  });
}

HRESULT clsFDT12BusinessObject::PrepareToDelete(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (DtmState_ != dtmStateConfigured) return;
    if (ActiveModalFunctionId != 0) return;
    if (OpenFunctionWindows->Count() != 0) return;
    DtmState_ = dtmStateDeleting;
    if (OfflineComponents) extensionOf(OfflineComponents.get())->IsDirty(false);
    *result = -1;
  });
}

HRESULT clsFDT12BusinessObject::PrivateDialogEnabled(FdtBool enabled, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kPrivateDialogStates, DtmState_)) return;
    PrivateDialogsEnabled_ = settings_.ForcePrivateDialogsEnabled || enabled != 0;
    const Variant flag(static_cast<std::int16_t>(PrivateDialogsEnabled_ ? 1 : 0));
    for (IDDComponents* model : {OfflineComponents.get(), OnlineComponents.get()})
      if (model)
        if (auto gui = plat::query<_CDDDTMGUI>(model->DDGUI()))
          gui->PrivateDialogsEnabled(PrivateDialogsEnabled_);
    auto version = detail::variableDefinition("__VXR__InterfaceVersion");
    auto privateDialogs = detail::variableDefinition("__VXR__PRIVATEDIALOGENABLED");
    if (OfflineComponents) {
      ComPtr<VXRHartComps::IDDWorkerDB> db = OfflineComponents->DDWorkerDB();
      db->WriteValue(version.get(), Variant(std::int32_t{1}));
      db->WriteValue(privateDialogs.get(), flag);
      OfflineComponents->DDGUI()->ShowObject(db->ReadObject(privateDialogs.get()).get());
    }
    if (OnlineComponents) {
      ComPtr<VXRHartComps::IDDWorkerDB> db = OnlineComponents->DDWorkerDB();
      db->WriteValue(version.get(), Variant(std::int32_t{1}));
      OnlineComponents->DDKernel()->WriteVariable(privateDialogs.get(), flag);
      OnlineComponents->DDGUI()->ShowObject(db->ReadObject(privateDialogs.get()).get());
    }
    *result = -1;
    TraceFdtCall("IDtm_PrivateDialogEnabled\r\nenabled: " + trueFalse(enabled != 0) +
                 "\r\nresult: True");
  });
}

HRESULT clsFDT12BusinessObject::InvokeFunctionRequest(std::string_view invokeId,
                                                      std::string_view functionCall,
                                                      FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kPrivateDialogStates, DtmState_)) return;
    std::int32_t function = 0;
    plat::ignoreErrors([&] {
      clsXml xml;
      xml.SchemaPath(SchemaPath_);
      xml.XmlStream(functionCall);
      function =
          Variant(plat::Trim(xml.GetInformation("FDT/FDTFunctionCall/func:functionId"))).toI4();
    });
    bool answer = false;
    std::string queuedId(invokeId);
    if (OnlineComponents && (function == -1 || function == -2) && JobEngine_) {
      queuedId = JobEngine_->StartJob(invokeId, function == -2 ? jkRefresh : jkReconnect);
      answer = true;
    }
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtm::InvokeFunctionRequest\r\ninvokeId: " + queuedId + "\r\nfunctionCall: " +
                 std::string(functionCall) + "\r\nresult: " + trueFalse(answer));
  });
}

// ---- import and export --------------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::Export(plat::IStream* stream, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  if (DtmState_ != dtmStateConfigured) return plat::S_OK;
  bool answer = false;
  plat::ignoreErrors([&] {
    if (IsObserverLevel() || !CreateComponentModel()) return;
    auto extension = extensionOf(OfflineComponents.get());
    const bool dirty = extension->IsDirty();
    auto bag = plat::makePropertyBag();
    try {
      Class_WriteProperties(bag.get());
    } catch (...) {
      extension->IsDirty(dirty);
      throw;
    }
    extension->IsDirty(dirty);
    const std::vector<std::uint8_t> image = bag->image();
    auto writer = plat::createObject<VXRFDTTools::IVBIStream>(kVBIStreamProgId);
    plat::check(writer->Write(stream, Variant::bytes(image.data(), image.size())));
    answer = true;
  });
  *result = fdtAnswer(answer);
  TraceFdtCall("IDtmImportExport_Export\r\nresult: " + trueFalse(answer));
  return plat::S_OK;
}

HRESULT clsFDT12BusinessObject::Import(plat::IStream* stream, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  if (DtmState_ != dtmStateConfigured) return plat::S_OK;
  bool answer = false;
  plat::ignoreErrors([&] {
    if (IsObserverLevel()) return;
    auto reader = plat::createObject<VXRFDTTools::IVBIStream>(kVBIStreamProgId);
    Variant buffer;
    plat::check(reader->Read(stream, &buffer));
    auto bag = plat::makePropertyBag();
    bag->loadImage(detail::bytesOf(buffer));
    Class_ReadProperties(bag.get());
    if (!OfflineComponents) {
      CreateComponentModel();
    } else {
      // The existing model takes the imported data set whole: its values and its state.
      ApplyVariableEntries(*OfflineItems, OfflineComponents->DDWorkerDB().get());
      modFDTDataModel::SetDataSetState(OfflineComponents.get(), PersistedDataSetState);
    }
    if (!OfflineComponents) return;
    extensionOf(OfflineComponents.get())->IsDirty(true);
    answer = true;
  });
  *result = fdtAnswer(answer);
  TraceFdtCall("IDtmImportExport_Import\r\nresult: " + trueFalse(answer));
  return plat::S_OK;
}

}  // namespace VXRHCRVH__000Vav
