#include "platform/win/prompt.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace plat {

namespace {

std::mutex& processMutex() {
  static std::mutex m;
  return m;
}
std::shared_ptr<UserPrompt>& processPrompt() {
  static auto* p = new std::shared_ptr<UserPrompt>(std::make_shared<NonInteractivePrompt>());
  return *p;
}
thread_local std::shared_ptr<UserPrompt> tPrompt;

}  // namespace

std::string_view promptKindName(PromptKind k) {
  switch (k) {
    case PromptKind::Message: return "message";
    case PromptKind::Input: return "input";
    case PromptKind::OpenFile: return "open file";
    case PromptKind::SaveFile: return "save file";
    case PromptKind::Folder: return "folder";
    case PromptKind::Colour: return "colour";
    case PromptKind::Printer: return "printer";
  }
  return "question";
}

UserPrompt::~UserPrompt() = default;

PromptAnswer defaultAnswer(const Prompt& p) {
  switch (p.kind) {
    case PromptKind::Input: return PromptAnswer{IDOK, p.initial};
    case PromptKind::OpenFile:
    case PromptKind::SaveFile:
    case PromptKind::Folder:
    case PromptKind::Colour:
    case PromptKind::Printer: return PromptAnswer{IDCANCEL, {}};
    case PromptKind::Message: break;
  }
  static constexpr int kButtons[][3] = {
      {IDOK, 0, 0},
      {IDOK, IDCANCEL, 0},
      {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},
      {IDYES, IDNO, 0},
      {IDRETRY, IDCANCEL, 0},
  };
  const UINT set = p.style & 0xF;
  const int* buttons = kButtons[set < 6 ? set : 0];
  UINT def = (p.style >> 8) & 0xF;
  if (def > 2 || buttons[def] == 0) def = 0;
  return PromptAnswer{buttons[def], {}};
}

NonInteractivePrompt::NonInteractivePrompt(std::function<void(std::string_view)> log)
    : log_(std::move(log)) {}

PromptAnswer NonInteractivePrompt::ask(const Prompt& p) {
  PromptAnswer a = defaultAnswer(p);
  std::string line = "user prompt (" + std::string(promptKindName(p.kind)) + ") \"" + p.title +
                     "\": " + p.text + " -> button " + std::to_string(a.button);
  if (log_)
    log_(line);
  else
    std::cerr << line << '\n';
  return a;
}

UserPrompt& userPrompt() {
  if (tPrompt) return *tPrompt;
  std::lock_guard lock(processMutex());
  return *processPrompt();
}

void setProcessUserPrompt(std::shared_ptr<UserPrompt> p) {
  std::lock_guard lock(processMutex());
  // The previous service stays alive: a thread may be asking it right now.
  static auto* retired = new std::vector<std::shared_ptr<UserPrompt>>;
  retired->push_back(processPrompt());
  processPrompt() = p ? std::move(p) : std::make_shared<NonInteractivePrompt>();
}

void setThreadUserPrompt(std::shared_ptr<UserPrompt> p) { tPrompt = std::move(p); }

std::shared_ptr<UserPrompt> threadUserPrompt() { return tPrompt; }

int MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
  Prompt p;
  p.kind = PromptKind::Message;
  p.owner = owner;
  p.title = std::string(caption);
  p.text = std::string(text);
  p.style = style;
  return userPrompt().ask(p).button;
}

}  // namespace plat
