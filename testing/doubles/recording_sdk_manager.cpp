#include "testing/doubles/recording_sdk_manager.h"

#include <tuple>
#include <utility>

#include "interfaces/sdk/sdk_module_map.h"
#include "platform/errors/errors.h"
#include "platform/win/win.h"

namespace testing_support {

namespace sdk = SdkTypeCatalog;
using plat::ComPtr;
using plat::HRESULT;
using plat::S_OK;
using plat::Variant;

namespace {

class DoubleObjectId;
class DoubleLabelModule;

using NameKey = std::pair<int, std::string>;
using AttributeKey = std::tuple<int, std::string, int>;

std::string shown(const Variant& v) { return v.vt() == plat::VT_EMPTY ? "Empty" : v.toText(); }

void putDone(sdk::ISDKAsyncStatus* status, const Variant& result) {
  if (!status) return;
  status->put_Result(result);
  status->put_Status(sdk::sdkASDone);
}

}  // namespace

struct SdkDoubleState {
  struct Registration {
    sdk::SDKHANDLE observer = 0;
    NameKey name;
    int attribute = 0;
    ComPtr<sdk::ISDKObserverCallback> callback;
    bool enabled = false;
  };
  struct LabelObservation {
    NameKey name;
    std::int32_t handle = 0;
    ComPtr<sdk::ISDKLabelModuleCB> client;
  };

  std::vector<std::string> calls;
  std::vector<Variant> written;
  std::map<NameKey, ComPtr<DoubleObjectId>> known;
  std::set<NameKey> objectObserversRefused;
  std::set<AttributeKey> refused;
  std::map<AttributeKey, HRESULT> attachRefusals;
  std::optional<std::uint32_t> enableLater;
  std::map<AttributeKey, Variant> values;
  std::map<sdk::SDKHANDLE, Registration> registrations;
  sdk::SDKHANDLE nextHandle = 1;
  RecordingSdkManager::Ending ending = RecordingSdkManager::Ending::AtOnce;
  std::deque<ComPtr<sdk::ISDKAsyncStatus>> waiting;
  std::map<std::string, ComPtr<plat::Unknown>> modules;
  std::map<std::string, std::vector<ComPtr<sdk::ISDKAsyncStatus>>> modulesLater;
  bool destroyAnswer = true;
  std::string dataPath;
  std::string language = "en";
  std::deque<sdk::enumSDKMessageBoxButton> answers;
  bool privateDialogs = false;
  ComPtr<sdk::ISDKCommServer> server;
  std::map<NameKey, std::string> labels;
  std::map<sdk::SDKHANDLE, ComPtr<sdk::ISDKLabelModuleCB>> labelClients;
  sdk::SDKHANDLE nextLabelClient = 1;
  std::map<std::int32_t, LabelObservation> labelObservations;
  std::int32_t nextLabelObservation = 1;
  HRESULT labelStopFailure = S_OK;
  ComPtr<plat::Unknown> labelModule;
  ComPtr<plat::Unknown> processing;
  ComPtr<plat::Unknown> information;

