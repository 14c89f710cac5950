// One installation or removal of a package, as msiexec.exe and the automation object's
// InstallProduct run it.
//
// Install (/I):
//  1. The package is read whole and every member checked (package_archive.h); its database
//     must validate. Each transform named by TRANSFORMS (";" between them; a bare file name is
//     taken beside the package, a path as it stands) must exist, validate and be made for the
//     package's product (else 1624); its rows replace the database's. The command line's properties
//     come last.
//  2. The target is SILENT_INSTALL_PATH, else the folder a user chose (chooseTarget), else the
//     one folder the product database records for the product, else INSTALLDIR. A relative path
//     is taken from the working folder; a path with a ".." part, or the root, is refused. A
//     target that is a link to a folder is that folder (its real path is the run's target and
//     what the records keep); a link to anything else is refused. The folders above it that are
//     missing are made (0755).
//  3. The target is locked: the lock file ".<name>.lock" beside it, held with flock for the
//     run and removed at its end; where the folder above cannot be written (a user's own folder
//     in one that is not theirs), the lock file is ".msiexec.lock" inside the target, and so are
//     the run's folders (".msiexec.staging-...", ".msiexec.previous-..."), which are never part
//     of the tree. A run that finds either lock held fails at once with 1618 and says which
//     process holds it. The run's journal (run_journal.h) is then opened; a journal a
//     killed run left on the target comes first: a run that had not finished is undone (its
//     files go, the earlier installation and the settings it copied aside are back), and the
//     folders it made for its work are removed. Nothing else beside the target is removed,
//     whatever its name.
//  4. The target must be absent, an empty folder the installer may write into (a read-only one
//     is refused and left), an earlier installation of the same ProductCode (its record in the
//     product database, or its own Package.xml, says so), or a folder that holds only what a
//     removal of the product kept (its removal record names each file); a link or any other
//     folder is refused.
//  5. The free space of the target's file system (what the caller may use) must exceed the
//     package's unpacked size.
//  6. The archive is extracted into a new staging folder beside the target (".<name>.staging-");
//     its Package.xml becomes the database with the transforms applied (the installed language
//     is its ProductLanguage). Folders the package does not give a mode get 0755, and so does
//     the tree's root. An absent target: the staging folder is renamed into place. Else the
//     tree goes into the folder file by file: the files the earlier installation put there
//     (its record's list, or without a record the package's) move to a previous folder beside
//     it (".<name>.previous-"), then the package's folders and files move in. What the engine
//     did not install stays where it is, and so does a settings file (below etc/) the user
//     changed since it was installed (its settings differ from what the record keeps of them,
//     installed_products.h: a registry file's entries in another order are no change); the
//     package's file of such a path goes beside it as "<name>.new". The log names each file
//     kept and why. Folders of the earlier installation the package no longer has go when they
//     are empty.
//  7. The custom actions run in the database's order: a rollback action is kept for a failure
//     from its place on, a deferred action runs: its library loaded from the installed tree,
//     its entry called through a custom-action host whose "CustomActionData" is the row's data
//     with "[TARGETDIR]" replaced by the target and "/" and "[Name]" of another property the
//     database sets by its value. An action that answers other than 0,
//     or reports an ERROR message, fails the installation.
//  8. The product database records the installation (installed_products.h): product, version,
//     language, folder, whether the engine made it and the folders above it, the tree's
//     folders and files with a digest of each settings file as it now stands.
//  A failure anywhere runs the kept rollback actions (last kept first) when deferred ones ran,
//  undoes every change of the tree this run made, last first (the earlier installation is put
//  back as it was, each file the very file the run found), removes the staging folder and the
//  folders this run made, and answers 1603 (1602 after a cancel); success removes the earlier
//  installation's files, and the removal record of the folder, and answers 0.
//
// Remove (/x): the package's database (and transforms) name the product; the target is
// SILENT_INSTALL_PATH, else the one folder the product database records for it, else
// INSTALLDIR, and must be an installation of that product (else 1605). The target is locked as
// for an install. Settings files the user changed are noted, and every settings file is copied
// aside; then the uninstall actions run as the deferred ones do (uninstall-rollback actions kept
// for a failure); a failure runs those and puts back each settings file as it was, byte for
// byte, leaving the tree. Success removes the files of the installation's list but the changed
// settings, its folders when they are empty, the target when the engine made it and it is
// empty, the folders above it the engine made when they are empty, and the record; the log
// names what it kept, and a removal record names it for a later install.
//
// A cancel (SIGINT, SIGTERM or SIGHUP for msiexec.exe) is seen between steps, while the archive
// is extracted, and by the next progress message of a custom action, which is answered
// IDCANCEL. Once the custom actions have succeeded the run is done and a cancel comes too late.
//
// The verbose log holds one line per step and the fields of every INFO, ERROR and ACTIONSTART
// message ("INFO: text", "ERROR: 1904 | path", "ACTIONSTART: name | description | [1]"); its
// line "Message: " has the text the run shows its user at its end, and its last line is
// "Result: " and the result.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/installer/command_line.h"
#include "standins/installer/engine_texts.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

