#include "testing/doubles/dtm_business_object_double.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

using plat::E_FAIL;
using plat::E_POINTER;
using plat::S_OK;
using HRESULT = plat::HRESULT;

namespace {

constexpr plat::Iid kIPersistStream = plat::guid("{00000109-0000-0000-C000-000000000046}");
constexpr std::size_t kSlots = 8;

// The classes registered now, one per slot (a class-table entry creates through a plain
// function, so each slot has its own).
std::array<std::shared_ptr<DtmClassState>, kSlots>& slots() {
  static std::array<std::shared_ptr<DtmClassState>, kSlots> s;
  return s;
}

template <std::size_t Slot>
HRESULT createInSlot(const plat::Iid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (!slots()[Slot]) return plat::CLASS_E_CLASSNOTAVAILABLE;
  auto object = plat::makeObject<DtmBusinessObjectDouble>(slots()[Slot]);
  return object->QueryInterface(iid, out);
}

template <std::size_t... I>
constexpr std::array<plat::CreateFn, kSlots> creators(std::index_sequence<I...>) {
  return {&createInSlot<I>...};
}
constexpr auto kCreators = creators(std::make_index_sequence<kSlots>());

}  // namespace

std::string hexOf(const std::vector<std::uint8_t>& bytes) {
  std::string s;
  for (std::uint8_t b : bytes) {
    char h[4];
    std::snprintf(h, sizeof h, "%02X", b);
    if (!s.empty()) s += ' ';
    s += h;
  }
  return s;
}

DtmBusinessObjectDouble::DtmBusinessObjectDouble(std::shared_ptr<DtmClassState> state)
    : state_(std::move(state)), image_(state_->script.image) {
  ++state_->created;
  ++state_->alive;
}

DtmBusinessObjectDouble::~DtmBusinessObjectDouble() {
  --state_->alive;
  state_->calls.push_back("Released");
}

HRESULT DtmBusinessObjectDouble::QueryInterface(const plat::Iid& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  const DtmScript& s = state_->script;
  if (iid == kIPersistStream) {
    if (!s.offersPersistStream) return plat::E_NOINTERFACE;
    *out = identity();
    AddRef();
    return S_OK;
  }
  const bool persistence = iid == plat::IPersistPropertyBag::iid ||
                           iid == plat::IPersistStreamInit::iid ||
                           iid == plat::IPersistStorage::iid || iid == plat::IPersist::iid;
  if ((iid == VXRHCRVFDT12Main::IInternalFDT12Util::iid && !s.offersInternalUtil) ||
      (iid == FDT::IFdtCommunicationEvents::iid && !s.offersCommunicationEvents) ||
      (persistence && !s.offersPersistence))
    return plat::E_NOINTERFACE;
  return Implements::QueryInterface(iid, out);
}

