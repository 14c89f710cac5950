// One run of Setup: its command line, its main flow and its hidden main window, which the
// private messages drive (setup_state.h).
//
// - Start: the command line (a refused one ends the run at once with exit code 2, its reason
//   and the usage on standard error; a relative install path is resolved against the working
//   folder, then checked as a typed one is), the main window, the source folder (the program's
//   folder), then disk-set mode when the source folder holds "Files.id" (the free-space check of
//   the temporary folder, a new private extraction folder inside the folder it settled on, the
//   extraction worker) or direct mode (PrepareInstallation on the source folder). Answers
//   whether the message loop is to run: a failure before it ends the run there.
// - RunMessageLoop serves the thread's queue until a quit request; CleanUp then lets a running
//   extraction stop and an engine still running roll back (serving their messages to their
//   end), deletes what was extracted (the files of the list, their folders, the private folder
//   with whatever it holds), destroys the windows and removes the folders made for the folder
//   chosen in the temporary-folder dialog (each only when empty). CleanUp runs once, whatever
//   ended the run: Run runs it also when the flow raised, and so does the end of the object.
// - PrepareInstallation and LaunchInstallation: the engine's version (below 200, a missing
//   engine library giving 0: the programs of the redistributable folder run, and the run ends
//   with message 2, as nothing was installed), the package, the
//   installer object, the language (the transform of the user's language beside the package,
//   else the package's language rows: the first one in silent mode, the only one, or the
//   language dialog), then the prerequisites under "Bootstrap/" and msiexec on the package.
// - The engine runs in its own process (engine_process.h) while the loop goes on serving the
//   windows. With a display the engine shows its own windows (its progress with a Cancel, its
//   outcome); a line it writes goes to the log (standard error) and, with a display, into the
//   installation's dialog, shown from the first line on (the engine writes its steps and its
//   outcome when it shows no window). Its end ends the run. When it ended without one of its
//   results (it could not start, a signal ended it) Setup says so in a message box with the
//   last line it wrote; a failure it said only in lines is shown in a message box with those
//   words when there is a display.
// - Cancel (Exit in the installation's dialog, the system's close command, SIGINT,
//   SIGTERM or SIGHUP, which the program hands to it) cancels whatever runs: an engine that runs
//   is given SIGINT, whatever asked (the one signal every engine takes as a cancel), and rolls
//   back, its end then ending the run; else the extraction stops at the end of its block and the
//   run ends (a quit request, which also ends a dialog or box that waits). A language chosen later
//   installs nothing.
// - Unattended (no display): nobody can answer, so nothing waits: the language dialog takes
//   its preselected entry as OK would, the temporary-folder dialog answers Exit; each is logged.
// - A path that goes into msiexec's command line quoted (the temporary folder, the folder
//   chosen in the temporary-folder dialog, the package and its transform) and holds a double
//   quote or a control character, or a ";" where it names the transform's folder, would change
//   what that command line says: it is refused like a command line, before anything is made
//   or extracted there and before any prerequisite or msiexec runs.
// - The exit code is 0 only when the engine ran and installed (answered 0); it is the engine's
//   own exit code when it ran and answered anything else (1602 after a cancel gives 66, 1603
//   gives 67: the low eight bits of its result); 2 for a refused command line or path;
//   kExitCancelled when the run was cancelled before the engine ran; else 1 (nothing was
//   installed: a message said why, or the log).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/setup/disk_set_extractor.h"
#include "installer/setup/engine_process.h"
#include "installer/setup/extraction_worker.h"
#include "installer/setup/installer_engine.h"
#include "installer/setup/setup_dialogs.h"
#include "installer/setup/setup_state.h"
#include "installer/setup/setup_system.h"

namespace Setup {

// The exit code of a run cancelled before the engine ran: the engine's own for a cancel (its
// result 1602, as an exit status).
inline constexpr int kExitCancelled = 1602 & 0xFF;

class SetupApplication {
 public:
  using Log = std::function<void(std::string_view line)>;
  // programPath: the program file (its folder is the source folder); log: the lines for
  // standard error (none: standard error itself).
  SetupApplication(std::vector<std::string> parameters, std::string programPath, SetupSystem system,
                   bool unattended, Log log = {});
  ~SetupApplication();
  SetupApplication(const SetupApplication&) = delete;
  SetupApplication& operator=(const SetupApplication&) = delete;

  bool Start();
  void RunMessageLoop();
  void CleanUp();
  // Start, the loop and the clean-up; answers the exit code.
  int Run();
  int ExitCode() const;
  // signal: SIGINT, SIGTERM or SIGHUP as the program received it; 0 for the user's Exit and
  // the close command. On the user-interface thread.
  void Cancel(int signal);
  bool Cancelled() const { return cancelled_ || state_.cancelRequested; }

 private:
  friend struct SetupProbe;

  static plat::LONG_PTR mainProcedure(plat::HWND h, plat::UINT msg, plat::WPARAM wParam,
                                      plat::LPARAM lParam);
  bool onMessage(plat::UINT msg, plat::WPARAM wParam, plat::LPARAM lParam, plat::LRESULT& answer);
  bool PrepareInstallation(const std::string& packageFolder);
  bool prepare(const std::string& packageFolder);
  bool chooseLanguage();
  void LaunchInstallation();
  void onEngineOutput(const std::string& line);
  void onEngineEnd(int exitCode);
  void showEngineEnd(int exitCode);
  // Serves the queue until the condition holds (the worker's or the engine's end).
  void serveUntil(const std::function<bool()>& done);
  void showError(int id);
  void showErrorKey(std::string_view key);
  // Ends the run as refused (exit code 2) with the reason on the log; answers false.
  bool refuse(std::string_view why);
  void log(std::string_view line);
  void postChosen();

  std::vector<std::string> parameters_;
  std::string programPath_;
  SetupSystem system_;
  Log log_;
  SetupState state_;
  std::string sourceFolder_;
  bool diskSet_ = false;
  bool loopRan_ = false;
  bool extractionEnded_ = false;
  bool refused_ = false;
  bool cancelled_ = false;
  bool cleanedUp_ = false;
  bool engineEnded_ = false;
  std::optional<int> installerExit_;
  std::string lastEngineLine_;                // the engine's last line but its result
  std::optional<std::string> engineResult_;   // the result it wrote ("msiexec: result N")
  IniStorage fileList_;                       // the list as the main flow read it
  std::string extractionFolder_;              // the private folder in the temporary folder
  std::vector<std::string> tempFoldersMade_;  // made on the way to a folder chosen in the dialog
  DiskSetExtractor extractor_;
  ExtractionShared shared_;
  ExtractionWorker worker_;
  InstallerEngine engine_;
  EngineProcess engineRun_;
  LanguageDialog languages_;
};

}  // namespace Setup