  void record(std::string call) { calls.push_back(std::move(call)); }
  // Delivers the value kept of the registration's attribute, when it is still enabled.
  void deliverKept(sdk::SDKHANDLE h) {
    auto it = registrations.find(h);
    if (it == registrations.end() || !it->second.enabled) return;
    const Registration& r = it->second;
    auto value = values.find(AttributeKey(r.name.first, r.name.second, r.attribute));
    if (value == values.end()) return;
    const ComPtr<sdk::ISDKObserverCallback> callback = r.callback;
    const Variant v = value->second;
    callback->Update(r.observer, v);
  }
  // Delivers the value to every enabled registration of the attribute; a callback may change
  // the registrations, so the walk is over the handles.
  void deliver(const AttributeKey& key, const Variant& value) {
    std::vector<sdk::SDKHANDLE> handles;
    for (const auto& [h, r] : registrations)
      if (r.enabled && r.name == NameKey(std::get<0>(key), std::get<1>(key)) &&
          r.attribute == std::get<2>(key))
        handles.push_back(h);
    for (sdk::SDKHANDLE h : handles) {
      auto it = registrations.find(h);
      if (it == registrations.end() || !it->second.enabled) continue;
      const ComPtr<sdk::ISDKObserverCallback> callback = it->second.callback;
      callback->Update(it->second.observer, value);
    }
  }
};

namespace {

std::string nameOf(const NameKey& k) { return k.second; }

// Deliveries of Enable that wait for a thread timer: the state and the registration, by timer.
struct LaterDelivery {
  std::weak_ptr<SdkDoubleState> state;
  sdk::SDKHANDLE handle;
};
thread_local std::map<plat::UINT_PTR, LaterDelivery> laterDeliveries;

void deliverLater(plat::HWND, plat::UINT, plat::UINT_PTR id, plat::DWORD) {
  plat::KillTimer(0, id);
  auto it = laterDeliveries.find(id);
  if (it == laterDeliveries.end()) return;
  const LaterDelivery d = it->second;
  laterDeliveries.erase(it);
  if (const std::shared_ptr<SdkDoubleState> s = d.state.lock()) s->deliverKept(d.handle);
}

class DoubleObserver final : public plat::Implements<sdk::ISDKObserver> {
 public:
  DoubleObserver(std::weak_ptr<SdkDoubleState> state, NameKey name, int attribute)
      : state_(std::move(state)), name_(std::move(name)), attribute_(attribute) {}

  HRESULT Attach(sdk::SDKHANDLE hObserver, sdk::ISDKObserverCallback* callback,
                 sdk::SDKHANDLE* hCallback) override {
    if (!hCallback) return plat::E_POINTER;
    *hCallback = 0;
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("Attach " + what() + " " + std::to_string(hObserver));
    if (!callback) return plat::E_POINTER;
    const auto refusal =
        s->attachRefusals.find(AttributeKey(name_.first, name_.second, attribute_));
    if (refusal != s->attachRefusals.end()) return refusal->second;
    const sdk::SDKHANDLE h = s->nextHandle++;
    s->registrations[h] = {hObserver, name_, attribute_,
                           ComPtr<sdk::ISDKObserverCallback>(callback), false};
    *hCallback = h;
    return S_OK;
  }
  HRESULT Enable(sdk::SDKHANDLE hCallback) override {
    return step("Enable", hCallback, [&](SdkDoubleState& s, SdkDoubleState::Registration& r) {
      r.enabled = true;
      if (!s.enableLater) {
        s.deliverKept(hCallback);
        return;
      }
      const plat::UINT_PTR timer = plat::SetTimer(0, 0, *s.enableLater, &deliverLater);
      if (timer) laterDeliveries[timer] = {state_, hCallback};
    });
  }
  HRESULT Disable(sdk::SDKHANDLE hCallback) override {
    return step("Disable", hCallback,
                [](SdkDoubleState&, SdkDoubleState::Registration& r) { r.enabled = false; });
  }
  HRESULT Detach(sdk::SDKHANDLE hCallback) override {
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("Detach " + what());
    return s->registrations.erase(hCallback) ? S_OK : plat::E_INVALIDARG;
  }

 private:
  std::string what() const { return nameOf(name_) + " " + std::to_string(attribute_); }
  template <class Do>
  HRESULT step(const char* call, sdk::SDKHANDLE h, Do todo) {
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record(std::string(call) + " " + what());
    auto it = s->registrations.find(h);
    if (it == s->registrations.end() || it->second.name != name_ ||
        it->second.attribute != attribute_)
      return plat::E_INVALIDARG;
    todo(*s, it->second);
    return S_OK;
  }
  std::weak_ptr<SdkDoubleState> state_;
  NameKey name_;
  int attribute_;
};

class DoubleObjectId final : public plat::Implements<sdk::ISDKDDObjectID, sdk::ISDKObjectObserver> {
 public:
  DoubleObjectId(std::weak_ptr<SdkDoubleState> state, NameKey name)
      : state_(std::move(state)), name_(std::move(name)) {}
  const NameKey& name() const { return name_; }

