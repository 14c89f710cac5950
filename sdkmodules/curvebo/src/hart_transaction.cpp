#include "sdkmodules/curvebo/src/hart_transaction.h"

#include <string>

#include "platform/com/classes.h"

namespace CURVEBO_NAMESPACE {

namespace sdk = SdkTypeCatalog;
using plat::Variant;

namespace {

// The response status a part reply of the curve commands may carry besides success.
constexpr std::int32_t kPartWarning = 8;
// The code of a reply that cannot be taken (or a read that cannot go on).
constexpr std::int32_t kUnreadable = 254;

// One of the build's transaction objects, made in process by its class identifier.
template <class T>
plat::ComPtr<T> madeByClassId() {
  plat::ComPtr<plat::Unknown> made;
  plat::check(plat::createInstance(T::clsid, plat::Unknown::iid, made.putVoid()));
  T* own = dynamic_cast<T*>(made.get());
  if (!own)
    plat::raiseError(plat::rt::CannotCreateObject, "HartTransaction",
                     "The class " + T::clsid.toString() + " is not this library's own");
  return plat::ComPtr<T>(own);
}

// The bytes of a byte array; an empty span for anything else.
std::span<const std::uint8_t> bytesOf(const Variant& v) {
  if (v.vt() != (plat::VT_ARRAY | plat::VT_UI1)) return {};
  const plat::SafeArray& a = v.array();
  if (a.size() == 0 || !a.bytes()) return {};
  return {a.bytes(), a.size()};
}

bool isByteArray(const Variant& v) { return v.vt() == (plat::VT_ARRAY | plat::VT_UI1); }

// An array of VARIANTs, one unsigned byte each.
Variant pointsOf(std::span<const std::uint8_t> bytes) {
  Variant out = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(bytes.size()));
  plat::SafeArray& a = out.arrayForWrite();
  for (std::size_t i = 0; i < bytes.size(); ++i) a.setAt(i, Variant(bytes[i]));
  return out;
}

// An array of VARIANTs, one 4-byte integer (or nothing) each.
Variant summaryOf(const TakenSummary& s) {
  Variant out = Variant::array(plat::VT_VARIANT, 0, static_cast<std::uint32_t>(s.values.size()));
  plat::SafeArray& a = out.arrayForWrite();
  for (std::size_t i = 0; i < s.values.size(); ++i)
    if (s.values[i]) a.setAt(i, Variant(*s.values[i]));
  return out;
}

}  // namespace

HartTransaction::HartTransaction(ReadOwner* owner, plat::ComPtr<CurveClient> callback,
                                 plat::ComPtr<sdk::ISDKManager> manager,
                                 std::shared_ptr<const ModulesConfig> config,
                                 const ReadRules& rules)
    : owner_(owner),
      callback_(std::move(callback)),
      manager_(std::move(manager)),
      config_(std::move(config)),
      rules_(rules),
      status_(madeByClassId<SDKAsyncStatus>()),
      client_(madeByClassId<SDKCommClient>()) {
  if (config_->kind == ConfigKind::Hart) protocol_ = madeByClassId<SDKHartProtocol>();
}

HartTransaction::~HartTransaction() {
  status_->setOwner(nullptr);
  if (!server_) return;
  plat::ignoreErrors([&] {
    if (exclusiveHeld_) server_->ReleaseExclusive();
    server_->Detach();
  });
}

void HartTransaction::statusEnded(bool completed) {
  event(completed ? TransactionEvent::Completed : TransactionEvent::Failed);
}

void HartTransaction::event(TransactionEvent e) {
  // Kept alive through the event, whatever the calls it makes let go.
  const std::shared_ptr<HartTransaction> self = shared_from_this();
  using E = TransactionEvent;
  switch (state_) {
    case State::Idle:
      if (e == E::Connect) {
        connect();
      } else if (e == E::StartRead) {
        ++read_;
        endOfRead(Ending::Unreadable);  // no server: the read could never end otherwise
      }
      break;
    case State::Connected:
      if (e == E::StartRead) {
        requestExclusive();
      } else if (cycleEnding_ && (e == E::Abort || e == E::Disconnect)) {
        endCycleAfterAll();
        if (e == E::Disconnect) disconnect();
      } else if (e == E::Disconnect || e == E::Failed) {
        disconnect();
      } else if (e == E::Abort) {
        finish(Ending::Aborted);
        disconnect();
      }
      break;
    case State::WaitExclusive:
      if (e == E::Completed) {
        beginRead();
      } else if (e == E::Failed) {
        finish(Ending::Unreadable);
      } else if (e == E::Abort) {
        finish(Ending::Aborted);
      } else if (e == E::Disconnect) {
        finish(Ending::Aborted);
        disconnect();
      }
      break;
    case State::WaitSummary:
    case State::WaitPart:
      if (e == E::Completed) {
        if (state_ == State::WaitSummary)
          summaryCompleted();
        else
          partCompleted();
      } else if (e == E::Failed) {
        requestFailed();
      } else if (e == E::Abort || e == E::Disconnect) {
        const bool summary = state_ == State::WaitSummary;
        finish(Ending::Aborted);
        if (e == E::Disconnect) disconnect();
        if (summary) attempts_ = 0;
      }
      break;
  }
}

