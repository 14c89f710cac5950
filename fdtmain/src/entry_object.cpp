// The entry object: the registry lookup of the family library, the business object's
// creation on demand, the interfaces it hands on and the forwarding of the FDT calls.
#include <array>

#include "fdtmain/src/internal.h"
#include "platform/com/classes.h"

namespace VXRHCRVFDT12Main {
namespace {

// The entry object's own interfaces, in the order its class declares them.
constexpr std::array<plat::Iid, 16> kOwnInterfaces = {
    IFDT12BO::iid,
    FDT::IDtm::iid,
    FDT::IDtmActiveXInformation::iid,
    FDT::IDtmChannel::iid,
    FDT::IDtmDiagnosis::iid,
    FDT::IDtmDocumentation::iid,
    FDT::IDtmImportExport::iid,
    FDT::IDtmInformation::iid,
    FDT::IDtmOnlineDiagnosis::iid,
    FDT::IDtmOnlineParameter::iid,
    FDT::IDtmParameter::iid,
    FDT::IFdtEvents::iid,
    plat::IPersistPropertyBag::iid,
    plat::IPersistStreamInit::iid,
    plat::IPersistStorage::iid,
    FDT::IFdtCommunicationEvents::iid,
};
// The stream persistence the entry object never hands on, not even the business object's.
constexpr plat::Iid kIPersistStream = plat::guid("{00000109-0000-0000-C000-000000000046}");

bool isOwnInterface(const plat::Iid& iid) {
  for (const plat::Iid& own : kOwnInterfaces)
    if (own == iid) return true;
  return false;
}

// The buffer the lookup reads values into (bytes with the terminating zero).
constexpr std::size_t kValueBuffer = 100;

// A text value that fits the value buffer, else nothing.
std::optional<std::string> fittingText(const plat::RegKey& key, std::string_view name) {
  const plat::RegValue* v = key.value(name);
  if (!v || v->type != plat::RegType::String || v->text.size() + 1 > kValueBuffer)
    return std::nullopt;
  return v->text;
}

// A family key whose "Family" is "CORVANE", byte for byte.
bool servesTheFamily(const plat::RegKey& key) { return fittingText(key, "Family") == kFamilyName; }

std::string classNameOf(const plat::RegKey& family) {
  return fittingText(family, "MainLib").value_or(std::string(kDefaultMainLib)) +
         std::string(kBusinessObjectClass);
}

}  // namespace

CFDT12BO::CFDT12BO() = default;

CFDT12BO::~CFDT12BO() {
  DetachDTMInstance();
  plat::ignoreErrors([&] { m_Container = nullptr; });
}

HRESULT CFDT12BO::QueryInterface(const plat::Iid& iid, void** out) {
  using Base =
      plat::DispatchObject<CFDT12BO, IFDT12BO, FDT::IDtm, FDT::IDtmActiveXInformation,
                           FDT::IDtmChannel, FDT::IDtmDiagnosis, FDT::IDtmDocumentation,
                           FDT::IDtmImportExport, FDT::IDtmInformation, FDT::IDtmOnlineDiagnosis,
                           FDT::IDtmOnlineParameter, FDT::IDtmParameter, FDT::IFdtEvents,
                           plat::IPersistPropertyBag, PersistStreamFace, PersistStorageFace,
                           FDT::IFdtCommunicationEvents>;
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  if (iid == plat::Unknown::iid || iid == plat::IDispatch::iid)
    return Base::QueryInterface(iid, out);
  ComPtr<plat::Unknown> handedOn;
  const bool withBusinessObject = DynCreateDTMInstance();
  if (withBusinessObject) {
    if (plat::failed(m_Dtm->QueryInterface(iid, handedOn.putVoid())) || !handedOn)
      return plat::E_NOINTERFACE;
  }
  if (isOwnInterface(iid)) return Base::QueryInterface(iid, out);
  if (!withBusinessObject || iid == kIPersistStream) return plat::E_NOINTERFACE;
  *out = handedOn.detach();
  return plat::S_OK;
}

// ---- lookup and creation -------------------------------------------------------------------

bool CFDT12BO::GetSubDeviceType(std::string_view document) {
  const std::size_t name = document.find("subDeviceType");
  if (name == std::string_view::npos) return false;
  const std::size_t equals = document.find('=', name);
  if (equals == std::string_view::npos) return false;
  const std::size_t open = document.find_first_of("'\"", equals);
  if (open == std::string_view::npos) return false;
  const std::size_t close = document.find(document[open], open + 1);
  if (close == std::string_view::npos) return false;
  m_SubDeviceType = std::string(document.substr(open + 1, close - open - 1));
  return true;
}

void CFDT12BO::DetermineFDT12Class() {
  if (!m_SubDeviceType || m_SubDeviceType->empty()) return;
  const std::string& sub = *m_SubDeviceType;
  const plat::RegKey* families = plat::registry().openKey(kFamiliesKey);
  if (!families) return;
  const plat::RegKey* taken = nullptr;
  if (const plat::RegKey* preferred = families->subKey(kFamilyName);
      preferred && preferred->subKey(sub)) {
    taken = preferred;
  } else {
    for (const auto& key : families->subKeys()) {
      if (key->name().size() + 1 > kKeyNameBuffer) break;  // the enumeration ends there
      if (servesTheFamily(*key) && key->subKey(sub)) {
        taken = key.get();
        break;
      }
    }
  }
  if (taken) m_FDTClassName = classNameOf(*taken);
}

bool CFDT12BO::DynCreateDTMInstance() {
  if (m_Dtm) return m_EnvironmentResult != kFalse;
  if (m_Released) return false;
  plat::ignoreErrors([&] { DetermineFDT12Class(); });
  createFromClassName();
  return usable();
}

void CFDT12BO::createFromClassName() {
  if (m_Released || !m_FDTClassName || m_FDTClassName->empty()) return;
  ComPtr<FDT::IDtm> created;
  plat::ignoreErrors([&] {
    if (const std::optional<plat::Clsid> clsid = plat::clsidFromProgId(*m_FDTClassName))
      plat::createInstance(*clsid, FDT::IDtm::iid, created.putVoid());
  });
  if (!created) return;
  AttachDTMInstance(created.get());
  if (m_Container) {
    // A business object that cannot answer the replayed call is taken as having refused it.
    FdtBool answer = kFalse;
    plat::ignoreErrors([&] { m_Dtm->Environment(m_SystemTag, m_Container.get(), &answer); });
    m_EnvironmentResult = answer;
  }
}

void CFDT12BO::AttachDTMInstance(FDT::IDtm* dtm) {
  if (m_Dtm) DetachDTMInstance();
  if (!dtm) return;
  m_Dtm = dtm;
  m_DtmActiveXInformation = plat::query<FDT::IDtmActiveXInformation>(dtm);
  m_DtmChannel = plat::query<FDT::IDtmChannel>(dtm);
  m_DtmDiagnosis = plat::query<FDT::IDtmDiagnosis>(dtm);
  m_DtmDocumentation = plat::query<FDT::IDtmDocumentation>(dtm);
  m_DtmImportExport = plat::query<FDT::IDtmImportExport>(dtm);
  m_DtmInformation = plat::query<FDT::IDtmInformation>(dtm);
  m_DtmOnlineDiagnosis = plat::query<FDT::IDtmOnlineDiagnosis>(dtm);
  m_DtmOnlineParameter = plat::query<FDT::IDtmOnlineParameter>(dtm);
  m_DtmParameter = plat::query<FDT::IDtmParameter>(dtm);
  m_InternalUtil = plat::query<IInternalFDT12Util>(dtm);
  m_FdtEvents = plat::query<FDT::IFdtEvents>(dtm);
  m_FdtCommunicationEvents = plat::query<FDT::IFdtCommunicationEvents>(dtm);
}

void CFDT12BO::DetachDTMInstance() noexcept {
  auto drop = [](auto& field) {
    plat::ignoreErrors([&] {
      auto held = std::move(field);
      field = nullptr;
    });
  };
  drop(m_Dtm);
  drop(m_DtmActiveXInformation);
  drop(m_DtmChannel);
  drop(m_DtmDiagnosis);
  drop(m_DtmDocumentation);
  drop(m_DtmImportExport);
  drop(m_DtmInformation);
  drop(m_DtmOnlineDiagnosis);
  drop(m_DtmOnlineParameter);
  drop(m_DtmParameter);
  drop(m_InternalUtil);
  drop(m_FdtEvents);
  drop(m_FdtCommunicationEvents);
}

bool CFDT12BO::CreateDTMInstanceEx(const plat::RegKey& families, std::string_view name) {
  const plat::RegKey* family = families.subKey(name);
  if (!family) return false;
  if (name != kFamilyName && !servesTheFamily(*family)) return false;
  m_FDTClassName = classNameOf(*family);
  createFromClassName();
  return static_cast<bool>(m_Dtm);
}

// ---- forwarding ----------------------------------------------------------------------------

namespace {
// Runs a call on the business object: its failure, raised or missing target is E_FAIL.
template <class I, class Call>
HRESULT callTrapped(I* target, Call&& call) noexcept {
  if (!target) return plat::E_FAIL;
  try {
    return call(target);
  } catch (...) {
    return plat::E_FAIL;
  }
}
}  // namespace

template <class I, class Call>
HRESULT CFDT12BO::forwardFlag(FdtBool* result, ComPtr<I> CFDT12BO::*target, Call call) {
  if (!result) return plat::E_POINTER;
  *result = kFalse;
  if (!DynCreateDTMInstance()) return plat::S_OK;
  return callTrapped((this->*target).get(), call);
}

template <class R, class I, class Call>
HRESULT CFDT12BO::forwardResult(R* result, ComPtr<I> CFDT12BO::*target, Call call) {
  if (!result) return plat::E_POINTER;
  if (!DynCreateDTMInstance()) return plat::S_OK;
  return callTrapped((this->*target).get(), call);
}

template <class I, class Call>
HRESULT CFDT12BO::forwardEvent(ComPtr<I> CFDT12BO::*target, HRESULT missing, Call call) {
  if (!DynCreateDTMInstance()) return plat::S_OK;
  if (!(this->*target)) return missing;
  return callTrapped((this->*target).get(), call);
}

HRESULT CFDT12BO::Environment(std::string_view systemTag, FDT::IFdtContainer* container,
                              FdtBool* result) {
  if (!result) return plat::E_POINTER;
  m_SystemTag = std::string(systemTag);
  m_Container = container;
  if (!DynCreateDTMInstance()) {
    *result = kTrue;
    return plat::S_OK;
  }
  try {
    return m_Dtm->Environment(systemTag, container, result);
  } catch (...) {
    return plat::S_OK;
  }
}

HRESULT CFDT12BO::InitNew(std::string_view deviceType, FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = kFalse;
  if (!GetSubDeviceType(deviceType)) return plat::S_OK;
  if (!DynCreateDTMInstance()) return m_InitNewFailure;
  return callTrapped(m_Dtm.get(), [&](FDT::IDtm* d) { return d->InitNew(deviceType, result); });
}

HRESULT CFDT12BO::Config(std::string_view userInformation, FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm,
                     [&](FDT::IDtm* d) { return d->Config(userInformation, result); });
}

