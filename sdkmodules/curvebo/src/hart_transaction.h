// One echo curve client's talk with the device while its reader is online: exclusive access
// to the communication server the SDK manager hands out, the summary command, the parts of the
// echo curve and of the rejection curve, and the release, with what the client is told.
//
// Contract (events and states):
// - Connect (Idle): a communication server from the SDK manager, attached with the client
//   object; Connected when both answer S_OK, else Idle without a server.
// - StartRead (Connected): asks for exclusive access (WaitExclusive); where it is still held,
//   the read begins at once. Completed there begins the read: a partial one (length > 0) asks
//   the parts of the echo curve from the start index to start + length, a full one the summary
//   first (WaitSummary), then the parts (WaitPart): echo and rejection alternating while both
//   lack points, then the rest of the one that still does. A part request is {0 echo / 1
//   rejection, index high byte, index low byte}. A partial read keeps the rejection end of the
//   last full read.
// - Replies: a summary reply is taken with status 0 (curve_replies.h); a part reply with status
//   0 or 8 and an array of bytes. A reply not taken, or a request that failed, adds an attempt
//   (a part reply of another status two, with OnErrorInfo(254) at its place) and is asked
//   again; a taken reply sets the attempts back to 0. At 3 attempts the read ends.
// - Abort ends a running read (aborted: no new cycle); Disconnect ends it too and lets the
//   server go (Idle).
// - The end of a read releases exclusive access (a request still running is broken by the
//   caller where the build's rules say so), then tells the client: OnErrorInfo(last status)
//   and OnDataFinished after 3 attempts; OnDataRefreshed for a cycle of a cyclic read that
//   ended normally; else OnDataFinished. The owner hears ReadDone before the client hears
//   the end (so the client may read again, cancel or detach from there), and ReadDoneRepeat
//   after a cycle's OnDataRefreshed (a cycle ended normally without an error); a cancel or the
//   connection's end while the client hears OnDataRefreshed ends the cyclic read there, with
//   OnDataFinished and ReadDone.
// - Reads that would never end end at once with OnErrorInfo(254) and OnDataFinished: a Failed
//   while exclusive access is asked for, a StartRead without a server (Idle), a request the
//   server does not take. A configuration without the HART form ends the read with
//   OnDataFinished alone; a summary that announces no points ends it at once. Disconnect while
//   exclusive access is asked for ends the read as aborted, as in the other waits.
// - Re-entrancy: the server may answer inside RequestExclusive and AsynchronousTransaction, and
//   a client may call in from a callback. Each step takes its next state before any call that
//   can come back, and an event that arrives then is handled in that state; a step goes on
//   after such a call only while the same read is still in the state it left it in.
// - Callbacks are made only while the transaction has a callback, with results and exceptions
//   ignored; the arrays handed out are released after the call.
// - The status object's owner is this transaction from the request of exclusive access until
//   its release, and never after the transaction is gone: a late reply reaches nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "interfaces/sdk/sdk_contract.h"
#include "interfaces/sdkmodules/curve_bo.h"
#include "sdkmodules/curvebo/src/curve_replies.h"
#include "sdkmodules/curvebo/src/modules_config.h"
#include "sdkmodules/curvebo/src/read_rules.h"
#include "sdkmodules/curvebo/src/transaction_objects.h"

namespace CURVEBO_NAMESPACE {

using CurveClient = TKCRVCOMMONBOLibrary::CurveClientMembers;

enum class TransactionEvent : std::uint8_t {
  Connect,
  Disconnect,
  StartRead,
  Completed,
  Failed,
  Abort
};

// What a transaction tells the reader that owns it at the end of a read.
class ReadOwner {
 public:
  virtual void readEnded(bool repeat) = 0;

 protected:
  ~ReadOwner() = default;
};

class HartTransaction final : public StatusOwner,
                              public std::enable_shared_from_this<HartTransaction> {
 public:
  enum class State : std::uint8_t { Idle, Connected, WaitExclusive, WaitSummary, WaitPart };

  // The three objects are made by class identifier; raises where one cannot be made.
  HartTransaction(ReadOwner* owner, plat::ComPtr<CurveClient> callback,
                  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager,
                  std::shared_ptr<const ModulesConfig> config, const ReadRules& rules);
  ~HartTransaction();
  HartTransaction(const HartTransaction&) = delete;
  HartTransaction& operator=(const HartTransaction&) = delete;

  void event(TransactionEvent e);
  void forgetOwner() { owner_ = nullptr; }
  void clearCallback() { callback_ = nullptr; }

  // The read the next StartRead makes (the reader sets them first).
  bool cyclic = false;
  std::uint16_t start = 0;
  std::uint16_t length = 0;
  bool targetRejection = false;

  State state() const { return state_; }
  int attempts() const { return attempts_; }
  std::int32_t lastStatus() const { return lastStatus_; }

 private:
  enum class Sent : std::uint8_t { Yes, NothingToSend, Refused };
  enum class Ending : std::uint8_t { Normal, Aborted, Unreadable, NoCurve };

  void statusEnded(bool completed) override;

  void connect();
  void disconnect();
  void requestExclusive();
  void beginRead();
  void summaryCompleted();
  void partCompleted();
  void requestFailed();
  // Asks the summary (or a part) again after a failed attempt, or ends the read at 3.
  void again(State waiting);

  Sent sendSummary();
  Sent sendNextPart();
  Sent send(std::int32_t command, const plat::Variant& request, State waiting);
  // Acts on what a send answered: waits, or ends the read.
  void afterSend(Sent sent);

  // Takes the part reply; false when the read moved on meanwhile (a callback ended it).
  bool takePart(bool& taken);

  void releaseExclusive();
  // Releases exclusive access and ends the read (state Connected first).
  void finish(Ending ending);
  void endOfRead(Ending ending);
  // A cancel (or the connection's end) while the client hears a cycle end refreshed: the cyclic
  // read ends there, with OnDataFinished.
  void endCycleAfterAll();

  // Whether the read of that serial is still waiting in that state.
  bool still(std::uint32_t read, State waiting) const { return read_ == read && state_ == waiting; }
  void tell(plat::HRESULT (CurveClient::*member)());
  void tellError(std::int32_t code);

  ReadOwner* owner_;
  plat::ComPtr<CurveClient> callback_;
  plat::ComPtr<SdkTypeCatalog::ISDKManager> manager_;
  std::shared_ptr<const ModulesConfig> config_;
  ReadRules rules_;
  plat::ComPtr<SdkTypeCatalog::ISDKCommServer> server_;
  plat::ComPtr<SDKAsyncStatus> status_;
  plat::ComPtr<SDKCommClient> client_;
  plat::ComPtr<SDKHartProtocol> protocol_;  // the HART form only

  State state_ = State::Idle;
  bool exclusiveHeld_ = false;
  bool partIsEcho_ = false;
  std::uint16_t curveEnd_ = 0, curveIndex_ = 0, rejectionEnd_ = 0, rejectionIndex_ = 0;
  int attempts_ = 0;
  std::int32_t lastStatus_ = 0;
  std::uint32_t read_ = 0;    // counts the reads begun and ended
  bool cycleEnding_ = false;  // the client hears a cycle end refreshed
};

}  // namespace CURVEBO_NAMESPACE
