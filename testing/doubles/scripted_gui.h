// A GUI manager for tests. It records every call, answers user messages from a queue (with the
// value the "user" enters), keeps the language, the error handler, the call stack of DD
// evaluation and the user-interface locks as the library's GUI manager does:
// - SetUILock answers the smallest positive identifier not held. The first lock stops the
//   refresh timer and locks the registered containers (LockControls True). Unless the call is
//   made on behalf of another GUI manager, it also locks every other GUI manager of the thread
//   and keeps those locks under the new identifier.
// - ReleaseUILock of a held identifier returns the locks on the other managers kept under it;
//   when no lock remains, the containers are unlocked. An identifier not held is ignored.
//   Whenever no lock remains afterwards, the refresh timer runs again (200 ms).
// - Error reports ask the error handler first; an answer with ddhrDoNotDisplay keeps the error
//   from being shown. Every report is recorded either way.
// - StackInformation starts with one entry, "No Trace Info Available!".
// A user message beyond the scripted answers throws UnexpectedUserMessage.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "platform/automation/variant.h"
#include "platform/com/weak_ref.h"
#include "stdlib/infra/gui_stack.h"

namespace testing_support {

class RecordingTracer;

// One call the GUI manager received.
struct GuiCall {
  std::string member;       // "ShowObject", "EvaluationError", "LifeSignal", "LockControls" ...
  std::string text;         // the message, prompt or the name of the object concerned
  std::int32_t number = 0;  // the item index, life-signal code, lock identifier or flag
  bool shown = true;        // error reports: whether the error was shown
};

// A user message as it was asked.
struct UserMessage {
  std::int32_t displayId = 0;  // as passed in
  VXRHartComps::enumDDMessageIcon icon = VXRHartComps::ddmiInformation;
  std::string title;
  std::string prompt;
  std::string helpString;
  std::int32_t delayTime = -1;
  bool withInput = false;
};

// How the "user" closes a message.
struct MessageAnswer {
  VXRHartComps::enumDDBuiltinResponses result = VXRHartComps::BI_SUCCESS;
  std::optional<plat::Variant> input;     // written into InputVar when one is given
  std::optional<std::int32_t> displayId;  // answered in DisplayId
};

class UnexpectedUserMessage : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ScriptedGuiManager final
    : public plat::Implements<VXRHartComps::IDDDTMGUI, VXRHartComps::IDDDTMGUIUpdateControl,
                              VXRHartComps::IDDPrint, VXRHCRVH__000Vav::IGuiStackInformation> {
 public:
  static constexpr std::int32_t kRefreshPeriodMs = 200;
  static constexpr std::string_view kNoTraceInfo = "No Trace Info Available!";

  ScriptedGuiManager();
  ~ScriptedGuiManager() override;

  // --- script -------------------------------------------------------------------------------
  ScriptedGuiManager& answer(MessageAnswer a);
  ScriptedGuiManager& answer(VXRHartComps::enumDDBuiltinResponses result);
  ScriptedGuiManager& answerInput(
      plat::Variant value, VXRHartComps::enumDDBuiltinResponses result = VXRHartComps::BI_SUCCESS);
  std::size_t unanswered() const { return answers_.size(); }
  // The value GetObjectValue answers.
  void objectValue(plat::Variant v) { objectValue_ = std::move(v); }
  // The tracer TraceObject hands out (a RecordingTracer of its own by default).
  void traceObject(plat::ComPtr<VXRHartComps::IDDDebugTracer> t) { tracer_ = std::move(t); }
  RecordingTracer* recordingTracer() const;
  // A GUI container: receives LockControls; an error it throws is recorded, not raised.
  void addContainer(std::function<void(bool lockControls)> container) {
    containers_.push_back(std::move(container));
  }
  // A control asked by DoPrint, in the order added.
  void addPrinter(plat::ComPtr<VXRHartComps::IDDPrint> p) { printers_.push_back(std::move(p)); }

  // --- what happened ------------------------------------------------------------------------
  const std::vector<GuiCall>& calls() const { return calls_; }
  // The members of the calls, in order, optionally only those of one member.
  std::vector<std::string> members() const;
  std::vector<GuiCall> callsOf(std::string_view member) const;
  const std::vector<UserMessage>& messages() const { return messages_; }
  bool refreshTimerRunning() const { return refreshTimerRunning_; }
  std::int32_t traceObjectReads() const { return traceObjectReads_; }
  // The lock identifiers held, in increasing order.
  std::vector<std::int32_t> heldLocks() const;

  // --- members of the GUI manager beside its interfaces -----------------------------------
  // Also offered as IGuiStackInformation, as trace objects reach it.
  std::shared_ptr<plat::Collection> StackInformation() const override { return stack_; }
  void StackInformation(std::shared_ptr<plat::Collection> v) { stack_ = std::move(v); }

  // --- IDDDTMGUI ----------------------------------------------------------------------------
  void ErrorHandler(VXRHartComps::IDDErrorHandler* v) override { errorHandler_ = v; }
  plat::ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return errorHandler_; }
  // A back reference: weak.
  void ComponentModel(VXRHartComps::IDDComponents* v) override { componentModel_ = v; }
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override {
    return componentModel_.get();
  }
  void LanguageID(std::string_view v) override { language_ = v; }
  std::string LanguageID() override { return language_; }
  plat::ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override;
  void ShowObject(VXRHartTypes::_CObject* DDObject) override;
  void HideObject(VXRHartTypes::_CObject* DDObject) override;
  void ObjectError(VXRHartTypes::_CObject* DDObject, std::int32_t ItemIndex) override;
  void ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                         VXRHartTypes::_CTransactionDef* Trans) override;
  void EvaluationError(std::string_view ErrorMessage) override;
  plat::Variant GetObjectValue(VXRHartTypes::_CObject* DDObject) override;
  VXRHartComps::enumDDBuiltinResponses ShowUserMessage(
      std::int32_t& DisplayId, VXRHartComps::enumDDMessageIcon Icon, std::string_view Title,
      std::string_view Prompt, std::string_view HelpString, std::int32_t DelayTime,
      VXRHartTypes::_CVariable* InputVar) override;
  void HideUserMessage(std::int32_t DisplayId) override;
  void LifeSignal(VXRHartComps::enumGuiLifeSignal LifeSignalCode,
                  const plat::Variant& SignalObject) override;
  void StopCurrentEditing() override;
  std::int32_t SetUILock() override;
  bool IsUILocked() override { return !locks_.empty(); }
  void ReleaseUILock(std::int32_t IdLock) override;

  // --- IDDDTMGUIUpdateControl ---------------------------------------------------------------
  bool LockUpdate() override { return lockUpdate_; }
  void LockUpdate(bool v) override { lockUpdate_ = v; }
  void RefreshView() override;

  // --- IDDPrint -----------------------------------------------------------------------------
  bool DoPrint(std::string_view FunctionID, std::string_view PrintType,
               plat::Variant& PrintResult) override;

 private:
  struct HeldLock {
    std::vector<std::pair<plat::ComPtr<ScriptedGuiManager>, std::int32_t>> others;
  };
  void record(std::string_view member, std::string_view text = {}, std::int32_t number = 0,
              bool shown = true);
  void lockControls(bool on);
  void releaseOthers(HeldLock& lock);

  std::vector<GuiCall> calls_;
  std::vector<UserMessage> messages_;
  std::deque<MessageAnswer> answers_;
  plat::Variant objectValue_;
  plat::ComPtr<VXRHartComps::IDDDebugTracer> tracer_;
  plat::ComPtr<VXRHartComps::IDDErrorHandler> errorHandler_;
  plat::WeakRef<VXRHartComps::IDDComponents> componentModel_;
  std::string language_;
  std::shared_ptr<plat::Collection> stack_;
  std::vector<std::function<void(bool)>> containers_;
  std::vector<plat::ComPtr<VXRHartComps::IDDPrint>> printers_;
  std::map<std::int32_t, HeldLock> locks_;
  bool refreshTimerRunning_ = true;
  bool lockUpdate_ = false;
  std::int32_t traceObjectReads_ = 0;
};

}  // namespace testing_support
