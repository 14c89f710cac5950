// The texts the engine shows its user (its windows, the terminal): each one a UIText row of the
// package database, so that a language transform brings its own, with the English text when the
// database has no row of that key. "[Name]" in a text stands for the property's value (the run's
// TARGETDIR is its target folder), "[1]" for the reason of a failure.
#pragma once

#include <string>
#include <string_view>

#include "standins/installer/package_database.h"

namespace MsiEngine {

enum class EngineText {
  Caption,
  FolderPrompt,
  Change,
  Install,
  Cancel,
  ChooseFolder,
  Copying,
  Configuring,
  Removing,
  RollingBack,
  Installed,
  Removed,
  InstallFailed,
  RemovalFailed,
  InstallCancelled,
  RemovalCancelled,
};
inline constexpr int kEngineTextCount = static_cast<int>(EngineText::RemovalCancelled) + 1;

// The UIText key of a text ("InstallerCaption" ...).
std::string_view engineTextKey(EngineText text);

// The text from the database's rows (or the English one), formatted with its properties.
std::string engineText(const Database& db, EngineText text, std::string_view reason = {});

}  // namespace MsiEngine
