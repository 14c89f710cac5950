// Modal questions to the user (message boxes, file dialogs, input boxes) all go through one
// service. Programs answer them without a user: the question is logged and the default answer
// given; a thread or the process may be given another service (the window layer's, which asks in
// windows; the tests' scripted one, testing/scripted_prompt.h, which answers from a script and
// keeps every question asked).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/errors/errors.h"
#include "platform/win/types.h"

namespace plat {

// Colour: a colour dialog; Printer: the choice of a printer (the drawing layer's one, "PDF").
enum class PromptKind { Message, Input, OpenFile, SaveFile, Folder, Colour, Printer };

struct Prompt {
  PromptKind kind = PromptKind::Message;
  HWND owner = 0;
  std::string title;
  std::string text;
  UINT style = MB_OK;   // message boxes: buttons, icon and default button (MB_*)
  std::string initial;  // input: the default text; files, printer: the proposed name or folder
  std::string filter;   // files: the type filter as the caller wrote it
  int filterIndex = 1;  // files: the filter to start with, from 1
  std::string defaultExt;
  std::string initialDir;
  UINT flags = 0;            // files: the caller's flags (overwrite question, must exist ...)
  std::uint32_t colour = 0;  // colour: the initial colour, 0x00BBGGRR
};

struct PromptAnswer {
  PromptAnswer() = default;
  PromptAnswer(int button, std::string text, int filterIndex = 0)
      : button(button), text(std::move(text)), filterIndex(filterIndex) {}
  int button = IDOK;                    // IDOK, IDCANCEL, IDYES ...
  std::string text;                     // input text, chosen file or folder, the file printed to
  int filterIndex = 0;                  // files: the filter chosen, from 1 (0: the one offered)
  std::optional<std::uint32_t> colour;  // colour: the colour chosen (only this kind has one)
};

class PLAT_API UserPrompt {
 public:
  virtual ~UserPrompt();
  virtual PromptAnswer ask(const Prompt& p) = 0;
};

// The kind of a question as the logs name it: "message", "input", "open file", "save file",
// "folder", "colour", "printer".
PLAT_API std::string_view promptKindName(PromptKind k);

// What a user who only presses Enter would answer: the default button of a message box, the
// proposed text of an input box, Cancel for file, folder, colour and printer choices.
PLAT_API PromptAnswer defaultAnswer(const Prompt& p);

// Logs each question (one line) and gives the default answer; answers are never logged.
class PLAT_API NonInteractivePrompt final : public UserPrompt {
 public:
  // Without a sink the lines go to standard error.
  explicit NonInteractivePrompt(std::function<void(std::string_view)> log = {});
  PromptAnswer ask(const Prompt& p) override;

 private:
  std::function<void(std::string_view)> log_;
};

// The service of the calling thread: its own when set, else the process's, else a
// NonInteractivePrompt.
PLAT_API UserPrompt& userPrompt();
PLAT_API void setProcessUserPrompt(std::shared_ptr<UserPrompt> p);
PLAT_API void setThreadUserPrompt(std::shared_ptr<UserPrompt> p);
// The service set for the calling thread only (null when none is).
PLAT_API std::shared_ptr<UserPrompt> threadUserPrompt();

// A message box through the service: answers the button.
PLAT_API int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

}  // namespace plat
