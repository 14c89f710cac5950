// The GUI manager of one component model: everything the kernel, the builtins, the jobs and the
// communication side ask of the user interface goes through it to the controls registered on
// the model.
//
// Contract:
// - Controls register with RegisterCtrl (once each: registering again renews the record) and
//   leave with UnregisterCtrl (null: all of them). A control must offer IDDDTMGUI; one that
//   does not is not registered. The GUI containers (IGuiCont2) also take part in the refresh
//   and receive throttled life signals (one per 100 ms, code 3 always).
// - Calls passed on to the controls are guarded while the driver's "UseErrorHandler" is on:
//   a failing control is traced at level -1 ("<guard text>" CR LF source ":" number "="
//   description) and skipped. Off, the control's error reaches the caller and the controls
//   after it get nothing.
// - User messages go to the message control, else the active control, else every registered
//   control (answer 0); an error on the way is traced, never raised.
// - UI locks nest by identifier (the smallest free one from 1); a lock on one manager of the
//   thread also locks every other manager of the thread that has a component model, until it
//   is released. While locked the containers are locked and the refresh does nothing.
// - Error reports (evaluation, object, response code) ask the error handler first, always
//   trace, and show a message unless the handler answers ddhrDoNotDisplay.
// - The refresh: every 200 ms a tick; at most once per 1000 ms and only when nothing is
//   pending, the containers are asked what they display and observe; then those variables that
//   are valid, not available and not local are read one at a time, oldest first, through the
//   kernel's asynchronous read; the life signal 3 of that transaction lets the next one start.
//   A variable set later than now waits for a later tick.
// - A manager is in its thread's list of managers at most once, while it has a component
//   model. Everything runs on the frame's thread; the list and the propagation flag are per
//   thread.
// - The call stack's frames that the thread keeps for its next frames (Collection's kept room)
//   are freed when the thread's last manager goes: a thread without managers holds none.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ddtypes/ddtypes.h"
#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/tracing.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/automation/collection.h"
#include "platform/com/weak_ref.h"
#include "runtime/asynchronizer/asynchronizer_link.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/infra/gui_stack.h"
#include "stdlib/infra/locks.h"

namespace VXRAsynchronizer {
struct IAsynchronizerObject;
}

namespace VXRHCRVH__000Vav {

using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CDefinitionSet;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CObjectSet;
using VXRHartTypes::_CTransactionDef;

// The instance handle of this library as its containers report it (IGuiCont2 hAppInstance):
// a container of the same library and thread shares definition sets with the manager.
std::int32_t LibraryInstanceHandle() noexcept;

// The record of one registered control.
class CGUIObj {
 public:
  explicit CGUIObj(plat::ComPtr<VXRHartComps::IDDDTMGUI> control);

  VXRHartComps::IDDDTMGUI* GuiControl() const { return control_.get(); }
  IGuiCont2* container2() const { return cont2_.get(); }
  IGuiContainer* container() const { return container_.get(); }
  // True when the control has to see the object: any object but a variable or a method, and
  // a variable or method that differs from the copy last passed (raises when it cannot be
  // read).
  bool IsNewObject(_CObject* DDObject);
  // Passes the signal: code 3 always, others to a container at most once per 100 ms.
  void LifeSignal(VXRHartComps::enumGuiLifeSignal code, const plat::Variant& signalObject);
  // Asks the container what it displays and merges that and what it observes into DynData.
  void CollectRefreshData(_CDefinitionSet* DynData);
  void CollectObservedData();
  // Life signal 2 for the definition when the container displays or observes it.
  void AsyncReadVariableProgress(_CDefinition* definition);
  void DisConnect();

 private:
  plat::ComPtr<_CDefinitionSet> adopt(const plat::ComPtr<_CDefinitionSet>& source) const;