  HRESULT GetStdAttributeObserver(sdk::enumSDKStdAttributeObserver attribute,
                                  sdk::ISDKObserver** observer) override {
    if (!observer) return plat::E_POINTER;
    *observer = nullptr;
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("GetStdAttributeObserver " + nameOf(name_) + " " + std::to_string(attribute));
    if (s->refused.count(AttributeKey(name_.first, name_.second, attribute))) return plat::S_FALSE;
    *observer = plat::makeObject<DoubleObserver>(state_, name_, attribute).detach();
    return S_OK;
  }

 private:
  std::weak_ptr<SdkDoubleState> state_;
  NameKey name_;
};

// The object identifier's name as the records write it; "Nothing" for none.
std::string objectName(sdk::ISDKDDObjectID* id) {
  if (!id) return "Nothing";
  auto* own = dynamic_cast<DoubleObjectId*>(id);
  return own ? nameOf(own->name()) : "Unknown";
}

class DoubleProcessing final : public plat::Implements<sdk::ISDKDDProcessing> {
 public:
  explicit DoubleProcessing(std::weak_ptr<SdkDoubleState> state) : state_(std::move(state)) {}

  HRESULT StartMenu(sdk::ISDKDDObjectID* menu, sdk::ISDKAsyncStatus* status) override {
    return atOnce("StartMenu " + objectName(menu), status);
  }
  HRESULT EnterMenuObject(sdk::ISDKDDObjectID* menu, sdk::ISDKDDObjectID* element,
                          sdk::ISDKAsyncStatus* status) override {
    return atOnce("EnterMenuObject " + objectName(menu) + " " + objectName(element), status);
  }
  HRESULT ExecuteMenuObject(sdk::ISDKDDObjectID* menu, sdk::ISDKDDObjectID* element,
                            const Variant& value, sdk::ISDKAsyncStatus* status) override {
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("ExecuteMenuObject " + objectName(menu) + " " + objectName(element) + " " +
              shown(value.deref()));
    s->written.push_back(value.deref());
    if (!status) return S_OK;
    switch (s->ending) {
      case RecordingSdkManager::Ending::AtOnce: putDone(status, Variant(true)); break;
      case RecordingSdkManager::Ending::Failed:
        status->put_ErrorInformation("The write failed");
        putDone(status, Variant(false));
        break;
      case RecordingSdkManager::Ending::OnCall:
        status->put_Status(sdk::sdkASRunning);
        s->waiting.emplace_back(status);
        break;
    }
    return S_OK;
  }
  HRESULT ExitMenuObject(sdk::ISDKDDObjectID* menu, sdk::ISDKDDObjectID* element,
                         sdk::ISDKAsyncStatus* status) override {
    return atOnce("ExitMenuObject " + objectName(menu) + " " + objectName(element), status);
  }
  HRESULT ExitMenu(sdk::ISDKDDObjectID* menu, sdk::ISDKAsyncStatus* status) override {
    return atOnce("ExitMenu " + objectName(menu), status);
  }

 private:
  HRESULT atOnce(std::string call, sdk::ISDKAsyncStatus* status) {
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record(std::move(call));
    putDone(status, Variant(true));
    return S_OK;
  }
  std::weak_ptr<SdkDoubleState> state_;
};

class DoubleInformation final : public plat::Implements<sdk::ISDKDDInformation> {
 public:
  explicit DoubleInformation(std::weak_ptr<SdkDoubleState> state) : state_(std::move(state)) {}
  HRESULT get_DataPath(std::string* v) override {
    return answer(v, [](const SdkDoubleState& s) { return s.dataPath; });
  }
  HRESULT get_LanguageIdentifier(std::string* v) override {
    return answer(v, [](const SdkDoubleState& s) { return s.language; });
  }

