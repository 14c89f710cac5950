#include "sdkmodules/curvebo/src/curve_business_object.h"

#include <vector>

#include "platform/sys/files.h"

namespace CURVEBO_NAMESPACE {

namespace sdk = SdkTypeCatalog;
using plat::HRESULT;

TKCRVBO::~TKCRVBO() { freeEverySlot(); }

// ---- slots ----------------------------------------------------------------------------------

TKCRVBO::Slot* TKCRVBO::slotOf(std::int32_t hHandle) {
  if (hHandle < 0 || static_cast<std::size_t>(hHandle) >= kSlots) return nullptr;
  return &slots_[static_cast<std::size_t>(hHandle)];
}

std::int32_t TKCRVBO::firstFreeSlot() const {
  for (std::size_t i = 0; i < kSlots; ++i)
    if (!slots_[i].inUse) return static_cast<std::int32_t>(i);
  return -1;
}

void TKCRVBO::freeEverySlot() {
  // Taken out first: a reader that goes may still reach the table through its client.
  std::vector<Slot> gone;
  for (Slot& s : slots_)
    if (s.inUse || s.reader || s.echo || s.save || s.tank) gone.push_back(std::exchange(s, Slot{}));
  for (Slot& s : gone)
    if (s.reader) s.reader->clearCallback();
  requestOwner_ = -1;
  // No handle outlives its slot: a resource its client held is free for the next clients.
  resourceHolder_ = {-1, -1};
}

void TKCRVBO::releaseResourcesOf(std::int32_t hHandle) {
  for (std::int32_t& holder : resourceHolder_)
    if (holder == hHandle) holder = -1;
}

void TKCRVBO::tellReaders(ReaderEvent e) {
  for (Slot& s : slots_) {
    if (!s.inUse || !s.reader) continue;
    const std::shared_ptr<CurveReader> reader = s.reader;
    reader->event(e);
  }
}

HRESULT TKCRVBO::readerOf(std::int32_t hHandle, std::shared_ptr<CurveReader>& out) {
  Slot* slot = slotOf(hHandle);
  if (!slot) return plat::E_INVALIDARG;
  if (!slot->inUse) return plat::S_FALSE;
  if (!slot->reader) return plat::E_INVALIDARG;  // the slot of another kind of client
  out = slot->reader;
  return plat::S_OK;
}

// ---- attach and detach ----------------------------------------------------------------------

HRESULT TKCRVBO::Attach(Callback* ctrlGUI, std::int32_t* hHandle) {
  if (!ctrlGUI || !hHandle) return plat::E_POINTER;
  *hHandle = -1;
  return plat::boundary([&]() -> HRESULT {
    if (!config_.loaded()) {
      plat::ignoreErrors([&] { ctrlGUI->OnErrorInfo(plat::Variant(kNoConfiguration)); });
      return plat::S_FALSE;
    }
    auto record = std::make_shared<ModulesConfig>();
    if (!config_.read(*record)) return plat::S_FALSE;
    const std::int32_t index = firstFreeSlot();
    if (index < 0) return plat::S_OK;
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    auto reader = std::make_shared<CurveReader>(manager_, plat::ComPtr<CurveClient>(ctrlGUI),
                                                std::move(record), Build::kRules);
    slot.echo = ctrlGUI;
    slot.reader = reader;
    slot.inUse = true;
    reader->event(online_ ? ReaderEvent::Online : ReaderEvent::Offline);
    reader->event(ReaderEvent::Start);
    tellEchoClientsUnits();
    *hHandle = index;
    return plat::S_OK;
  });
}

HRESULT TKCRVBO::AttachSaveModule(Callback* ctrlGUI, std::int32_t, std::int32_t* hHandle) {
  if (!ctrlGUI || !hHandle) return plat::E_POINTER;
  *hHandle = -1;
  const std::int32_t index = firstFreeSlot();
  if (index < 0) return plat::S_OK;
  Slot& slot = slots_[static_cast<std::size_t>(index)];
  slot.save = ctrlGUI;
  slot.inUse = true;
  slot.observationBase = 0;
  *hHandle = index;
  return plat::S_OK;
}

HRESULT TKCRVBO::Detach(std::int32_t hHandle) {
  Slot* slot = slotOf(hHandle);
  if (!slot) return plat::E_INVALIDARG;
  if (slot->inUse && !slot->reader) return plat::E_INVALIDARG;
  releaseResourcesOf(hHandle);
  if (!slot->inUse) return plat::S_OK;
  return plat::boundary([&] {
    // The slot is free before the reader ends: what the client hears then may attach again.
    const std::shared_ptr<CurveReader> reader = slot->reader;
    const plat::ComPtr<Callback> client = slot->echo;
    *slot = Slot{};
    reader->event(ReaderEvent::End);
    reader->clearCallback();
  });
}

HRESULT TKCRVBO::DetachSaveModule(std::int32_t hHandle) {
  if (hHandle < 0) return plat::S_OK;
  Slot* slot = slotOf(hHandle);
  if (!slot) return plat::E_INVALIDARG;
  if (slot->inUse && !slot->save) return plat::E_INVALIDARG;
  releaseResourcesOf(hHandle);
  if (!slot->inUse) return plat::S_OK;
  if (requestOwner_ == hHandle) {
    disableRequest();
    detachRequest();
    requestOwner_ = -1;
  }
  const plat::ComPtr<Callback> client = std::move(slot->save);
  *slot = Slot{};
  return plat::S_OK;
}

// ---- reads ----------------------------------------------------------------------------------

template <class Step>
HRESULT TKCRVBO::onReader(std::int32_t hHandle, Step step) {
  std::shared_ptr<CurveReader> reader;
  const HRESULT found = readerOf(hHandle, reader);
  if (found != plat::S_OK) return found == plat::S_FALSE ? plat::S_OK : found;
  return plat::boundary([&] { step(*reader); });
}

HRESULT TKCRVBO::read(std::int32_t hHandle, Cyclic cyclic, ReaderEvent e, std::int32_t* bResult) {
  if (!bResult) return plat::E_POINTER;
  *bResult = 0;
  return onReader(hHandle, [&](CurveReader& reader) {
    if (cyclic != Cyclic::Keep) reader.cyclic = cyclic == Cyclic::Set;
    reader.event(e);
    *bResult = reader.state() == CurveReader::State::Reading ? 1 : 0;
  });
}

HRESULT TKCRVBO::MakeSingleTransaction(std::int32_t hHandle, std::int32_t* bResult) {
  return read(hHandle, Cyclic::Clear, ReaderEvent::ReadAll, bResult);
}

HRESULT TKCRVBO::MakeMultipleTransaction(std::int32_t hHandle, std::int32_t* bResult) {
  return read(hHandle, Cyclic::Set, ReaderEvent::ReadAll, bResult);
}

HRESULT TKCRVBO::MakeTransaction(std::int32_t hHandle, std::int32_t* bResult) {
  return read(hHandle, Cyclic::Keep, ReaderEvent::ReadAll, bResult);
}

HRESULT TKCRVBO::MakePartialTransaction(std::int32_t hHandle, std::int32_t TransactionIndex,
                                        std::int32_t DataLength, std::int32_t* bResult) {
  if (!bResult) return plat::E_POINTER;
  onReader(hHandle, [&](CurveReader& reader) {
    reader.start = static_cast<std::uint16_t>(TransactionIndex);
    reader.length = static_cast<std::uint16_t>(DataLength);
  });
  return read(hHandle, Cyclic::Clear, ReaderEvent::ReadPart, bResult);
}

HRESULT TKCRVBO::CancelRequest(std::int32_t hHandle) {
  return onReader(hHandle, [](CurveReader& reader) { reader.event(ReaderEvent::Cancel); });
}

HRESULT TKCRVBO::SetCyclicMode(std::int32_t hHandle, std::int32_t bCyclicMode) {
  return onReader(hHandle, [&](CurveReader& reader) {
    reader.cyclic = bCyclicMode != 0;
    reader.event(ReaderEvent::CyclicChanged);
  });
}

HRESULT TKCRVBO::SetTargetRejection(std::int32_t hHandle, std::int32_t newVal) {
  return onReader(hHandle, [&](CurveReader& reader) { reader.setTargetRejection(newVal != 0); });
}

// ---- shared flags and resources -------------------------------------------------------------

HRESULT TKCRVBO::GetOnlineStatus(std::int32_t* bOnline) {
  if (bOnline) *bOnline = online_ ? 1 : 0;
  return plat::S_OK;
}

HRESULT TKCRVBO::SetOnlineStatus(std::int32_t bOnline) {
  online_ = bOnline != 0;
  return plat::S_OK;
}

HRESULT TKCRVBO::get_GetDataActive(std::int32_t* pVal) {
  if (pVal) *pVal = dataActive_ ? 1 : 0;
  return plat::S_OK;
}

HRESULT TKCRVBO::put_GetDataActive(std::int32_t pVal) {
  dataActive_ = pVal != 0;
  return plat::S_OK;
}

HRESULT TKCRVBO::AllocateResource(std::int32_t hHandle, std::int32_t Resource,
                                  std::int32_t bAllocate, std::int32_t* bResult) {
  if (!bResult) return plat::E_POINTER;
  *bResult = 0;
  if (!slotOf(hHandle)) return plat::E_INVALIDARG;
  *bResult = 1;
  if (Resource != 0 && Resource != 1) return plat::S_OK;
  std::int32_t& holder = resourceHolder_[static_cast<std::size_t>(Resource)];
  if (!bAllocate)
    holder = -1;
  else if (holder != -1)
    *bResult = 0;
  else
    holder = hHandle;
  return plat::S_OK;
}

// ---- the SDK module -------------------------------------------------------------------------

HRESULT TKCRVBO::Initialize(sdk::typeSDKModuleIdentifier moduleID, std::int32_t,
                            std::string_view bstrInitialization, sdk::ISDKManager* pSDKManager) {
  if (!pSDKManager) return plat::E_FAIL;
  return plat::boundary([&] {
    manager_ = pSDKManager;
    moduleId_ = moduleID;
    initialization_ = bstrInitialization;
    freeEverySlot();
    unitCode_ = -1;
    tankViews_ = 0;
    request_ = Request{};
    tank_.digitalUnit = -1;
    tank_.measType = 0;
    unitsVariable_.clear();
    kind_ = ConfigKind::None;
    loadConfiguration();
    if (Build::kUnitsFromInitialize && online_) startUnits();
  });
}

void TKCRVBO::loadConfiguration() {
  plat::ComPtr<sdk::ISDKDDInformation> information;
  std::string dataPath;
  if (manager_->get_DDInformation(information.put()) != plat::S_OK || !information ||
      information->get_DataPath(&dataPath) != plat::S_OK) {
    config_.drop();
    return;
  }
  if (!config_.load(plat::resolvePath(plat::joinPath(dataPath, kModulesConfigFile)))) return;
  unitsVariable_ = config_.firstText("UnitsVariable").value_or("");
  ModulesConfig record;
  if (config_.read(record)) kind_ = record.kind;
}

HRESULT TKCRVBO::OnConnectionStatusChange(std::string_view, std::int32_t iStatus) {
  return plat::boundary([&] {
    if (iStatus == sdk::sdkCSConnected) {
      online_ = true;
      tellReaders(ReaderEvent::Online);
      if (!Build::kUnitsFromInitialize) startUnits();
    } else if (iStatus == sdk::sdkCSDisconnecting) {
      tellReaders(ReaderEvent::Offline);
      if (Build::kUnitsFromInitialize) endUnits();
    } else if (iStatus == sdk::sdkCSDisconnected) {
      online_ = false;
      // A connection lost on the way comes without a disconnecting first: no reader may keep
      // a communication server of a connection that has gone.
      tellReaders(ReaderEvent::Offline);
      endUnits();
    }
  });
}

HRESULT TKCRVBO::OnIdle(std::int32_t, std::int16_t* bReturn) {
  if (!bReturn) return plat::E_POINTER;
  *bReturn = 0;
  return plat::S_OK;
}

HRESULT TKCRVBO::QueryDestroyModule(sdk::typeSDKModuleIdentifier moduleID, std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  if (moduleID != moduleId_) return plat::S_OK;
  return plat::boundary([&] {
    tellReaders(ReaderEvent::PrepareRelease);
    *lResult = sdk::sdkQDRDisconnectPrepared;
  });
}

HRESULT TKCRVBO::QueryDisconnect(std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  return plat::boundary([&] {
    tellReaders(ReaderEvent::PrepareRelease);
    bool released = true;
    for (const Slot& s : slots_)
      if (s.inUse && s.reader && s.reader->state() != CurveReader::State::Released)
        released = false;
    *lResult = released ? sdk::sdkQDRDisconnectPrepared : sdk::sdkQDRPrepareDisconnect;
  });
}

HRESULT TKCRVBO::Disconnect() {
  return plat::boundary([&] {
    // The manager's observers are told first, while it still answers.
    observed_.endAll();
    const plat::ComPtr<sdk::ISDKManager> manager = std::move(manager_);
    moduleId_.clear();
    initialization_.clear();
    freeEverySlot();
    config_.drop();
  });
}

HRESULT TKCRVBO::OnFdtPrint(std::string_view, std::int16_t* bReturn) {
  return bReturn ? plat::E_NOTIMPL : plat::E_POINTER;
}

HRESULT TKCRVBO::OnPrint(const plat::Variant&, std::int32_t, std::int16_t* bReturn) {
  return bReturn ? plat::E_NOTIMPL : plat::E_POINTER;
}

HRESULT TKCRVBO::GetPersistentData(plat::Variant* varData) {
  return varData ? plat::E_NOTIMPL : plat::E_POINTER;
}

HRESULT TKCRVBO::GetModuleKey(plat::Variant* varData) {
  return varData ? plat::E_NOTIMPL : plat::E_POINTER;
}

}  // namespace CURVEBO_NAMESPACE
