// Online requests and actions with the data-set lock, the frame's events, the SDK host
// interface and the channels.
#include <string>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdttools/fdt_tools.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "platform/com/classes.h"
#include "platform/xml/xml.h"
#include "stdlib/fdt12/business_object_detail.h"
#include "stdlib/fdt12/fdt_business_object.h"
#include "stdlib/hostdata/channels.h"
#include "stdlib/hostdata/data_set_state.h"
#include "stdlib/infra/resource_text.h"

namespace VXRHCRVH__000Vav {

using plat::HRESULT;
using plat::Variant;

namespace {

using detail::kBusinessObjectSource;

// The host variables written here.
constexpr std::string_view kOnlineStateName = "__VXR__DTMOnlineState";
constexpr std::string_view kOnlineActionStateName = "__VXR__ONLINEACTIONSTATE";
constexpr std::string_view kLockStateName = "__VXR__DATASETLOCKSTATE";
constexpr std::int16_t kOnlineActionInProgress = 0;
constexpr std::int16_t kOnlineActionCompleted = 1;
constexpr std::int32_t kDataSetAllDataLoaded = 3;
constexpr std::int32_t kOnlineStateNotConnected = 1;

// The string-table texts.
constexpr std::int32_t kUserLockedDatabaseText = 24002;
constexpr std::int32_t kFunctionNotAvailableText = 21402;

// The InvokeIDs of the jobs the SDK manager asks for.
constexpr std::string_view kSdkRefreshId = "INTERNAL_REFRESH_INVOKED_BY_SDK";
constexpr std::string_view kSdkReconnectId = "INTERNAL_RECONNECT_INVOKED_BY_SDK";

// The function-call document of a function window the frame is asked to open; the identifier
// goes between the two parts.
constexpr std::string_view kFunctionCallHead =
    "<?xml version=\"1.0\"?><FDT xmlns=\"x-schema:DTMFunctionCallSchema.xml\" "
    "xmlns:func=\"x-schema:DTMFunctionsSchema.xml\" "
    "xmlns:appId=\"x-schema:FDTApplicationIdSchema.xml\" "
    "xmlns:ops=\"x-schema:FDTOperationPhaseSchema.xml\" ><FDTFunctionCall func:functionId=\"";
constexpr std::string_view kFunctionCallTail = "\"/></FDT>";

// The DTM states that accept online requests, and those that give channels.
constexpr std::int32_t kOnlineRequestStates[] = {dtmStateCommunicationSet, dtmStateGoingOnline,
                                                 dtmStateOnline};
constexpr std::int32_t kChannelStates[] = {dtmStateInitialised, dtmStateConfigured, dtmStateOnline,
                                           dtmStateGoingOnline, dtmStateCommunicationSet};

// The two channels of the primary variable.
struct ChannelRow {
  std::string_view id, name, tag;
  std::uint8_t length;
  std::string_view dataType;
};
constexpr ChannelRow kChannels[] = {
    {"PV_PRIMARY_VARIABLE_ID", "PV_PRIMARY_VARIABLE", "PV_PRIMARY_VARIABLE", 4, "float"},
    {"PV_PRIMARY_VARIABLE_UNIT_ID", "PV_PRIMARY_VARIABLE_UNIT", "PV_PRIMARY_VARIABLE_UNIT", 1,
     "byte"},
};
static_assert(std::size(kChannels) == 2);
constexpr std::string_view kChannelCollectionProgId = "VXRFDTTools.ChannelCollection";

using detail::accepted;
using detail::trueFalse;

// The frame's face I of the container; raises 13 when the container does not offer it.
template <class I>
plat::ComPtr<I> frameFace(const plat::ComPtr<plat::Unknown>& container) {
  auto face = plat::query<I>(container);
  if (!face)
    plat::raiseError(plat::rt::TypeMismatch, std::string(kBusinessObjectSource),
                     "The frame's container does not offer the interface asked for");
  return face;
}

// The part of a string-table text for the language.
std::string tableText(std::int32_t id, std::string_view languageCode) {
  return StdCodeLibCompat::LangText(StdCodeLibCompat::ResStringVar(id).toText(),
                                    Variant(languageCode));
}

// Every attribute value below the element, but the data types, and every text in it masked.
void maskValuesBelow(const plat::XmlNode& element) {
  for (plat::XmlNode child = element.firstChild(); child; child = child.nextSibling()) {
    if (child.nodeType() == plat::XmlNodeType::Text ||
        child.nodeType() == plat::XmlNodeType::CData) {
      child.setNodeValue(VXRHartTypes::kSecretMask);
      continue;
    }
    if (child.nodeType() != plat::XmlNodeType::Element) continue;
    plat::XmlNamedNodeMap attributes = child.attributes();
    for (long i = 0; i < attributes.length(); ++i) {
      plat::XmlNode attribute = attributes.item(i);
      if (attribute.baseName() != "dataType") attribute.setNodeValue(VXRHartTypes::kSecretMask);
    }
    maskValuesBelow(child);
  }
}

// Whether a variable element declares its value a password.
bool declaresPassword(const plat::XmlNode& element) {
  for (plat::XmlNode child = element.firstChild(); child; child = child.nextSibling()) {
    if (child.nodeType() != plat::XmlNodeType::Element) continue;
    if (child.getAttribute("dataType").value_or("") == "password" || declaresPassword(child))
      return true;
  }
  return false;
}

}  // namespace

// ---- online actions and the data-set lock ------------------------------------------------------

bool clsFDT12BusinessObject::LockDataSet() {
  if (!ParentContainer_ || !OfflineComponents) return false;
  if (OpenFunctionWindows->Count() != 0 || RunningOnlineActions->Count() != 0) return true;
  if (DataSetLocked) return false;
  FdtBool granted = 0;
  plat::check(frameFace<FDT::IFdtContainer>(ParentContainer_)->LockDataSet(systemTag_, &granted));
  // A refusal counts as another user's lock.
  if (granted == 0) plat::check(OnLockDataSet(systemTag_, ""));
  return granted != 0;
}

bool clsFDT12BusinessObject::UnLockDataSet() {
  if (!ParentContainer_ || !OfflineComponents) return false;
  if (OpenFunctionWindows->Count() != 0 || RunningOnlineActions->Count() != 0) return false;
  if (DataSetLocked) return false;
  auto container = frameFace<FDT::IFdtContainer>(ParentContainer_);
  FdtBool saved = 0, released = 0;
  plat::check(container->SaveRequest(systemTag_, &saved));
  plat::check(container->UnlockDataSet(systemTag_, &released));
  return released != 0;
}

void clsFDT12BusinessObject::WriteHostVariable(std::string_view name, const Variant& value) {
  auto definition = detail::variableDefinition(name);
  CreateComponentModel()->DDWorkerDB()->WriteValue(definition.get(), value);
  if (OnlineComponents) OnlineComponents->DDWorkerDB()->WriteValue(definition.get(), value);
}

void clsFDT12BusinessObject::NotifyFunctionChanged() {
  if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
    plat::check(events->OnFunctionChanged(systemTag_));
}

void clsFDT12BusinessObject::showObjectOnline(std::string_view name, const Variant& value) {
  ComPtr<IDDComponents> online = CreateOnlineComponentModel();
  if (!online) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  ComPtr<VXRHartComps::IDDWorkerDB> db = online->DDWorkerDB();
  auto definition = detail::variableDefinition(name);
  db->WriteValue(definition.get(), value);
  online->DDGUI()->ShowObject(db->ReadObject(definition.get()).get());
}

bool clsFDT12BusinessObject::BeginOnlineAction(std::string_view InvokeID, std::int32_t Kind) {
  if (Kind != oakUpload && Kind != oakDownload) return false;
  if (!LockDataSet()) return false;
  if (!RunningOnlineActions->Contains(InvokeID))
    RunningOnlineActions->Add(Variant(InvokeID), Variant(InvokeID));
  OnlineActionRunning = true;
  showObjectOnline(kOnlineActionStateName, Variant(kOnlineActionInProgress));
  NotifyFunctionChanged();
  return true;
}

void clsFDT12BusinessObject::EndOnlineAction(std::string_view InvokeID, std::int32_t Kind,
                                             bool Success) {
  if (RunningOnlineActions->Contains(InvokeID)) RunningOnlineActions->Remove(Variant(InvokeID));
  if (Kind == oakUpload || Kind == oakDownload) {
    UnLockDataSet();
    if (Success) {
      ComPtr<IDDComponents> offline = CreateComponentModel();
      if (Kind == oakUpload) modFDTDataModel::SetStorageState(offline.get(), 0);
      modFDTDataModel::SetDataSetState(offline.get(), kDataSetAllDataLoaded);
    }
    OnlineActionRunning = false;
    NotifyFunctionChanged();
  }
  showObjectOnline(kOnlineActionStateName, Variant(kOnlineActionCompleted));
}

// ---- the online state ---------------------------------------------------------------------------

std::int32_t clsFDT12BusinessObject::GetOnlineState() {
  if (!OnlineComponents) return 0;
  ComPtr<VXRHartComps::IDDKernel> kernel = OnlineComponents->DDKernel();
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  ComPtr<VXRHartTypes::_CVariable> variable =
      kernel->GetVariable(detail::variableDefinition(kOnlineStateName).get());
  std::int32_t state = 0;
  plat::ignoreErrors([&] { state = variable->Value().toI4(); });
  return state;
}

std::int32_t clsFDT12BusinessObject::ReadOnlineState(IDDComponents* components) {
  ComPtr<IDDComponents> model(components);
  if (!model) model = CreateComponentModel();
  ComPtr<VXRHartComps::IDDKernel> kernel = model ? model->DDKernel() : nullptr;
  if (!kernel) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  ComPtr<VXRHartTypes::_CVariable> variable =
      kernel->ReadVariable(detail::variableDefinition(kOnlineStateName).get());
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  return variable->Value().toI4();
}

void clsFDT12BusinessObject::ConnectIfNotConnected() {
  ComPtr<IDDComponents> online = CreateOnlineComponentModel();
  ComPtr<VXRHartComps::IDDCommWrapper> comm = online ? online->HARTComm() : nullptr;
  if (!comm) plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource));
  const bool emulated = comm->Emulate();
  if (!JobEngine_ || JobEngine_->ConnectJobQueued()) return;
  if (DtmState_ != dtmStateCommunicationSet || !emulated) return;
  if (ReadOnlineState(OnlineComponents.get()) == kOnlineStateNotConnected)
    StartJob(kConnectJobId, jkConnect);
}