  plat::ComPtr<VXRHartComps::IDDDTMGUI> control_;
  plat::ComPtr<IGuiCont2> cont2_;
  plat::ComPtr<IGuiContainer> container_;
  // Copies of the variables and methods last passed through the change filter, by name.
  std::unordered_map<std::string, plat::ComPtr<_CObject>> activeTLOs_;
  plat::ComPtr<_CDefinitionSet> currentRefreshSet_;
  plat::ComPtr<_CDefinitionSet> currentObservedSet_;
  bool sameContext_ = true;
  std::int32_t lastLifeSignalTick_ = 0;
};

class CDDDTMGUI final
    : public plat::Implements<_CDDDTMGUI, VXRHartComps::IDDDTMGUI,
                              VXRHartComps::IDDDTMGUIUpdateControl, VXRHartComps::IDDPrint,
                              IGuiManager, IGuiStackInformation, IQuietCallStack,
                              plat::WeakReferenceable> {
 public:
  static constexpr std::int32_t kRefreshTickMs = 200;
  static constexpr std::int32_t kCollectIntervalMs = 1000;
  static constexpr std::int32_t kLifeSignalIntervalMs = 100;

  CDDDTMGUI();
  ~CDDDTMGUI() override;

  // The kernel asks for IQuietCallStack at every member it enters: that one is answered first,
  // the rest as Implements answers them.
  plat::HRESULT QueryInterface(const plat::Iid& iid, void** out) override {
    if (out && iid == IQuietCallStack::iid) {
      *out = static_cast<IQuietCallStack*>(this);
      AddRef();
      return plat::S_OK;
    }
    return Implements::QueryInterface(iid, out);
  }

  // --- _CDDDTMGUI ---------------------------------------------------------------------------
  plat::ComPtr<VXRHartComps::IDDDTMGUI> ActiveControl() override { return activeControl_; }
  void ActiveControl(VXRHartComps::IDDDTMGUI* v) override { activeControl_ = v; }
  plat::ComPtr<VXRHartComps::IDDDTMGUI> MessageControl() override { return messageControl_; }
  void MessageControl(VXRHartComps::IDDDTMGUI* v) override { messageControl_ = v; }
  plat::ComPtr<_CExtTraceConn> ExternalTracer() override { return externalTracer_; }
  void ExternalTracer(_CExtTraceConn* v) override {
    externalAsTracer_ = plat::query<VXRHartComps::IDDExternalTracer>(v);
    externalTracer_ = v;
  }
  bool InplaceAcknowledge() override { return inplaceAcknowledge_; }
  void InplaceAcknowledge(bool v) override { inplaceAcknowledge_ = v; }
  std::shared_ptr<plat::Collection> StackInformation() const override { return stack_; }
  void StackInformation(std::shared_ptr<plat::Collection> v) override;
  void RegisterCtrl(plat::Unknown* nobj) override;
  void UnregisterCtrl(plat::Unknown* nobj) override;
  void PrivateDialogsEnabled(bool v) override { privateDialogsEnabled_ = v; }
  void SDKManager(plat::Unknown* v) override { sdkManager_ = v; }

  // --- IDDDTMGUI ----------------------------------------------------------------------------
  void ErrorHandler(VXRHartComps::IDDErrorHandler* v) override { errorHandler_ = v; }
  plat::ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override { return errorHandler_; }
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_.get(); }
  void LanguageID(std::string_view v) override;
  std::string LanguageID() override { return languageId_; }
  plat::ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override;
  // --- IQuietCallStack: what the object TraceObject makes now would answer ------------------
  bool QuietStack(std::shared_ptr<plat::Collection>& stack, std::int32_t& level) override;
  plat::Collection* LendQuietStack(std::int32_t& level) override;
  void ShowObject(_CObject* DDObject) override;
  void HideObject(_CObject* DDObject) override;
  void ObjectError(_CObject* DDObject, std::int32_t ItemIndex) override;
  void ResponseCodeError(std::span<const std::uint8_t> StatusBytes,
                         _CTransactionDef* Trans) override;
  void EvaluationError(std::string_view ErrorMessage) override;
  plat::Variant GetObjectValue(_CObject* DDObject) override;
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
  void LockUpdate(bool v) override;
  void RefreshView() override;

  // --- IDDPrint -----------------------------------------------------------------------------
  bool DoPrint(std::string_view FunctionID, std::string_view PrintType,
               plat::Variant& PrintResult) override;

  // --- IGuiManager --------------------------------------------------------------------------
  void ObservedDataChangeEvent() override;