HRESULT CFDT12BO::SetCommunication(FDT::IFdtCommunication* communication, FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm,
                     [&](FDT::IDtm* d) { return d->SetCommunication(communication, result); });
}

HRESULT CFDT12BO::PrepareToRelease(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = kFalse;
  if (!m_Dtm) {
    if (!m_Container) return plat::S_OK;
    m_Released = true;
    if (ComPtr<FDT::IDtmEvents> events = plat::query<FDT::IDtmEvents>(m_Container))
      plat::ignoreErrors([&] { events->OnPreparedToRelease(m_SystemTag); });
    m_Container = nullptr;
    *result = kTrue;
    return plat::S_OK;
  }
  const HRESULT h =
      callTrapped(m_Dtm.get(), [&](FDT::IDtm* d) { return d->PrepareToRelease(result); });
  m_Released = true;
  return h;
}

HRESULT CFDT12BO::PrepareToReleaseCommunication(FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm,
                     [&](FDT::IDtm* d) { return d->PrepareToReleaseCommunication(result); });
}

HRESULT CFDT12BO::ReleaseCommunication(FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm,
                     [&](FDT::IDtm* d) { return d->ReleaseCommunication(result); });
}

HRESULT CFDT12BO::PrepareToDelete(FdtBool* result) {
  if (!result) return plat::E_POINTER;
  *result = kFalse;
  if (!DynCreateDTMInstance()) {
    m_Released = true;
    *result = kTrue;
    return plat::S_OK;
  }
  const HRESULT h =
      callTrapped(m_Dtm.get(), [&](FDT::IDtm* d) { return d->PrepareToDelete(result); });
  m_Released = true;
  return h;
}

