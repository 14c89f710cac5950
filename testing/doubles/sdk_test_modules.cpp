#include "testing/doubles/sdk_test_modules.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "platform/com/classes.h"
#include "platform/errors/errors.h"

namespace testing_support {

namespace sdk = SdkTypeCatalog;
using plat::HRESULT;
using plat::S_OK;

namespace {

HRESULT answerEmpty(plat::Variant* out) {
  if (!out) return plat::E_POINTER;
  *out = plat::Variant();
  return S_OK;
}

// ---- the classes of recording modules ---------------------------------------------------------

constexpr std::size_t kSlots = 4;
std::array<std::shared_ptr<SdkModuleLog>, kSlots>& moduleSlots() {
  static std::array<std::shared_ptr<SdkModuleLog>, kSlots> slots;
  return slots;
}

template <std::size_t N>
HRESULT createRecordingModule(const plat::Iid& iid, void** out) {
  if (!out) return plat::E_POINTER;
  *out = nullptr;
  const std::shared_ptr<SdkModuleLog> log = moduleSlots()[N];
  if (!log) return plat::E_FAIL;
  return plat::boundary(
      [&] { return plat::makeObject<RecordingSdkModule>(log)->QueryInterface(iid, out); });
}
constexpr plat::CreateFn kModuleCreators[kSlots] = {
    &createRecordingModule<0>, &createRecordingModule<1>, &createRecordingModule<2>,
    &createRecordingModule<3>};

// ---- the panel's class --------------------------------------------------------------------------

struct PanelClass {
  std::string progId;
  SdkPanelScript script;
  SdkPanelModule* last = nullptr;
};
std::unique_ptr<PanelClass>& panelClass() {
  static std::unique_ptr<PanelClass> c;
  return c;
}

// A status object of the panel's writes: it records each put.
class WriteStatus final : public plat::Implements<sdk::ISDKAsyncStatus> {
 public:
  HRESULT get_OwnerData(plat::Variant* v) override { return answerEmpty(v); }
  HRESULT put_OwnerData(const plat::Variant&) override { return S_OK; }
  HRESULT get_Status(sdk::enumSDKAsyncStatus* v) override {
    if (!v) return plat::E_POINTER;
    *v = status_;
    return S_OK;
  }
  HRESULT put_Status(sdk::enumSDKAsyncStatus v) override {
    status_ = v;
    record("Status " + std::to_string(v));
    return S_OK;
  }
  HRESULT get_ErrorInformation(std::string* v) override {
    if (!v) return plat::E_POINTER;
    v->clear();
    return S_OK;
  }
  HRESULT put_ErrorInformation(std::string_view v) override {
    record("ErrorInformation " + std::string(v));
    return S_OK;
  }
  HRESULT get_WorkerData(plat::Variant* v) override { return answerEmpty(v); }
  HRESULT put_WorkerData(const plat::Variant&) override { return S_OK; }
  HRESULT get_Result(plat::Variant* v) override { return answerEmpty(v); }
  HRESULT put_Result(const plat::Variant& v) override {
    record(std::string("Result ") + (v.toBool() ? "True" : "False"));
    return S_OK;
  }

 private:
  static void record(std::string put) {
    if (panelClass()) panelClass()->script.writeStatus.push_back(std::move(put));
  }
  sdk::enumSDKAsyncStatus status_ = sdk::sdkASInitialized;
};

void recordPanel(std::string call) {
  if (panelClass()) panelClass()->script.calls.push_back(std::move(call));
}

}  // namespace

// ---- RecordingSdkModule -----------------------------------------------------------------------

HRESULT RecordingSdkModule::Initialize(sdk::typeSDKModuleIdentifier moduleID,
                                       std::int32_t lFunctionId,
                                       std::string_view bstrInitialization,
                                       sdk::ISDKManager* pSDKManager) {
  record("Initialize " + std::string(moduleID) + " " + std::to_string(lFunctionId) + " " +
         std::string(bstrInitialization));
  if (plat::failed(log_->initializeAnswer)) return log_->initializeAnswer;
  manager_ = pSDKManager;
  return S_OK;
}

HRESULT RecordingSdkModule::OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) {
  record("OnConnectionStatusChange " + std::string(BusID) + " " + std::to_string(iStatus));
  return S_OK;
}

HRESULT RecordingSdkModule::OnIdle(std::int32_t lCount, std::int16_t* bReturn) {
  record("OnIdle " + std::to_string(lCount));
  return none(bReturn);
}

