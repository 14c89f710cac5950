#include "platform/ui/common_dialog.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/base/wildcard.h"
#include "platform/win/prompt.h"

namespace plat {
namespace {

constexpr std::string_view kSource = "CommonDialog";

std::size_t filterParts(std::string_view filter) {
  if (filter.empty()) return 0;
  return static_cast<std::size_t>(std::count(filter.begin(), filter.end(), '|')) + 1;
}

std::string_view nameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The extension of a file name: what follows its last point; none where it has no point, the
// point ends it or only starts it (a hidden name).
std::optional<std::string_view> extensionOf(std::string_view name) {
  const std::size_t point = name.rfind('.');
  if (point == std::string_view::npos || point == 0 || point + 1 == name.size())
    return std::nullopt;
  return name.substr(point + 1);
}

bool takesEveryName(std::string_view pattern) { return pattern == "*" || pattern == "*.*"; }

// The extension a type gives a name: that of its first pattern "*.ext"; none when it has none.
std::string_view extensionOf(const FileType& type) {
  for (const std::string& p : type.patterns)
    if (p.size() > 2 && p.starts_with("*.") && p.find_first_of("*?", 2) == std::string::npos)
      return std::string_view(p).substr(2);
  return {};
}

// Whether a pattern of its own (not one of every name) of the type matches the name.
bool namesItself(const FileType& type, std::string_view name) {
  return std::any_of(type.patterns.begin(), type.patterns.end(), [&](const std::string& p) {
    return !takesEveryName(p) && wildcardMatch(p, name);
  });
}

bool takesEveryName(const FileType& type) {
  return std::any_of(type.patterns.begin(), type.patterns.end(),
                     [](const std::string& p) { return takesEveryName(std::string_view(p)); });
}

void wrongKind() {
  raiseError(E_UNEXPECTED, std::string(kSource), "The answer is not one for this question");
}

}  // namespace

void CommonDialog::cancelled() {
  if (CancelError) raiseError(cdlCancel, std::string(kSource), "Cancel was selected.");
}

void CommonDialog::showFile(bool save) {
  if (filterParts(Filter) % 2 != 0)
    raiseError(E_INVALIDARG, std::string(kSource), "The filter needs a pattern for each text");
  Prompt p;
  p.kind = save ? PromptKind::SaveFile : PromptKind::OpenFile;
  p.owner = hWndOwner;
  p.title = DialogTitle;
  p.initial = FileName;
  p.filter = Filter;
  p.filterIndex = FilterIndex > 0 ? FilterIndex : 1;
  p.defaultExt = DefaultExt;
  p.initialDir = InitDir;
  p.flags = static_cast<UINT>(Flags);
  const PromptAnswer a = userPrompt().ask(p);
  if (a.colour) wrongKind();
  if (a.button != IDOK) {
    FileName.clear();
    FileTitle.clear();
    cancelled();
    return;
  }
  const ChosenFile chosen = chosenFile(
      a.text, Filter, a.filterIndex > 0 ? a.filterIndex : p.filterIndex, DefaultExt, save);
  FileName = chosen.path;
  FileTitle = std::string(nameOf(FileName));
  if (a.filterIndex > 0 || chosen.type != p.filterIndex) FilterIndex = chosen.type;
}

void CommonDialog::ShowOpen() { showFile(false); }
void CommonDialog::ShowSave() { showFile(true); }

void CommonDialog::ShowColor() {
  Prompt p;
  p.kind = PromptKind::Colour;
  p.owner = hWndOwner;
  p.title = DialogTitle;
  p.colour = Color;
  p.flags = static_cast<UINT>(Flags);
  const PromptAnswer a = userPrompt().ask(p);
  if (a.button != IDOK) {
    if (a.colour) wrongKind();
    cancelled();
    return;
  }
  if (!a.colour) wrongKind();
  Color = *a.colour & 0x00FFFFFFu;
}

void CommonDialog::ShowPrinter() {
  Prompt p;
  p.kind = PromptKind::Printer;
  p.owner = hWndOwner;
  p.title = DialogTitle;
  p.initial = FileName;
  p.flags = static_cast<UINT>(Flags);
  const PromptAnswer a = userPrompt().ask(p);
  if (a.colour) wrongKind();
  if (a.button != IDOK) {
    cancelled();
    return;
  }
  if (!a.text.empty()) FileName = a.text;
  FileTitle = std::string(nameOf(FileName));
}

int MsgBox(std::string_view prompt, UINT buttons, std::string_view title) {
  return MessageBox(0, prompt, title, buttons);
}

std::vector<FileType> fileTypesOf(std::string_view filter) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at <= filter.size() && !filter.empty()) {
    const std::size_t bar = filter.find('|', at);
    parts.emplace_back(filter.substr(at, bar == std::string_view::npos ? bar : bar - at));
    if (bar == std::string_view::npos) break;
    at = bar + 1;
  }
  std::vector<FileType> types;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FileType t{parts[i], {}};
    std::string_view patterns = parts[i + 1];
    while (!patterns.empty()) {
      const std::size_t semi = patterns.find(';');
      std::string_view one = patterns.substr(0, semi);
      while (!one.empty() && one.front() == ' ') one.remove_prefix(1);
      if (!one.empty()) t.patterns.emplace_back(one);
      if (semi == std::string_view::npos) break;
      patterns.remove_prefix(semi + 1);
    }
    types.push_back(std::move(t));
  }
  if (types.empty()) types.push_back({"All files (*.*)", {"*"}});
  return types;
}

ChosenFile chosenFile(std::string_view path, std::string_view filter, int chosenType,
                      std::string_view defaultExt, bool save) {
  const std::vector<FileType> types = fileTypesOf(filter);
  ChosenFile out{std::string(path), std::clamp(chosenType, 1, static_cast<int>(types.size()))};
  const std::string_view name = nameOf(path);
  if (name.empty()) return out;
  const FileType& chosen = types[static_cast<std::size_t>(out.type - 1)];
  const auto extend = [&](std::string_view ext) {
    if (ext.empty()) return;
    if (out.path.back() != '.') out.path += '.';
    out.path += ext;
  };
  const std::string_view ownExt = extensionOf(chosen);
  std::error_code ec;
  if (!save && std::filesystem::exists(out.path, ec)) return out;
  if (!extensionOf(name)) {
    extend(ownExt.empty() ? defaultExt : ownExt);
    return out;
  }
  if (!save || namesItself(chosen, name)) return out;
  for (std::size_t i = 0; i < types.size(); ++i)
    if (namesItself(types[i], name)) {
      out.type = static_cast<int>(i) + 1;
      return out;
    }
  if (!takesEveryName(chosen)) extend(ownExt);
  return out;
}

int FileFailureBox(HWND owner, std::string_view caption, std::string_view what,
                   std::string_view file, std::string_view reason, UINT buttons) {
  std::string text(what);
  for (std::string_view line : {file, reason})
    if (!line.empty()) text.append("\r\n").append(line);
  return MessageBox(owner, text, caption, buttons | MB_ICONERROR);
}

}  // namespace plat
