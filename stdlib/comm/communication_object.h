// CCommunicationObject: the record of one request of the communication wrapper (a HART command
// transaction, synchronous or asynchronous, a connect or a disconnect request), with the two
// byte-level algorithms of the HART layer:
// - BuildRequestData / BuildReplyData write the request (or, for the emulator program, the
//   reply) bytes from the data items of the transaction: a 16-bit command's number first;
//   masked items share a group of 1 to 4 bytes that closes when every bit of it is taken;
//   variables by their type (floats and doubles as IEEE values, a NaN or infinite float as
//   7F A0 00 00, a NaN or infinite double as the 8-byte quiet NaN 7F F8 00 00 00 00 00 00;
//   integers, unsigned kinds, ASCII and password texts by size; packed ASCII in size * 3 / 4
//   bytes; dates in 3 bytes). Faults of the DD data go to the owner's DDL error report
//   (texts 1000, 1010, 1011) and the build goes on with the next item.
// - ReadReply decodes ResponseData (two status bytes, a 16-bit command's echo skipped, the
//   data) into the reply variables with the same layout. A decoded variable gets its value,
//   error code 0 and an empty error text, and becomes available. Items with the information
//   qualifier and variables with an unsent change are consumed, not stored; a rejected date
//   becomes 65792 (1 January 1900). Items at the end whose reference evaluated to nothing (a
//   dynamic-variable slot the device does not use) end the decoding, their bytes passed over.
//   A reply too short for its items marks the failing item's and every later item's variable
//   that has no error yet with 0x100000 and text 1012 and, for response code 0, sets the
//   owner's LastResult to -1.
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
#include "stdlib/comm/hart_stream.h"
#include "stdlib/infra/locks.h"

namespace VXRHCRVH__000Vav {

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
inline constexpr std::int32_t kReplyTooShortCode = 0x100000;
inline constexpr std::int32_t kDefaultDate = 65792;  // 01 01 00: 1 January 1900

class CCommunicationObject final : public plat::Implements<_CCommunicationObject> {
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
  void report(std::int32_t textId, std::int16_t severity, std::string_view name);
  void stamp();

  bool finished_ = false;
};

// Whether the request or reply items of the transaction refer to a secret variable.
bool transactionCarriesSecret(VXRHartTypes::_CTransaction* t);

}  // namespace VXRHCRVH__000Vav