HRESULT RecordingSdkModule::QueryDestroyModule(sdk::typeSDKModuleIdentifier moduleID,
                                               std::int32_t* lResult) {
  record("QueryDestroyModule " + std::string(moduleID));
  if (!lResult) return plat::E_POINTER;
  *lResult = log_->queryDestroyAnswer;
  return S_OK;
}

HRESULT RecordingSdkModule::QueryDisconnect(std::int32_t* lResult) {
  record("QueryDisconnect");
  if (!lResult) return plat::E_POINTER;
  *lResult = sdk::sdkQDRDisconnectPrepared;
  if (!log_->queryDisconnectAnswers.empty()) {
    *lResult = log_->queryDisconnectAnswers.front();
    log_->queryDisconnectAnswers.pop_front();
  }
  return S_OK;
}

HRESULT RecordingSdkModule::Disconnect() {
  record("Disconnect");
  manager_ = nullptr;
  return S_OK;
}

HRESULT RecordingSdkModule::LockGUI() {
  record("LockGUI");
  return S_OK;
}

HRESULT RecordingSdkModule::UnlockGUI() {
  record("UnlockGUI");
  return S_OK;
}

HRESULT RecordingSdkModule::OnLanguageIDChange(std::string_view bstrNewLanguageID) {
  record("OnLanguageIDChange " + std::string(bstrNewLanguageID));
  return S_OK;
}

HRESULT RecordingSdkModule::OnFdtPrint(std::string_view, std::int16_t* bReturn) {
  record("OnFdtPrint");
  return none(bReturn);
}

HRESULT RecordingSdkModule::OnPrint(const plat::Variant&, std::int32_t lType,
                                    std::int16_t* bReturn) {
  record("OnPrint " + std::to_string(lType));
  return none(bReturn);
}

HRESULT RecordingSdkModule::GetPersistentData(plat::Variant* varData) {
  record("GetPersistentData");
  return none(varData);
}

HRESULT RecordingSdkModule::SetPersistentData(const plat::Variant&) {
  record("SetPersistentData");
  return S_OK;
}

HRESULT RecordingSdkModule::GetModuleKey(plat::Variant* varData) {
  record("GetModuleKey");
  return none(varData);
}

ScopedSdkModuleClass::ScopedSdkModuleClass(std::string progId) : progId_(std::move(progId)) {
  slot_ = 0;
  while (slot_ < kSlots && moduleSlots()[slot_]) ++slot_;
  if (slot_ == kSlots) throw std::logic_error("more than four recording module classes");
  moduleSlots()[slot_] = std::make_shared<SdkModuleLog>();
  char text[40];
  std::snprintf(text, sizeof text, "{9CD334A2-55F1-491D-AD3B-0000000000%02zX}", slot_);
  clsid_ = *plat::Guid::parse(text);
  plat::addClass(plat::ClassEntry{"RecordingSdkModule",
                                  clsid_,
                                  progId_,
                                  {},
                                  plat::ThreadingModel::Apartment,
                                  kModuleCreators[slot_]});
}

ScopedSdkModuleClass::~ScopedSdkModuleClass() {
  plat::removeClass(clsid_);
  moduleSlots()[slot_] = nullptr;
}

SdkModuleLog& ScopedSdkModuleClass::log() const { return *moduleSlots()[slot_]; }

// ---- SdkPanelModule -----------------------------------------------------------------------------

SdkPanelModule::SdkPanelModule() {
  if (panelClass()) panelClass()->last = this;
}

SdkPanelModule::~SdkPanelModule() {
  endObservations();
  if (panelClass() && panelClass()->last == this) panelClass()->last = nullptr;
}

SdkPanelModule* SdkPanelModule::last() { return panelClass() ? panelClass()->last : nullptr; }

std::vector<std::string> SdkPanelModule::lines() const {
  std::vector<std::string> out;
  for (const Shown& s : shown_) out.push_back(s.name + " = " + s.value);
  return out;
}

void SdkPanelModule::UserControl_InitProperties() {
  Size(320 * 15, 120 * 15);
  BackColor(0xFFFFFF);
}

void SdkPanelModule::UserControl_Paint(plat::Canvas& canvas) {
  std::int32_t y = 8;
  for (const std::string& line : lines()) {
    canvas.textOut({8, y}, line);
    y += 20;
  }
}