 private:
  template <class Read>
  HRESULT answer(std::string* v, Read read) {
    if (!v) return plat::E_POINTER;
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    *v = read(*s);
    return S_OK;
  }
  std::weak_ptr<SdkDoubleState> state_;
};

class DoubleLabelModule final : public plat::Implements<sdk::ISDKLabelModule> {
 public:
  explicit DoubleLabelModule(std::weak_ptr<SdkDoubleState> state) : state_(std::move(state)) {}

  HRESULT Attach(sdk::ISDKLabelModuleCB* client, std::string_view name,
                 sdk::SDKHANDLE* handle) override {
    if (!handle) return plat::E_POINTER;
    *handle = 0;
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("Label Attach " + std::string(name));
    if (!client) return plat::E_POINTER;
    *handle = s->nextLabelClient++;
    s->labelClients[*handle] = ComPtr<sdk::ISDKLabelModuleCB>(client);
    return S_OK;
  }
  HRESULT StartLabelObservation(sdk::SDKHANDLE client, sdk::enumSDKAccessType access,
                                std::string_view parameter, std::string_view language,
                                std::string_view scope, std::int32_t lHandle,
                                std::int32_t* observation, std::int32_t* lReturn) override {
    if (!observation || !lReturn) return plat::E_POINTER;
    *observation = 0;
    *lReturn = 1;
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("Label StartLabelObservation " + std::to_string(client) + " " +
              std::to_string(access) + " " + std::string(parameter) + " \"" +
              std::string(language) + "\" \"" + std::string(scope) + "\" " +
              std::to_string(lHandle));
    auto c = s->labelClients.find(client);
    const NameKey name(access, std::string(parameter));
    auto label = s->labels.find(name);
    if (c == s->labelClients.end() || label == s->labels.end()) return S_OK;
    *observation = s->nextLabelObservation++;
    *lReturn = 0;
    s->labelObservations[*observation] = {name, lHandle, c->second};
    const ComPtr<sdk::ISDKLabelModuleCB> cb = c->second;
    const std::string text = label->second;
    cb->Update(lHandle, text);
    return S_OK;
  }
  HRESULT StopObservation(std::int32_t observation) override {
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("Label StopObservation " + std::to_string(observation));
    if (s->labelStopFailure != S_OK) return s->labelStopFailure;
    return s->labelObservations.erase(observation) ? S_OK : plat::E_INVALIDARG;
  }
  HRESULT Detach(sdk::SDKHANDLE client) override {
    const auto s = state_.lock();
    if (!s) return plat::E_UNEXPECTED;
    s->record("Label Detach " + std::to_string(client));
    auto c = s->labelClients.find(client);
    if (c == s->labelClients.end()) return plat::E_INVALIDARG;
    for (auto it = s->labelObservations.begin(); it != s->labelObservations.end();)
      it = it->second.client.get() == c->second.get() ? s->labelObservations.erase(it)
                                                      : std::next(it);
    s->labelClients.erase(c);
    return S_OK;
  }