HRESULT CFDT12BO::SetLanguage(std::int32_t languageId, FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm,
                     [&](FDT::IDtm* d) { return d->SetLanguage(languageId, result); });
}

HRESULT CFDT12BO::GetFunctions(std::string_view operationState, std::string* result) {
  return forwardResult(result, &CFDT12BO::m_Dtm,
                       [&](FDT::IDtm* d) { return d->GetFunctions(operationState, result); });
}

HRESULT CFDT12BO::InvokeFunctionRequest(std::string_view invokeId, std::string_view functionCall,
                                        FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm, [&](FDT::IDtm* d) {
    return d->InvokeFunctionRequest(invokeId, functionCall, result);
  });
}

HRESULT CFDT12BO::PrivateDialogEnabled(FdtBool enabled, FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_Dtm,
                     [&](FDT::IDtm* d) { return d->PrivateDialogEnabled(enabled, result); });
}

HRESULT CFDT12BO::GetActiveXGuid(std::string_view functionCall, std::string* result) {
  return forwardResult(
      result, &CFDT12BO::m_DtmActiveXInformation,
      [&](FDT::IDtmActiveXInformation* a) { return a->GetActiveXGuid(functionCall, result); });
}

HRESULT CFDT12BO::GetActiveXProgId(std::string_view functionCall, std::string* result) {
  return forwardResult(
      result, &CFDT12BO::m_DtmActiveXInformation,
      [&](FDT::IDtmActiveXInformation* a) { return a->GetActiveXProgId(functionCall, result); });
}

