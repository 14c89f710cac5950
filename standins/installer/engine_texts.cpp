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

struct ReasonRow {
  Reason reason;
  std::string_view key;
  std::string_view english;
};

constexpr std::array kReasons = {
    ReasonRow{Reason::RunFolderBesideNotMade, "InstallerReasonRunFolderBesideNotMade",
              "a folder beside [1] cannot be made: [2]"},
    ReasonRow{Reason::RunFolderInsideNotMade, "InstallerReasonRunFolderInsideNotMade",
              "a folder inside [1] cannot be made: [2]"},
    ReasonRow{Reason::LockNotMade, "InstallerReasonLockNotMade",
              "the lock file [1] cannot be made: [2]"},
    ReasonRow{Reason::LockNotLocked, "InstallerReasonLockNotLocked",
              "the lock file [1] cannot be locked: [2]"},
    ReasonRow{Reason::LockReplaced, "InstallerReasonLockReplaced",
              "the lock file [1] keeps being replaced"},
    ReasonRow{
        Reason::Running, "InstallerReasonRunning",
        "another installation into [1] is running (process [2]): it holds the lock [3]; try again when it has ended"},
    ReasonRow{
        Reason::RunningUnknownHolder, "InstallerReasonRunningUnknownHolder",
        "another installation into [1] is running: it holds the lock [2]; try again when it has ended"},
    ReasonRow{Reason::TargetNotOpened, "InstallerReasonTargetNotOpened",
              "the target [1] cannot be opened: [2]"},
    ReasonRow{Reason::NoTargetNamed, "InstallerReasonNoTargetNamed", "no target folder is named"},
    ReasonRow{Reason::TargetRelative, "InstallerReasonTargetRelative",
              "the target folder \"[1]\" is relative and the working folder is unknown: [2]"},
    ReasonRow{
        Reason::TargetClimbs, "InstallerReasonTargetClimbs",
        "the target folder \"[1]\" has a \"..\" part, which is refused: name the folder without it"},
    ReasonRow{Reason::TargetNulByte, "InstallerReasonTargetNulByte",
              "the target folder's name holds a NUL byte"},
    ReasonRow{Reason::TargetRoot, "InstallerReasonTargetRoot",
              "the root folder cannot be the target"},
    ReasonRow{Reason::Cancelled, "InstallerReasonCancelled", "the installation was cancelled"},
    ReasonRow{Reason::TransformUnreadable, "InstallerReasonTransformUnreadable",
              "the transform [1] cannot be read: [2]"},
    ReasonRow{
        Reason::SeveralFolders, "InstallerReasonSeveralFolders",
        "the product is installed in several folders ([1]): name the one to remove with SILENT_INSTALL_PATH"},
    ReasonRow{Reason::AboveNoFolder, "InstallerReasonAboveNoFolder",
              "the target's folder [1] is no folder"},
    ReasonRow{Reason::AboveUnreadable, "InstallerReasonAboveUnreadable",
              "the target's folder [1] cannot be read: [2]"},
    ReasonRow{Reason::FolderNotMade, "InstallerReasonFolderNotMade",
              "the folder [1] cannot be made: [2]"},
    ReasonRow{Reason::FolderHoldsNoInstallation, "InstallerReasonFolderHoldsNoInstallation",
              "the folder [1] holds no installation of this product"},
    ReasonRow{Reason::TargetHoldsNoInstallation, "InstallerReasonTargetHoldsNoInstallation",
              "the target [1] holds no installation of this product"},
    ReasonRow{Reason::ActionCancelled, "InstallerReasonActionCancelled",
              "the action [1] was cancelled"},
    ReasonRow{Reason::ActionFailed, "InstallerReasonActionFailed", "the action [1] failed"},
    ReasonRow{Reason::ActionFailedBecause, "InstallerReasonActionFailedBecause",
              "the action [1] failed: [2]"},
    ReasonRow{Reason::ActionLibraryNotLoaded, "InstallerReasonActionLibraryNotLoaded",
              "its library [1] cannot be loaded"},
    ReasonRow{Reason::ActionNoEntry, "InstallerReasonActionNoEntry",
              "its library [1] has no entry [2]"},
    ReasonRow{Reason::ActionError, "InstallerReasonActionError", "error [1]"},
    ReasonRow{Reason::ActionErrors, "InstallerReasonActionErrors",
              "error [1] (and [2] more errors, which the log names)"},
    ReasonRow{Reason::StagingNotPlaced, "InstallerReasonStagingNotPlaced",
              "the staging folder cannot become [1]: [2]"},
    ReasonRow{Reason::FileNotMoved, "InstallerReasonFileNotMoved",
              "the file [1] cannot be moved to [2]: [3]"},
    ReasonRow{Reason::PreviousNotFilled, "InstallerReasonPreviousNotFilled",
              "the previous folder [1] cannot be filled: [2]"},
    ReasonRow{Reason::SettingsNotKeptAside, "InstallerReasonSettingsNotKeptAside",
              "the settings file [1] cannot be kept aside: [2]"},
    ReasonRow{Reason::NoFolderInPlace, "InstallerReasonNoFolderInPlace",
              "the folder [1] cannot be made in [2]: something that is no folder is in its place"},
    ReasonRow{Reason::FolderNotMadeIn, "InstallerReasonFolderNotMadeIn",
              "the folder [1] cannot be made in [2]: [3]"},
    ReasonRow{
        Reason::NoPlace, "InstallerReasonNoPlace",
        "the package's [1] has no place in [2]: [1] and [3] are there and were not installed by this product"},
    ReasonRow{Reason::TargetNoFolder, "InstallerReasonTargetNoFolder",
              "the target [1] is no folder"},
    ReasonRow{Reason::TargetLinkToNoFolder, "InstallerReasonTargetLinkToNoFolder",
              "the target [1] is a link to no folder"},
    ReasonRow{Reason::TargetUnreadable, "InstallerReasonTargetUnreadable",
              "the target [1] cannot be read"},
    ReasonRow{Reason::TargetUnreadableBecause, "InstallerReasonTargetUnreadableBecause",
              "the target [1] cannot be read: [2]"},
    ReasonRow{Reason::TargetNotEmpty, "InstallerReasonTargetNotEmpty",
              "the target [1] is not empty and holds no earlier installation of this product"},
    ReasonRow{Reason::TargetReadOnly, "InstallerReasonTargetReadOnly",
              "the target folder [1] is read-only (mode [2]): it is left as it is"},
    ReasonRow{Reason::NoFreeSpace, "InstallerReasonNoFreeSpace",
              "not enough free space for [1]: [2] bytes needed, [3] free"},
    ReasonRow{Reason::DatabaseNotWritten, "InstallerReasonDatabaseNotWritten",
              "the installed Package.xml cannot be written: [1]"},
    ReasonRow{Reason::ProductDatabaseNotMade, "InstallerReasonProductDatabaseNotMade",
              "the product database [1] cannot be made: [2]"},
    ReasonRow{Reason::ProductDatabaseNotWritten, "InstallerReasonProductDatabaseNotWritten",
              "the product database [1] cannot be written: [2]"},
    ReasonRow{Reason::JournalNotMade, "InstallerReasonJournalNotMade",
              "the run's journal [1] cannot be made: [2]"},
    ReasonRow{Reason::JournalNotWritten, "InstallerReasonJournalNotWritten",
              "the run's journal [1] cannot be written: [2]"},
    ReasonRow{Reason::ExtractFolderNotOpened, "InstallerReasonExtractFolderNotOpened",
              "the folder [1] cannot be opened: [2]"},
    ReasonRow{Reason::MemberTwice, "InstallerReasonMemberTwice", "the package holds [1] twice"},
    ReasonRow{Reason::FileNotMade, "InstallerReasonFileNotMade",
              "the file [1] cannot be made: [2]"},
    ReasonRow{Reason::FileNotWritten, "InstallerReasonFileNotWritten",
              "the file [1] cannot be written: [2]"},
    ReasonRow{Reason::FileModeNotSet, "InstallerReasonFileModeNotSet",
              "the file [1] cannot get its permissions: [2]"},
    ReasonRow{Reason::FolderModeNotSet, "InstallerReasonFolderModeNotSet",
              "the folder [1] cannot get its permissions: [2]"},
};