 private:
  std::weak_ptr<SdkDoubleState> state_;
};

}  // namespace

RecordingSdkManager::RecordingSdkManager() : state_(std::make_shared<SdkDoubleState>()) {}

RecordingSdkManager::~RecordingSdkManager() = default;

const std::vector<std::string>& RecordingSdkManager::calls() const { return state_->calls; }
const std::vector<Variant>& RecordingSdkManager::written() const { return state_->written; }
void RecordingSdkManager::clearCalls() { state_->calls.clear(); }

// ---- script -----------------------------------------------------------------------------------

void RecordingSdkManager::knows(AccessType access, std::string name) {
  NameKey key(access, std::move(name));
  if (!state_->known.count(key)) state_->known[key] = plat::makeObject<DoubleObjectId>(state_, key);
}

void RecordingSdkManager::refuses(AccessType access, std::string name, Attribute attribute) {
  state_->refused.emplace(access, std::move(name), attribute);
}

void RecordingSdkManager::refusesObjectObserver(AccessType access, std::string name) {
  state_->objectObserversRefused.emplace(access, std::move(name));
}

void RecordingSdkManager::refusesAttach(AccessType access, std::string name, Attribute attribute,
                                        plat::HRESULT failure) {
  state_->attachRefusals[AttributeKey(access, std::move(name), attribute)] = failure;
}

void RecordingSdkManager::push(AccessType access, std::string_view name, Attribute attribute,
                               const Variant& value) {
  const AttributeKey key(access, std::string(name), attribute);
  state_->values[key] = value;
  const std::shared_ptr<SdkDoubleState> keep = state_;
  keep->deliver(key, value);
}

void RecordingSdkManager::enableDelivers(std::optional<std::uint32_t> laterMs) {
  state_->enableLater = laterMs;
}

void RecordingSdkManager::processingEnds(Ending ending) { state_->ending = ending; }

bool RecordingSdkManager::finishProcessing(bool result) {
  if (state_->waiting.empty()) return false;
  const ComPtr<sdk::ISDKAsyncStatus> status = std::move(state_->waiting.front());
  state_->waiting.pop_front();
  if (!result) status->put_ErrorInformation("The write failed");
  putDone(status.get(), Variant(result));
  return true;
}

std::size_t RecordingSdkManager::processingWaiting() const { return state_->waiting.size(); }

void RecordingSdkManager::module(std::string identifier, ComPtr<plat::Unknown> object) {
  state_->modules[std::move(identifier)] = std::move(object);
}

void RecordingSdkManager::moduleLater(std::string identifier) {
  state_->modulesLater[std::move(identifier)];
}

std::size_t RecordingSdkManager::deliverModule(const std::string& identifier,
                                               ComPtr<plat::Unknown> object) {
  auto it = state_->modulesLater.find(identifier);
  if (it == state_->modulesLater.end()) return 0;
  const std::vector<ComPtr<sdk::ISDKAsyncStatus>> waiting = std::exchange(it->second, {});
  for (const ComPtr<sdk::ISDKAsyncStatus>& status : waiting)
    putDone(status.get(), Variant::dispatch(object));
  return waiting.size();
}

void RecordingSdkManager::destroyAnswer(bool answer) { state_->destroyAnswer = answer; }
void RecordingSdkManager::dataPath(std::string path) { state_->dataPath = std::move(path); }
void RecordingSdkManager::languageIdentifier(std::string language) {
  state_->language = std::move(language);
}
void RecordingSdkManager::messageBoxAnswer(sdk::enumSDKMessageBoxButton answer) {
  state_->answers.push_back(answer);
}
void RecordingSdkManager::privateDialogs(bool enabled) { state_->privateDialogs = enabled; }
void RecordingSdkManager::commServer(ComPtr<sdk::ISDKCommServer> server) {
  state_->server = std::move(server);
}

void RecordingSdkManager::label(AccessType access, std::string name, std::string text) {
  const NameKey key(access, std::move(name));
  state_->labels[key] = text;
  const std::shared_ptr<SdkDoubleState> keep = state_;
  std::vector<std::int32_t> observations;
  for (const auto& [h, o] : keep->labelObservations)
    if (o.name == key) observations.push_back(h);
  for (std::int32_t h : observations) {
    auto it = keep->labelObservations.find(h);
    if (it == keep->labelObservations.end()) continue;
    const ComPtr<sdk::ISDKLabelModuleCB> client = it->second.client;
    client->Update(it->second.handle, text);
  }
}

void RecordingSdkManager::labelStopFailure(plat::HRESULT failure) {
  state_->labelStopFailure = failure;
}

int RecordingSdkManager::enabled(AccessType access, std::string_view name,
                                 Attribute attribute) const {
  int n = 0;
  for (const auto& [h, r] : state_->registrations)
    n += r.enabled && r.name == NameKey(access, std::string(name)) && r.attribute == attribute;
  return n;
}

// ---- the DTM's side ---------------------------------------------------------------------------

HRESULT RecordingSdkManager::AttachDtm(plat::Unknown* businessObject, FDT::FdtBool* result) {
  if (!result) return plat::E_POINTER;
  state_->record("AttachDtm");
  businessObject_ = businessObject;
  *result = attachAnswer_ ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
  return S_OK;
}

HRESULT RecordingSdkManager::ReleaseDtm() {
  state_->record("ReleaseDtm");
  businessObject_ = nullptr;
  return S_OK;
}

HRESULT RecordingSdkManager::get_PersistentData(Variant* v) {
  if (!v) return plat::E_POINTER;
  if (persistentDataFailure_ != S_OK) return persistentDataFailure_;
  *v = persistentData_;
  return S_OK;
}

HRESULT RecordingSdkManager::put_PersistentData(const Variant& v) {
  state_->record("PersistentData");
  persistentData_ = v.isByRef() ? v.deref() : v;
  return S_OK;
}

HRESULT RecordingSdkManager::SetCommunication(ICommunicationSDK* channelClient) {
  state_->record(channelClient ? "SetCommunication" : "SetCommunication Nothing");
  channelClient_ = channelClient;
  return S_OK;
}

HRESULT RecordingSdkManager::SetDtmSDK(IDtmSDK* dtm) {
  state_->record(dtm ? "SetDtmSDK" : "SetDtmSDK Nothing");
  dtmSdk_ = dtm;
  return S_OK;
}

HRESULT RecordingSdkManager::OnlineStateChanged(std::int32_t onlineState) {
  state_->record("OnlineStateChanged " + std::to_string(onlineState));
  onlineStates_.push_back(onlineState);
  return S_OK;
}

HRESULT RecordingSdkManager::StartFunctionUI(std::string_view moduleProgId,
                                             std::int32_t sdkFunction, std::string_view invokeId,
                                             sdk::ISDKUIContainer* container) {
  state_->record("StartFunctionUI " + std::string(moduleProgId) + " " +
                 std::to_string(sdkFunction) + " " + std::string(invokeId));
  if (!callsStartSDKUI_ || !container) return S_OK;
  module_ = nullptr;
  return container->StartSDKUI(moduleProgId, module_.put());
}

HRESULT RecordingSdkManager::ReleaseFunctionUI(std::int32_t functionId, std::string_view invokeId) {
  state_->record("ReleaseFunctionUI " + std::to_string(functionId) + " " + std::string(invokeId));
  module_ = nullptr;
  return S_OK;
}

// ---- the modules' side ------------------------------------------------------------------------

HRESULT RecordingSdkManager::RequestModule(sdk::typeSDKModuleIdentifier moduleID,
                                           sdk::ISDKAsyncStatus* status) {
  state_->record("RequestModule " + std::string(moduleID));
  ComPtr<plat::Unknown> object;
  if (auto later = state_->modulesLater.find(std::string(moduleID));
      later != state_->modulesLater.end()) {
    if (status) later->second.emplace_back(status);
    return S_OK;
  }
  if (auto it = state_->modules.find(std::string(moduleID)); it != state_->modules.end()) {
    object = it->second;
  } else if (moduleID == VXRHSDKCRVH__000INTERNALLib::kLabelModuleId) {
    if (!state_->labelModule)
      state_->labelModule =
          ComPtr<plat::Unknown>(plat::makeObject<DoubleLabelModule>(state_).get());
    object = state_->labelModule;
  }
  if (!object) {
    if (status) {
      status->put_ErrorInformation("No module is known by the identifier: " +
                                   std::string(moduleID));
      status->put_Result(Variant());
      status->put_Status(sdk::sdkASError);
    }
    return plat::E_INVALIDARG;
  }
  putDone(status, Variant::dispatch(object));
  return S_OK;
}

HRESULT RecordingSdkManager::DestroyModule(sdk::typeSDKModuleIdentifier moduleID,
                                           std::int32_t* lResult) {
  if (!lResult) return plat::E_POINTER;
  state_->record("DestroyModule " + std::string(moduleID));
  *lResult = state_->destroyAnswer ? -1 : 0;
  return S_OK;
}

HRESULT RecordingSdkManager::get_DDInformation(sdk::ISDKDDInformation** result) {
  if (!result) return plat::E_POINTER;
  state_->record("DDInformation");
  if (!state_->information)
    state_->information = ComPtr<plat::Unknown>(plat::makeObject<DoubleInformation>(state_).get());
  *result = plat::query<sdk::ISDKDDInformation>(state_->information).detach();
  return S_OK;
}

HRESULT RecordingSdkManager::GetObjectID(AccessType access, std::string_view name,
                                         sdk::ISDKDDObjectID** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  state_->record("GetObjectID " + std::to_string(access) + " " + std::string(name));
  auto it = state_->known.find(NameKey(access, std::string(name)));
  if (it == state_->known.end()) return plat::E_INVALIDARG;
  *result = ComPtr<sdk::ISDKDDObjectID>(it->second.get()).detach();
  return S_OK;
}

HRESULT RecordingSdkManager::GetObjectObserver(sdk::ISDKDDObjectID* object,
                                               sdk::ISDKObjectObserver** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  state_->record("GetObjectObserver " + objectName(object));
  auto* own = dynamic_cast<DoubleObjectId*>(object);
  if (!own) return plat::E_INVALIDARG;
  if (state_->objectObserversRefused.count(own->name())) return plat::S_FALSE;
  *result = ComPtr<sdk::ISDKObjectObserver>(own).detach();
  return S_OK;
}

HRESULT RecordingSdkManager::CreateCommunicationObject(sdk::ISDKCommServer** result) {
  if (!result) return plat::E_POINTER;
  *result = nullptr;
  state_->record("CreateCommunicationObject");
  if (!state_->server) return plat::E_FAIL;
  *result = ComPtr<sdk::ISDKCommServer>(state_->server).detach();
  return S_OK;
}

HRESULT RecordingSdkManager::get_DDProcessing(sdk::ISDKDDProcessing** result) {
  if (!result) return plat::E_POINTER;
  if (!state_->processing)
    state_->processing = ComPtr<plat::Unknown>(plat::makeObject<DoubleProcessing>(state_).get());
  *result = plat::query<sdk::ISDKDDProcessing>(state_->processing).detach();
  return S_OK;
}

HRESULT RecordingSdkManager::PrivateDialogEnabled(std::int16_t* bEnabled) {
  if (!bEnabled) return plat::E_POINTER;
  state_->record("PrivateDialogEnabled");
  *bEnabled = state_->privateDialogs ? plat::VARIANT_TRUE : plat::VARIANT_FALSE;
  return S_OK;
}

HRESULT RecordingSdkManager::ErrorMessage(sdk::typeSDKModuleIdentifier moduleID,
                                          std::string_view text) {
  state_->record("ErrorMessage " + std::string(moduleID) + " " + std::string(text));
  return S_OK;
}

HRESULT RecordingSdkManager::MessageBox(sdk::typeSDKModuleIdentifier moduleID,
                                        std::string_view text, sdk::enumSDKMessageBoxTypes type,
                                        sdk::enumSDKMessageBoxButtonGroup buttons,
                                        sdk::enumSDKMessageBoxButton defaultButton,
                                        sdk::enumSDKMessageBoxButton* result) {
  if (!result) return plat::E_POINTER;
  state_->record("MessageBox " + std::string(moduleID) + " " + std::string(text) + " " +
                 std::to_string(type) + " " + std::to_string(buttons) + " " +
                 std::to_string(defaultButton));
  *result = sdk::sdkMBBok;
  if (!state_->answers.empty()) {
    *result = state_->answers.front();
    state_->answers.pop_front();
  }
  return S_OK;
}

HRESULT RecordingSdkManager::RequestOnlineConnection(sdk::typeSDKModuleIdentifier moduleId,
                                                     std::int16_t requested,
                                                     sdk::ISDKAsyncStatus* status) {
  state_->record("RequestOnlineConnection " + std::string(moduleId) + " " +
                 (requested ? "1" : "0"));
  putDone(status, Variant(false));
  return S_OK;
}

}  // namespace testing_support