HRESULT DtmBusinessObjectDouble::answer(std::string call, FdtBool* result) {
  state_->calls.push_back(std::move(call));
  if (!result) return E_POINTER;
  if (state_->script.raises) plat::raiseError(E_FAIL, "BusinessObjectDouble", "raised on purpose");
  *result = -1;
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::answerText(std::string call, std::string* result) {
  if (!result) return E_POINTER;
  *result = "<" + call + ">";
  state_->calls.push_back(std::move(call));
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::Environment(std::string_view systemTag, FDT::IFdtContainer*,
                                             FdtBool* result) {
  state_->calls.push_back("Environment " + std::string(systemTag));
  if (!result) return E_POINTER;
  if (state_->script.raises) plat::raiseError(E_FAIL, "BusinessObjectDouble", "raised on purpose");
  *result = state_->script.environmentAnswer;
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::InitNew(std::string_view deviceType, FdtBool* result) {
  return answer("InitNew " + std::string(deviceType), result);
}
HRESULT DtmBusinessObjectDouble::Config(std::string_view, FdtBool* result) {
  return answer("Config", result);
}
HRESULT DtmBusinessObjectDouble::SetCommunication(FDT::IFdtCommunication*, FdtBool* result) {
  return answer("SetCommunication", result);
}
HRESULT DtmBusinessObjectDouble::PrepareToRelease(FdtBool* result) {
  return answer("PrepareToRelease", result);
}
HRESULT DtmBusinessObjectDouble::PrepareToReleaseCommunication(FdtBool* result) {
  return answer("PrepareToReleaseCommunication", result);
}
HRESULT DtmBusinessObjectDouble::ReleaseCommunication(FdtBool* result) {
  return answer("ReleaseCommunication", result);
}
HRESULT DtmBusinessObjectDouble::PrepareToDelete(FdtBool* result) {
  return answer("PrepareToDelete", result);
}
HRESULT DtmBusinessObjectDouble::SetLanguage(std::int32_t languageId, FdtBool* result) {
  return answer("SetLanguage " + std::to_string(languageId), result);
}
HRESULT DtmBusinessObjectDouble::GetFunctions(std::string_view, std::string* result) {
  return answerText("GetFunctions", result);
}
HRESULT DtmBusinessObjectDouble::InvokeFunctionRequest(std::string_view invokeId, std::string_view,
                                                       FdtBool* result) {
  return answer("InvokeFunctionRequest " + std::string(invokeId), result);
}
HRESULT DtmBusinessObjectDouble::PrivateDialogEnabled(FdtBool enabled, FdtBool* result) {
  return answer(enabled != 0 ? "PrivateDialogEnabled 1" : "PrivateDialogEnabled 0", result);
}
HRESULT DtmBusinessObjectDouble::GetActiveXGuid(std::string_view, std::string* result) {
  return answerText("GetActiveXGuid", result);
}
HRESULT DtmBusinessObjectDouble::GetActiveXProgId(std::string_view functionCall,
                                                  std::string* result) {
  if (!state_->script.activeXProgId) return answerText("GetActiveXProgId", result);
  if (!result) return E_POINTER;
  *result = *state_->script.activeXProgId;
  state_->calls.push_back("GetActiveXProgId " + std::string(functionCall));
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::GetChannels(FDT::IFdtChannelCollection** result) {
  state_->calls.push_back("GetChannels");
  if (!result) return E_POINTER;
  *result = nullptr;
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::Verify(FdtBool* result) { return answer("Verify", result); }
HRESULT DtmBusinessObjectDouble::InitCompare(std::string_view, FdtBool* result) {
  return answer("InitCompare", result);
}
HRESULT DtmBusinessObjectDouble::Compare(FdtBool* result) { return answer("Compare", result); }
HRESULT DtmBusinessObjectDouble::ReleaseCompare(FdtBool* result) {
  return answer("ReleaseCompare", result);
}
HRESULT DtmBusinessObjectDouble::GetDocumentation(std::string_view, std::string* result) {
  return answerText("GetDocumentation", result);
}

HRESULT DtmBusinessObjectDouble::Export(plat::IStream* stream, FdtBool* result) {
  state_->calls.push_back("Export");
  if (!result) return E_POINTER;
  const auto n = static_cast<std::uint32_t>(image_.size());
  const std::uint8_t count[4] = {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                 static_cast<std::uint8_t>(n >> 16),
                                 static_cast<std::uint8_t>(n >> 24)};
  stream->Write(count, 4, nullptr);
  if (n) stream->Write(image_.data(), n, nullptr);
  *result = -1;
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::Import(plat::IStream* stream, FdtBool* result) {
  state_->calls.push_back("Import");
  if (!result) return E_POINTER;
  std::uint8_t count[4];
  std::uint32_t got = 0;
  stream->Read(count, 4, &got);
  if (got != 4) return E_FAIL;
  const std::uint32_t n = count[0] | count[1] << 8 | count[2] << 16 | std::uint32_t{count[3]} << 24;
  if (n > plat::bytesLeft(stream)) return E_FAIL;
  std::vector<std::uint8_t> image(n);
  if (n) stream->Read(image.data(), n, &got);
  image_ = std::move(image);
  *result = -1;
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::GetInformation(std::string* result) {
  state_->calls.push_back("GetInformation");
  if (!result) return E_POINTER;
  *result = state_->script.information;
  return state_->script.informationResult;
}
HRESULT DtmBusinessObjectDouble::Compare(std::string* result) {
  return answerText("OnlineCompare", result);
}
HRESULT DtmBusinessObjectDouble::GetDeviceStatus(std::string* result) {
  return answerText("GetDeviceStatus", result);
}
HRESULT DtmBusinessObjectDouble::CancelAction(std::string_view, FdtBool* result) {
  return answer("CancelAction", result);
}
HRESULT DtmBusinessObjectDouble::DownloadRequest(std::string_view invokeId, std::string_view,
                                                 FdtBool* result) {
  return answer("DownloadRequest " + std::string(invokeId), result);
}
HRESULT DtmBusinessObjectDouble::UploadRequest(std::string_view invokeId, std::string_view,
                                               FdtBool* result) {
  return answer("UploadRequest " + std::string(invokeId), result);
}
HRESULT DtmBusinessObjectDouble::GetParameters(std::string_view, std::string* result) {
  state_->calls.push_back("GetParameters");
  if (!result) return E_POINTER;
  *result = "<Parameters image=\"" + hexOf(image_) + "\"/>";
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::SetParameters(std::string_view, std::string_view,
                                               FdtBool* result) {
  return answer("SetParameters", result);
}

HRESULT DtmBusinessObjectDouble::GetPersistentData(plat::Variant* Buffer) {
  state_->calls.push_back("GetPersistentData");
  if (!Buffer) return E_POINTER;
  if (state_->script.imageFails) return E_FAIL;
  if (state_->script.imageNotBytes) {
    *Buffer = plat::Variant(hexOf(image_));
    return S_OK;
  }
  *Buffer = plat::Variant::bytes(image_.data(), image_.size());
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::SetPersistentData(plat::Variant* Buffer) {
  if (!Buffer || Buffer->vt() != (plat::VT_ARRAY | plat::VT_UI1)) return E_FAIL;
  const plat::SafeArray& a = Buffer->array();
  std::vector<std::uint8_t> image(a.bytes(), a.bytes() + a.size());
  state_->calls.push_back("SetPersistentData " + hexOf(image));
  if (state_->script.imageRefused)
    return plat::boundary([] {
      plat::raiseError(plat::numberFromHresult(kImageRefused), "BusinessObjectDouble",
                       "Cannot read persistent data.");
    });
  image_ = std::move(image);
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::PrepareForcedDestruction() {
  state_->calls.push_back("PrepareForcedDestruction");
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::OnChildParameterChanged(std::string_view) {
  state_->calls.push_back("OnChildParameterChanged");
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::OnParameterChanged(std::string_view, std::string_view) {
  state_->calls.push_back("OnParameterChanged");
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::OnLockDataSet(std::string_view, std::string_view) {
  state_->calls.push_back("OnLockDataSet");
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::OnUnlockDataSet(std::string_view, std::string_view,
                                                 FdtBool* result) {
  return answer("OnUnlockDataSet", result);
}
HRESULT DtmBusinessObjectDouble::OnAbort(std::string_view) {
  state_->calls.push_back("OnAbort");
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::OnConnectResponse(std::string_view invokeId, std::string_view) {
  state_->calls.push_back("OnConnectResponse " + std::string(invokeId));
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::OnDisconnectResponse(std::string_view invokeId, std::string_view) {
  state_->calls.push_back("OnDisconnectResponse " + std::string(invokeId));
  return S_OK;
}
HRESULT DtmBusinessObjectDouble::OnTransactionResponse(std::string_view invokeId,
                                                       std::string_view) {
  state_->calls.push_back("OnTransactionResponse " + std::string(invokeId));
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::GetClassID(plat::Clsid* clsid) {
  if (!clsid) return E_POINTER;
  *clsid = plat::Clsid{};
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::Load(plat::IPropertyBag* bag) {
  plat::Variant v;
  if (!bag || plat::failed(bag->Read("Image", &v)) || !v.isArray()) return E_FAIL;
  image_.assign(v.array().bytes(), v.array().bytes() + v.array().size());
  return S_OK;
}

HRESULT DtmBusinessObjectDouble::Save(plat::IPropertyBag* bag, bool, bool) {
  if (!bag) return E_POINTER;
  return bag->Write("Image", plat::Variant::bytes(image_.data(), image_.size()));
}

HRESULT DtmBusinessObjectDouble::Load(plat::IStream* stream) {
  return plat::loadThroughBag(this, stream);
}
HRESULT DtmBusinessObjectDouble::Save(plat::IStream* stream, bool clearDirty) {
  return plat::saveThroughBag(this, stream, clearDirty);
}
HRESULT DtmBusinessObjectDouble::Load(plat::IStorage* storage) {
  return plat::loadThroughBag(this, storage);
}
HRESULT DtmBusinessObjectDouble::Save(plat::IStorage* storage, bool sameAsLoad) {
  return plat::saveThroughBag(this, storage, sameAsLoad);
}

ScopedDtmClass::ScopedDtmClass(std::string progId, DtmScript script)
    : progId_(std::move(progId)), state_(std::make_shared<DtmClassState>()) {
  state_->script = std::move(script);
  slot_ = 0;
  while (slot_ < kSlots && slots()[slot_]) ++slot_;
  if (slot_ == kSlots) throw std::logic_error("more than eight business object classes");
  slots()[slot_] = state_;
  char text[40];
  std::snprintf(text, sizeof text, "{5D1E0C70-0000-4A7B-9E1D-00000000%04zX}", slot_);
  clsid_ = *plat::Guid::parse(text);
  plat::addClass(plat::ClassEntry{"BusinessObjectDouble",
                                  clsid_,
                                  progId_,
                                  {},
                                  plat::ThreadingModel::Apartment,
                                  kCreators[slot_]});
}

ScopedDtmClass::~ScopedDtmClass() {
  plat::removeClass(clsid_);
  slots()[slot_] = nullptr;
}

}  // namespace testing_support
