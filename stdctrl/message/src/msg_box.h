// clsMsgBox: a user message drawn as a DD display page inside an existing window, in place of a
// dialog of the system: the prompt with its icon, an optional help text, an optional input item
// for a DD variable and the buttons OK (tag 1) and Cancel (tag 2).
//
// Contract:
// - CreateMsgBox removes a box shown before and any page control "YYYUserMessageYYY" another
//   object left in the collection, then adds the page ("VXRControls.VXRDisplay" under that
//   name) with the message item "vxrMsg", the input item (named after the variable, set up by
//   the parameter page's item refresh, editable) and the two buttons (OK disabled while a
//   delay runs), lays it out (in place: the host's whole client area; else three quarters of
//   its width and 8 x items + 6 text lines, centred) and gives the focus to the input item with
//   its text selected, else to OK. Errors of adding and setting up the page go to the caller.
// - A chosen button raises ButtonClick with its tag: a page button, Enter (OK), Esc (Cancel),
//   the close icon (the only button's tag, else Cancel) while nothing was chosen. The entered
//   value is written into the input variable only with OK; Cancel, Esc and the close icon
//   write nothing. OK (and Enter) with an entry in error or range error does nothing; an entry
//   whose value reports an error keeps every tag-1 button disabled.
// - F1 and a click on the message item (when it has help) show the help text in the page's
//   tooltip. An error in handling the page's events is shown in the system's message box.
// - RemoveMsgBox takes the page and its event handlers out of the collection and enables what
//   DisableControls disabled; every step ignores errors.
// - The layout runs only while a box is shown; the host's area is its GetClientAreaInfo where
//   the host is a GUI container, else the form's scale and the height of "|" in its font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ddcontrols/controls.h"
#include "ddtypes/ddtypes.h"
#include "platform/ui/control_host.h"
#include "stdctrl/ctrl_interfaces.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kMsgBoxControlName = "YYYUserMessageYYY";

class clsMsgBox final : public plat::Implements<_clsMsgBox> {
 public:
  ~clsMsgBox() override;

  plat::ComPtr<VXRControls::_clsVXRButton> OkButton() override { return okButton_; }
  void OkButton(VXRControls::_clsVXRButton* v) override { okButton_ = v; }
  void CreateMsgBox(plat::ControlHost* ControlsCollection, std::int32_t Icon,
                    std::string_view Title, std::string_view Prompt, std::string_view HelpString,
                    std::int32_t DelayTime, VXRHartTypes::_CVariable* InputVar,
                    bool Inplace) override;
  void RemoveMsgBox(plat::ControlHost* ControlsCollection) override;
  void DisableControls(plat::ControlHost* ControlsCollection) override;
  void EnableControls(plat::ControlHost* ControlsCollection) override;
  void SizeToParent() override { layout(true); }
  void SetPosition() override { layout(false); }
  bool IsActive() override { return static_cast<bool>(extender_); }
  std::int32_t Handle() override;
  void oldCreateMsgBox(plat::ControlHost*, std::string_view, std::string_view, std::int32_t,
                       const plat::Variant&) override {}
  void Advise(__clsMsgBox* sink) override { sink_ = sink; }

  // The page shown (null without a box).
  VXRControls::_VXRDisplay* Page() const { return page_.get(); }

 private:
  // The host's client width and height and its text height, in its scale.
  struct Area {
    double width = 0, height = 0, textHeight = 0;
  };
  Area parentArea();
  void layout(bool toParent);
  void connectEvents(plat::ControlHost& host);
  void disconnectEvents(plat::ControlHost& host);
  // Runs an event's handling; an error is shown in the system's message box.
  template <class Step>
  void guarded(Step&& step);
  void onButtonPressed(std::int32_t buttonIndex);
  void raiseButtonClick(std::int32_t code);
  void onKeyDown(std::int16_t keyCode);
  bool buttonHasFocus();
  void onClose();
  void onStatusChange(std::int32_t itemIndex);
  void showItemHelp(std::int32_t itemIndex);
  void enableOkButtons(bool on);
  plat::ComPtr<VXRControls::_clsVXRParam> inputItem();

  plat::ComPtr<VXRControls::_clsVXRButton> okButton_;
  plat::ComPtr<plat::IDispatch> extender_;
  plat::ComPtr<VXRControls::_VXRDisplay> page_;
  plat::ComPtr<VXRHartTypes::_CVariable> inputVar_;
  std::string inputName_;
  plat::ControlHost* controls_ = nullptr;
  std::int32_t lastButton_ = 0;
  bool hasHelp_ = false;
  bool hasDisabled_ = false;
  std::vector<std::string> disabledControls_;
  plat::ComPtr<__clsMsgBox> sink_;
};

}  // namespace VXRHCRVH__000Ctrl
