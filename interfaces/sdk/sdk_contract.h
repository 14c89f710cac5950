// The SDK contract as the library's communication server and the SDK modules meet on it: the
// server that sends a module's HART transactions on the DTM's channel, the module's client
// and status objects, and the record of one HART transaction.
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

}  // namespace SdkTypeCatalog
