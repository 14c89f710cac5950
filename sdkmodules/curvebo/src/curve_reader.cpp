#include "sdkmodules/curvebo/src/curve_reader.h"

namespace CURVEBO_NAMESPACE {

CurveReader::CurveReader(plat::ComPtr<SdkTypeCatalog::ISDKManager> manager,
                         plat::ComPtr<CurveClient> callback,
                         std::shared_ptr<const ModulesConfig> config, const ReadRules& rules)
    : manager_(std::move(manager)),
      callback_(std::move(callback)),
      config_(std::move(config)),
      rules_(rules) {}

CurveReader::~CurveReader() {
  if (!transaction_) return;
  // A read still running ends here, telling nobody.
  transaction_->forgetOwner();
  transaction_->clearCallback();
  transaction_->event(TransactionEvent::Disconnect);
}

void CurveReader::clearCallback() {
  callback_ = nullptr;
  if (transaction_) transaction_->clearCallback();
}

void CurveReader::setTargetRejection(bool on) {
  targetRejection_ = on;
  if (transaction_) transaction_->targetRejection = on;
}

void CurveReader::readEnded(bool repeat) {
  event(repeat ? ReaderEvent::ReadDoneRepeat : ReaderEvent::ReadDone);
}

void CurveReader::event(ReaderEvent e) {
  const std::shared_ptr<CurveReader> self = shared_from_this();
  using E = ReaderEvent;
  if (e == E::Online) online_ = true;
  if (e == E::Offline) online_ = false;
  if (e == E::CyclicChanged && transaction_) transaction_->cyclic = cyclic;
  switch (state_) {
    case State::Created:
      if (e == E::Start) {
        state_ = State::Ready;
        if (online_) makeTransaction();
      } else if (e == E::PrepareRelease) {
        state_ = State::Released;
      }
      break;
    case State::Ready:
      if (e == E::Online) {
        if (!transaction_) makeTransaction();
      } else if (e == E::ReadAll || e == E::ReadPart) {
        read(e == E::ReadAll);
      } else if (e == E::Offline) {
        letTransactionGo();
      } else if (e == E::End) {
        state_ = State::Created;
        letTransactionGo();
      } else if (e == E::PrepareRelease && rules_.readyReaderReleasesOnPrepare) {
        state_ = State::Released;
      }
      break;
    case State::Reading:
      if (e == E::Cancel) {
        if (transaction_) transaction_->event(TransactionEvent::Abort);
      } else if (e == E::ReadDone) {
        state_ = State::Ready;
      } else if (e == E::ReadDoneRepeat) {
        state_ = State::Ready;
        if (cyclic) read(true);
      } else if (e == E::Offline) {
        state_ = State::Ready;
        letTransactionGo();
      } else if (e == E::End) {
        state_ = State::Created;
        if (transaction_) transaction_->event(TransactionEvent::Abort);
        letTransactionGo();
      }
      break;
    case State::Released: break;
  }
}

void CurveReader::read(bool full) {
  if (!online_ || !transaction_) return;
  state_ = State::Reading;
  const std::shared_ptr<HartTransaction> t = transaction_;
  t->cyclic = full && cyclic;
  t->start = full ? 0 : start;
  t->length = full ? 0 : length;
  t->event(TransactionEvent::StartRead);
}

void CurveReader::makeTransaction() {
  plat::ignoreErrors([&] {
    auto t = std::make_shared<HartTransaction>(this, callback_, manager_, config_, rules_);
    t->targetRejection = targetRejection_;
    transaction_ = t;
    t->event(TransactionEvent::Connect);
  });
}

void CurveReader::letTransactionGo() {
  const std::shared_ptr<HartTransaction> t = std::move(transaction_);
  if (!t) return;
  t->event(TransactionEvent::Disconnect);
  // A transaction let go tells nobody, also while it finishes what it was doing.
  t->forgetOwner();
  t->clearCallback();
}

}  // namespace CURVEBO_NAMESPACE
