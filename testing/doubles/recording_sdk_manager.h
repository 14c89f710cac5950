// An SDK manager for tests: it keeps what the DTM hands it through the manager's private
// interfaces and records every call, in order:
//   "AttachDtm", "ReleaseDtm", "SetCommunication" / "SetCommunication Nothing",
//   "SetDtmSDK" / "SetDtmSDK Nothing", "OnlineStateChanged <n>", "PersistentData",
//   "StartFunctionUI <ProgID> <SDK function> <invoke id>", "ReleaseFunctionUI <function id>
//   <invoke id>".
// Asked to start a function's UI, it calls the window's StartSDKUI back with the module's
// ProgID (unless the test says not to) and keeps the module answered; releasing the UI drops it.
// It holds the channel client, the business object and its IDtmSDK as the real manager does,
// by counted references until they are withdrawn (Nothing, ReleaseDtm), so a DTM that never
// withdraws them leaks in the sanitizer build. AttachDtm answers what the test sets (True);
// giving the persistent data fails with the result the test sets (S_OK: it succeeds).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/sdk/sdk_manager.h"

namespace testing_support {

class RecordingSdkManager final
    : public plat::Implements<VXRHSDKCRVH__000INTERNALLib::ISDKManagerInternal,
                              VXRHSDKCRVH__000INTERNALLib::ISDKManagerHost,
                              VXRHSDKCRVH__000INTERNALLib::ISDKManagerUI> {
 public:
  using ICommunicationSDK = VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK;
  using IDtmSDK = VXRHSDKCRVH__000INTERNALLib::IDtmSDK;

  // --- script and record --------------------------------------------------------------------
  void attachAnswer(bool answer) { attachAnswer_ = answer; }
  const std::vector<std::string>& calls() const { return calls_; }
  const plat::ComPtr<ICommunicationSDK>& channelClient() const { return channelClient_; }
  const plat::ComPtr<IDtmSDK>& dtmSdk() const { return dtmSdk_; }
  const plat::ComPtr<plat::Unknown>& businessObject() const { return businessObject_; }
  const std::vector<std::int32_t>& onlineStates() const { return onlineStates_; }
  const plat::Variant& persistentData() const { return persistentData_; }
  void persistentData(const plat::Variant& v) { persistentData_ = v; }
  void persistentDataFailure(plat::HRESULT hr) { persistentDataFailure_ = hr; }
  void callsStartSDKUI(bool on) { callsStartSDKUI_ = on; }
  const plat::ComPtr<SdkTypeCatalog::ISDKModule>& module() const { return module_; }

  // --- ISDKManagerInternal ------------------------------------------------------------------
  plat::HRESULT AttachDtm(plat::Unknown* businessObject, FDT::FdtBool* result) override;
  plat::HRESULT ReleaseDtm() override;
  plat::HRESULT get_PersistentData(plat::Variant* v) override;
  plat::HRESULT put_PersistentData(const plat::Variant& v) override;

  // --- ISDKManagerHost ----------------------------------------------------------------------
  plat::HRESULT SetCommunication(ICommunicationSDK* channelClient) override;
  plat::HRESULT SetDtmSDK(IDtmSDK* dtm) override;
  plat::HRESULT OnlineStateChanged(std::int32_t onlineState) override;

  // --- ISDKManagerUI ------------------------------------------------------------------------
  plat::HRESULT StartFunctionUI(std::string_view moduleProgId, std::int32_t sdkFunction,
                                std::string_view invokeId,
                                SdkTypeCatalog::ISDKUIContainer* container) override;
  plat::HRESULT ReleaseFunctionUI(std::int32_t functionId, std::string_view invokeId) override;

 private:
  bool attachAnswer_ = true;
  std::vector<std::string> calls_;
  plat::ComPtr<ICommunicationSDK> channelClient_;
  plat::ComPtr<IDtmSDK> dtmSdk_;
  plat::ComPtr<plat::Unknown> businessObject_;
  std::vector<std::int32_t> onlineStates_;
  plat::Variant persistentData_;
  plat::HRESULT persistentDataFailure_ = plat::S_OK;
  bool callsStartSDKUI_ = true;
  plat::ComPtr<SdkTypeCatalog::ISDKModule> module_;
};

}  // namespace testing_support