HRESULT SdkPanelModule::Initialize(sdk::typeSDKModuleIdentifier moduleID, std::int32_t lFunctionId,
                                   std::string_view bstrInitialization,
                                   sdk::ISDKManager* pSDKManager) {
  recordPanel("Initialize " + std::string(moduleID) + " " + std::to_string(lFunctionId) + " " +
              std::string(bstrInitialization));
  if (!pSDKManager || !panelClass()) return plat::E_INVALIDARG;
  manager_ = pSDKManager;
  const SdkPanelScript& script = panelClass()->script;
  shown_.clear();
  for (const std::string& name : script.variables) {
    Shown s;
    s.name = name;
    shown_.push_back(std::move(s));
  }
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    Shown& s = shown_[i];
    plat::ComPtr<sdk::ISDKDDObjectID> id;
    plat::ComPtr<sdk::ISDKObjectObserver> objects;
    if (plat::failed(manager_->GetObjectID(script.access, s.name, id.put())) ||
        plat::failed(manager_->GetObjectObserver(id.get(), objects.put())) || !objects ||
        plat::failed(objects->GetStdAttributeObserver(sdk::sdkAOValue, s.observer.put())) ||
        !s.observer)
      continue;
    if (plat::failed(s.observer->Attach(static_cast<sdk::SDKHANDLE>(i + 1),
                                        static_cast<sdk::ISDKObserverCallback*>(this),
                                        &s.callback)) ||
        s.callback == 0)
      continue;
    s.observer->Enable(s.callback);
  }
  Refresh();
  return S_OK;
}

HRESULT SdkPanelModule::Update(sdk::SDKHANDLE hObserver, const plat::Variant& varNewValue) {
  if (hObserver < 1 || static_cast<std::size_t>(hObserver) > shown_.size()) return S_OK;
  shown_[static_cast<std::size_t>(hObserver) - 1].value = varNewValue.toText();
  Refresh();
  return S_OK;
}

HRESULT SdkPanelModule::write(std::string_view variable, const plat::Variant& value) {
  if (!manager_ || !panelClass()) return plat::E_UNEXPECTED;
  plat::ComPtr<sdk::ISDKDDObjectID> id;
  HRESULT hr = manager_->GetObjectID(panelClass()->script.access, variable, id.put());
  if (plat::failed(hr)) return hr;
  plat::ComPtr<sdk::ISDKDDProcessing> processing;
  hr = manager_->get_DDProcessing(processing.put());
  if (plat::failed(hr)) return hr;
  auto status = plat::makeObject<WriteStatus>();
  return processing->ExecuteMenuObject(nullptr, id.get(), value, status.get());
}

void SdkPanelModule::endObservations() {
  for (Shown& s : shown_) {
    if (s.observer && s.callback) s.observer->Detach(s.callback);
    s.observer = nullptr;
    s.callback = 0;
  }
}

HRESULT SdkPanelModule::OnConnectionStatusChange(std::string_view BusID, std::int32_t iStatus) {
  recordPanel("OnConnectionStatusChange " + std::string(BusID) + " " + std::to_string(iStatus));
  return S_OK;
}

HRESULT SdkPanelModule::QueryDestroyModule(sdk::typeSDKModuleIdentifier moduleID,
                                           std::int32_t* lResult) {
  recordPanel("QueryDestroyModule " + std::string(moduleID));
  return SDKModuleDefaults::QueryDestroyModule(moduleID, lResult);
}

HRESULT SdkPanelModule::QueryDisconnect(std::int32_t* lResult) {
  recordPanel("QueryDisconnect");
  return SDKModuleDefaults::QueryDisconnect(lResult);
}

HRESULT SdkPanelModule::Disconnect() {
  recordPanel("Disconnect");
  endObservations();
  manager_ = nullptr;
  return S_OK;
}

ScopedSdkPanelClass::ScopedSdkPanelClass(std::string_view progId) {
  if (panelClass()) throw std::logic_error("one panel class at a time");
  panelClass() = std::make_unique<PanelClass>();
  panelClass()->progId = std::string(progId);
  plat::addClass(plat::ClassEntry{"SdkPanelModule",
                                  _SdkPanelModule::clsid,
                                  panelClass()->progId,
                                  {},
                                  plat::ThreadingModel::Apartment,
                                  &plat::createInstance<SdkPanelModule>});
}

ScopedSdkPanelClass::~ScopedSdkPanelClass() {
  plat::removeClass(_SdkPanelModule::clsid);
  panelClass() = nullptr;
}

SdkPanelScript& ScopedSdkPanelClass::script() const { return panelClass()->script; }

}  // namespace testing_support