// The bytes the caller may still write on the file system that holds the folder.
using FreeSpaceQuery = std::function<std::uint64_t(const std::string& folder)>;
std::uint64_t availableBytes(const std::string& folder);

// Where a run stands, for a user interface: the step's text and, while files are written, how
// many bytes of how many are done.
struct InstallProgress {
  std::string text;
  std::uint64_t done = 0;
  std::uint64_t total = 0;
};

struct InstallRequest {
  CommandLine::Action action = CommandLine::Action::Install;
  std::string package;
  Rows properties;      // from the command line (or the automation call)
  std::string logFile;  // empty: no log file
  UiLevel ui = UiLevel::None;
  FreeSpaceQuery freeSpace = availableBytes;
  // Set from outside (a signal handler, a Cancel button) to cancel; may be null.
  const std::atomic<bool>* cancelFlag = nullptr;
  // The product database's folder; empty: defaultProductDatabase().
  std::string productDatabase;
  // Called on the run's thread as it goes on; may be empty.
  std::function<void(const InstallProgress&)> progress;
  // Whether the run writes its progress and its end to the terminal: for a UI level other
  // than None when no window shows them.
  bool terminal = true;
};

class Installation {
 public:
  explicit Installation(InstallRequest request);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // Reads the package and its transforms and finds the target it proposes (step 2 without
  // SILENT_INSTALL_PATH's precedence over a choice); false after a failure (failure(),
  // result()). run() prepares first when this was not called.
  bool prepare();
  // The target the run proposes (after prepare).
  const std::string& proposedTarget() const { return proposed_; }
  // Whether the command line fixed the target (SILENT_INSTALL_PATH): nobody is asked then.
  bool targetFixed() const { return targetFixed_; }
  // The folder a user chose, in place of the proposed one.
  void chooseTarget(std::string folder) { chosen_ = std::move(folder); }
  // The database with its transforms and the command line's properties (after prepare).
  const Database& database() const;

  // Runs the request; answers its result (0, 1602, 1603, 1605, 1618, 1624).
  unsigned run();
  // Ends the run before it changed anything, with the result (a user's cancel: 1602).
  unsigned endUnstarted(unsigned result);
  unsigned result() const { return result_; }

  // The log's lines so far (also written to the log file as they come).
  const std::vector<std::string>& log() const { return log_; }
  // Why the run failed, in words; empty after a success.
  const std::string& failure() const { return failure_; }
  // What the run tells its user at its end (the outcome in the package's language).
  const std::string& outcome() const { return outcome_; }
  // The target of the run, once known.
  const std::string& target() const { return target_; }
  // A text for the user in the package's language (after prepare).
  std::string text(EngineText text, std::string_view reason = {}) const;

  void cancel() { cancelled_ = true; }
  const InstallRequest& request() const { return request_; }
  // Where the run reports its progress from here on.
  void onProgress(std::function<void(const InstallProgress&)> progress) {
    request_.progress = std::move(progress);
  }

 private:
  struct State;
  unsigned runSteps();
  void note(const std::string& line);
  void report(EngineText step, std::uint64_t done = 0, std::uint64_t total = 0);
  bool cancelled() const;
  void stopIfCancelled() const;
  void readPackage();
  std::string wantedTarget();
  void takeInstalledTexts(const std::string& folder);
  void takeTarget(State& st, bool installing);
  void recoverInterruptedRun(State& st);
  void install(State& st);
  void placeTree(State& st);
  void replaceInto(State& st);
  void recordInstallation(State& st);
  void uninstall(State& st);
  unsigned runAction(const CustomAction& action, bool counted);
  void runActions(const Database& db, ActionKind run, ActionKind keep, State& st);
  void rollBack(State& st);
  void finish(State& st, bool keepJournal = false);
  unsigned conclude(unsigned result);

  InstallRequest request_;
  std::vector<std::string> log_;
  std::string failure_;
  std::string outcome_;
  std::string target_;
  std::string proposed_;
  std::string chosen_;
  bool targetFixed_ = false;
  std::string productCode_;
  std::string actionFault_;  // why the running action failed, when it says
  unsigned result_ = 0;
  int logFd_ = -1;
  bool cancelled_ = false;
  struct Package;
  std::unique_ptr<Package> package_;
  bool prepared_ = false;
};

// Removes a folder with everything below it, following no link, making read-only folders
// writable on the way; false when something could not be removed.
bool removeTree(const std::string& path);

// The product code of the installation in the folder (its Package.xml, a regular file that
// reads as a database); empty when it holds none.
std::string installedProductIn(const std::string& folder);

// The absolute form of a target as a user gives it: a relative path taken from the working
// folder, "." parts and repeated or trailing slashes dropped. Raises InstallError 1603 with the
// reason for an empty path, a ".." part or the root.
std::string targetFolderOf(const std::string& path);

}  // namespace MsiEngine
