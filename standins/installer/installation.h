// One installation or removal of a package, as msiexec.exe and the automation object's
// InstallProduct run it.
//
// Install (/I):
//  1. The package is read whole and every member checked (package_archive.h); its database
//     must validate. Each transform named by TRANSFORMS (";" between them; a bare file name is
//     taken beside the package, a path as it stands) must exist, validate and be made for the
//     package's product (else 1624); its rows replace the database's. The command line's properties
//     come last.
//  2. The target is SILENT_INSTALL_PATH, else INSTALLDIR: an absolute path without ".." whose
//     folder exists. It must be absent, an empty folder, or an earlier installation of the
//     same ProductCode (its own Package.xml says so); a link or any other folder is refused.
//  3. The free space of the target's file system (what the caller may use) must exceed the
//     package's unpacked size.
//  4. The archive is extracted into a new staging folder beside the target (".<name>.staging-"),
//     which is then renamed into place; an earlier installation is first moved aside
//     (".<name>.previous-").
//  5. The custom actions run in the database's order: a rollback action is kept for a failure
//     from its place on, a deferred action runs: its library loaded from the installed tree,
//     its entry called through a custom-action host whose "CustomActionData" is the row's data
//     with "[TARGETDIR]" replaced by the target and "/". An action that answers other than 0,
//     or reports an ERROR message, fails the installation.
//  A failure anywhere runs the kept rollback actions (last kept first) when deferred ones ran,
//  removes the staging folder or the new tree, puts an earlier installation back and answers
//  1603 (1602 after a cancel); success removes the earlier tree and answers 0.
//
// Remove (/x): the package's database (and transforms) name the product and the target as for
// an install; the target must be an installation of that product (else 1605). The uninstall
// actions run as the deferred ones do (uninstall-rollback actions kept for a failure); a
// failure runs those and leaves the tree; success removes the tree.
//
// A cancel (SIGINT for msiexec.exe) is seen between steps, while the archive is extracted, and
// by the next progress message of a custom action, which is answered IDCANCEL.
//
// The verbose log holds one line per step and the fields of every INFO, ERROR and ACTIONSTART
// message ("INFO: text", "ERROR: 1904 | path", "ACTIONSTART: name | description | [1]"); its
// last line is "Result: " and the result.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "standins/installer/command_line.h"
#include "standins/installer/package_database.h"

namespace MsiEngine {

// The bytes the caller may still write on the file system that holds the folder.
using FreeSpaceQuery = std::function<std::uint64_t(const std::string& folder)>;
std::uint64_t availableBytes(const std::string& folder);

struct InstallRequest {
  CommandLine::Action action = CommandLine::Action::Install;
  std::string package;
  Rows properties;      // from the command line (or the automation call)
  std::string logFile;  // empty: no log file
  UiLevel ui = UiLevel::None;
  FreeSpaceQuery freeSpace = availableBytes;
  // Set from outside (a signal handler) to cancel; may be null.
  const std::atomic<bool>* cancelFlag = nullptr;
};

class Installation {
 public:
  explicit Installation(InstallRequest request);
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  // Runs the request; answers its result (0, 1602, 1603, 1605, 1624).
  unsigned run();

  // The log's lines so far (also written to the log file as they come).
  const std::vector<std::string>& log() const { return log_; }
  // Why the run failed, in words; empty after a success.
  const std::string& failure() const { return failure_; }
  // The target of the run, once known.
  const std::string& target() const { return target_; }

  void cancel() { cancelled_ = true; }

 private:
  struct State;
  unsigned runSteps();
  void note(const std::string& line);
  bool cancelled() const;
  void stopIfCancelled() const;
  Database openDatabase(std::uint64_t* unpackedBytes);
  void chooseTarget(const Database& db);
  void install(State& st);
  void uninstall(State& st);
  unsigned runAction(const CustomAction& action, bool counted);
  void runActions(const Database& db, ActionKind run, ActionKind keep, State& st);
  void rollBack(State& st);

  InstallRequest request_;
  std::vector<std::string> log_;
  std::string failure_;
  std::string target_;
  std::string productCode_;
  int logFd_ = -1;
  bool cancelled_ = false;
};

// Removes a folder with everything below it, following no link, making read-only folders
// writable on the way; false when something could not be removed.
bool removeTree(const std::string& path);

}  // namespace MsiEngine
