#include "standins/frame/frame_command_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace FdtFrame {

namespace {

enum class Takes { Nothing, File, Assignments, Function, FunctionAndFile };

struct StepWord {
  std::string_view word;
  StepKind kind;
  Takes takes;
};
constexpr StepWord kSteps[] = {
    {"upload", StepKind::Upload, Takes::Nothing},
    {"download", StepKind::Download, Takes::Assignments},
    {"refresh", StepKind::Refresh, Takes::Nothing},
    {"reconnect", StepKind::Reconnect, Takes::Nothing},
    {"parameters", StepKind::Parameters, Takes::Nothing},
    {"functions", StepKind::Functions, Takes::Nothing},
    {"information", StepKind::Information, Takes::Nothing},
    {"documentation", StepKind::Documentation, Takes::Nothing},
    {"device-status", StepKind::DeviceStatus, Takes::Nothing},
    {"compare", StepKind::Compare, Takes::Nothing},
    {"save", StepKind::Save, Takes::File},
    {"load", StepKind::Load, Takes::File},
    {"export", StepKind::Export, Takes::File},
    {"import", StepKind::Import, Takes::File},
    {"window", StepKind::Window, Takes::Function},
    {"render", StepKind::Render, Takes::FunctionAndFile},
};
static_assert(std::size(kSteps) == static_cast<std::size_t>(StepKind::Render) + 1);

constexpr std::string_view kUsage =
    "usage: dtmframe [options] [step...]\n"
    "Runs one DTM instance of the installed device family on an emulated HART device.\n"
    "\n"
    "options:\n"
    "  --device TYPE    sub-device type, its driver's project name or its model name\n"
    "                   (\"Model Heron\", case ignored; default: the family's first\n"
    "                   installed one; the list of them follows)\n"
    "  --profile FILE   emulator profile of the device (default: the driver's own)\n"
    "  --answers FILE   answers to the device's questions, one a line: ok, ok VALUE, cancel\n"
    "                   (default: each question's default button)\n"
    "  --tag TAG        system tag of the instance (default: DTM1)\n"
    "  --windows FILE   while a window or render step runs, write the tree of the open\n"
    "                   windows (name, class, caption, screen rectangle) to FILE\n"
    "  --trace          print the library's trace on standard error\n"
    "  --help           print this text\n"
    "\n"
    "steps, run in order (default: upload parameters):\n"
    "  upload                      read the device's data set\n"
    "  download [NAME=VALUE...]    set the variables offline, then write the data set\n"
    "  refresh, reconnect          refresh the online data set; connect anew\n"
    "  parameters, functions, information, documentation, device-status, compare\n"
    "                              print that document\n"
    "  save FILE, load FILE        save the instance; load it into a new instance\n"
    "  export FILE, import FILE    export the data set; import it into the instance\n"
    "  window FUNCTION             open the window of a function (its number in the list\n"
    "                              'functions' prints) on the display DISPLAY names, until\n"
    "                              it is closed\n"
    "  render FUNCTION FILE        draw that window without a display into a PNG picture\n"
    "\n"
    "Messages of the device's methods go to standard output, errors to standard error;\n"
    "with a window step they are shown in windows instead.\n"
    "A step that fails is reported and the run goes on with the next one.\n"
    "Exit status: 0 when every step succeeded, 1 when one failed, 2 for a usage error.\n";

const StepWord* findStep(std::string_view word) {
  for (const StepWord& s : kSteps)
    if (s.word == word) return &s;
  return nullptr;
}

}  // namespace

std::string_view usageText() { return kUsage; }

std::string_view stepWord(StepKind kind) { return kSteps[static_cast<std::size_t>(kind)].word; }

FrameOptions parseCommandLine(std::span<const std::string> args) {
  FrameOptions o;
  std::size_t i = 0;
  auto valueOf = [&](const std::string& option) -> std::string {
    if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError(option + " needs a value");
    return args[++i];
  };
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--trace") {
      o.trace = true;
    } else if (a == "--device") {
      o.device = valueOf(a);
    } else if (a == "--profile") {
      o.profile = valueOf(a);
    } else if (a == "--answers") {
      o.answers = valueOf(a);
    } else if (a == "--tag") {
      o.tag = valueOf(a);
    } else if (a == "--windows") {
      o.windows = valueOf(a);
    } else if (const StepWord* s = findStep(a)) {
      FrameStep step;
      step.kind = s->kind;
      if (s->takes == Takes::Function || s->takes == Takes::FunctionAndFile) {
        if (i + 1 >= args.size() || args[i + 1].empty())
          throw UsageError(std::string(s->word) + " needs a function number");
        const std::string& number = args[++i];
        const char* end = number.data() + number.size();
        const auto [at, ec] = std::from_chars(number.data(), end, step.function);
        if (ec != std::errc() || at != end)
          throw UsageError(std::string(s->word) + ": \"" + number + "\" is no function number");
        if (s->takes == Takes::FunctionAndFile) {
          if (i + 1 >= args.size() || args[i + 1].empty())
            throw UsageError(std::string(s->word) + " needs a file");
          step.file = args[++i];
        }
      } else if (s->takes == Takes::File) {
        if (i + 1 >= args.size() || args[i + 1].empty())
          throw UsageError(std::string(s->word) + " needs a file");
        step.file = args[++i];
      } else if (s->takes == Takes::Assignments) {
        while (i + 1 < args.size() && !args[i + 1].starts_with("-") &&
               args[i + 1].find('=') != std::string::npos) {
          const std::string& assignment = args[++i];
          const std::size_t eq = assignment.find('=');
          if (eq == 0) throw UsageError("download: \"" + assignment + "\" names no variable");
          step.assignments.emplace_back(assignment.substr(0, eq), assignment.substr(eq + 1));
        }
      }
      o.steps.push_back(std::move(step));
    } else {
      throw UsageError("unknown " + std::string(a.starts_with("-") ? "option" : "step") + " \"" +
                       a + "\"");
    }
  }
  if (o.steps.empty() && !o.help)
    o.steps = {FrameStep{StepKind::Upload, {}, {}}, FrameStep{StepKind::Parameters, {}, {}}};
  return o;
}

}  // namespace FdtFrame
