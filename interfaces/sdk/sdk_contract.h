// The SDK contract as the library's communication server and the SDK modules meet on it: the
// server that sends a module's HART transactions on the DTM's channel, the module's client
// and status objects, the record of one HART transaction, and the module's interface that a
// function window hosting it calls.
//
// Result-code interfaces (see interfaces/fdt/fdt.h); members in slot order; a property is a
// get_/put_ pair.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/com/unknown.h"

namespace SdkTypeCatalog {

using plat::HRESULT;

enum enumSDKAsyncStatus : std::int32_t {
  sdkASError = -1,
  sdkASInitialized = 1,
  sdkASRunning = 2,
  sdkASBreakByCaller = 3,
  sdkASBreakByCallee = 4,
  sdkASDone = 5,
  sdkASDoneSynchronous = 6,
};

// The status of one asynchronous request, implemented by the module that makes it.
struct ISDKAsyncStatus : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{DA2610F5-4B4D-4009-8348-72AEBFA585C3}");
  virtual HRESULT get_OwnerData(plat::Variant* v) = 0;
  virtual HRESULT put_OwnerData(const plat::Variant& v) = 0;
  virtual HRESULT get_Status(enumSDKAsyncStatus* v) = 0;
  virtual HRESULT put_Status(enumSDKAsyncStatus v) = 0;
  virtual HRESULT get_ErrorInformation(std::string* v) = 0;
  virtual HRESULT put_ErrorInformation(std::string_view v) = 0;
  virtual HRESULT get_WorkerData(plat::Variant* v) = 0;
  virtual HRESULT put_WorkerData(const plat::Variant& v) = 0;
  virtual HRESULT get_Result(plat::Variant* v) = 0;
  virtual HRESULT put_Result(const plat::Variant& v) = 0;
};

// The record of one HART transaction, implemented by the module.
struct ISDKHProtocol : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{FB3D563C-4621-4442-B029-AC013B1879A2}");
  virtual HRESULT get_Command(std::int32_t* v) = 0;
  virtual HRESULT put_Command(std::int32_t v) = 0;
  // Byte arrays (VT_ARRAY | VT_UI1).
  virtual HRESULT get_RequestData(plat::Variant* v) = 0;
  virtual HRESULT put_RequestData(const plat::Variant& v) = 0;
  virtual HRESULT get_ReplyData(plat::Variant* v) = 0;
  virtual HRESULT put_ReplyData(const plat::Variant& v) = 0;
  virtual HRESULT get_Status(std::int32_t* v) = 0;
  virtual HRESULT put_Status(std::int32_t v) = 0;
  virtual HRESULT get_ErrorCode(plat::Variant* v) = 0;
  virtual HRESULT put_ErrorCode(const plat::Variant& v) = 0;
  virtual HRESULT get_DeviceStatus(std::int32_t* v) = 0;
  virtual HRESULT put_DeviceStatus(std::int32_t v) = 0;
};

// The module's side of a communication server.
struct ISDKCommClient : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{6B5F0AEA-0F7F-430B-B5FF-E7B3CB198134}");
  // Asks whether the holder of exclusive use is still alive.
  virtual HRESULT OnExclusivePing(std::int16_t* bAlive) = 0;
  virtual HRESULT PrepareToReleaseCommServer() = 0;
  virtual HRESULT ReleaseCommServer() = 0;
};

// Sends a module's HART transactions on the DTM's channel.
struct ISDKCommServer : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{03C65ED3-507C-4BEC-AB91-2598D87BBC53}");
  virtual HRESULT Attach(ISDKCommClient* pSDKCommClient) = 0;
  virtual HRESULT RequestExclusive(ISDKAsyncStatus* pSDKAsyncObject) = 0;
  virtual HRESULT ReleaseExclusive() = 0;
  virtual HRESULT OnPreparedToReleaseCommServer() = 0;
  virtual HRESULT Detach() = 0;
  virtual HRESULT SynchronousTransaction(ISDKAsyncStatus* pAsyncStatus, ISDKHProtocol* Data) = 0;
  virtual HRESULT AsynchronousTransaction(ISDKAsyncStatus* pAsyncStatus, ISDKHProtocol* Data) = 0;
};

// Answers of ISDKModule::QueryDisconnect.
inline constexpr std::int32_t kSdkDisconnectRefused = 1;
inline constexpr std::int32_t kSdkDisconnectAskAgain = 3;

// A module hosted as a page of a function window. QueryDisconnect answers 1 to keep the
// window, 3 to be asked again a little later; any other answer agrees.
struct ISDKModule : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{E3641A33-DBB8-4265-B19E-36D5DFB3346B}");
  virtual HRESULT Initialize(plat::Unknown* module, std::int32_t functionId,
                             std::string_view initialisation, plat::Unknown* manager) = 0;
  virtual HRESULT OnConnectionStatusChange(std::string_view busId, std::int32_t state) = 0;
  virtual HRESULT QueryDisconnect(std::int32_t* answer) = 0;
  virtual HRESULT Disconnect() = 0;
  virtual HRESULT LockGUI() = 0;
  virtual HRESULT UnlockGUI() = 0;
  virtual HRESULT OnLanguageIDChange(std::int32_t languageId) = 0;
};

// The function window that hosts a module: the SDK manager, asked to start a function's module
// UI in it, calls StartSDKUI back with the module's ProgID; the answer is the module (null when
// it could not be started as a page).
struct ISDKUIContainer : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{2640406C-C46F-4C5C-81D0-82F2DB0A87ED}");
  virtual HRESULT StartSDKUI(std::string_view progId, ISDKModule** result) = 0;
};

}  // namespace SdkTypeCatalog