// ---- the connection -----------------------------------------------------------------------

void HartTransaction::connect() {
  plat::ComPtr<sdk::ISDKCommServer> server;
  if (!manager_ || manager_->CreateCommunicationObject(server.put()) != plat::S_OK || !server)
    return;
  if (server->Attach(client_.get()) != plat::S_OK) return;
  server_ = std::move(server);
  state_ = State::Connected;
}

void HartTransaction::disconnect() {
  releaseExclusive();
  state_ = State::Idle;
  if (const plat::ComPtr<sdk::ISDKCommServer> server = std::move(server_)) server->Detach();
}

void HartTransaction::requestExclusive() {
  state_ = State::WaitExclusive;
  const std::uint32_t read = ++read_;
  status_->setOwner(this);
  if (exclusiveHeld_) {
    beginRead();
    return;
  }
  if (plat::failed(server_->RequestExclusive(status_.get())) && still(read, State::WaitExclusive))
    finish(Ending::Unreadable);
}

void HartTransaction::releaseExclusive() {
  status_->setOwner(nullptr);
  if (!server_) {
    exclusiveHeld_ = false;
    return;
  }
  if (rules_.releaseBreaksRunningRequest && status_->status() == sdk::sdkASRunning)
    status_->put_Status(sdk::sdkASBreakByCaller);
  if (server_->ReleaseExclusive() == plat::S_OK) exclusiveHeld_ = false;
}

// ---- a read -------------------------------------------------------------------------------

void HartTransaction::beginRead() {
  attempts_ = 0;
  partIsEcho_ = false;
  curveIndex_ = 0;
  rejectionIndex_ = 0;
  exclusiveHeld_ = true;
  if (config_->kind != ConfigKind::Hart) {
    finish(Ending::NoCurve);  // only the HART form names commands to read curves with
    return;
  }
  if (length > 0) {
    curveEnd_ = static_cast<std::uint16_t>(start + length);
    curveIndex_ = start;
    state_ = State::WaitPart;
    afterSend(sendNextPart());
    return;
  }
  state_ = State::WaitSummary;
  afterSend(sendSummary());
}

void HartTransaction::summaryCompleted() {
  Variant reply;
  std::int32_t status = 0;
  protocol_->get_ReplyData(&reply);
  protocol_->get_Status(&status);
  lastStatus_ = status;
  std::optional<TakenSummary> summary;
  if (status == 0 && isByteArray(reply))
    summary = takeSummary(*config_, bytesOf(reply), targetRejection, rules_);
  if (!summary) {
    if (status == 0) lastStatus_ = kUnreadable;
    ++attempts_;
    again(State::WaitSummary);
    return;
  }
  attempts_ = 0;
  curveEnd_ = summary->curveEnd;
  rejectionEnd_ = summary->rejectionEnd;
  const std::uint32_t read = read_;
  if (callback_) {
    Variant values = summaryOf(*summary);
    plat::ignoreErrors([&] { callback_->OnGetSummaryData(&values); });
  }
  if (!still(read, State::WaitSummary)) return;
  curveIndex_ = 0;
  state_ = State::WaitPart;
  afterSend(sendNextPart());
}

void HartTransaction::partCompleted() {
  bool taken = false;
  if (!takePart(taken)) return;
  const bool complete = curveIndex_ >= curveEnd_ && rejectionIndex_ >= rejectionEnd_;
  if (taken && complete) {
    finish(Ending::Normal);
  } else if (taken) {
    afterSend(sendNextPart());
  } else {
    again(State::WaitPart);
  }
}

void HartTransaction::requestFailed() {
  // A request without a reply: nothing the device said, so the code of a reply not taken.
  lastStatus_ = kUnreadable;
  ++attempts_;
  again(state_);
}

void HartTransaction::again(State waiting) {
  if (attempts_ >= 3) {
    finish(Ending::Normal);
    return;
  }
  if (waiting == State::WaitSummary) {
    afterSend(sendSummary());
    return;
  }
  // The same part again: its curve and index have not moved.
  partIsEcho_ = !partIsEcho_;
  afterSend(sendNextPart());
}

