// The modules the manager holds for its DTM: those a module asks for by identifier
// (RequestModule) and the module UIs of the function windows (StartFunctionUI), with what an
// identifier names.
//
// - What an identifier names (resolveModule), in this order: a module the manager makes itself
//   (the table of built-in modules: the label module); a value of the registry's module map
//   (interfaces/sdk/sdk_module_map.h), whose ProgID must be a registered class; the "id" of a
//   GUI entry of the driver's SDK configuration, or a number that names one of the driver's
//   registry functions: both a function window the frame is asked to open; a registered ProgID.
//   Nothing else: an identifier that holds a folder separator, an empty one and a class that
//   is not registered name nothing, so no library is ever loaded by a path.
// - request: a module made for this DTM before is handed out again; else it is made, asked for
//   ISDKModule and initialised (the identifier, function 0, "", the manager), held, and told the
//   connection state. With a status object the module goes into its Result and Status becomes
//   sdkASDone, inside the call. An identifier that names nothing, a class without ISDKModule and
//   a module whose Initialize fails (it is let go) put ErrorInformation, an empty Result and
//   sdkASError, and the call answers E_INVALIDARG. A function window is asked of the frame
//   (IDtmSDK::StartFunction); with a status object the frame's answer goes into Result and
//   Status becomes sdkASDone.
// - destroy: the UI of an open function window of that module identifier (the first started)
//   asks the frame to close its window (IDtmSDK2::StopFunction with its SDK function number and
//   invoke identifier) and answers the frame's answer; a requested module is asked
//   QueryDestroyModule (1 refuses: False), else it is disconnected, let go, and the answer is
//   True; an identifier of no module answers False.
// - startFunctionUi: the window's StartSDKUI gives the module (none: S_FALSE); it is
//   initialised with the "id" of the SDK configuration's entry of that function (the ProgID
//   where the entry has none), the function's number and the entry's "Initialization" ("" without
//   one), told the connection state and held under the window's invoke identifier (a UI held
//   under it before is disconnected first). A failed Initialize lets the module go and answers
//   E_FAIL. releaseFunctionUi disconnects the UI of that invoke identifier and lets it go; an
//   unknown one answers S_FALSE. The invoke identifier alone finds the window: a window gives its
//   FDT function identifier at its release, which differs from its SDK function number for the
//   standard functions.
// - connectionChanged: the online state as modules hear it (100 and above, and 21, the state the
//   communication reports last on its way to connected, sdkCSConnected; 10 and 11
//   sdkCSDisconnecting; any other sdkCSDisconnected), told to every held module as
//   OnConnectionStatusChange(kSdkBusId, state) when it changes.
// - releaseAll disconnects and lets go every held module, the last made first.
// Callbacks into modules may call back into the manager: the list is walked over a copy, and a
// module let go meanwhile is passed by.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/sdk/sdk_contract.h"
#include "platform/objects/unknown.h"

namespace VXRHSDKCRVH__000Manager {

struct ManagerCore;

// A module the manager makes itself, by identifier.
struct BuiltinModule {
  std::string_view identifier;
  plat::ComPtr<plat::Unknown> (*make)(const std::weak_ptr<ManagerCore>& core);
};
std::span<const BuiltinModule> builtinModules();

// What a module identifier names for the DTM.
struct ModuleSource {
  enum class Kind : std::uint8_t { Nothing, Builtin, Class, Function };
  Kind kind = Kind::Nothing;
  const BuiltinModule* builtin = nullptr;  // Builtin
  std::string progId;                      // Class
  std::int32_t functionId = 0;             // Function: the number the frame is asked to open
};
ModuleSource resolveModule(std::string_view identifier, ManagerCore& core);

// The connection state of the online state a module hears of.
SdkTypeCatalog::enumSDKConnectionState moduleConnectionState(std::int32_t onlineState);

struct HeldModule {
  std::string identifier;  // the module identifier it was initialised with
  plat::ComPtr<plat::Unknown> object;
  plat::ComPtr<SdkTypeCatalog::ISDKModule> module;
  std::string invokeId;  // a function UI's window; "" for a requested module
  std::int32_t sdkFunction = 0;
  bool gone = false;
};

class ModuleHost {
 public:
  explicit ModuleHost(ManagerCore& core) : core_(core) {}
  ModuleHost(const ModuleHost&) = delete;
  ModuleHost& operator=(const ModuleHost&) = delete;

  plat::HRESULT request(std::string_view identifier, SdkTypeCatalog::ISDKAsyncStatus* status,
                        SdkTypeCatalog::ISDKManager* manager);
  plat::HRESULT destroy(std::string_view identifier, std::int32_t* answer);
  plat::HRESULT startFunctionUi(std::string_view progId, std::int32_t sdkFunction,
                                std::string_view invokeId,
                                SdkTypeCatalog::ISDKUIContainer* container,
                                SdkTypeCatalog::ISDKManager* manager);
  plat::HRESULT releaseFunctionUi(std::string_view invokeId);
  void connectionChanged(std::int32_t onlineState);
  void releaseAll();

  SdkTypeCatalog::enumSDKConnectionState state() const { return state_; }
  const std::vector<std::shared_ptr<HeldModule>>& held() const { return held_; }

 private:
  std::shared_ptr<HeldModule> requested(std::string_view identifier) const;
  std::shared_ptr<HeldModule> window(std::string_view invokeId) const;
  std::shared_ptr<HeldModule> windowOfModule(std::string_view identifier) const;
  // Takes the module off the list, disconnects it and lets it go.
  void letGo(std::shared_ptr<HeldModule> m);
  void hold(std::shared_ptr<HeldModule> m);
  void tellState(HeldModule& m) const;

  ManagerCore& core_;
  std::vector<std::shared_ptr<HeldModule>> held_;  // in the order they were made
  SdkTypeCatalog::enumSDKConnectionState state_ = SdkTypeCatalog::sdkCSDisconnected;
};

}  // namespace VXRHSDKCRVH__000Manager