HRESULT CFDT12BO::GetChannels(FDT::IFdtChannelCollection** result) {
  return forwardResult(result, &CFDT12BO::m_DtmChannel,
                       [&](FDT::IDtmChannel* c) { return c->GetChannels(result); });
}

HRESULT CFDT12BO::Verify(FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmDiagnosis,
                     [&](FDT::IDtmDiagnosis* d) { return d->Verify(result); });
}

HRESULT CFDT12BO::InitCompare(std::string_view systemTag, FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmDiagnosis,
                     [&](FDT::IDtmDiagnosis* d) { return d->InitCompare(systemTag, result); });
}

HRESULT CFDT12BO::Compare(FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmDiagnosis,
                     [&](FDT::IDtmDiagnosis* d) { return d->Compare(result); });
}

HRESULT CFDT12BO::ReleaseCompare(FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmDiagnosis,
                     [&](FDT::IDtmDiagnosis* d) { return d->ReleaseCompare(result); });
}

HRESULT CFDT12BO::GetDocumentation(std::string_view functionCall, std::string* result) {
  return forwardResult(result, &CFDT12BO::m_DtmDocumentation, [&](FDT::IDtmDocumentation* d) {
    return d->GetDocumentation(functionCall, result);
  });
}

HRESULT CFDT12BO::Compare(std::string* result) {
  return forwardResult(result, &CFDT12BO::m_DtmOnlineDiagnosis,
                       [&](FDT::IDtmOnlineDiagnosis* d) { return d->Compare(result); });
}

HRESULT CFDT12BO::GetDeviceStatus(std::string* result) {
  return forwardResult(result, &CFDT12BO::m_DtmOnlineDiagnosis,
                       [&](FDT::IDtmOnlineDiagnosis* d) { return d->GetDeviceStatus(result); });
}

