// The FDT channel client: stands between a component model's communication wrapper and the
// parent channel the frame hands to the DTM, and lends that channel to the SDK modules.
//
// Contract:
// - Towards the wrapper it is an FDT channel (IFdtCommunication); towards the parent channel it
//   is the callback (IFdtCommunicationEvents). The request method comes from the registry
//   ("TransactionRequestMode" of the library key, read once at creation): rmDirect passes
//   requests on inside the request member; the queued methods turn every request and response
//   into a job treated one per asynchronizer signal (rmAsync in parallel, rmAsyncSerial and
//   rmAsyncSerialOpt with at most one request out); a negative method refuses every request.
//   A direct connect request goes out only while the DTM has its communication set and is not
//   online (DTM state 10, or 8 once the connect job or the wrapper has marked it going online);
//   it leaves the DTM going online (8).
// - A response is matched to the request out by its invoke identifier: the requester of that
//   request (the wrapper, or the SDK communication server that made it) receives it; a
//   response to any other identifier goes to the wrapper and leaves the request out in place.
// - A request the parent channel refuses, by answering False or by raising, is answered at
//   once to its requester with an empty document.
// - SDK communication servers are made by CreateCommServer and kept by key; one of them may
//   hold exclusive use of the channel, while the jobs of every other user wait suspended and
//   go back to the head of the queue, in order, on the holder's release.
// - Each transaction response updates the host variables "__VXR__STAT_LAST_TRANS_DURATION" and
//   "__VXR__STAT_TRANS_DURATION_AVERAGE" (mean of the last 100) of the online component model.
// - Traces ("clsFdtComm::" ...) go to the online model's GUI manager; the documents of requests
//   the wrapper marks as secret, and of their responses, show their byte arrays as "********".
// Everything runs on the thread that made the object; no member raises for tracing or
// statistics.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/business_object.h"
#include "interfaces/sdk/sdk_manager.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "stdlib/comm/comm_seam.h"
#include "stdlib/comm/fdt_comm_job.h"

namespace VXRHartTypes {
struct _CDefinition;
}

