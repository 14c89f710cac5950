// CCommunicationObject: the record of one request of the communication wrapper (a HART command
// transaction, synchronous or asynchronous, a connect or a disconnect request):
// - BuildRequestData / BuildReplyData write the request (or, for the emulator program, the
//   reply) bytes from the data items of the transaction, and ReadReply decodes ResponseData
//   into the reply variables, through the item codec (stdlib/codec/item_codec.h) as the FDT
//   wrapper runs it (kChannelOptions): faults of the DD data go to the owner's DDL error report
//   (texts 1000, 1010, 1011) and the build goes on with the next item; a decoded variable gets
//   error code 0 too; a rejected date becomes 65792 (1 January 1900); items at the end whose
//   reference evaluated to nothing end the decoding. A reply too short for its items, for
//   response code 0, sets the owner's LastResult to -1.
// - IsTimeOut: a registered response-code monitor (its window open) decides; without one a
//   request older than the time-out is declared timed out (SetTimeOut with the warning
//   "Transaction <id>:C<n>T<t> timed out!" shown and traced).
// Releasing an asynchronous transaction's record tells the GUI manager that the asynchronous
// communication finished (life signal 3 with the transaction reference).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "platform/com/weak_ref.h"
#include "stdlib/codec/item_codec.h"
#include "stdlib/infra/locks.h"

namespace VXRHCRVH__000Vav {

using HartItemCodec::HartStream;
using HartItemCodec::kDefaultDate;
using HartItemCodec::kReplyTooShortCode;

// What a request record reports to the wrapper that owns it.
class CommOwner {
 public:
  // The DDL error report: text id, severity (2 critical), the name for "%{s}" ("" for none).
  virtual void ReportDDLError(std::int32_t textId, std::int16_t severity,
                              std::string_view name) = 0;

 protected:
  ~CommOwner() = default;
};

struct _CCommunicationObject : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{B0A4BC33-BE54-4F42-9CB3-20C4D31F9D8D}");
};

// The request kinds.
enum enumCommRequestKind : std::int32_t {
  crkTransaction = 0,
  crkConnect = 1,
  crkDisconnect = 2,
};

inline constexpr std::string_view kResponseMonitorWindow = "Fieldloom Responsecode monitor";
inline constexpr std::string_view kResponseMonitorProgId = "VXRFDTRespMon.ResponseMonitor";

class CCommunicationObject final : public plat::Implements<_CCommunicationObject>,
                                   private HartItemCodec::ItemCodecOwner {
 public:
  CCommunicationObject() = default;
  ~CCommunicationObject() override;

  std::string m_InvokeID;
  std::int32_t Kind = crkTransaction;
  std::int16_t number = 0;
  plat::ComPtr<VXRHartTypes::_CTransaction> Transaction;
  plat::ComPtr<VXRHartTypes::_CTransactionDef> TransactionDef;
  // Milliseconds of the platform clock when initialised (32 bits, wrapping).
  std::int32_t TimeStamp = 0;
  double StartTime = 0;
  bool TimedOut = false;
  // The component model of the wrapper that owns the record: the model owns the wrapper, so
  // the record must not keep the model alive (a record left pending would never go).
  plat::WeakRef<VXRHartComps::IDDComponents> components;
  CommOwner* ComParent = nullptr;  // the owning wrapper, which outlives its records
  std::shared_ptr<CLockObject> LockObject;
  bool m_IsAsync = false;
  std::unique_ptr<HartStream> ResponseData = std::make_unique<HartStream>();
  std::unique_ptr<HartStream> RequestData = std::make_unique<HartStream>();

  bool IsAsync() const { return m_IsAsync; }
  const std::string& InvokeID() const { return m_InvokeID; }
  void InitializeSync(VXRHartComps::IDDComponents* nComponents, std::string_view nInvokeID,
                      std::int32_t nKind, std::int16_t nNumber,
                      VXRHartTypes::_CTransaction* nTransaction);
  void InitializeASync(VXRHartComps::IDDComponents* nComponents, std::string_view nInvokeID,
                       std::int32_t nKind, VXRHartTypes::_CTransactionDef* nTransactionDef);
  bool IsTimeOut(std::int32_t TimeOutMS, bool bTest, bool Verbatime);
  void SetTimeOut(bool Verbatime);
  // False when the reply was too short or could not be decoded.
  bool ReadReply();
  bool Finished() const { return finished_; }
  void Finished(bool v) { finished_ = v; }

  void BuildRequestData();
  void BuildReplyData();
  // The warning of a time-out ("Transaction <id>:C<n>T<t> timed out!"); "" for a command
  // transaction without transaction.
  std::string timeoutText() const;

 private:
  void BuildData(VXRHartTypes::_CDataItemList* items, HartStream& target);
  void ShowCommunicationWarning(const std::string& text);
  // --- ItemCodecOwner ---
  bool ItemFault(std::int32_t textId, bool critical, std::string_view name) override;
  std::string ReplyTooShort() override;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> WorkerDB() override;
  void stamp();

  bool finished_ = false;
};

// Whether the request or reply items of the transaction refer to a secret variable.
bool transactionCarriesSecret(VXRHartTypes::_CTransaction* t);

}  // namespace VXRHCRVH__000Vav