// ---- IDtmOnlineParameter ------------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::onlineRequest(std::string_view invokeId, std::int32_t kind,
                                              std::string_view member, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kOnlineRequestStates, DtmState_)) return;
    bool answer = false;
    if (ActiveModalFunctionId != 0) {
      // A modal function window holds the DTM: refused without a word.
    } else if (IsAboveObserverLevel()) {
      // The frame's user level reaches the data sets here at the latest: a frame need not have
      // asked for the function list before it uploads or downloads.
      ApplyUserInformation();
      if (GetOnlineState() == kOnlineStateNotConnected) StartJob(kConnectJobId, jkConnect);
      StartJob(invokeId, kind);
      answer = true;
    } else if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_)) {
      plat::check(events->OnErrorMessage(systemTag_, kUserRoleTooLowText));
    }
    *result = fdtAnswer(answer);
    TraceFdtCall(std::string(member) + "\r\nresult: " + trueFalse(answer));
  });
}

HRESULT clsFDT12BusinessObject::UploadRequest(std::string_view invokeId, std::string_view,
                                              FdtBool* result) {
  return onlineRequest(invokeId, jkUpload, "IDtmOnlineParameter_UploadRequest", result);
}

HRESULT clsFDT12BusinessObject::DownloadRequest(std::string_view invokeId, std::string_view,
                                                FdtBool* result) {
  return onlineRequest(invokeId, jkDownload, "IDtmOnlineParameter_DownloadRequest", result);
}

