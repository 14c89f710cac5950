// The installer engine as Setup drives it: the automation object "WindowsInstaller.Installer"
// (created by its ProgID once the system folder's engine library is loaded, reached late
// bound by its members' names), the language rows of a package, and the installation of
// packages through the object or through the engine's program msiexec.exe.
//
// Contract:
// - Create loads the engine library of the system folder (which fills the class table with
//   its class) and creates the object; false when it cannot. Release lets every object go.
// - OpenDatabase, OpenView (then Execute), CloseView, CloseDatabase (Commit, then the release)
//   and InstallProduct raise the engine's error (plat::ComError) when a call fails;
//   SetUILevel does nothing without the object.
// - FetchLanguageRow: false when the view has no row left; a fetched row whose first column
//   begins with "Lang" gives its text (column 2) and its code (column 1 after "Lang"), any
//   other row empty texts.
// - MsiexecCommandLine: the command line of msiexec.exe (the system folder's program,
//   MsiexecProgram) for a package: it needs the transform of the language prefix
//   (prefix + "l.mst") beside the package, else message 12 and nothing; then
//   buildMsiexecCommand's line. The caller runs it (engine_process.h), in Setup's current
//   directory. InstallThroughObject sets the UI level 34 (silent and extra silent) or 35 and
//   has the object's InstallProduct install the package; its failure is ignored. With
//   changeFolder the temporary folder is the current directory meanwhile.
// - msiexec's command line quotes the package, the transform and the install path, and a
//   quote cannot be escaped there: one of them that does not fit it (fitsMsiexecCommandLine;
//   the transform as an entry of the list TRANSFORMS) gives no command line and raises the
//   engine's error. Setup refuses such paths before.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "installer/setup/setup_system.h"
#include "platform/objects/unknown.h"

namespace Setup {

struct InstallRequest {
  std::string packagePath;
  std::string installPath;
  bool log = false;
  bool silent = false;
  bool changeFolder = false;
  bool extraSilent = false;
  std::string properties;
};

class InstallerEngine {
 public:
  explicit InstallerEngine(const SetupSystem& system) : system_(system) {}
  ~InstallerEngine() { Release(); }
  InstallerEngine(const InstallerEngine&) = delete;
  InstallerEngine& operator=(const InstallerEngine&) = delete;

  bool Create();
  bool Created() const { return installer_ != nullptr; }
  void SetUILevel(int level);
  void OpenDatabase(const std::string& path);
  void OpenView(std::string_view query);
  // languageRow (when given) tells whether the row fetched is a language row.
  bool FetchLanguageRow(std::string& text, std::string& code, bool* languageRow = nullptr);
  void CloseView();
  void CloseDatabase();
  void InstallProduct(const std::string& path, const std::string& properties);
  void Release();

  void SetLanguagePrefix(std::string prefix) { languagePrefix_ = std::move(prefix); }

  // `message` shows a message by number.
  std::optional<std::string> MsiexecCommandLine(const InstallRequest& request,
                                                const std::function<void(int)>& message) const;
  std::string MsiexecProgram() const;
  void InstallThroughObject(const InstallRequest& request);

 private:
  const SetupSystem& system_;
  plat::ComPtr<plat::Unknown> installer_, database_, view_;
  std::string languagePrefix_;
};

// What msiexec's command line is made of, in this order (it begins with a blank):
// " /lv setup.log" (log), " /qr" (silent), " SILENT=TRUE SILENT_INSTALL_PATH=" and the quoted
// install path (silent with a path) or " SILENT=TRUE" (silent without), " /I ", the quoted
// package and a blank, then the argument.
std::string buildMsiexecCommand(const std::string& packagePath, const std::string& argument,
                                bool log, bool silent, const std::string& installPath);

// Whether a path can be a quoted word of msiexec's command line as it is: it holds no double
// quote (the word would end there, as nothing escapes one) and no control character; inList,
// nor the ";" that separates the entries of TRANSFORMS.
bool fitsMsiexecCommandLine(std::string_view path, bool inList = false);

// The transform of a language prefix beside a package: the package's folder, the prefix and
// "l.mst".
std::string transformPathOf(const std::string& packagePath, const std::string& languagePrefix);

// Starts a program (its path given apart) with the arguments of a command-line text, split by
// the platform's rules (blanks separate, double quotes group), directly and never through a
// shell, with standard input closed, no signal blocked, in the current directory; its standard
// output and error go to outputFd unless it is negative. Answers the child's process id,
// nothing when the program cannot be started.
std::optional<int> StartProcess(const std::string& program, std::string_view commandLine,
                                int outputFd = -1);
// A child's exit code from its wait status: the status it exited with, 128 + the signal for a
// child a signal ended.
int exitCodeOf(int waitStatus);
// StartProcess, then with wait the end waited for (looking every 500 ms) and the exit code
// answered; without wait 0. Nothing when the program cannot be started.
std::optional<int> RunProcess(const std::string& program, std::string_view commandLine, bool wait);

// The package in a folder: the name given, else the first "*.msi"; the folder and the entry's
// name, or empty when there is none.
std::string FindPackage(const std::string& folder, const std::string& name);

// Walks a folder depth first: every file is handed to the callback (path, switches), whose
// false ends the walk; folders named "." or "..", and those whose name in upper case is the
// excluded name, are skipped; so are links to folders. Answers the last continue flag.
bool WalkPrerequisites(const std::string& folder, std::string excludedName,
                       const std::string& pattern, const std::string& switches,
                       const std::function<bool(const std::string&, const std::string&)>& callback);

// A prerequisite by its extension: "MSI" installs it through the object (silent with "/q" or
// "/eq", extra silent with "/eq", in the temporary folder) and answers 0; "EXE" runs it with
// the switches and answers its exit code (1 when it cannot be started); anything else 0.
int RunPrerequisite(InstallerEngine& engine, const std::string& path, const std::string& switches);

}  // namespace Setup
