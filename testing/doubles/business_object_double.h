// A business object for tests of the parts that work for it (communication wrapper, channel
// client, jobs, GUI controls). It answers the model provider's members from what the test
// gives it and offers the business-object services as the real one does:
// - DtmState keeps the number written (10 at the start).
// - BeginOnlineAction registers the invoke identifier as pending and answers True; for an
//   upload or download while the test refuses the data-set lock it answers False and
//   registers nothing. EndOnlineAction removes the identifier. Kinds other than upload and
//   download answer False.
// - CommEventSink keeps the sink; each IFdtCommunicationEvents call the "frame" makes on the
//   double is passed on to it with the same arguments.
// - StartOnlineJob answers what the test sets (True).
// Every call is recorded in order as a text: "DtmState 8", "BeginOnlineAction <id> <kind>",
// "EndOnlineAction <id> <kind> True", "CancelOnlineJobs", "CommEventSink" or
// "CommEventSink Nothing", "StartOnlineJob <request> <id>", "OnTransactionResponse <id>" ...
// Holders keep it as a weak reference, as they keep the business object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/driver.h"
#include "interfaces/library/business_object.h"
#include "interfaces/library/model_provider.h"
#include "platform/com/weak_ref.h"

namespace testing_support {

class BusinessObjectDouble final
    : public plat::Implements<VXRHCRVH__000Vav::IFdtModelProvider,
                              VXRHCRVH__000Vav::IOnlineJobStarter,
                              VXRHCRVH__000Vav::IBusinessObjectServices,
                              FDT::IFdtCommunicationEvents, plat::WeakReferenceable> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;

  BusinessObjectDouble();
  ~BusinessObjectDouble() override;

  // --- script -------------------------------------------------------------------------------
  void systemTag(std::string tag) { systemTag_ = std::move(tag); }
  void parentContainer(ComPtr<plat::Unknown> c) { container_ = std::move(c); }
  void parentComm(ComPtr<plat::Unknown> c) { comm_ = std::move(c); }
  void sdkManager(ComPtr<plat::Unknown> m) { sdkManager_ = std::move(m); }
  void schemaPath(std::string p) { schemaPath_ = std::move(p); }
  void privateDialogsEnabled(bool on) { privateDialogs_ = on; }
  void onlineComponents(ComPtr<VXRHartComps::IDDComponents> m) { online_ = std::move(m); }
  void offlineComponents(ComPtr<VXRHartComps::IDDComponents> m) { offline_ = std::move(m); }
  void informationObject(ComPtr<VXRHartComps::IKernelInformation> i) {
    information_ = std::move(i);
  }
  void refuseDataSetLock(bool refuse) { refuseLock_ = refuse; }
  void jobAnswer(bool answer) { jobAnswer_ = answer; }

  // --- record -------------------------------------------------------------------------------
  const std::vector<std::string>& calls() const { return calls_; }
  const std::vector<std::string>& pendingOnlineActions() const { return pending_; }
  const ComPtr<FDT::IFdtCommunicationEvents>& commEventSink() const { return sink_; }
  // The open function windows; a test adds controls as the ActiveX callbacks would.
  const std::shared_ptr<plat::Collection>& openControls() const { return openControls_; }

  // --- IFdtModelProvider --------------------------------------------------------------------
  std::string systemTag() override { return systemTag_; }
  ComPtr<plat::Unknown> ParentContainer() override { return container_; }
  ComPtr<plat::Unknown> ParentComm() override { return comm_; }
  std::string SchemaPath() override { return schemaPath_; }
  bool PrivateDialogsEnabled() override { return privateDialogs_; }
  std::string LocalVersion() override { return "1.0.0"; }
  ComPtr<VXRHartComps::IDDComponents> OnlineComponentsObject() override { return online_; }
  ComPtr<VXRHartComps::IDDComponents> OfflineComponentsObject() override { return offline_; }
  ComPtr<VXRHartComps::IKernelInformation> InformationObject() override { return information_; }
  ComPtr<plat::Unknown> SdkManager() override { return sdkManager_; }

  // --- IOnlineJobStarter --------------------------------------------------------------------
  bool StartOnlineJob(std::int32_t Request, std::string_view InvokeID) override;

  // --- IBusinessObjectServices --------------------------------------------------------------
  std::int32_t DtmState() override { return dtmState_; }
  void DtmState(std::int32_t v) override;
  bool BeginOnlineAction(std::string_view InvokeID, std::int32_t Kind) override;
  void EndOnlineAction(std::string_view InvokeID, std::int32_t Kind, bool Success) override;
  void CancelOnlineJobs() override;
  void CommEventSink(FDT::IFdtCommunicationEvents* v) override;
  std::shared_ptr<plat::Collection> OpenControls() override { return openControls_; }

  // --- IFdtCommunicationEvents: what the frame calls on the DTM -----------------------------
  plat::HRESULT OnAbort(std::string_view communicationReference) override;
  plat::HRESULT OnConnectResponse(std::string_view invokeId, std::string_view response) override;
  plat::HRESULT OnDisconnectResponse(std::string_view invokeId, std::string_view response) override;
  plat::HRESULT OnTransactionResponse(std::string_view invokeId,
                                      std::string_view response) override;

 private:
  std::string systemTag_;
  ComPtr<plat::Unknown> container_, comm_, sdkManager_;
  std::string schemaPath_;
  bool privateDialogs_ = true;
  ComPtr<VXRHartComps::IDDComponents> online_, offline_;
  ComPtr<VXRHartComps::IKernelInformation> information_;
  bool refuseLock_ = false;
  bool jobAnswer_ = true;
  std::int32_t dtmState_ = VXRHCRVH__000Vav::dtmStateCommunicationSet;
  std::vector<std::string> calls_;
  std::vector<std::string> pending_;
  ComPtr<FDT::IFdtCommunicationEvents> sink_;
  std::shared_ptr<plat::Collection> openControls_;
};

}  // namespace testing_support
