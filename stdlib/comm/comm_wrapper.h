// CDDCommWrapper: the HART communication wrapper of one component model. The kernel sends
// every HART command through it, synchronously (ExecuteCommand) or asynchronously
// (AsyncExecuteCommand); it turns a command into a request record (CCommunicationObject) and
// sends it as an FDT HART data-exchange request to the channel client, or to the outside HART
// communication emulator program, or, while emulation is on or without a channel, answers it
// itself.
//
// - ExecuteCommand sends the command up to "__VXR__RETRYNO" times (5 without the variable)
//   while the device is busy (first reply value 32 with LastResult 0, or -1 for a busy reply
//   without data bytes), the request timed out or the device is lost (LastResult -3), each
//   attempt waiting in a nested message loop under a UI lock of the GUI manager; after the last
//   attempt a lost or silent device moves the online state to "no device" with "Autoreconnect"
//   on, and disconnects without it. A request that could not be sent ends the attempts with
//   LastResult -4. The answer tells only whether a request went out: the local answer (no
//   channel, or emulation on except for command 0 while identifying) marks the reply variables
//   available, zeroes the first two and answers False.
// - LastResult, LastStatus and LastData describe the wrapper's last exchange: writing the
//   result into its host variable may run relations that exchange with the device on their
//   own, and what those leave is set back (the host variable holds the exchange's result).
// - AsyncExecuteCommand always answers False; the kernel's AsyncExecuteCommandEnd completes
//   the command (at once for a local answer).
// - Responses (OnTransactionResponse) are queued and handled one per signal of the
//   asynchronizer, in arrival order: parsed into LastStatus, LastData, the reply variables and
//   LastResult (the FDT HART documents), an empty one marks the data variables with -4 and
//   "Communication DTM Return FALSE on the call TransactionRequest". A response nobody asked
//   for is traced (its bytes hidden when its request carried a secret).
// - A tick every 2000 ms (from Initialize) times out requests older than "Timeout" ms (60000;
//   a registered response-code monitor decides instead when it runs): the data variables get
//   BI_NO_DEVICE with the time-out text, LastResult becomes -3, an asynchronous request is
//   removed (its release tells the GUI manager once) and the device counts as lost.
// - Emulator mode 1 sends commands to the emulator program instead of the channel (with
//   simulated values for dynamic variables), mode 2 and above passes the channel's exchange
//   through it; its answer (by name or by bytes) finishes the request.
// - Initialize finds the polling-address and tag variables (or the items of commands 6, 13 or
//   20 naming them) and writes the connection menu. GetAddressInformation answers polling
//   address, tag and long address; a requested connection check reads command 0 there and a
//   device outside the identity values its description allows is refused (wrong device,
//   emulation on, an item-by-item report marking only the values that differ). An identity
//   value whose read failed is not judged: the device is refused naming the failed command and
//   its reply's error ("Command 0 (read_unique_identifier): ..."); commands that the identity
//   read's handling sent and that failed are named that way with a device that is taken.
// - With "AuditTrailMode" 2 every written value that changed goes to the frame's audit trail.
// Settings: "Timeout" of "SOFTWARE\Vexor\HART", "Mode" of "SOFTWARE\Vexor\HART\Emulator",
// "Autoreconnect" and "AuditTrailMode" of the driver's settings.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/fdt/fdt.h"
#include "interfaces/hartcomps/audit_trail.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/library/business_object.h"
#include "interfaces/library/fdt_callbacks.h"
#include "interfaces/library/model_provider.h"
#include "platform/automation/collection.h"
#include "platform/com/weak_ref.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "stdlib/codec/hart_stream.h"
#include "stdlib/comm/busy_repeats.h"
#include "stdlib/comm/comm_seam.h"
#include "stdlib/comm/communication_object.h"
#include "stdlib/comm/emulator_data.h"

namespace VXRAsynchronizer {
struct IAsynchronizerObject;
}