  // --- the refresh's events (the asynchronizer's timer and signal) ---------------------------
  // RefreshView that keeps the windows' pages: a window's container (IGuiContainer and
  // IGuiCont2) is shown
  // the variables it observes (IGuiCont2's CollectObservedData: the items of the pages it shows)
  // again as the worker database holds them now, so it keeps its pages and brings their items up
  // to date, and what became unread is read again by the refresh; every other control gets its
  // RefreshView (else its RefreshAllData) as RefreshView gives it. A failing control or object is
  // passed over.
  void RefreshKeepingPages();
  // Whether a window's container is registered (the job engine, which registers itself too, is
  // none).
  bool HasContainers() const;
  void TimerEvent();
  void SignalEvent(const plat::Variant& id);

 private:
  friend struct GuiManagerProbe;

  // Calls a control: while the error handler is on, a control's error is traced under the
  // guard text and the pass goes on; otherwise it reaches the caller.
  template <class Call>
  void guarded(std::string_view guardText, Call&& call) {
    if (!useErrorHandler_) return call();
    try {
      call();
    } catch (const plat::ComError& e) {
      traceError(guardText, e);
    }
  }
  void traceError(std::string_view head, const plat::ComError& e);
  void showOrHide(_CObject* DDObject, bool show);
  void setTimer(bool on);
  void addSignal();
  // The background read is over: the scan goes on with the next (signal 1).
  void endCurrentRead();
  bool hasModel() { return static_cast<bool>(model_.get()); }
  std::string inLanguage(std::string_view text) const;
  // The user's language for picking a part of a text; English until one is set.
  plat::Variant language() const;
  std::string callStackText() const;
  std::int32_t stackLineCount() const;
  void reportMessage(std::int32_t& displayId, VXRHartComps::enumDDMessageIcon icon,
                     std::string_view title, std::string_view prompt, std::string_view help,
                     bool show, VXRHartComps::enumDDBuiltinResponses* answer);
  void readSettings(VXRHartComps::IDDComponents* model);

  plat::WeakRef<VXRHartComps::IDDComponents> model_;
  plat::ComPtr<VXRHartComps::IDDErrorHandler> errorHandler_;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> activeControl_;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> messageControl_;
  plat::ComPtr<_CExtTraceConn> externalTracer_;
  // The same object as the tracer the trace objects pass on to (none where it is none).
  plat::ComPtr<VXRHartComps::IDDExternalTracer> externalAsTracer_;
  plat::ComPtr<plat::Unknown> sdkManager_;
  std::shared_ptr<plat::Collection> stack_;
  // What QuietStack and LendQuietStack answer alike: whether a trace object made now would pass
  // nothing on and there is a stack, with the level it would take.
  bool quietNow(std::int32_t& level);
  // The stacks lent and replaced since, kept while the manager lives (a frame may still work on
  // one); stackLent_: whether the stack held now has been lent.
  std::vector<std::shared_ptr<plat::Collection>> lentStacks_;
  bool stackLent_ = false;
  std::string languageId_;
  std::vector<std::shared_ptr<CGUIObj>> controls_;
  bool useErrorHandler_ = false;
  bool showDDInformation_ = true;
  bool filterDDObjectsForGUI_ = true;
  bool enableHostVariableFilter_ = false;
  bool lockUpdate_ = false;
  bool privateDialogsEnabled_ = false;
  bool inplaceAcknowledge_ = false;

  // UI locks: the identifiers held, and per identifier the locks taken on the other managers.
  std::vector<std::int32_t> locks_;
  std::map<std::int32_t, std::vector<std::unique_ptr<CLockObject>>> propagatedLocks_;

  // The refresh.
  VXRAsynchronizer::AsynchronizerLink link_;
  plat::ComPtr<VXRAsynchronizer::IAsynchronizerObject> asynchronizer_;
  plat::ComPtr<_CDefinitionSet> pendingReads_;
  plat::ComPtr<_CTransactionDef> currentTransaction_;
  plat::ComPtr<_CDefinition> currentDefinition_;
  // While a background read is being started: the transactions whose end was signalled inside
  // the start (without a channel, or in emulation, a read ends before its start returns).
  bool startingRead_ = false;
  std::vector<plat::ComPtr<plat::Unknown>> endedWhileStarting_;
  std::int32_t lastCollectTick_ = 0;
};

}  // namespace VXRHCRVH__000Vav
