// The modal message window as the GUI container shows it: one DD method's message drawn as an
// in-place message box over the whole window, shown modally until a button, the end of its
// delay or Close ends it. The window's class lives with the message box; the container makes it
// through newModalMessageWindow.
//
// Contract:
// - CreateMsgBox shows the message and returns when the window has closed; MsgBoxResult is then
//   0 for OK or the end of a delay, -2 for another button or an error while drawing, and -6
//   when the window was closed without a decision (-2 before CreateMsgBox).
// - Close takes the box out and destroys the window; a pending CreateMsgBox then returns.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/win/types.h"

namespace VXRHartTypes {
struct _CVariable;
}

namespace VXRHCRVH__000Ctrl {

class ModalMessageWindow {
 public:
  virtual ~ModalMessageWindow() = default;
  virtual void CreateMsgBox(std::int32_t Icon, std::string_view Title, std::string_view Prompt,
                            std::string_view HelpString, std::int32_t DelayTime,
                            VXRHartTypes::_CVariable* InputVar) = 0;
  virtual std::int32_t MsgBoxResult() const = 0;
  virtual void Close() = 0;
  virtual plat::HWND window() const = 0;
};

std::shared_ptr<ModalMessageWindow> newModalMessageWindow();

}  // namespace VXRHCRVH__000Ctrl
