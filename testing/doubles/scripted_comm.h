// A HART communication wrapper for tests: replies are scripted per command and transaction,
// every call is recorded.
//
// ExecuteCommand takes the next scripted reply of (command, transaction) into LastResult,
// LastStatus and LastData and answers true; the last reply of a key repeats. A command
// without a reply cannot be sent: LastResult becomes BI_COMM_ERR and the answer is false.
// While Emulate is on no exchange takes place: the outcome stays as it was and the answer is
// false.
//
// AsyncExecuteCommand accepts the transaction (answers true). It completes at once when the
// wrapper completes synchronously or emulates, else when the test calls completeNext() or
// completeAll(): the reply becomes the outcome, then the component model's kernel gets
// AsyncExecuteCommandEnd with the transaction (and, in emulation, the GUI manager the life
// signal glsAsyncCommunicationFinished).
//
// Decoding a reply into the transaction's variables belongs to the real wrapper; a test that
// needs it sets a decoder, which receives the transaction and the reply's data bytes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "platform/com/weak_ref.h"

namespace testing_support {

struct CommReply {
  VXRHartComps::enumDDBuiltinResponses result = VXRHartComps::BI_SUCCESS;
  std::vector<std::uint8_t> status{0, 0, 0};  // response code, communication status, device status
  std::vector<std::uint8_t> data;
};

struct CommCall {
  std::string
      member;  // "ExecuteCommand", "AsyncExecuteCommand", "AsyncCompleted", "Initialize" ...
  std::int16_t command = -1;
  std::int16_t transaction = -1;
  bool operator==(const CommCall&) const = default;
};

class ScriptedCommWrapper final : public plat::Implements<VXRHartComps::IDDCommWrapper> {
 public:
  using Decoder = std::function<void(VXRHartTypes::_CTransaction* transaction,
                                     const std::vector<std::uint8_t>& data)>;

  ~ScriptedCommWrapper() override;

  // --- script -------------------------------------------------------------------------------
  // Queues a reply for a command and transaction number.
  ScriptedCommWrapper& reply(std::int16_t command, std::int16_t transaction, CommReply r);
  // A successful reply with the given data bytes and status bytes.
  ScriptedCommWrapper& reply(std::int16_t command, std::int16_t transaction,
                             std::vector<std::uint8_t> data,
                             std::vector<std::uint8_t> status = {0, 0, 0});
  void decoder(Decoder d) { decoder_ = std::move(d); }
  // Asynchronous transactions complete inside AsyncExecuteCommand (true) or when told (false).
  void completeSynchronously(bool on) { synchronous_ = on; }

  // --- deferred completion ------------------------------------------------------------------
  std::size_t pending() const { return pending_.size(); }
  // Completes the oldest pending transaction; false when there is none.
  bool completeNext();
  void completeAll();

  const std::vector<CommCall>& calls() const { return calls_; }

  // --- IDDCommWrapper -----------------------------------------------------------------------
  // A back reference: weak.
  void ComponentModel(VXRHartComps::IDDComponents* v) override { componentModel_ = v; }
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override {
    return componentModel_.get();
  }
  bool ExecuteCommand(std::int16_t Number, VXRHartTypes::_CTransaction* Transaction) override;
  bool AsyncExecuteCommand(VXRHartTypes::_CTransactionDef* Trans) override;
  VXRHartComps::enumDDBuiltinResponses LastResult() override { return lastResult_; }
  void LastResult(VXRHartComps::enumDDBuiltinResponses v) override { lastResult_ = v; }
  std::vector<std::uint8_t> LastStatus() override { return lastStatus_; }
  std::vector<std::uint8_t> LastData() override { return lastData_; }
  void Initialize() override;
  bool Emulate() override { return emulate_; }
  void Emulate(bool v) override { emulate_ = v; }
  void GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                             std::string& LongAddr) override;
  void SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                             std::string_view LongAddr) override;

 private:
  // Takes the next reply of the key into the outcome; false when none is scripted.
  bool takeReply(std::int16_t command, std::int16_t transaction,
                 VXRHartTypes::_CTransaction* target);
  void complete(plat::ComPtr<VXRHartTypes::_CTransactionDef> trans, bool exchange);

  std::map<std::pair<std::int16_t, std::int16_t>, std::deque<CommReply>> replies_;
  std::deque<plat::ComPtr<VXRHartTypes::_CTransactionDef>> pending_;
  std::vector<CommCall> calls_;
  Decoder decoder_;
  plat::WeakRef<VXRHartComps::IDDComponents> componentModel_;
  VXRHartComps::enumDDBuiltinResponses lastResult_ = VXRHartComps::BI_SUCCESS;
  std::vector<std::uint8_t> lastStatus_{0, 0, 0};
  std::vector<std::uint8_t> lastData_;
  bool emulate_ = false;
  bool synchronous_ = false;
  std::int32_t pollingAddress_ = 0;
  std::string tag_;
  std::string longAddress_;
};

}  // namespace testing_support
