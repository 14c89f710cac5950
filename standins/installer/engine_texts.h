// The texts the engine shows its user (its windows, the terminal): each one a UIText row of the
// package database, so that a language transform brings its own, with the English text when the
// database has no row of that key. "[Name]" in a text stands for the property's value (the run's
// TARGETDIR is its target folder), "[1]" for the reason of a failure; the reasons are texts of
// the same kind, "[1]", "[2]" ... their parts. A failure before the package is read (a damaged
// package, a transform that does not read) has no package's texts: it is said in English.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Why a run failed, each reason a UIText row too ("InstallerReason..."), "[1]", "[2]" ...
// standing for the parts a failure fills in (a path, the system's words for an error).
enum class Reason {
  RunFolderBesideNotMade,
  RunFolderInsideNotMade,
  LockNotMade,
  LockNotLocked,
  LockReplaced,
  Running,
  RunningUnknownHolder,
  TargetNotOpened,
  NoTargetNamed,
  TargetRelative,
  TargetClimbs,
  TargetNulByte,
  TargetRoot,
  Cancelled,
  TransformUnreadable,
  SeveralFolders,
  AboveNoFolder,
  AboveUnreadable,
  FolderNotMade,
  FolderHoldsNoInstallation,
  TargetHoldsNoInstallation,
  ActionCancelled,
  ActionFailed,
  ActionFailedBecause,
  ActionLibraryNotLoaded,
  ActionNoEntry,
  ActionError,
  ActionErrors,
  StagingNotPlaced,
  FileNotMoved,
  PreviousNotFilled,
  SettingsNotKeptAside,
  NoFolderInPlace,
  FolderNotMadeIn,
  NoPlace,
  TargetNoFolder,
  TargetLinkToNoFolder,
  TargetUnreadable,
  TargetUnreadableBecause,
  TargetNotEmpty,
  TargetReadOnly,
  NoFreeSpace,
  DatabaseNotWritten,
  ProductDatabaseNotMade,
  ProductDatabaseNotWritten,
  JournalNotMade,
  JournalNotWritten,
  ExtractFolderNotOpened,
  MemberTwice,
  FileNotMade,
  FileNotWritten,
  FileModeNotSet,
  FolderModeNotSet,
};

// Raises InstallError with the code and the reason in the engine's English, keeping the reason
// and its parts for the package's text of it (reasonText).
[[noreturn]] void failWith(unsigned code, Reason reason, std::vector<std::string> parts = {});
// A failure's reason in the database's language: its row of the reason's key, else the
// engine's English; a failure raised without a reason of the table as it was raised.
std::string reasonText(const Database& db, const InstallError& failure);
std::string reasonText(const Database& db, Reason reason, const std::vector<std::string>& parts);

// The text with each "[name]" in it replaced by what valueOf answers for the name; a name it
// answers none for stays as it stands, brackets and all, as does a "[" without its "]".
std::string bracketsReplaced(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name)>& valueOf);

// The keys of every text the engine shows: its texts' and its reasons'.
std::vector<std::string_view> engineTextKeys();

}  // namespace MsiEngine
