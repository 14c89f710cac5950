// The command-line frame's presenter of the messages DD methods show: it stands in the class
// table under the modal message object's ProgID ("VXRHCRVH__000Ctrl.clsModalMessage"), so
// that the library makes it the message control of every component model, and talks to the
// user on a text console instead of a window.
//
// - ShowUserMessage prints the message on the console's output: a line "message: " followed
//   by the title (or "question: ", "warning: ", "input: ", "error: " by the icon), then each
//   line of the prompt indented by two blanks, then "answer: " and the answer given; title,
//   prompt and value are printed with their control characters escaped (console_text.h).
// - The answer of a message that waits for a button is the console's next scripted answer
//   (ConsoleAnswers), else the message's default button: OK for a note (and an unknown icon),
//   Cancel for a question, an input request and a warning. OK answers BI_SUCCESS, Cancel
//   BI_ABORT. An OK to an input request that carries a value writes that text into the input
//   variable first. A timed display (DelayTime 0 or more) closes itself with BI_SUCCESS and
//   takes no scripted answer. A critical message belongs to the frame's error log: it goes to
//   Console::critical (title and prompt) when set, else it is printed like the others; it
//   answers BI_ABORT.
// - fdtDialog (late bound: get, let, set) keeps the frame dialog provider the library hands
//   over; setting ComponentModel sets the same model on it. The presenter never routes a
//   message through it: the console is the frame's dialog.
// - The other members of IDDDTMGUI are the GUI defaults: they do nothing and answer empty
//   values.
// One console per process (the class table has one class per ProgID); one thread.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui_defaults.h"
#include "platform/dispatch/dispatch.h"

namespace FdtFrame {

inline constexpr std::string_view kModalMessageProgId = "VXRHCRVH__000Ctrl.clsModalMessage";

// One scripted answer: the button and, for an input request, the value typed.
struct ConsoleAnswer {
  bool ok = true;
  bool hasValue = false;
  std::string value;
};

// Reads an answers text: one answer a line, "ok" or "cancel" (any case), "ok" optionally
// followed by a blank and the value to enter; empty lines and lines starting with "#" are
// skipped. A line that reads otherwise throws std::runtime_error naming the line (its number
// and its text, control characters escaped).
std::deque<ConsoleAnswer> readConsoleAnswers(std::string_view text);

// Where the presenters of the process print and which answers they take, in order.
struct Console {
  std::ostream* out = nullptr;  // nothing is printed while null
  std::deque<ConsoleAnswer> answers;
  std::function<void(std::string_view title, std::string_view prompt)> critical;
};
Console& console();

struct ConsolePresenterClass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{4E8B7C21-5A3D-4F96-B1E2-7C0D9A6F3B51}",
                       "{4E8B7C21-5A3D-4F96-B1E2-7C0D9A6F3B52}");
};

class ConsolePresenter final : public plat::DispatchObject<ConsolePresenter, ConsolePresenterClass,
                                                           VXRHartComps::GuiDefaults> {
 public:
  template <class T>
  using ComPtr = plat::ComPtr<T>;
  using enumDDBuiltinResponses = VXRHartComps::enumDDBuiltinResponses;

  // Puts the class into the class table under the modal message object's ProgID (once per
  // process; a class already there under that ProgID keeps its place).
  static void registerClass();
  static const plat::DispatchTable& dispatchTable();

  void ComponentModel(VXRHartComps::IDDComponents* v) override;
  ComPtr<VXRHartComps::IDDComponents> ComponentModel() override { return model_; }
  enumDDBuiltinResponses ShowUserMessage(std::int32_t& DisplayId,
                                         VXRHartComps::enumDDMessageIcon Icon,
                                         std::string_view Title, std::string_view Prompt,
                                         std::string_view HelpString, std::int32_t DelayTime,
                                         VXRHartTypes::_CVariable* InputVar) override;

 private:
  ComPtr<plat::Unknown> dialog_;
  ComPtr<VXRHartComps::IDDComponents> model_;
};

}  // namespace FdtFrame
