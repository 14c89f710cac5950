// CDDTestCommWrapper: the HART communication wrapper of a component model that hands every
// transaction of the kernel to the outside HART communication emulator program.
//
// - Emulating (Emulate on, or UseHartEmulator off): ExecuteCommand sends nothing, clears the
//   reply variables' errors, marks them available, keeps their values and answers False;
//   AsyncExecuteCommand queues an answer without reply, which ends as (0, 144, 0) and -3.
// - Otherwise a transaction becomes one record of the program: polling address, tag, long
//   address, the request bytes and values, a proposed reply (the reply variables' values,
//   dynamic ones moved a little, computed without writing any variable), Command and
//   CommandStatus 1. A synchronous transaction waits in 20 ms steps on the thread's queue,
//   under a user-interface lock, while CommandStatus is 1 or 2, at most "Timeout" ms (60000);
//   an asynchronous one comes back through Finisched, is queued and finished one per 10 ms
//   tick, oldest first.
// - The first transaction other than command 0 while the long address is unknown runs
//   command 0 through the kernel first; a device that stays unidentified gives message 1051.
// - Reply processing gives LastStatus, LastResult, LastData and each reply variable's error
//   code, text and decoded value (never over a pending edit or an Info item).
// - The items' bytes and their decoding are the item codec's (stdlib/codec/item_codec.h) as
//   this wrapper runs it (kProgramOptions). DDL faults of the items are shown as messages 1000,
//   1010, 1011 (1010 not critical): a critical one, or one the user cancels, sets LastResult
//   -1, which stops the encoding with an empty request.
// Everything runs on the thread that made the wrapper.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/emulator/comm_emulator.h"
#include "interfaces/hartcomps/components.h"
#include "platform/automation/variant.h"
#include "platform/com/weak_ref.h"
#include "platform/win/types.h"
#include "stdlib/codec/item_codec.h"
#include "testcomm/test_comm_wrapper.h"

namespace VXRHartLib {

inline constexpr std::int32_t kDefaultTimeoutMs = 60000;
inline constexpr std::uint32_t kWaitStepMs = 20;
inline constexpr std::uint32_t kQueueTickMs = 10;
inline constexpr std::int32_t kStatusRequested = 1;
inline constexpr std::int32_t kStatusInProgress = 2;
inline constexpr std::int32_t kStatusFinished = 3;
inline constexpr std::int32_t kReplyErrorBase = 0x100000;
inline constexpr std::uint8_t kNoReplyCommStatus = 144;

// The library's texts the wrapper shows.
enum WrapperText : std::int32_t {
  kTextTooShort = 1012,
  kTextNoConnection = 1051,
  kTextCommunicationError = 1100,
  kTextSpecificError = 1350,
  kTextMenuLabel = 1500,
  kTextResponseBase = 1700,
  kTextBusy = 1732,
  kTextSyntaxTitle = 11001,
  kTextSyntaxHelp = 11002,
  kTextCriticalTitle = 11003,
  kTextCriticalHelp = 11004,
};

// A value the encoder takes in place of a variable's own.
using HartItemCodec::ValueOverrides;

class CDDTestCommWrapper final
    : public plat::Implements<_CDDTestCommWrapper, VXRHartComps::IDDCommWrapper,
                              CommEmulatorApp::CommCallback>,
      private HartItemCodec::ItemCodecOwner {
 public:
  CDDTestCommWrapper();
  ~CDDTestCommWrapper() override;

  // --- _CDDTestCommWrapper --------------------------------------------------------------------
  std::string CommunicationMenu() override { return communicationMenu_; }
  void CommunicationMenu(std::string_view v) override { communicationMenu_ = v; }
  bool UseHartEmulator() override { return useHartEmulator_; }
  void UseHartEmulator(bool v) override { useHartEmulator_ = v; }

  // --- IDDCommWrapper -------------------------------------------------------------------------
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_.get(); }
  bool ExecuteCommand(std::int16_t Number, VXRHartTypes::_CTransaction* Transaction) override;
  bool AsyncExecuteCommand(VXRHartTypes::_CTransactionDef* Trans) override;
  VXRHartComps::enumDDBuiltinResponses LastResult() override { return lastResult_; }
  void LastResult(VXRHartComps::enumDDBuiltinResponses v) override { lastResult_ = v; }
  std::vector<std::uint8_t> LastStatus() override { return {status_[0], status_[1], status_[2]}; }
  std::vector<std::uint8_t> LastData() override;
  void Initialize() override;
  bool Emulate() override { return emulate_; }
  void Emulate(bool v) override;
  void GetAddressInformation(std::int32_t& PolAddr, std::string& TagName,
                             std::string& LongAddr) override;
  void SetAddressInformation(std::int32_t PolAddr, std::string_view TagName,
                             std::string_view LongAddr) override;

