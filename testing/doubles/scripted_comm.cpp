#include "testing/doubles/scripted_comm.h"

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"

namespace testing_support {

using namespace VXRHartComps;

namespace {

std::int16_t commandOf(VXRHartTypes::_CTransactionDef* t) {
  if (!t) return -1;
  auto c = t->Command();
  return c ? c->Number() : std::int16_t{-1};
}

// The transaction of the command that a transaction definition names, where it has one.
plat::ComPtr<VXRHartTypes::_CTransaction> transactionOf(VXRHartTypes::_CTransactionDef* t) {
  plat::ComPtr<VXRHartTypes::_CTransaction> out;
  plat::ignoreErrors([&] {
    if (auto c = t->Command())
      if (auto set = c->Transactions()) out = set->FindItem(t->Number());
  });
  return out;
}

}  // namespace

ScriptedCommWrapper::~ScriptedCommWrapper() = default;

ScriptedCommWrapper& ScriptedCommWrapper::reply(std::int16_t command, std::int16_t transaction,
                                                CommReply r) {
  replies_[{command, transaction}].push_back(std::move(r));
  return *this;
}

ScriptedCommWrapper& ScriptedCommWrapper::reply(std::int16_t command, std::int16_t transaction,
                                                std::vector<std::uint8_t> data,
                                                std::vector<std::uint8_t> status) {
  return reply(command, transaction, CommReply{BI_SUCCESS, std::move(status), std::move(data)});
}

bool ScriptedCommWrapper::takeReply(std::int16_t command, std::int16_t transaction,
                                    VXRHartTypes::_CTransaction* target) {
  auto it = replies_.find({command, transaction});
  if (it == replies_.end() || it->second.empty()) {
    lastResult_ = BI_COMM_ERR;
    lastStatus_ = {0, 0, 0};
    lastData_.clear();
    return false;
  }
  auto& queue = it->second;
  CommReply r = queue.front();
  if (queue.size() > 1) queue.pop_front();
  lastResult_ = r.result;
  lastStatus_ = std::move(r.status);
  lastData_ = std::move(r.data);
  if (decoder_ && target) decoder_(target, lastData_);
  return true;
}

bool ScriptedCommWrapper::ExecuteCommand(std::int16_t Number,
                                         VXRHartTypes::_CTransaction* Transaction) {
  std::int16_t tno = Transaction ? Transaction->TNo() : std::int16_t{0};
  calls_.push_back(CommCall{"ExecuteCommand", Number, tno});
  if (emulate_) return false;
  return takeReply(Number, tno, Transaction);
}

bool ScriptedCommWrapper::AsyncExecuteCommand(VXRHartTypes::_CTransactionDef* Trans) {
  calls_.push_back(CommCall{"AsyncExecuteCommand", commandOf(Trans),
                            Trans ? Trans->Number() : std::int16_t{-1}});
  plat::ComPtr<VXRHartTypes::_CTransactionDef> t(Trans);
  if (emulate_ || synchronous_)
    complete(std::move(t), !emulate_);
  else
    pending_.push_back(std::move(t));
  return true;
}

void ScriptedCommWrapper::complete(plat::ComPtr<VXRHartTypes::_CTransactionDef> trans,
                                   bool exchange) {
  std::int16_t command = commandOf(trans.get());
  std::int16_t tno = trans ? trans->Number() : std::int16_t{-1};
  if (exchange) takeReply(command, tno, trans ? transactionOf(trans.get()).get() : nullptr);
  calls_.push_back(CommCall{"AsyncCompleted", command, tno});
  plat::ComPtr<IDDComponents> model = componentModel_.get();
  if (!model) return;
  if (auto kernel = model->DDKernel()) kernel->AsyncExecuteCommandEnd(trans.get());
  if (!exchange)
    if (auto gui = model->DDGUI())
      gui->LifeSignal(glsAsyncCommunicationFinished,
                      plat::Variant::dispatch(plat::ComPtr<plat::Unknown>(trans.get())));
}

bool ScriptedCommWrapper::completeNext() {
  if (pending_.empty()) return false;
  auto t = std::move(pending_.front());
  pending_.pop_front();
  complete(std::move(t), !emulate_);
  return true;
}

void ScriptedCommWrapper::completeAll() {
  while (completeNext()) {
  }
}

void ScriptedCommWrapper::Initialize() { calls_.push_back(CommCall{"Initialize"}); }

void ScriptedCommWrapper::GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                                                std::string& LongAddr) {
  calls_.push_back(CommCall{"GetAddressInformation"});
  PolAddr = pollingAddress_;
  TagName = tag_;
  LongAddr = longAddress_;
}

void ScriptedCommWrapper::SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                                                std::string_view LongAddr) {
  calls_.push_back(CommCall{"SetAddressInformation"});
  pollingAddress_ = PolAddr;
  tag_ = TagName;
  longAddress_ = LongAddr;
}

}  // namespace testing_support