const TextRow& rowOf(EngineText text) {
  for (const TextRow& r : kTexts)
    if (r.text == text) return r;
  return kTexts.front();
}

const ReasonRow& rowOf(Reason reason) {
  for (const ReasonRow& r : kReasons)
    if (r.reason == reason) return r;
  return kReasons.front();
}

// The database's text of the key, else the English one.
std::string_view patternOf(const Database& db, std::string_view key, std::string_view english) {
  for (const auto& [k, value] : db.uiText)
    if (k == key) return value;
  return english;
}

// The pattern with "[1]", "[2]" ... replaced by the parts and "[Name]" by the property's value;
// what the parts hold is taken as it stands.
std::string formatted(const Database& db, std::string_view pattern,
                      const std::vector<std::string_view>& parts) {
  return bracketsReplaced(pattern, [&](std::string_view name) -> std::optional<std::string> {
    const bool number = name.size() == 1 && name[0] >= '1' && name[0] <= '9';
    if (number) {
      // A part the failure did not fill in stays empty.
      const auto part = static_cast<std::size_t>(name[0] - '1');
      return part < parts.size() ? std::string(parts[part]) : std::string();
    }
    if (isPropertyName(name)) return db.property(name);
    return std::nullopt;
  });
}

std::vector<std::string_view> viewsOf(const std::vector<std::string>& parts) {
  return {parts.begin(), parts.end()};
}

}  // namespace

