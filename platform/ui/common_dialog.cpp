#include "platform/ui/common_dialog.h"

#include <algorithm>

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
  std::string name = a.text;
  if (!DefaultExt.empty() && !name.empty() && nameOf(name).find('.') == std::string_view::npos)
    name += "." + DefaultExt;
  FileName = name;
  FileTitle = std::string(nameOf(name));
  if (a.filterIndex > 0) FilterIndex = a.filterIndex;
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

}  // namespace plat