HRESULT clsFDT12BusinessObject::CancelAction(std::string_view invokeId, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!accepted(kOnlineRequestStates, DtmState_)) return;
    bool answer = false;
    if (JobEngine_ && JobEngine_->JobExists(invokeId)) {
      JobEngine_->CancelJob(invokeId);
      answer = true;
    }
    *result = fdtAnswer(answer);
    TraceFdtCall("IDtmOnlineParameter_CancelAction\r\nresult: " + trueFalse(answer));
  });
}

// ---- IOnlineJobStarter --------------------------------------------------------------------------

bool clsFDT12BusinessObject::StartOnlineJob(std::int32_t Request, std::string_view InvokeID) {
  if (Request == detail::kRefreshFunctionId) {
    StartJob(InvokeID, jkRefresh);
    return true;
  }
  if (Request == detail::kReconnectFunctionId) {
    StartJob(InvokeID, jkReconnect);
    return true;
  }
  if (!ParentContainer_) return false;
  auto windows = frameFace<FDT::IFdtFunctionWindows>(ParentContainer_);
  const std::string call =
      std::string(kFunctionCallHead) + std::to_string(Request) + std::string(kFunctionCallTail);
  FdtBool opened = 0;
  plat::check(windows->OpenFunctionWindow(systemTag_, call, &opened));
  return opened != 0;
}