namespace VXRHCRVH__000Vav {

inline constexpr std::int32_t kDefaultTimeoutMs = 60000;
inline constexpr std::int32_t kTimeoutTickMs = 2000;
inline constexpr std::int32_t kBusyResponse = 32;
inline constexpr std::string_view kNotSentText =
    "Communication DTM Return FALSE on the call TransactionRequest";
inline constexpr std::string_view kInvalidDocumentText = "Invalid XML Document";
inline constexpr std::int32_t kOnlineStateNoDevice = 2;

class CDDCommWrapper final : public plat::Implements<VXRHartComps::IDDCommWrapper, IFDTCommWrapper,
                                                     FDT::IFdtCommunicationEvents, _CDDCommWrapper>,
                             public CommOwner,
                             public EmulCallBackEvents {
 public:
  CDDCommWrapper();
  ~CDDCommWrapper() override;

  // --- IDDCommWrapper ---------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model(); }
  bool ExecuteCommand(std::int16_t Number, VXRHartTypes::_CTransaction* Transaction) override;
  bool AsyncExecuteCommand(VXRHartTypes::_CTransactionDef* Trans) override;
  VXRHartComps::enumDDBuiltinResponses LastResult() override {
    return static_cast<VXRHartComps::enumDDBuiltinResponses>(m_LastResult);
  }
  void LastResult(VXRHartComps::enumDDBuiltinResponses v) override;
  std::vector<std::uint8_t> LastStatus() override {
    return {m_LastStatus[0], m_LastStatus[1], m_LastStatus[2]};
  }
  std::vector<std::uint8_t> LastData() override;
  void Initialize() override;
  bool Emulate() override { return m_Emulate; }
  void Emulate(bool v) override;
  void GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                             std::string& LongAddr) override;
  void SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                             std::string_view LongAddr) override;

  // --- IFDTCommWrapper --------------------------------------------------------------------
  std::string CommunicationMenu() override { return m_CommunicationMenu; }
  void CommunicationMenu(std::string_view v) override { m_CommunicationMenu = v; }
  plat::ComPtr<FDT::IFdtCommunication> FDTCommunication() override { return m_FDTCommunication; }
  void FDTCommunication(FDT::IFdtCommunication* v) override;
  plat::ComPtr<FDT::IFdtContainer> FDTContainer() override { return m_FDTContainer; }
  void FDTContainer(FDT::IFdtContainer* v) override;
  plat::ComPtr<IFdtModelProvider> FDTModelProvider() override { return m_ModelProvider.get(); }
  void FDTModelProvider(IFdtModelProvider* v) override;
  bool Connect() override;
  bool IsConnecting() override;
  bool CheckConnection() override { return RunConnectionCheck(); }
  // A disconnection asked for: no reconnection follows.
  bool DisConnect() override;

  // --- IFdtCommunicationEvents ------------------------------------------------------------
  plat::HRESULT OnAbort(std::string_view communicationReference) override;
  plat::HRESULT OnConnectResponse(std::string_view invokeId, std::string_view response) override;
  plat::HRESULT OnDisconnectResponse(std::string_view invokeId, std::string_view response) override;
  plat::HRESULT OnTransactionResponse(std::string_view invokeId,
                                      std::string_view response) override;

  // --- _CDDCommWrapper --------------------------------------------------------------------
  bool IsSyncCommandInProgress(std::string_view invokeId) override;
  std::int16_t CommandsInProgressCount() override {
    return static_cast<std::int16_t>(m_CommandsInProgress.size());
  }
  bool IsTransactionInProgress(VXRHartTypes::_CTransactionDef* Trans) override;
  void SetCommunicationEventsSink(FDT::IFdtCommunicationEvents* sink) override;
  plat::ComPtr<FDT::IFdtCommunicationEvents> ModelProviderEvents() override;
  void SDKManager(plat::Unknown* v) override { m_SDKManager = v; }
  bool CarriesSecret(std::string_view invokeId) override {
    return m_SecretRequests.count(std::string(invokeId)) != 0;
  }

  // --- the DDL error report of the request records ----------------------------------------
  void ReportDDLError(std::int32_t textId, std::int16_t severity, std::string_view name) override;
  // --- the emulator callback ----------------------------------------------------------------
  void OnFinished(CommEmulatorApp::CommunicationData* CommObject) override;

  // --- the asynchronizer's events -----------------------------------------------------------
  void SignalEvent(const plat::Variant& id);
  void TimerEvent();

  // --- the online state (library-internal) --------------------------------------------------
  bool ChangeOnlineState(std::int32_t newState) { return ProcessOnlineState(newState); }
  bool RunConnectionCheck();
  void SetReleasingCommunication(bool v) { m_ReleasingCommunication = v; }
  std::int32_t GetOnlineState();
  std::int32_t GetCheckState() const { return m_CheckState; }
  std::int16_t ReconnectRetryCounter();
  // The reconnect timer's event.
  void m_connectRecoverEvents_TimerEvent();
  // Copies the variables of the connection menu (CommunicationMenu) and, towards the online
  // data set, "__VXR__BUSCATEGORY" between the model provider's offline and online component
  // models: towards the online one at the start of a connection (the read values there become
  // unavailable, local ones excepted), back into the offline one when a connection ends (local
  // values stay behind). Nothing without both models; a missing menu or variable is skipped.
  void CopyConnectionMenuVariables(bool toOnline);
  // Connects from "not connected" and waits, dispatching messages, until the connection is
  // checked (true) or has failed (false); a connection waiting for its check is checked here.
  bool WaitConnected();
  // The folder of the FDT schemas: the model provider's, else the one the container named.
  std::string schemaPath();

 private:
  friend struct CommWrapperProbe;

  // The FDT HART documents: the request a command sends and the reading of its response.
  std::string BuildDataExchangeRequest(CCommunicationObject* request);
  bool ParseDataExchangeResponse(CCommunicationObject* request, std::string_view response);

  plat::ComPtr<VXRHartComps::IDDComponents> model() const { return m_ComponentModel.get(); }
  bool SendRequest(CCommunicationObject* request, bool useEmulator);
  void CommandsInProgressRemove(const std::string& invokeId);
  plat::ComPtr<CCommunicationObject> findRequest(std::string_view invokeId) const;
  void WriteTrace(std::string_view text);
  void MarkReplyVariables(VXRHartTypes::_CTransaction* transaction, std::int32_t code,
                          std::string_view text);
  void SetItemValue(VXRHartTypes::_CDataItem* item, const plat::Variant& value);
  std::string GetLanguageText(std::string_view text);
  void HandleTransactionResponse(const std::string& invokeId, std::string_view response);
  bool HasKernel();
  void FillEmulatorData(CommEmulatorApp::CommunicationData* data, CCommunicationObject* request);
  void ReadEmulatorResponse(CommEmulatorApp::CommunicationData* data,
                            CCommunicationObject* request);
  void completeAsync(CCommunicationObject* request);
  void requestTimedOut(CCommunicationObject* request);
  void deviceLost();
  void readDriverSettings();
  void markSecret(CCommunicationObject* request);
  void setStatus(std::uint8_t first, std::uint8_t deviceStatus);
  plat::ComPtr<VXRHartTypes::_CTransaction> freshTransaction(VXRHartTypes::_CTransactionDef* def);

  // The online state machine (comm_online.cpp).
  bool ProcessOnlineState(std::int32_t newState);
  bool runTransition(std::int32_t oldState, std::int32_t newState, bool& valid);
  void SetOnlineState(std::int32_t newState, bool notifySdk);
  std::int32_t previousOnlineState();
  bool SetCheckState(std::int32_t newState);
  bool StartConnect();
  bool privateDisConnect();
  bool PrepareDisconnectRequest();
  void finishPendingRequests();
  void OnConnectionEstablished();
  void SetVariablesAvailable(bool available);
  std::int16_t GetReconnectRetryCount();
  void initializeReconnectCounter();
  void decrementReconnectCounter();
  bool reconnectCondition();
  void startReconnectTimer();
  void showNoConnectionMessage(const std::string& prompt);
  void tellFrameFunctionChanged();
  plat::ComPtr<IBusinessObjectServices> businessObject() const;
  // The connect and disconnect exchange.
  bool SendConnectRequest();
  bool SendDisconnectRequest();
  // A disconnect request that will get no answer (refused, or given up) ends as a failed one.
  void endFailedDisconnect(const std::string& invokeId);
  // The component model goes, in whatever state: the timers stop, the requests in progress end
  // and the channel client goes, so that nothing of the connection keeps the model alive.
  void releaseConnection();

  // The device's address information and identity (comm_identity.cpp) and the audit of
  // written values (comm_audit.cpp).
  void RunDeviceCheck();
  plat::ComPtr<VXRHartTypes::_CCommand> FindCommand(std::int16_t number, std::string_view name);
  plat::Variant ReadTagValue();
  bool UseLongTag();
  bool OnIpcBus();
  void readOfflineAddress();
  bool readDeviceAddress();
  bool checkIdentity(VXRHartTypes::_CDataItemList* reply);
  // The reads of the identity check that failed, one line each ("Command <number> (<name>):
  // <the error of its reply>"), in the order they were sent; the record is emptied.
  std::vector<std::string> takeFailedReads();
  // The error a variable's read left, in the GUI's language ("error <code>" without a text).
  std::string readError(VXRHartTypes::_CVariable* variable);
  plat::ComPtr<VXRHartComps::IFdtAuditTrail> AuditTrail();
  void AuditWrittenValues(CCommunicationObject* request);
  bool CacheValue(const std::string& name, const plat::Variant& value, plat::Variant& old);
  void StoreValue(const std::string& name, const plat::Variant& value);
  plat::ComPtr<VXRHartTypes::_CDefinition> m_TagDef;
  plat::ComPtr<VXRHartTypes::_CDefinition> m_PollingAddressDef;
  // The last value read from or written to the device, by variable name.
  plat::Collection m_ValueCache;

  std::string m_CommunicationMenu = "__VXR__connection_menu";
  std::string m_ContainerSchemaPath;
  plat::ComPtr<FDT::IFdtCommunication> m_FDTCommunication;
  plat::ComPtr<FDT::IFdtContainer> m_FDTContainer;
  // The business object that owns the model: not counted, it owns the model and so this wrapper.
  plat::WeakRef<IFdtModelProvider> m_ModelProvider;
  plat::WeakRef<VXRHartComps::IDDComponents> m_ComponentModel;
  std::int32_t m_LastResult = 100;
  bool m_Emulate = false;
  std::int32_t m_PolAddr = 0;
  std::string m_TagName;
  std::string m_LongAddr;
  // The requests in progress by invoke identifier, in the order they were added.
  std::vector<std::pair<std::string, plat::ComPtr<CCommunicationObject>>> m_CommandsInProgress;
  std::string m_CommunicationReference;
  bool m_TimerBusy = false;
  std::int32_t m_Timeout = kDefaultTimeoutMs;
  bool m_IdentifyInProgress = false;
  // While the identity check reads command 0: the commands sent (that one and what its
  // handling read in turn) whose exchange did not succeed, with their transactions.
  bool m_RecordFailedReads = false;
  std::vector<std::pair<std::int16_t, plat::ComPtr<VXRHartTypes::_CTransaction>>> m_FailedReads;
  std::array<std::uint8_t, 3> m_LastStatus = {0, 0, 0};
  std::int32_t m_EmulatorMode = 0;
  plat::ComPtr<VXRHartTypes::_CDefinition> m_LastCommStatusDef;
  std::int32_t m_AuditTrailMode = 0;
  // Responses received and not yet handled: invoke identifier and document, in arrival order.
  std::vector<std::pair<std::string, std::string>> m_ResponseQueue;
  plat::ComPtr<plat::Unknown> m_SDKManager;
  bool m_AutoRecoverConnection = true;
  HartStream m_LastData;
  plat::ComPtr<plat::Unknown> m_Emulator;
  VXRAsynchronizer::AsynchronizerLink m_Link;
  plat::ComPtr<VXRAsynchronizer::IAsynchronizerObject> m_Asynchronizer;
  plat::ComPtr<CDDCommEmulCallBack> m_CallBackInterface;
  // Requests whose documents carry a secret, by invoke identifier.
  std::set<std::string> m_SecretRequests;
  std::int32_t m_CheckState = -1;
  bool m_Reconnecting = false;
  bool m_ReleasingCommunication = false;
  std::int16_t m_ReconnectRetryCounter = 0;
  bool m_WasConnected = false;
  bool m_ReconnectTimerBusy = false;
  VXRAsynchronizer::AsynchronizerLink m_connectRecoverEvents;
};

}  // namespace VXRHCRVH__000Vav
