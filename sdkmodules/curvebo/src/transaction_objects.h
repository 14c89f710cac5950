// The three small objects a HART transaction of the curve reads hands the communication server:
// its status object (SDKAsyncStatus), its client object (SDKCommClient) and the record of one
// HART command (SDKHartProtocol). Each is made in process by its class identifier, which the
// build names.
//
// Contract:
// - SDKAsyncStatus keeps what is put (OwnerData, WorkerData and Result start as empty texts,
//   ErrorInformation as an empty text, Status as 0) and answers copies. A Status put of
//   sdkASDone or sdkASDoneSynchronous tells its owner that the request completed, sdkASError
//   that it failed, inside the put; every other value, and every value while it has no owner,
//   is only kept. The owner is a plain back reference that its owner sets and clears
//   (setOwner): it never keeps the owner alive, so the owner clears it before it goes.
// - SDKCommClient does nothing and answers S_OK.
// - SDKHartProtocol keeps each value put (Command, Status and DeviceStatus, each its own
//   4-byte integer, start as 0; RequestData, ReplyData and ErrorCode as empty Variants).
// - Every get answers E_POINTER for a null pointer.
#pragma once

#include <cstdint>
#include <string>

#include "interfaces/sdk/sdk_contract.h"
#include "sdkmodules/curvebo/src/curve_bo_build.h"

namespace CURVEBO_NAMESPACE {

// What a status object tells its owner.
class StatusOwner {
 public:
  virtual void statusEnded(bool completed) = 0;

 protected:
  ~StatusOwner() = default;
};

class SDKAsyncStatus final : public plat::Implements<SdkTypeCatalog::ISDKAsyncStatus> {
 public:
  static constexpr plat::Clsid clsid = Build::kAsyncStatusClsid;

  void setOwner(StatusOwner* owner) { owner_ = owner; }
  SdkTypeCatalog::enumSDKAsyncStatus status() const { return status_; }

  plat::HRESULT get_OwnerData(plat::Variant* v) override;
  plat::HRESULT put_OwnerData(const plat::Variant& v) override;
  plat::HRESULT get_Status(SdkTypeCatalog::enumSDKAsyncStatus* v) override;
  plat::HRESULT put_Status(SdkTypeCatalog::enumSDKAsyncStatus v) override;
  plat::HRESULT get_ErrorInformation(std::string* v) override;
  plat::HRESULT put_ErrorInformation(std::string_view v) override;
  plat::HRESULT get_WorkerData(plat::Variant* v) override;
  plat::HRESULT put_WorkerData(const plat::Variant& v) override;
  plat::HRESULT get_Result(plat::Variant* v) override;
  plat::HRESULT put_Result(const plat::Variant& v) override;

 private:
  StatusOwner* owner_ = nullptr;
  SdkTypeCatalog::enumSDKAsyncStatus status_ = static_cast<SdkTypeCatalog::enumSDKAsyncStatus>(0);
  plat::Variant ownerData_{""};
  plat::Variant workerData_{""};
  plat::Variant result_{""};
  std::string errorInformation_;
};

class SDKCommClient final : public plat::Implements<SdkTypeCatalog::ISDKCommClient> {
 public:
  static constexpr plat::Clsid clsid = Build::kCommClientClsid;

  plat::HRESULT OnExclusivePing(std::int16_t*) override { return plat::S_OK; }
  plat::HRESULT PrepareToReleaseCommServer() override { return plat::S_OK; }
  plat::HRESULT ReleaseCommServer() override { return plat::S_OK; }
};

class SDKHartProtocol final : public plat::Implements<SdkTypeCatalog::ISDKHProtocol> {
 public:
  static constexpr plat::Clsid clsid = Build::kHartProtocolClsid;

  plat::HRESULT get_Command(std::int32_t* v) override;
  plat::HRESULT put_Command(std::int32_t v) override;
  plat::HRESULT get_RequestData(plat::Variant* v) override;
  plat::HRESULT put_RequestData(const plat::Variant& v) override;
  plat::HRESULT get_ReplyData(plat::Variant* v) override;
  plat::HRESULT put_ReplyData(const plat::Variant& v) override;
  plat::HRESULT get_Status(std::int32_t* v) override;
  plat::HRESULT put_Status(std::int32_t v) override;
  plat::HRESULT get_ErrorCode(plat::Variant* v) override;
  plat::HRESULT put_ErrorCode(const plat::Variant& v) override;
  plat::HRESULT get_DeviceStatus(std::int32_t* v) override;
  plat::HRESULT put_DeviceStatus(std::int32_t v) override;

 private:
  std::int32_t command_ = 0;
  std::int32_t status_ = 0;
  std::int32_t deviceStatus_ = 0;
  plat::Variant requestData_, replyData_, errorCode_;
};

}  // namespace CURVEBO_NAMESPACE