std::string bracketsReplaced(
    std::string_view text,
    const std::function<std::optional<std::string>(std::string_view name)>& valueOf) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find('[', at);
    const std::size_t close =
        open == std::string_view::npos ? std::string_view::npos : text.find(']', open);
    if (close == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, open - at));
    if (const std::optional<std::string> value = valueOf(text.substr(open + 1, close - open - 1)))
      out += *value;
    else
      out.append(text.substr(open, close - open + 1));
    at = close + 1;
  }
  return out;
}

std::string_view engineTextKey(EngineText text) { return rowOf(text).key; }

std::string engineText(const Database& db, EngineText text, std::string_view reason) {
  const TextRow& row = rowOf(text);
  return formatted(db, patternOf(db, row.key, row.english), {reason});
}

void failWith(unsigned code, Reason reason, std::vector<std::string> parts) {
  std::string english = formatted(Database{}, rowOf(reason).english, viewsOf(parts));
  throw InstallError{code, std::move(english), static_cast<int>(reason), std::move(parts)};
}

std::string reasonText(const Database& db, Reason reason, const std::vector<std::string>& parts) {
  const ReasonRow& row = rowOf(reason);
  return formatted(db, patternOf(db, row.key, row.english), viewsOf(parts));
}

std::string reasonText(const Database& db, const InstallError& failure) {
  if (failure.reasonId < 0 || failure.reasonId >= static_cast<int>(kReasons.size()))
    return failure.reason;
  return reasonText(db, static_cast<Reason>(failure.reasonId), failure.parts);
}

std::vector<std::string_view> engineTextKeys() {
  std::vector<std::string_view> keys;
  for (const TextRow& r : kTexts) keys.push_back(r.key);
  for (const ReasonRow& r : kReasons) keys.push_back(r.key);
  return keys;
}

}  // namespace MsiEngine
