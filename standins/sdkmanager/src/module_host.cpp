#include "standins/sdkmanager/src/module_host.h"

#include <algorithm>
#include <charconv>

#include "interfaces/library/dtm_function_reader.h"
#include "interfaces/sdk/sdk_manager.h"
#include "interfaces/sdk/sdk_module_map.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/errors/errors.h"
#include "platform/registry/registry.h"
#include "standins/sdkmanager/src/label_module.h"
#include "standins/sdkmanager/src/manager_core.h"
#include "standins/sdkmanager/src/sdk_function_entries.h"

namespace VXRHSDKCRVH__000Manager {

namespace sdk = SdkTypeCatalog;
using VXRHSDKCRVH__000INTERNALLib::kSdkBusId;

namespace {

constexpr BuiltinModule kBuiltinModules[] = {
    {VXRHSDKCRVH__000INTERNALLib::kLabelModuleId, &makeLabelModule},
};

// The online states of the communication: the connection being checked (the last state the
// communication reports to the manager on its way to connected: the check's end it does not
// report) and connected, with every state above; the two states of a disconnection.
constexpr std::int32_t kOnlineChecking = 21;
constexpr std::int32_t kOnlineConnected = 100;
constexpr std::int32_t kOnlinePrepareDisconnect = 10;
constexpr std::int32_t kOnlineDisconnecting = 11;

// A truth value of the contract.
constexpr std::int32_t kTrue = -1;
constexpr std::int32_t kFalse = 0;

// The class of a ProgID, when one is registered under it; a "{...}" text is no ProgID.
bool registeredClass(std::string_view progId) {
  if (progId.empty() || progId.front() == '{') return false;
  bool found = false;
  plat::ignoreErrors([&] { found = plat::clsidFromProgId(progId).has_value(); });
  return found;
}

// An identifier that could lead somewhere else than to a name: a path, or text with a NUL.
bool plainIdentifier(std::string_view identifier) {
  return !identifier.empty() &&
         identifier.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool decimalNumber(std::string_view text, std::int32_t& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// Whether the driver's registry functions hold one of that number.
bool registryFunction(ManagerCore& core, std::int32_t functionId) {
  bool found = false;
  plat::ignoreErrors([&] {
    if (!registeredClass(VXRHCRVH__000Vav::kDtmFunctionReaderProgId)) return;
    const std::string subKey = core.driverKeyName();
    if (subKey.empty()) return;
    auto reader = plat::createObject<VXRHCRVH__000Vav::IDtmFunctionReader>(
        VXRHCRVH__000Vav::kDtmFunctionReaderProgId);
    std::string label, startObject;
    bool onlineUse = false;
    found = reader->ReadDtmFunction(functionId, subKey, label, startObject, onlineUse);
  });
  return found;
}

// The end of a request that named nothing.
plat::HRESULT refused(sdk::ISDKAsyncStatus* status, std::string_view identifier,
                      std::string_view why) {
  if (status) {
    plat::ignoreErrors([&] {
      plat::check(status->put_ErrorInformation(std::string(why) + ": " + std::string(identifier)));
    });
    plat::ignoreErrors([&] { plat::check(status->put_Result(plat::Variant())); });
    plat::ignoreErrors([&] { plat::check(status->put_Status(sdk::sdkASError)); });
  }
  return plat::E_INVALIDARG;
}

void done(sdk::ISDKAsyncStatus* status, const plat::Variant& result) {
  if (!status) return;
  plat::ignoreErrors([&] { plat::check(status->put_Result(result)); });
  plat::ignoreErrors([&] { plat::check(status->put_Status(sdk::sdkASDone)); });
}

}  // namespace

std::span<const BuiltinModule> builtinModules() { return kBuiltinModules; }

ModuleSource resolveModule(std::string_view identifier, ManagerCore& core) {
  ModuleSource source;
  if (!plainIdentifier(identifier)) return source;
  for (const BuiltinModule& b : kBuiltinModules)
    if (plat::equalsNoCaseAscii(b.identifier, identifier)) {
      source.kind = ModuleSource::Kind::Builtin;
      source.builtin = &b;
      return source;
    }
  std::optional<std::string> mapped;
  plat::ignoreErrors([&] {
    mapped = plat::registry().readString(VXRHSDKCRVH__000INTERNALLib::kSdkModulesKey, identifier);
  });
  if (mapped) {
    if (registeredClass(*mapped)) {
      source.kind = ModuleSource::Kind::Class;
      source.progId = std::move(*mapped);
    }
    return source;
  }
  const std::vector<SdkFunctionEntry> entries = loadSdkFunctionEntries(core.dataFolder());
  if (const SdkFunctionEntry* entry = entryWithId(entries, identifier)) {
    source.kind = ModuleSource::Kind::Function;
    source.functionId = entry->functionId;
    return source;
  }
  if (std::int32_t number = 0;
      decimalNumber(identifier, number) && registryFunction(core, number)) {
    source.kind = ModuleSource::Kind::Function;
    source.functionId = number;
    return source;
  }
  if (registeredClass(identifier)) {
    source.kind = ModuleSource::Kind::Class;
    source.progId = std::string(identifier);
  }
  return source;
}

sdk::enumSDKConnectionState moduleConnectionState(std::int32_t onlineState) {
  if (onlineState == kOnlineChecking || onlineState >= kOnlineConnected) return sdk::sdkCSConnected;
  if (onlineState == kOnlinePrepareDisconnect || onlineState == kOnlineDisconnecting)
    return sdk::sdkCSDisconnecting;
  return sdk::sdkCSDisconnected;
}

// ---- the held modules -----------------------------------------------------------------------

std::shared_ptr<HeldModule> ModuleHost::requested(std::string_view identifier) const {
  for (const std::shared_ptr<HeldModule>& m : held_)
    if (m->invokeId.empty() && plat::equalsNoCaseAscii(m->identifier, identifier)) return m;
  return nullptr;
}

std::shared_ptr<HeldModule> ModuleHost::window(std::string_view invokeId) const {
  if (invokeId.empty()) return nullptr;
  for (const std::shared_ptr<HeldModule>& m : held_)
    if (m->invokeId == invokeId) return m;
  return nullptr;
}

std::shared_ptr<HeldModule> ModuleHost::windowOfModule(std::string_view identifier) const {
  for (const std::shared_ptr<HeldModule>& m : held_)
    if (!m->invokeId.empty() && m->identifier == identifier) return m;
  return nullptr;
}

void ModuleHost::tellState(HeldModule& m) const {
  const plat::ComPtr<sdk::ISDKModule> module = m.module;
  plat::ignoreErrors([&] { module->OnConnectionStatusChange(kSdkBusId, state_); });
}

void ModuleHost::hold(std::shared_ptr<HeldModule> m) {
  held_.push_back(m);
  tellState(*m);
}

void ModuleHost::letGo(std::shared_ptr<HeldModule> m) {
  if (m->gone) return;
  m->gone = true;
  held_.erase(std::remove(held_.begin(), held_.end(), m), held_.end());
  const plat::ComPtr<sdk::ISDKModule> module = std::move(m->module);
  m->object = nullptr;
  if (module) plat::ignoreErrors([&] { module->Disconnect(); });
}

plat::HRESULT ModuleHost::request(std::string_view identifier, sdk::ISDKAsyncStatus* status,
                                  sdk::ISDKManager* manager) {
  if (std::shared_ptr<HeldModule> m = requested(identifier)) {
    const plat::ComPtr<plat::Unknown> object = m->object;
    done(status, plat::Variant::dispatch(object));
    return plat::S_OK;
  }
  const ModuleSource source = resolveModule(identifier, core_);
  plat::ComPtr<plat::Unknown> object;
  switch (source.kind) {
    case ModuleSource::Kind::Nothing:
      return refused(status, identifier, "No module is known by the identifier");
    case ModuleSource::Kind::Function: {
      FDT::FdtBool opened = 0;
      const plat::ComPtr<VXRHSDKCRVH__000INTERNALLib::IDtmSDK> dtm = core_.dtmSdk.get();
      if (dtm)
        plat::ignoreErrors([&] { plat::check(dtm->StartFunction(source.functionId, &opened)); });
      done(status, plat::Variant(opened != 0));
      return plat::S_OK;
    }
    case ModuleSource::Kind::Builtin:
      plat::ignoreErrors([&] { object = source.builtin->make(core_.self); });
      break;
    case ModuleSource::Kind::Class:
      plat::ignoreErrors([&] { object = plat::CreateObject(source.progId); });
      break;
  }
  plat::ComPtr<sdk::ISDKModule> module = plat::query<sdk::ISDKModule>(object);
  if (!module) return refused(status, identifier, "The module cannot be made");
  if (plat::failed(module->Initialize(identifier, 0, "", manager)) || core_.released)
    return refused(status, identifier, "The module refused to start");
  // A module asked for again while it started is the one made first.
  if (std::shared_ptr<HeldModule> first = requested(identifier)) {
    module = nullptr;
    object = first->object;
  } else {
    auto m = std::make_shared<HeldModule>();
    m->identifier = std::string(identifier);
    m->object = object;
    m->module = std::move(module);
    hold(std::move(m));
  }
  done(status, plat::Variant::dispatch(object));
  return plat::S_OK;
}

plat::HRESULT ModuleHost::destroy(std::string_view identifier, std::int32_t* answer) {
  *answer = kFalse;
  if (std::shared_ptr<HeldModule> ui = windowOfModule(identifier)) {
    auto frame = plat::query<VXRHSDKCRVH__000INTERNALLib::IDtmSDK2>(core_.dtmSdk.get());
    if (!frame) return plat::S_OK;
    FDT::FdtBool closed = 0;
    const std::string invokeId = ui->invokeId;
    plat::HRESULT hr = frame->StopFunction(ui->sdkFunction, invokeId, &closed);
    if (plat::failed(hr)) return hr;
    *answer = closed ? kTrue : kFalse;
    return plat::S_OK;
  }
  std::shared_ptr<HeldModule> m = requested(identifier);
  if (!m) return plat::S_OK;
  std::int32_t query = 0;
  const plat::ComPtr<sdk::ISDKModule> module = m->module;
  plat::ignoreErrors([&] { plat::check(module->QueryDestroyModule(m->identifier, &query)); });
  if (query == sdk::sdkQDRCannotDisconnect || m->gone) return plat::S_OK;
  letGo(m);
  *answer = kTrue;
  return plat::S_OK;
}

plat::HRESULT ModuleHost::startFunctionUi(std::string_view progId, std::int32_t sdkFunction,
                                          std::string_view invokeId,
                                          sdk::ISDKUIContainer* container,
                                          sdk::ISDKManager* manager) {
  if (!container) return plat::E_POINTER;
  const std::vector<SdkFunctionEntry> entries = loadSdkFunctionEntries(core_.dataFolder());
  const SdkFunctionEntry* entry = entryOfFunction(entries, sdkFunction);
  const std::string identifier = entry && !entry->id.empty() ? entry->id : std::string(progId);
  const std::string initialization = entry ? entry->initialization : std::string();
  if (std::shared_ptr<HeldModule> before = window(invokeId)) letGo(before);
  plat::ComPtr<sdk::ISDKModule> module;
  const plat::HRESULT hr = container->StartSDKUI(progId, module.put());
  if (plat::failed(hr)) return hr;
  if (!module) return plat::S_FALSE;
  if (plat::failed(module->Initialize(identifier, sdkFunction, initialization, manager)) ||
      core_.released)
    return plat::E_FAIL;
  auto m = std::make_shared<HeldModule>();
  m->identifier = identifier;
  m->object = module;
  m->module = std::move(module);
  m->invokeId = std::string(invokeId);
  m->sdkFunction = sdkFunction;
  hold(std::move(m));
  return plat::S_OK;
}

plat::HRESULT ModuleHost::releaseFunctionUi(std::string_view invokeId) {
  std::shared_ptr<HeldModule> m = window(invokeId);
  if (!m) return plat::S_FALSE;
  letGo(m);
  return plat::S_OK;
}

void ModuleHost::connectionChanged(std::int32_t onlineState) {
  const sdk::enumSDKConnectionState state = moduleConnectionState(onlineState);
  if (state == state_) return;
  state_ = state;
  for (const std::shared_ptr<HeldModule>& m : std::vector<std::shared_ptr<HeldModule>>(held_))
    if (!m->gone) tellState(*m);
}

void ModuleHost::releaseAll() {
  while (!held_.empty()) letGo(held_.back());
}

}  // namespace VXRHSDKCRVH__000Manager