bool HartTransaction::takePart(bool& taken) {
  Variant reply, error;
  std::int32_t status = 0;
  protocol_->get_ReplyData(&reply);
  protocol_->get_ErrorCode(&error);
  protocol_->get_Status(&status);
  lastStatus_ = status;
  taken = status == 0 || status == kPartWarning;
  if (!taken) ++attempts_;
  // A reply without a byte, or with a communication error, is no part: a device that never
  // answers must not be asked for ever.
  const std::span<const std::uint8_t> bytes = bytesOf(reply);
  const std::uint32_t read = read_;
  std::uint16_t& index = partIsEcho_ ? curveIndex_ : rejectionIndex_;
  const std::uint16_t end = partIsEcho_ ? curveEnd_ : rejectionEnd_;
  std::uint16_t count = 0;
  if (!taken || bytes.empty() || !bytesOf(error).empty()) {
    if (taken) lastStatus_ = kUnreadable;
    taken = false;
    ++attempts_;
    tellError(kUnreadable);
    if (!still(read, State::WaitPart)) return false;
  } else {
    count = partPoints(bytes.size(), index, end);
    if (callback_) {
      Variant points = pointsOf(bytes.first(count));
      plat::ignoreErrors([&] {
        if (partIsEcho_)
          callback_->OnGetCurveData(&points);
        else
          callback_->OnGetRJData(&points);
      });
    }
    if (!still(read, State::WaitPart)) return false;
  }
  index = static_cast<std::uint16_t>(index + count);
  if (taken) attempts_ = 0;
  if (count > 0 && callback_) {
    const std::uint8_t percent =
        progressPercent(rejectionIndex_, start, curveIndex_, rejectionEnd_, curveEnd_);
    plat::ignoreErrors([&] { callback_->OnProgress(Variant(), Variant(percent)); });
    if (!still(read, State::WaitPart)) return false;
  }
  return true;
}

// ---- requests -------------------------------------------------------------------------------

HartTransaction::Sent HartTransaction::sendSummary() {
  return send(config_->readCurveSummary, Variant(), State::WaitSummary);
}

HartTransaction::Sent HartTransaction::sendNextPart() {
  const bool echoLacks = curveIndex_ < curveEnd_;
  const bool rejectionLacks = rejectionIndex_ < rejectionEnd_;
  partIsEcho_ = !partIsEcho_;
  if (!echoLacks) partIsEcho_ = false;
  if (!rejectionLacks) partIsEcho_ = true;
  if (!(partIsEcho_ ? echoLacks : rejectionLacks)) return Sent::NothingToSend;
  const std::uint16_t index = partIsEcho_ ? curveIndex_ : rejectionIndex_;
  const std::uint8_t request[3] = {static_cast<std::uint8_t>(partIsEcho_ ? 0 : 1),
                                   static_cast<std::uint8_t>(index >> 8),
                                   static_cast<std::uint8_t>(index & 0xFF)};
  return send(config_->readCurveData, Variant::bytes(request, 3), State::WaitPart);
}

HartTransaction::Sent HartTransaction::send(std::int32_t command, const Variant& request,
                                            State waiting) {
  if (!server_ || !protocol_) return Sent::Refused;
  protocol_->put_Command(command);
  protocol_->put_RequestData(request);
  status_->put_Status(sdk::sdkASInitialized);
  status_->put_Result(Variant(true));
  const std::uint32_t read = read_;
  const plat::HRESULT sent = server_->AsynchronousTransaction(status_.get(), protocol_.get());
  // An answer that came inside the call has been handled in the state it found.
  if (sent == plat::S_OK || !still(read, waiting)) return Sent::Yes;
  return Sent::Refused;
}

void HartTransaction::afterSend(Sent sent) {
  if (sent == Sent::NothingToSend)
    finish(Ending::Normal);  // every point is there
  else if (sent == Sent::Refused)
    finish(Ending::Unreadable);
}

// ---- the end of a read ------------------------------------------------------------------------

void HartTransaction::finish(Ending ending) {
  state_ = State::Connected;
  releaseExclusive();
  endOfRead(ending);
}

void HartTransaction::endOfRead(Ending ending) {
  const std::uint32_t read = ++read_;
  std::int32_t error = 0;
  if (ending == Ending::Unreadable)
    error = kUnreadable;
  else if (attempts_ >= 3)
    error = lastStatus_;
  const bool ended = ending == Ending::Unreadable || attempts_ >= 3;
  if (ended || !cyclic || ending != Ending::Normal) {
    // The reader is ready again before the client hears the end: what the client asks then (a
    // new read, a cancel, a detach) meets a reader that no longer reads.
    if (owner_) owner_->readEnded(false);
    if (ended) {
      tellError(error);
      if (read_ != read) return;  // the client began a new read
    }
    tell(&CurveClient::OnDataFinished);
    return;
  }
  // A cycle ends refreshed and the next begins, unless the client cancels (or the connection
  // goes) while it hears the end: endCycleAfterAll.
  cycleEnding_ = true;
  tell(&CurveClient::OnDataRefreshed);
  if (read_ != read) return;
  cycleEnding_ = false;
  if (owner_) owner_->readEnded(true);
}

void HartTransaction::endCycleAfterAll() {
  cycleEnding_ = false;
  ++read_;
  tell(&CurveClient::OnDataFinished);
  if (owner_) owner_->readEnded(false);
}

void HartTransaction::tell(plat::HRESULT (CurveClient::*member)()) {
  if (callback_) plat::ignoreErrors([&] { (callback_.get()->*member)(); });
}

void HartTransaction::tellError(std::int32_t code) {
  if (callback_) plat::ignoreErrors([&] { callback_->OnErrorInfo(Variant(code)); });
}

}  // namespace CURVEBO_NAMESPACE
