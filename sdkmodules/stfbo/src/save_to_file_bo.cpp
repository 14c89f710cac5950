#include "sdkmodules/stfbo/src/save_to_file_bo.h"

#include <utility>

#include "platform/errors/errors.h"

namespace TKCRVSTFBO {

namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::Variant;

namespace {

// The entries of the observation table a request uses.
constexpr std::int32_t kValueEntry = 1, kUnitEntry = 2, kValidityEntry = 3, kItemsEntry = 4,
                       kAvailabilityEntry = 5, kTypeEntry = 6;

constexpr ObservationTable::Indexes kRequestIndexes{.value = kValueEntry,
                                                    .unit = kUnitEntry,
                                                    .availability = kAvailabilityEntry,
                                                    .type = kTypeEntry,
                                                    .items = kItemsEntry};

HRESULT copyOut(Variant* out, const Variant& v) {
  if (!out) return plat::E_POINTER;
  *out = v;
  return plat::S_OK;
}

}  // namespace

// ---- slots ----------------------------------------------------------------------------------

TKCRVSTFBO::Slot* TKCRVSTFBO::slotOf(std::int32_t hHandle) {
  if (hHandle < 0 || static_cast<std::size_t>(hHandle) >= kSlots) return nullptr;
  return &slots_[static_cast<std::size_t>(hHandle)];
}

void TKCRVSTFBO::freeEverySlot() {
  // Taken out first: a client that goes may call in again.
  std::array<Slot, kSlots> gone = std::exchange(slots_, {});
  requestOwner_ = -1;
}

HRESULT TKCRVSTFBO::Attach(Callback* ctrlGUI, std::int32_t* hHandle) {
  if (!ctrlGUI || !hHandle) return plat::E_POINTER;
  *hHandle = -1;
  for (std::size_t i = 0; i < kSlots; ++i) {
    Slot& s = slots_[i];
    if (s.inUse) continue;
    s.callback = ctrlGUI;
    s.inUse = true;
    *hHandle = static_cast<std::int32_t>(i);
    break;
  }
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::Detach(std::int32_t hHandle, std::int32_t* hRetHandle) {
  if (!hRetHandle) return plat::E_POINTER;
  *hRetHandle = -1;
  Slot* slot = slotOf(hHandle);
  if (!slot || !slot->inUse) return plat::S_OK;
  return plat::boundary([&] {
    if (requestOwner_ == hHandle) {
      endRequest();
      requestOwner_ = -1;
    }
    const plat::ComPtr<Callback> client = std::move(slot->callback);
    *slot = Slot{};
    *hRetHandle = hHandle;
  });
}

// ---- requests -------------------------------------------------------------------------------

void TKCRVSTFBO::endRequest() {
  observed_.disable({kValueEntry, kUnitEntry, kTypeEntry, kItemsEntry, kAvailabilityEntry});
  observed_.detach({kValueEntry, kUnitEntry, kItemsEntry, kAvailabilityEntry, kTypeEntry});
}

HRESULT TKCRVSTFBO::GetVariable(std::int32_t hHandle, std::int32_t varIsOnline,
                                std::string_view bstrId, std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  Slot* slot = slotOf(hHandle);
  if (!slot) return plat::E_INVALIDARG;
  return plat::boundary([&] {
    requestOwner_ = hHandle;
    slot->online = varIsOnline != 0;
    result_ = Result{};
    observed_.observe(manager_.get(), this, kRequestIndexes, bstrId, slot->online);
    observed_.enable({kValueEntry, kUnitEntry, kTypeEntry, kItemsEntry, kAvailabilityEntry});
  });
}

HRESULT TKCRVSTFBO::GetVariableExt(std::int32_t hHandle, std::int16_t isOnline,
                                   std::string_view bstrId, Callback* callbk,
                                   std::int32_t* Result) {
  if (!Result) return plat::E_POINTER;
  Slot* slot = slotOf(hHandle);
  if (!slot) return plat::E_INVALIDARG;
  slot->callback = callbk;
  return GetVariable(hHandle, isOnline, bstrId, Result);
}

HRESULT TKCRVSTFBO::Update(sdk::SDKHANDLE hObserver, const Variant& varNewValue) {
  return plat::boundary([&] {
    const Variant value = varNewValue.deref();
    Result& r = result_;
    switch (hObserver) {
      case kValueEntry:
        r.value = value;
        r.valueReceived = true;
        break;
      case kUnitEntry:
        r.unit = value;
        r.unitReceived = true;
        break;
      case kValidityEntry:
        r.validityReceived = true;
        r.valid = lowBits(value, 16) != 0;
        r.validity = value;
        break;
      case kItemsEntry:
        r.items = value;
        r.itemsReceived = true;
        break;
      case kAvailabilityEntry:
        r.availabilityReceived = true;
        r.available = lowBits(value, 16) != 0;
        break;
      case kTypeEntry:
        r.type = value;
        r.typeReceived = true;
        break;
      default: break;
    }
    if (!(r.availabilityReceived && r.available && r.valueReceived && r.unitReceived &&
          r.typeReceived))
      return;
    observed_.disable({kValueEntry, kUnitEntry, kTypeEntry, kItemsEntry, kAvailabilityEntry});
    deliver(std::exchange(requestOwner_, -1));
  });
}

void TKCRVSTFBO::deliver(std::int32_t owner) {
  const Slot* slot = slotOf(owner);
  if (!slot || !slot->inUse || !slot->callback) return;
  const plat::ComPtr<Callback> client = slot->callback;
  const Result r = result_;
  const std::string name = observed_.name(kAvailabilityEntry);
  const std::string unit = observedText(r.unit);
  plat::ignoreErrors(
      [&] { client->OnGetVariable(name, r.validity, r.value, unit, r.type, r.items); });
}

// ---- DD methods -----------------------------------------------------------------------------

HRESULT TKCRVSTFBO::ExecuteMethod(std::string_view MethodName, Callback* callbk,
                                  std::int16_t* Result) {
  if (!Result) return plat::E_POINTER;
  *Result = plat::VARIANT_FALSE;
  if (!manager_) return plat::S_OK;
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  plat::ComPtr<sdk::ISDKDDObjectID> method;
  plat::ignoreErrors([&] {
    if (plat::failed(manager_->get_DDProcessing(processing.put()))) processing = nullptr;
  });
  plat::ignoreErrors([&] {
    if (plat::failed(manager_->GetObjectID(sdk::sdkATonline, MethodName, method.put())))
      method = nullptr;
  });
  if (!processing || !method) return plat::S_OK;
  status_ = sdk::sdkASInitialized;
  methodResult_ = Variant(std::int16_t{0});
  pending_ = callbk;
  *Result = plat::VARIANT_TRUE;
  // The end may come inside the call.
  HRESULT hr = plat::E_FAIL;
  plat::ignoreErrors([&] {
    hr = processing->ExecuteMenuObject(nullptr, method.get(), Variant(),
                                       static_cast<sdk::ISDKAsyncStatus*>(this));
  });
  if (plat::failed(hr)) *Result = plat::VARIANT_FALSE;
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::get_Status(sdk::enumSDKAsyncStatus* v) {
  if (!v) return plat::E_POINTER;
  *v = status_;
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::put_Status(sdk::enumSDKAsyncStatus v) {
  status_ = v;
  if (v != sdk::sdkASDone || !pending_) return plat::S_OK;
  const plat::ComPtr<Callback> callback = std::move(pending_);
  const Variant result = methodResult_;
  plat::ignoreErrors([&] { callback->OnExecuteMethod(result); });
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::get_Result(Variant* v) { return copyOut(v, methodResult_); }

HRESULT TKCRVSTFBO::put_Result(const Variant& v) {
  methodResult_ = v.deref();
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::get_ErrorInformation(std::string* v) {
  return v ? plat::S_OK : plat::E_POINTER;
}

HRESULT TKCRVSTFBO::get_OwnerData(Variant* v) { return v ? plat::E_NOTIMPL : plat::E_POINTER; }

HRESULT TKCRVSTFBO::get_WorkerData(Variant* v) { return v ? plat::E_NOTIMPL : plat::E_POINTER; }

// ---- the SDK module -------------------------------------------------------------------------

HRESULT TKCRVSTFBO::Initialize(sdk::typeSDKModuleIdentifier moduleID, std::int32_t,
                               std::string_view, sdk::ISDKManager* pSDKManager) {
  if (!pSDKManager) return plat::E_FAIL;
  return plat::boundary([&] {
    manager_ = pSDKManager;
    moduleId_ = moduleID;
    freeEverySlot();
  });
}

HRESULT TKCRVSTFBO::OnIdle(std::int32_t, std::int16_t* bReturn) {
  if (!bReturn) return plat::E_POINTER;
  *bReturn = 0;
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::QueryDestroyModule(sdk::typeSDKModuleIdentifier moduleID,
                                       std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  if (moduleID == moduleId_) *lResult = sdk::sdkQDRDisconnectPrepared;
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::QueryDisconnect(std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  *lResult = sdk::sdkQDRDisconnectPrepared;
  return plat::S_OK;
}

HRESULT TKCRVSTFBO::Disconnect() {
  return plat::boundary([&] {
    // The manager's observers are told first, while it still answers.
    observed_.endAll();
    freeEverySlot();
    const plat::ComPtr<Callback> pending = std::move(pending_);
    const plat::ComPtr<sdk::ISDKManager> manager = std::move(manager_);
  });
}

HRESULT TKCRVSTFBO::OnFdtPrint(std::string_view, std::int16_t* bReturn) {
  return bReturn ? plat::E_NOTIMPL : plat::E_POINTER;
}

HRESULT TKCRVSTFBO::OnPrint(const Variant&, std::int32_t, std::int16_t* bReturn) {
  return bReturn ? plat::E_NOTIMPL : plat::E_POINTER;
}

HRESULT TKCRVSTFBO::GetPersistentData(Variant* varData) {
  return varData ? plat::E_NOTIMPL : plat::E_POINTER;
}

HRESULT TKCRVSTFBO::GetModuleKey(Variant* varData) {
  return varData ? plat::E_NOTIMPL : plat::E_POINTER;
}

}  // namespace TKCRVSTFBO
