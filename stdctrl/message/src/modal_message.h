// The modal message object clsModalMessage, the message control of a component model's GUI
// manager, and its window frmModalMessage.
//
// Contract of clsModalMessage:
// - ShowUserMessage answers BI_ERROR without a dialog provider in fdtDialog. A critical message
//   (16) goes to the frame's OnErrorMessage (the provider's model provider's container and
//   system tag) and answers BI_ABORT; a frame without IDtmEvents makes the call fail. Without
//   private dialogs the frame's dialog (fdtDialog) answers, unchanged; with them the GUI
//   manager's active control answers, unchanged; without one, InplaceAcknowledge answers
//   BI_SUCCESS at once, else a new frmModalMessage shows the message: DisplayId becomes its
//   window, the window is kept under "H" + that handle, and the answer is BI_SUCCESS for a
//   result of 0, BI_ABORT for any other.
// - HideUserMessage closes the window of that id (an unknown id is no error), QueryClose every
//   window (answering False); both then drop the closed windows.
// - The members of the contract it does not serve raise 0x80004001 without text; LanguageID
//   sets the library's language key of the thread; ComponentModel is passed on to fdtDialog.
//
// Contract of frmModalMessage:
// - A client area of 5100 x 3270 twips, Arial 8.25 pt, a 100 ms timer; shown modally without
//   owner. Each activation makes it topmost (when Topmost), captions it with the title alone,
//   draws the box anew over the whole client area and restarts the delay; an error there acts
//   as Cancel. DelayTime 0 and 1 count as 2.
// - A timed message shows its progress on the OK button ("0.0%", "50.0%", "100.0%" for 2 s: the
//   second boundaries of the clock passed since the activation against the delay) and, past
//   the delay, closes with 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/hartcomps/gui.h"
#include "interfaces/library/gui_interfaces.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/com/weak_ref.h"
#include "platform/dispatch/dispatch.h"
#include "platform/ui/form.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/support/modal_message_window.h"

namespace VXRHCRVH__000Ctrl {

class clsMsgBox;

class frmModalMessage final : public plat::Form, public ModalMessageWindow {
 public:
  frmModalMessage();
  ~frmModalMessage() override;

  void CreateMsgBox(std::int32_t Icon, std::string_view Title, std::string_view Prompt,
                    std::string_view HelpString, std::int32_t DelayTime,
                    VXRHartTypes::_CVariable* InputVar) override;
  std::int32_t MsgBoxResult() const override { return result_; }
  void Close() override { CloseMessage(); }
  plat::HWND window() const override { return hWnd(); }

  bool Unloaded() const { return unloaded_; }
  bool Topmost() const { return topmost_; }
  void Topmost(bool on) { topmost_ = on; }
  // The box drawn (null before the first activation and after the close).
  clsMsgBox* MsgBox() const { return box_.get(); }

  void m_MsgBox_ButtonClick(std::int32_t ButtonCode);
  void CloseMessage();

 private:
  class ButtonSink;

  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;
  void onTimer();
  void okCaption(const std::string& text);

  std::int32_t result_ = -2;
  bool unloaded_ = false;
  bool topmost_ = false;
  plat::ComPtr<clsMsgBox> box_;
  plat::ComPtr<ButtonSink> sink_;
  double startTime_ = 0;
  std::int32_t delayTime_ = -1;
  std::int32_t icon_ = 0;
  std::string title_, prompt_, help_;
  plat::ComPtr<VXRHartTypes::_CVariable> inputVar_;
};

class clsModalMessage final
    : public plat::DispatchObject<clsModalMessage, _clsModalMessage, VXRHartComps::IDDDTMGUI,
                                  VXRHCRVH__000Vav::IGuiCtrl> {
 public:
  using enumDDBuiltinResponses = VXRHartComps::enumDDBuiltinResponses;
  static const plat::DispatchTable& dispatchTable();

  clsModalMessage();
  ~clsModalMessage() override;

  // --- _clsModalMessage ---------------------------------------------------------------------
  std::string m_DTMTitle() override { return title_; }
  void m_DTMTitle(std::string_view v) override { title_ = std::string(v); }
  plat::ComPtr<VXRHartComps::IDDDTMGUI> fdtDialog() override { return dialog_; }
  void fdtDialog(VXRHartComps::IDDDTMGUI* v) override { dialog_ = v; }

  // --- IDDDTMGUI ----------------------------------------------------------------------------
  void ErrorHandler(VXRHartComps::IDDErrorHandler*) override;
  plat::ComPtr<VXRHartComps::IDDErrorHandler> ErrorHandler() override;
  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  plat::ComPtr<VXRHartComps::IDDComponents> ComponentModel() override;
  void LanguageID(std::string_view v) override;
  std::string LanguageID() override;
  plat::ComPtr<VXRHartComps::IDDDebugTracer> TraceObject() override;
  void ShowObject(VXRHartTypes::_CObject*) override;
  void HideObject(VXRHartTypes::_CObject*) override;
  void ObjectError(VXRHartTypes::_CObject*, std::int32_t) override;
  void ResponseCodeError(std::span<const std::uint8_t>, VXRHartTypes::_CTransactionDef*) override;
  void EvaluationError(std::string_view) override;
  plat::Variant GetObjectValue(VXRHartTypes::_CObject*) override;
  enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId,
                                         VXRHartComps::enumDDMessageIcon Icon,
                                         std::string_view Title, std::string_view Prompt,
                                         std::string_view HelpString, std::int32_t DelayTime,
                                         VXRHartTypes::_CVariable* InputVar) override;
  void HideUserMessage(std::int32_t DisplayId) override;
  void LifeSignal(VXRHartComps::enumGuiLifeSignal, const plat::Variant&) override;
  void StopCurrentEditing() override {}
  std::int32_t SetUILock() override { return 0; }
  bool IsUILocked() override { return false; }
  void ReleaseUILock(std::int32_t) override {}

  // --- IGuiCtrl -----------------------------------------------------------------------------
  void SetStartMenu(std::string_view) override;
  std::string Title() override { return title_; }
  void Title(std::string_view v) override { title_ = std::string(v); }
  bool Enabled() override;
  void Enabled(bool) override;
  void CollectRefreshData(VXRHartTypes::_CDefinitionSet*) override;
  bool QueryClose() override;
  bool IsOnline() override;
  void IsOnline(bool) override;
  VXRHCRVH__000Vav::enumGuiActions ActionType() override;
  void ActionType(VXRHCRVH__000Vav::enumGuiActions) override;
  void RefreshAllData() override;
  bool SynchronousMode() override;
  void SynchronousMode(bool) override;

 private:
  friend struct ModalMessageProbe;

  enumDDBuiltinResponses ShowModalForm(std::int32_t& DisplayId, std::int32_t Icon,
                                       std::string_view Title, std::string_view Prompt,
                                       std::string_view HelpString, std::int32_t DelayTime,
                                       VXRHartTypes::_CVariable* InputVar,
                                       VXRHCRVH__000Vav::_CDDDTMGUI* gui);
  void PurgeClosedForms();

  std::string title_;
  plat::ComPtr<VXRHartComps::IDDDTMGUI> dialog_;
  // The model is held weakly where it allows: its GUI manager holds this object.
  plat::WeakRef<VXRHartComps::IDDComponents> modelWeak_;
  plat::ComPtr<VXRHartComps::IDDComponents> modelStrong_;
  std::vector<std::pair<std::string, std::shared_ptr<frmModalMessage>>> forms_;
};

}  // namespace VXRHCRVH__000Ctrl
