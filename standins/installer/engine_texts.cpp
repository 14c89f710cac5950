#include "standins/installer/engine_texts.h"

#include <array>

#include "standins/installer/command_line.h"

namespace MsiEngine {

namespace {

struct TextRow {
  EngineText text;
  std::string_view key;
  std::string_view english;
};

constexpr std::array kTexts = {
    TextRow{EngineText::Caption, "InstallerCaption", "[ProductName] Setup"},
    TextRow{EngineText::FolderPrompt, "InstallerFolderPrompt",
            "[ProductName] will be installed into this folder:"},
    TextRow{EngineText::Change, "InstallerChange", "Change..."},
    TextRow{EngineText::Install, "InstallerInstall", "Install"},
    TextRow{EngineText::Cancel, "InstallerCancel", "Cancel"},
    TextRow{EngineText::ChooseFolder, "InstallerChooseFolder",
            "Choose the folder for [ProductName]"},
    TextRow{EngineText::Copying, "InstallerCopying", "Copying the files"},
    TextRow{EngineText::Configuring, "InstallerConfiguring", "Configuring [ProductName]"},
    TextRow{EngineText::Removing, "InstallerRemoving", "Removing [ProductName]"},
    TextRow{EngineText::RollingBack, "InstallerRollingBack", "Undoing the changes"},
    TextRow{EngineText::Installed, "InstallerInstalled",
            "[ProductName] [ProductVersion] has been installed into [TARGETDIR]."},
    TextRow{EngineText::Removed, "InstallerRemoved",
            "[ProductName] has been removed from [TARGETDIR]."},
    TextRow{EngineText::InstallFailed, "InstallerInstallFailed",
            "[ProductName] could not be installed: [1]"},
    TextRow{EngineText::RemovalFailed, "InstallerRemovalFailed",
            "[ProductName] could not be removed: [1]"},
    TextRow{EngineText::InstallCancelled, "InstallerInstallCancelled",
            "The installation of [ProductName] was cancelled; nothing was changed."},
    TextRow{EngineText::RemovalCancelled, "InstallerRemovalCancelled",
            "The removal of [ProductName] was cancelled; nothing was changed."},
};

const TextRow& rowOf(EngineText text) {
  for (const TextRow& r : kTexts)
    if (r.text == text) return r;
  return kTexts.front();
}

}  // namespace

std::string_view engineTextKey(EngineText text) { return rowOf(text).key; }

std::string engineText(const Database& db, EngineText text, std::string_view reason) {
  const TextRow& row = rowOf(text);
  std::string_view pattern = row.english;
  for (const auto& [key, value] : db.uiText)
    if (key == row.key) pattern = value;
  std::string out;
  for (std::size_t at = 0; at < pattern.size();) {
    const std::size_t open = pattern.find('[', at);
    const std::size_t close =
        open == std::string_view::npos ? std::string_view::npos : pattern.find(']', open);
    if (close == std::string_view::npos) {
      out.append(pattern.substr(at));
      break;
    }
    out.append(pattern.substr(at, open - at));
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    if (name == "1")
      out.append(reason);
    else if (isPropertyName(name))
      out.append(db.property(name));
    else
      out.append(pattern.substr(open, close - open + 1));
    at = close + 1;
  }
  return out;
}

}  // namespace MsiEngine
