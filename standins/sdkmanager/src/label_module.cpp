#include "standins/sdkmanager/src/label_module.h"

#include <vector>

#include "platform/errors/errors.h"
#include "standins/sdkmanager/src/attribute_values.h"
#include "standins/sdkmanager/src/manager_core.h"

namespace VXRHSDKCRVH__000Manager {

namespace sdk = SdkTypeCatalog;

namespace {

// The answers of StartLabelObservation.
constexpr std::int32_t kObserving = 0;
constexpr std::int32_t kUnknownItem = 1;

// Takes the label as the driver computes it from the observation and hands its part in the
// language to the client.
class LabelForward final : public plat::Implements<sdk::ISDKObserverCallback> {
 public:
  LabelForward(std::weak_ptr<ManagerCore> core, plat::ComPtr<sdk::ISDKLabelModuleCB> client,
               std::int32_t handle, std::string language)
      : core_(std::move(core)),
        client_(std::move(client)),
        handle_(handle),
        language_(std::move(language)) {}

  plat::HRESULT Update(sdk::SDKHANDLE, const plat::Variant& varNewValue) override {
    const std::shared_ptr<ManagerCore> core = liveCore(core_);
    if (!core) return plat::S_OK;
    std::string label = varNewValue.toText();
    label = core->languagePart(label, language_.empty() ? core->language() : language_);
    if (delivered_ && label == last_) return plat::S_OK;
    delivered_ = true;
    last_ = label;
    const plat::ComPtr<sdk::ISDKLabelModuleCB> client = client_;
    plat::ignoreErrors([&] { client->Update(handle_, label); });
    return plat::S_OK;
  }

 private:
  std::weak_ptr<ManagerCore> core_;
  plat::ComPtr<sdk::ISDKLabelModuleCB> client_;
  std::int32_t handle_;
  std::string language_;
  bool delivered_ = false;
  std::string last_;
};

}  // namespace

plat::ComPtr<plat::Unknown> makeLabelModule(const std::weak_ptr<ManagerCore>& core) {
  return plat::ComPtr<plat::Unknown>(
      static_cast<sdk::ISDKLabelModule*>(plat::makeObject<LabelModule>(core).get()));
}

LabelModule::~LabelModule() {
  for (auto& [handle, o] : observations_) stop(o);
}

plat::HRESULT LabelModule::Attach(sdk::ISDKLabelModuleCB* pLabelModuleCB,
                                  std::string_view bstrModuleName, sdk::SDKHANDLE* hModuleHandle) {
  if (!hModuleHandle) return plat::E_POINTER;
  *hModuleHandle = 0;
  if (!pLabelModuleCB) return plat::E_POINTER;
  if (!liveCore(core_)) return plat::E_UNEXPECTED;
  const sdk::SDKHANDLE handle = nextClient_++;
  clients_[handle] =
      Client{plat::ComPtr<sdk::ISDKLabelModuleCB>(pLabelModuleCB), std::string(bstrModuleName)};
  *hModuleHandle = handle;
  return plat::S_OK;
}

plat::HRESULT LabelModule::StartLabelObservation(
    sdk::SDKHANDLE hModuleHandle, sdk::enumSDKAccessType enAccessType,
    std::string_view bstrParameter, std::string_view bstrLanguageId, std::string_view,
    std::int32_t lHandle, std::int32_t* lObservationHandle, std::int32_t* lReturn) {
  if (!lObservationHandle || !lReturn) return plat::E_POINTER;
  *lObservationHandle = 0;
  *lReturn = kUnknownItem;
  const std::shared_ptr<ManagerCore> core = liveCore(core_);
  if (!core) return plat::E_UNEXPECTED;
  auto client = clients_.find(hModuleHandle);
  if (client == clients_.end()) return plat::S_OK;
  ComPtr<ObjectId> object;
  plat::ignoreErrors([&] { object = core->objectId(enAccessType, bstrParameter); });
  if (!object || !servesAttribute(object->kind(), sdk::sdkAOLabelRefString)) return plat::S_OK;
  const std::int32_t handle = nextObservation_++;
  auto forward = plat::makeObject<LabelForward>(core_, client->second.callback, lHandle,
                                                std::string(bstrLanguageId));
  return plat::boundary([&] {
    const std::shared_ptr<Registration> r =
        core->attach(*object, sdk::sdkAOLabelRefString, handle, forward.get());
    observations_[handle] = Observation{hModuleHandle, r};
    *lObservationHandle = handle;
    *lReturn = kObserving;
    // Delivered at once: the first label arrives inside the call.
    core->enable(r);
  });
}

void LabelModule::stop(Observation& o) {
  const std::shared_ptr<Registration> r = std::move(o.registration);
  if (!r || r->gone) return;
  if (const std::shared_ptr<ManagerCore> core = liveCore(core_)) core->detach(r);
}

plat::HRESULT LabelModule::StopObservation(std::int32_t lObservationHandle) {
  auto it = observations_.find(lObservationHandle);
  if (it == observations_.end()) return plat::E_INVALIDARG;
  Observation o = std::move(it->second);
  observations_.erase(it);
  stop(o);
  return plat::S_OK;
}

plat::HRESULT LabelModule::Detach(sdk::SDKHANDLE hModuleHandle) {
  auto client = clients_.find(hModuleHandle);
  if (client == clients_.end()) return plat::E_INVALIDARG;
  clients_.erase(client);
  std::vector<Observation> ending;
  for (auto it = observations_.begin(); it != observations_.end();) {
    if (it->second.client == hModuleHandle) {
      ending.push_back(std::move(it->second));
      it = observations_.erase(it);
    } else {
      ++it;
    }
  }
  for (Observation& o : ending) stop(o);
  return plat::S_OK;
}

plat::HRESULT LabelModule::Disconnect() {
  std::map<std::int32_t, Observation> observations = std::move(observations_);
  observations_.clear();
  for (auto& [handle, o] : observations) stop(o);
  std::map<sdk::SDKHANDLE, Client> clients = std::move(clients_);
  clients_.clear();
  for (auto& [handle, c] : clients) {
    const plat::ComPtr<sdk::ISDKLabelModuleCB> callback = c.callback;
    plat::ignoreErrors([&] { callback->ReleaseLabelModule(); });
  }
  return plat::S_OK;
}

}  // namespace VXRHSDKCRVH__000Manager