// ---- IFdtEvents ---------------------------------------------------------------------------------

void clsFDT12BusinessObject::writeLockState(std::int16_t state) {
  WriteOfflineKernelVariable(kLockStateName, Variant(state));
  if (OnlineComponents) WriteKernelVariable(OnlineComponents.get(), kLockStateName, Variant(state));
}

HRESULT clsFDT12BusinessObject::OnLockDataSet(std::string_view systemTag,
                                              std::string_view userName) {
  return plat::boundary([&] {
    if (!DataSetLocked) {
      DataSetLocked = true;
      // Without the frame's events the lock state is still written, so that the kernel and
      // the windows see the data set locked; only the frame's notices are left out.
      auto events = plat::query<FDT::IDtmEvents>(ParentContainer_);
      if (events) plat::check(events->OnFunctionChanged(systemTag_));
      writeLockState(1);
      if (events) {
        // The language part is chosen before the name goes in, so that no name changes it.
        std::string message = tableText(kUserLockedDatabaseText, LanguageCode);
        const std::size_t at = message.find("%1");
        if (at != std::string::npos) message.replace(at, 2, userName);
        plat::check(events->OnErrorMessage(systemTag_, message));
      }
    }
    TraceFdtCall("IFdtEvents_OnLockDataSet\r\nsystemTag: " + std::string(systemTag) +
                 "\r\nuserName: " + std::string(userName));
  });
}

HRESULT clsFDT12BusinessObject::OnUnlockDataSet(std::string_view systemTag,
                                                std::string_view userName, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (DataSetLocked) {
      writeLockState(0);
      DataSetLocked = false;
    }
    TraceFdtCall("IFdtEvents_OnUnlockDataSet\r\nsystemTag: " + std::string(systemTag) +
                 "\r\nuserName: " + std::string(userName));
  });
}

std::string clsFDT12BusinessObject::maskedParameterDocument(std::string_view document) {
  plat::XmlDocument xml;
  // A document that does not read may still carry a secret: none of it is traced.
  if (!xml.loadXML(document)) return std::string(VXRHartTypes::kSecretMask);
  ComPtr<VXRHartComps::IDDWorkerDB> db =
      OfflineComponents ? OfflineComponents->DDWorkerDB() : ComPtr<VXRHartComps::IDDWorkerDB>();
  auto secret = [&](const plat::XmlNode& element) {
    const std::string name = element.getAttribute("name").value_or("");
    std::int32_t kind = -1;
    plat::ignoreErrors([&] {
      if (auto v = detail::readVariable(db.get(), detail::variableDefinition(name).get()))
        kind = v->TypeInfo()->Kind();
    });
    return VXRHartTypes::isSecretVariable(kind, name) || declaresPassword(element);
  };
  auto walk = [&](auto&& self, const plat::XmlNode& node) -> void {
    for (plat::XmlNode child = node.firstChild(); child; child = child.nextSibling()) {
      if (child.nodeType() != plat::XmlNodeType::Element) continue;
      if (child.baseName() == "DtmVariable" && secret(child))
        maskValuesBelow(child);
      else
        self(self, child);
    }
  };
  walk(walk, xml.node());
  return xml.xml();
}

HRESULT clsFDT12BusinessObject::OnParameterChanged(std::string_view systemTag,
                                                   std::string_view document) {
  return plat::boundary([&] {
    if (document.empty()) return;
    CreateComponentModel()->DDWorkerDB()->SetVariableAvailable(nullptr, false);
    FdtBool applied = 0;
    SetParameters("FDT", document, &applied);
    TraceFdtCall("IDtmParameter_SetParameters\r\nsystemTag: " + std::string(systemTag) +
                 "\r\nparameter: " + maskedParameterDocument(document));
  });
}

HRESULT clsFDT12BusinessObject::OnChildParameterChanged(std::string_view systemTag) {
  return plat::boundary([&] {
    TraceFdtCall("IFdtEvents_OnChildParameterChanged\r\nsystemTag: " + std::string(systemTag));
  });
}

// ---- IFdtCommunicationEvents --------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::OnAbort(std::string_view communicationReference) {
  return plat::boundary([&] {
    if (CommEvents) plat::check(CommEvents->OnAbort(communicationReference));
  });
}

HRESULT clsFDT12BusinessObject::OnConnectResponse(std::string_view invokeId,
                                                  std::string_view response) {
  return plat::boundary([&] {
    if (CommEvents) plat::check(CommEvents->OnConnectResponse(invokeId, response));
  });
}

