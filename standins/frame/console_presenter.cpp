#include "standins/frame/console_presenter.h"

#include <ostream>
#include <stdexcept>

#include "ddtypes/ddtypes.h"
#include "platform/com/classes.h"
#include "standins/frame/console_text.h"

namespace FdtFrame {

namespace {

using VXRHartComps::enumDDMessageIcon;

struct IconText {
  enumDDMessageIcon icon;
  std::string_view heading;
  bool defaultOk;
};
// What the console calls each kind of message and which button it presses by default.
constexpr IconText kIcons[] = {
    {VXRHartComps::ddmiCritical, "error", false},
    {VXRHartComps::ddmiQuestion, "question", false},
    {VXRHartComps::ddmiExclamation, "warning", false},
    {VXRHartComps::ddmiInformation, "message", true},
    {VXRHartComps::ddmiInput, "input", false},
};
static_assert(std::size(kIcons) == 5);
constexpr IconText kOtherIcon{VXRHartComps::ddmiInformation, "message", true};

const IconText& iconText(enumDDMessageIcon icon) {
  for (const IconText& t : kIcons)
    if (t.icon == icon) return t;
  return kOtherIcon;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The prompt, each line indented by two blanks; CR LF, CR and LF all end a line.
void printPrompt(std::ostream& out, std::string_view prompt) {
  std::size_t start = 0;
  while (start <= prompt.size()) {
    std::size_t end = prompt.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = prompt.size();
    out << "  " << printable(prompt.substr(start, end - start)) << '\n';
    if (end == prompt.size()) break;
    start = end + (prompt.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace

std::deque<ConsoleAnswer> readConsoleAnswers(std::string_view text) {
  std::deque<ConsoleAnswer> answers;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);
    const std::size_t blank = line.find_first_of(" \t");
    const std::string word = lower(line.substr(0, blank));
    ConsoleAnswer a;
    if (word == "cancel" && blank == std::string_view::npos) {
      a.ok = false;
    } else if (word == "ok") {
      if (blank != std::string_view::npos) {
        a.hasValue = true;
        a.value = std::string(line.substr(blank + 1));
      }
    } else {
      throw std::runtime_error("answers line " + std::to_string(number) +
                               ": expected \"ok\", \"ok VALUE\" or \"cancel\", found \"" +
                               printable(line) + "\"");
    }
    answers.push_back(std::move(a));
  }
  return answers;
}

Console& console() {
  static Console c;
  return c;
}

void ConsolePresenter::registerClass() {
  static const plat::ClassEntry kEntry = plat::classEntry<ConsolePresenter, ConsolePresenterClass>(
      "clsModalMessage", kModalMessageProgId);
  static const bool added = (plat::addClass(kEntry), true);
  (void)added;
}

const plat::DispatchTable& ConsolePresenter::dispatchTable() {
  static const plat::DispatchTable table{
      {"fdtDialog", 1,
       plat::DISPATCH_PROPERTYGET | plat::DISPATCH_PROPERTYPUT | plat::DISPATCH_PROPERTYPUTREF, 0,
       0,
       [](void* p, std::uint16_t kind, plat::DispatchArgs& a) -> plat::Variant {
         auto* self = static_cast<ConsolePresenter*>(p);
         if (kind == plat::DISPATCH_PROPERTYGET) return plat::Variant::dispatch(self->dialog_);
         self->dialog_ = a.putValue().object();
         return {};
       }},
  };
  return table;
}

void ConsolePresenter::ComponentModel(VXRHartComps::IDDComponents* v) {
  model_ = v;
  if (auto gui = plat::query<VXRHartComps::IDDDTMGUI>(dialog_)) gui->ComponentModel(v);
}

ConsolePresenter::enumDDBuiltinResponses ConsolePresenter::ShowUserMessage(
    std::int32_t&, enumDDMessageIcon Icon, std::string_view Title, std::string_view Prompt,
    std::string_view, std::int32_t DelayTime, VXRHartTypes::_CVariable* InputVar) {
  Console& c = console();
  const IconText& kind = iconText(Icon);
  std::string answerText;
  enumDDBuiltinResponses answer = VXRHartComps::BI_SUCCESS;
  if (Icon == VXRHartComps::ddmiCritical) {
    if (c.critical) {
      c.critical(Title, Prompt);
      return VXRHartComps::BI_ABORT;
    }
    answer = VXRHartComps::BI_ABORT;
    answerText = "none (logged)";
  } else if (DelayTime >= 0) {
    answerText = "OK (timed display)";
  } else {
    ConsoleAnswer chosen{kind.defaultOk, false, {}};
    const bool scripted = !c.answers.empty();
    if (scripted) {
      chosen = c.answers.front();
      c.answers.pop_front();
    }
    answer = chosen.ok ? VXRHartComps::BI_SUCCESS : VXRHartComps::BI_ABORT;
    answerText = chosen.ok ? "OK" : "Cancel";
    if (chosen.ok && chosen.hasValue && InputVar) {
      InputVar->Value(plat::Variant(chosen.value));
      answerText += ", value " + printable(chosen.value);
    }
    if (!scripted) answerText += " (default)";
  }
  if (c.out) {
    *c.out << kind.heading << ": " << printable(Title) << '\n';
    printPrompt(*c.out, Prompt);
    *c.out << "answer: " << answerText << std::endl;
  }
  return answer;
}

}  // namespace FdtFrame