namespace VXRHCRVH__000Vav {

// A flag as the communication trace writes it.
inline std::string_view boolText(bool b) { return b ? "True" : "False"; }

class clsSDKCommServ;

class clsFDTComm final
    : public plat::Implements<_clsFDTComm, FDT::IFdtCommunication, FDT::IFdtCommunicationEvents,
                              VXRHSDKCRVH__000INTERNALLib::ICommunicationSDK> {
 public:
  clsFDTComm();
  ~clsFDTComm() override;

  // --- _clsFDTComm --------------------------------------------------------------------------
  void CommunicationDTM(FDT::IFdtCommunication* v) override;

  // --- IFdtCommunication --------------------------------------------------------------------
  plat::HRESULT Abort(std::string_view communicationReference) override;
  plat::HRESULT ConnectRequest(FDT::IFdtCommunicationEvents* callBack, std::string_view invokeId,
                               std::string_view protocolId, std::string_view fieldbusFrame,
                               FDT::FdtBool* result) override;
  plat::HRESULT DisconnectRequest(std::string_view invokeId, std::string_view fieldbusFrame,
                                  FDT::FdtBool* result) override;
  plat::HRESULT TransactionRequest(std::string_view invokeId, std::string_view fieldbusFrame,
                                   FDT::FdtBool* result) override;
  plat::HRESULT GetSupportedProtocols(plat::Variant* result) override;
  plat::HRESULT SequenceBegin(std::string_view fieldbusFrame, FDT::FdtBool* result) override;
  plat::HRESULT SequenceEnd(std::string_view fieldbusFrame, FDT::FdtBool* result) override;
  plat::HRESULT SequenceStart(std::string_view fieldbusFrame, FDT::FdtBool* result) override;

  // --- IFdtCommunicationEvents --------------------------------------------------------------
  plat::HRESULT OnAbort(std::string_view communicationReference) override;
  plat::HRESULT OnConnectResponse(std::string_view invokeId, std::string_view response) override;
  plat::HRESULT OnDisconnectResponse(std::string_view invokeId, std::string_view response) override;
  plat::HRESULT OnTransactionResponse(std::string_view invokeId,
                                      std::string_view response) override;

  // --- ICommunicationSDK --------------------------------------------------------------------
  plat::HRESULT CreateCommServer(SdkTypeCatalog::ISDKCommServer** result) override;

  // --- library-internal ---------------------------------------------------------------------
  // Queues a job of an SDK communication server and signals it.
  void AddJob(JobRef job);
  // Forgets the server of that key and shuts it down; an unknown key does nothing.
  void RemoveCommServer(std::string_view key);
  const std::string& CommunicationReference() const { return m_CommunicationReference; }
  // The folder of the FDT schemas, as the business object gives it ("" without one).
  std::string SchemaPath();
  // The wrapper stops waiting for a request: its job goes, and so does the request out.
  void DeleteJob(std::string_view InvokeID) override;
  // The requester of the request out under invokeId: its server's key, and whether there is
  // such a request.
  bool GetUserID(std::string_view invokeId, std::string& userId);

  // Handler of the asynchronizer's signal: treats one job.
  void m_Async_SignalEvent(std::string_view id);

 private:
  friend struct ChannelClientProbe;

  void readRequestMethod();
  bool HasComponents();
  void TraceInfo(std::string_view text);
  void TraceError(std::string_view text);
  void traceText(std::int32_t level, std::string_view text);
  // The same for the line of the parts one after another, put together only for a line that is
  // passed on.
  void TraceInfo(std::initializer_list<std::string_view> parts);
  void TraceError(std::initializer_list<std::string_view> parts);
  void traceParts(std::int32_t level, std::initializer_list<std::string_view> parts);
  // The document as it may be traced: the document, or for a secret request its copy with the
  // byte arrays masked, kept in masked.
  std::string_view traceableDocument(std::string_view invokeId, std::string_view document,
                                     std::string& masked);
  void traceRequest(std::string_view member, std::string_view invokeId,
                    std::string_view fieldbusFrame, bool result);
  plat::HRESULT request(std::int32_t kind, std::string_view member, std::string_view invokeId,
                        std::string_view fieldbusFrame, FDT::FdtBool* result);
  void queueResponse(std::int32_t kind, std::string_view member, std::string_view invokeId,
                     std::string_view response);
  void takeCommunicationReference(std::string_view response);
  std::string protocolId();
  void updateStatistics(std::int32_t duration);
  void writeStatistic(VXRHartTypes::_CDefinition* def, const plat::Variant& value);

  // Queue and dispatcher.
  void QueueJob(JobRef job, std::string_view key);
  void RemoveJob(std::string_view key);
  void SuspendJob(JobRef job, std::string_view key);
  void ResumeSuspendedJobs();
  JobRef TriggerNextJob();
  void AddSignal(std::string_view id);
  void AddAsyncPendingJob(const JobRef& job);
  void RemoveAsyncPendingJob(std::string_view invokeId);
  void ClearAsyncPendingJobs();
  void SendFailureResponse(const clsFdtCommJob& job);
  // The parent channel's request member for a request job; a raised error counts as False.
  bool sendToParent(const clsFdtCommJob& job);
  void forwardResponse(const clsFdtCommJob& job);
  void handBack(const JobRef& job);
  plat::ComPtr<clsSDKCommServ> server(std::string_view key) const;
  void parallelTreatment(const JobRef& job, bool first, std::string_view id);
  void serialTreatment(const JobRef& job, bool first, std::string_view id);
  void treatSerialResponse(const JobRef& job, std::string_view id);
  void handleRequestExclusive(const JobRef& job);
  bool handleReleaseExclusive(const JobRef& job);

  plat::ComPtr<FDT::IFdtCommunication> CommunicationDTM_;
  plat::ComPtr<FDT::IFdtCommunicationEvents> m_CallBack;
  plat::ComPtr<_CDDCommWrapper> m_CommWrapper;
  plat::ComPtr<FDT::IFdtCommunicationEvents> m_DirectCallBack;
  plat::ComPtr<IBusinessObjectServices> m_BusinessObject;
  plat::ComPtr<VXRHartComps::IDDComponents> m_Components;
  VXRAsynchronizer::AsynchronizerLink m_Async;
  std::int32_t m_RequestMethod = rmAsyncSerial;
  std::string m_ProtocolId;
  std::string m_CommunicationReference;
  JobQueue FdtCommJobs;
  JobRef m_PendingJob;
  JobQueue PendingJobCollection;
  bool hasPendingJobCollection_ = false;
  JobQueue m_SuspendedJobs;
  std::string m_ExclusiveUser;
  std::vector<std::pair<std::string, plat::ComPtr<clsSDKCommServ>>> m_CommServers;
  std::int32_t m_TransactionStartTick = 0;
  std::array<std::int32_t, 100> m_Durations{};
  std::int16_t m_DurationIndex = 1;
  std::int16_t m_DurationCount = 0;
  plat::ComPtr<VXRHartTypes::_CDefinition> m_LastDurationDef;
  plat::ComPtr<VXRHartTypes::_CDefinition> m_AverageDurationDef;
};

}  // namespace VXRHCRVH__000Vav