HRESULT clsFDT12BusinessObject::OnDisconnectResponse(std::string_view invokeId,
                                                     std::string_view response) {
  return plat::boundary([&] {
    if (CommEvents) plat::check(CommEvents->OnDisconnectResponse(invokeId, response));
  });
}

HRESULT clsFDT12BusinessObject::OnTransactionResponse(std::string_view invokeId,
                                                      std::string_view response) {
  return plat::boundary([&] {
    if (CommEvents) plat::check(CommEvents->OnTransactionResponse(invokeId, response));
  });
}

// ---- IDtmSDK and IDtmSDK2
// ------------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::GetProjectRelatedPath(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!ParentContainer_) return;
    plat::check(
        frameFace<FDT::IFdtPaths>(ParentContainer_)->GetProjectRelatedPath(systemTag_, result));
  });
}

HRESULT clsFDT12BusinessObject::GetInstanceRelatedPath(std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!ParentContainer_) return;
    plat::check(
        frameFace<FDT::IFdtPaths>(ParentContainer_)->GetInstanceRelatedPath(systemTag_, result));
  });
}

HRESULT clsFDT12BusinessObject::OnErrorMessage(std::string_view message) {
  return plat::boundary([&] {
    if (!ParentContainer_) return;
    plat::check(frameFace<FDT::IDtmEvents>(ParentContainer_)->OnErrorMessage(systemTag_, message));
  });
}

HRESULT clsFDT12BusinessObject::OnProgress(std::string_view title, std::int16_t value,
                                           FdtBool enabled) {
  return plat::boundary([&] {
    if (!ParentContainer_) return;
    plat::check(frameFace<FDT::IDtmEvents>(ParentContainer_)
                    ->OnProgress(systemTag_, title, value, enabled));
  });
}

HRESULT clsFDT12BusinessObject::UserDialog(std::string_view document, std::string* result) {
  if (!result) return plat::E_POINTER;
  result->clear();
  return plat::boundary([&] {
    if (!ParentContainer_) return;
    plat::check(
        frameFace<FDT::IDtmDialog>(ParentContainer_)->UserDialog(systemTag_, document, result));
  });
}

HRESULT clsFDT12BusinessObject::StopFunction(std::int32_t, std::string_view invokeId,
                                             FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (!ParentContainer_) return;
    plat::check(frameFace<FDT::IFdtFunctionWindows>(ParentContainer_)
                    ->CloseFunctionWindow(invokeId, result));
  });
}

HRESULT clsFDT12BusinessObject::StartFunction(std::int32_t functionId, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = 0;
  return plat::boundary([&] {
    if (functionId == detail::kRefreshFunctionId || functionId == detail::kReconnectFunctionId) {
      StartOnlineJob(functionId,
                     functionId == detail::kRefreshFunctionId ? kSdkRefreshId : kSdkReconnectId);
      *result = -1;
      return;
    }
    if (!IsFunctionBlocked(functionId) && !IsFrameReservedFunctionId(functionId)) {
      *result = fdtAnswer(StartOnlineJob(functionId, ""));
      return;
    }
    if (auto events = plat::query<FDT::IDtmEvents>(ParentContainer_))
      plat::check(
          events->OnErrorMessage(systemTag_, tableText(kFunctionNotAvailableText, LanguageCode)));
  });
}

// ---- IDtmChannel
// ----------------------------------------------------------------------------------

HRESULT clsFDT12BusinessObject::GetChannels(FDT::IFdtChannelCollection** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  return plat::boundary([&] {
    if (!accepted(kChannelStates, DtmState_)) return;
    auto collection = plat::createObject<VXRFDTTools::IChannelCollection>(kChannelCollectionProgId);
    // The channels stand for the driver's device: without its information object there are
    // none.
    if (!GetKernelInformation())
      plat::raiseError(plat::rt::ObjectNotSet, std::string(kBusinessObjectSource),
                       "The driver's information object is missing");
    for (const ChannelRow& row : kChannels) {
      auto channel = plat::makeObject<clsFDT12SimpleChannel>();
      channel->ComponentModel(OfflineComponents.get());
      channel->BusinessObject(this);
      channel->InitChannel(systemTag_, row.name, row.tag, row.id, row.length, row.dataType);
      const Variant key(row.id);
      plat::check(collection->Add(channel.get(), &key));
    }
    TraceFdtCall("IDtmChannel_GetChannels: function finished");
    *result = plat::query<FDT::IFdtChannelCollection>(collection).detach();
  });
}

}  // namespace VXRHCRVH__000Vav