HRESULT CFDT12BO::CancelAction(std::string_view invokeId, FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmOnlineParameter, [&](FDT::IDtmOnlineParameter* p) {
    return p->CancelAction(invokeId, result);
  });
}

HRESULT CFDT12BO::DownloadRequest(std::string_view invokeId, std::string_view parameterPath,
                                  FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmOnlineParameter, [&](FDT::IDtmOnlineParameter* p) {
    return p->DownloadRequest(invokeId, parameterPath, result);
  });
}

HRESULT CFDT12BO::UploadRequest(std::string_view invokeId, std::string_view parameterPath,
                                FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmOnlineParameter, [&](FDT::IDtmOnlineParameter* p) {
    return p->UploadRequest(invokeId, parameterPath, result);
  });
}

HRESULT CFDT12BO::GetParameters(std::string_view parameterPath, std::string* result) {
  return forwardResult(result, &CFDT12BO::m_DtmParameter, [&](FDT::IDtmParameter* p) {
    return p->GetParameters(parameterPath, result);
  });
}

HRESULT CFDT12BO::SetParameters(std::string_view parameterPath, std::string_view document,
                                FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_DtmParameter, [&](FDT::IDtmParameter* p) {
    return p->SetParameters(parameterPath, document, result);
  });
}

HRESULT CFDT12BO::OnChildParameterChanged(std::string_view systemTag) {
  return forwardEvent(&CFDT12BO::m_FdtEvents, plat::E_FAIL,
                      [&](FDT::IFdtEvents* e) { return e->OnChildParameterChanged(systemTag); });
}

HRESULT CFDT12BO::OnParameterChanged(std::string_view systemTag, std::string_view document) {
  return forwardEvent(&CFDT12BO::m_FdtEvents, plat::E_FAIL, [&](FDT::IFdtEvents* e) {
    return e->OnParameterChanged(systemTag, document);
  });
}

HRESULT CFDT12BO::OnLockDataSet(std::string_view systemTag, std::string_view document) {
  return forwardEvent(&CFDT12BO::m_FdtEvents, plat::E_FAIL,
                      [&](FDT::IFdtEvents* e) { return e->OnLockDataSet(systemTag, document); });
}

HRESULT CFDT12BO::OnUnlockDataSet(std::string_view systemTag, std::string_view document,
                                  FdtBool* result) {
  return forwardFlag(result, &CFDT12BO::m_FdtEvents, [&](FDT::IFdtEvents* e) {
    return e->OnUnlockDataSet(systemTag, document, result);
  });
}

HRESULT CFDT12BO::OnAbort(std::string_view communicationReference) {
  return forwardEvent(
      &CFDT12BO::m_FdtCommunicationEvents, plat::E_NOTIMPL,
      [&](FDT::IFdtCommunicationEvents* e) { return e->OnAbort(communicationReference); });
}

HRESULT CFDT12BO::OnConnectResponse(std::string_view invokeId, std::string_view response) {
  return forwardEvent(
      &CFDT12BO::m_FdtCommunicationEvents, plat::E_NOTIMPL,
      [&](FDT::IFdtCommunicationEvents* e) { return e->OnConnectResponse(invokeId, response); });
}

HRESULT CFDT12BO::OnDisconnectResponse(std::string_view invokeId, std::string_view response) {
  return forwardEvent(
      &CFDT12BO::m_FdtCommunicationEvents, plat::E_NOTIMPL,
      [&](FDT::IFdtCommunicationEvents* e) { return e->OnDisconnectResponse(invokeId, response); });
}

HRESULT CFDT12BO::OnTransactionResponse(std::string_view invokeId, std::string_view response) {
  return forwardEvent(&CFDT12BO::m_FdtCommunicationEvents, plat::E_NOTIMPL,
                      [&](FDT::IFdtCommunicationEvents* e) {
                        return e->OnTransactionResponse(invokeId, response);
                      });
}

HRESULT CFDT12BO::GetInformation(std::string* result) {
  if (!result) return plat::E_POINTER;
  if (m_Released) {
    result->clear();
    return plat::S_OK;
  }
  return mergeCatalogue(result);
}

}  // namespace VXRHCRVFDT12Main