  // --- CommCallback ---------------------------------------------------------------------------
  void Finisched(CommEmulatorApp::CommunicationData* CommObject) override;

  // --- the steps, open for the tests and the fuzz entries ------------------------------------
  // Processes the program's answer D to transaction T of command (null where unknown); True
  // when the program finished it (CommandStatus 3).
  bool ProcessReply(VXRHartTypes::_CTransaction* T, VXRHartTypes::_CCommand* command,
                    CommEmulatorApp::CommunicationData* D);
  // The bytes (hexadecimal text) and named values of a list of data items.
  struct Encoded {
    std::string hex;
    plat::ComPtr<CommEmulatorApp::IInfoList> values;
  };
  Encoded EncodeItems(VXRHartTypes::_CDataItemList* items, const ValueOverrides* overrides);
  // The values the proposed reply gives the reply variables of T (none is written).
  ValueOverrides ProposedReply(VXRHartTypes::_CTransaction* T);

 private:
  friend struct TestCommWrapperProbe;

  // A finished asynchronous transaction waiting for its tick; data null for an emulated one.
  struct Completion {
    plat::ComPtr<CommEmulatorApp::CommunicationData> data;
    plat::ComPtr<VXRHartTypes::_CTransactionDef> def;
  };

  bool emulating() const { return emulate_ || !useHartEmulator_; }
  plat::ComPtr<VXRHartComps::IDDComponents> model() const { return model_.get(); }
  plat::ComPtr<VXRHartComps::IDDDTMGUI> gui() const;
  plat::ComPtr<VXRHartComps::IDDKernel> kernel() const;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> workerDB() const;

  // Initialize's steps.
  plat::ComPtr<VXRHartTypes::_CCommand> FindCommand(std::int16_t number);
  void ReadAddressVariables();
  // Runs command 0 through the kernel while the long address is unknown.
  void Identify();
  plat::ComPtr<CommEmulatorApp::CommunicationData> BuildCommunicationData(
      std::int16_t number, VXRHartTypes::_CTransaction* T);
  void clearReplyErrors(VXRHartTypes::_CTransaction* T);
  void FinishOne(const Completion& c);
  void startTimer();
  void stopTimer();
  static void onTick(plat::HWND, plat::UINT, plat::UINT_PTR id, plat::DWORD);

  // Reply processing's parts.
  void RebuildLongAddress(CommEmulatorApp::CommunicationData* D,
                          const std::vector<std::uint8_t>& b);
  std::string ResponseCodeText(std::uint8_t r, VXRHartTypes::_CTransaction* T,
                               VXRHartTypes::_CCommand* command);
  void DecodeValues(VXRHartTypes::_CDataItemList* items, CommEmulatorApp::IInfoList* values);
  // The DDL error message of a text: critical ones and cancelled ones set LastResult -1.
  void ReportMessage(std::int32_t textId, bool critical, std::string_view name);

  // --- ItemCodecOwner ---
  bool ItemFault(std::int32_t textId, bool critical, std::string_view name) override;
  std::string ReplyTooShort() override;
  plat::ComPtr<VXRHartComps::IDDWorkerDB> WorkerDB() override { return workerDB(); }

  plat::WeakRef<VXRHartComps::IDDComponents> model_;
  std::string communicationMenu_{kDefaultCommunicationMenu};
  bool useHartEmulator_ = true;
  bool emulate_ = false;
  VXRHartComps::enumDDBuiltinResponses lastResult_ = VXRHartComps::BI_SUCCESS;
  std::vector<std::uint8_t> reply_{0, 0};
  std::uint8_t status_[3] = {0, 0, 0};
  plat::ComPtr<VXRHartTypes::_CDefinition> pollingAddressDef_;
  plat::ComPtr<VXRHartTypes::_CDefinition> tagDef_;
  std::int32_t pollingAddr_ = 0;
  std::string tag_;
  std::string longAddr_;
  std::int32_t timeoutMs_ = kDefaultTimeoutMs;
  std::mt19937 noise_{std::random_device{}()};
  // The hidden form's queue and timer.
  std::deque<Completion> incoming_;
  plat::UINT_PTR timer_ = 0;
};

// The multi-language text of the library's string table for an id ("" when it has none).
std::string resourceText(std::int32_t id);
// The part of a multi-language text for a language code ("de"), else the English part.
std::string languagePart(std::string_view text, std::string_view language);

}  // namespace VXRHartLib
