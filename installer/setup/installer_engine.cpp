#include "installer/setup/installer_engine.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "installer/setup/setup_messages.h"
#include "installer/setup/setup_options.h"
#include "platform/base/ascii.h"
#include "platform/com/classes.h"
#include "platform/dispatch/dispatch.h"
#include "platform/sys/child_program.h"
#include "platform/sys/files.h"

extern char** environ;

namespace Setup {

namespace {

constexpr std::string_view kInstallerProgId = "WindowsInstaller.Installer";
constexpr int kPollMs = 500;
constexpr int kSilentUiLevel = 34;  // no user interface, Cancel hidden
constexpr int kBasicUiLevel = 35;   // the basic user interface, Cancel hidden

plat::ComPtr<plat::Unknown> objectOf(const plat::Variant& v) {
  return plat::ComPtr<plat::Unknown>(v.objectPtr());
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool isFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string extensionOf(std::string_view path) {
  const std::string_view name = plat::fileNameOf(path);
  const std::size_t dot = name.rfind('.');
  std::string ext(dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1));
  for (char& c : ext) c = plat::upperAscii(c);
  return ext;
}

// Waits for the child's end, looking every kPollMs; answers its exit code.
int waitForChild(pid_t pid) {
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  int status = 0;
  for (;;) {
    if (pidfd >= 0) {
      pollfd p{pidfd, POLLIN, 0};
      ::poll(&p, 1, kPollMs);
    }
    const pid_t r = ::waitpid(pid, &status, pidfd >= 0 ? WNOHANG : 0);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      status = 0;
      break;
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  return exitCodeOf(status);
}

// The current directory, restored at the end of its scope.
class FolderChange {
 public:
  explicit FolderChange(const std::string& to) {
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here) || to.empty()) return;
    if (::chdir(to.c_str()) == 0) previous_ = here;
  }
  ~FolderChange() {
    if (!previous_.empty() && ::chdir(previous_.c_str()) != 0) previous_.clear();
  }
  FolderChange(const FolderChange&) = delete;
  FolderChange& operator=(const FolderChange&) = delete;

 private:
  std::string previous_;
};

}  // namespace

// ---- The automation object ------------------------------------------------------------------

bool InstallerEngine::Create() {
  Release();
  engineLibraryVersion(system_.systemFolder);  // loads the library: its class is in the table
  try {
    installer_ = plat::CreateObject(kInstallerProgId);
  } catch (const plat::ComError&) {
    installer_ = nullptr;
  }
  return installer_ != nullptr;
}

void InstallerEngine::SetUILevel(int level) {
  if (installer_) plat::putProperty(installer_.get(), "UILevel", plat::Variant(level));
}

void InstallerEngine::OpenDatabase(const std::string& path) {
  if (!installer_) plat::raiseError(plat::E_FAIL, "Setup", "no installer object");
  database_ = objectOf(
      plat::callByName(installer_.get(), "OpenDatabase", {plat::Variant(path), plat::Variant(0)}));
  if (!database_) plat::raiseError(plat::E_FAIL, "Setup", "the package has no database");
}

void InstallerEngine::OpenView(std::string_view query) {
  if (!database_) plat::raiseError(plat::E_FAIL, "Setup", "no database is open");
  view_ = objectOf(plat::callByName(database_.get(), "OpenView", {plat::Variant(query)}));
  if (!view_) plat::raiseError(plat::E_FAIL, "Setup", "the query gives no view");
  plat::callByName(view_.get(), "Execute", {});
}

bool InstallerEngine::FetchLanguageRow(std::string& text, std::string& code, bool* languageRow) {
  text.clear();
  code.clear();
  if (languageRow) *languageRow = false;
  if (!view_) return false;
  const auto record = objectOf(plat::callByName(view_.get(), "Fetch", {}));
  if (!record) return false;
  const std::string key =
      plat::getProperty(record.get(), "StringData", {plat::Variant(1)}).toText();
  if (!key.empty() && key.starts_with("Lang")) {
    if (languageRow) *languageRow = true;
    code = key.substr(4);
    text = plat::getProperty(record.get(), "StringData", {plat::Variant(2)}).toText();
  }
  return true;
}

void InstallerEngine::CloseView() {
  if (!view_) return;
  const auto view = std::exchange(view_, nullptr);
  plat::callByName(view.get(), "Close", {});
}

void InstallerEngine::CloseDatabase() {
  if (!database_) return;
  const auto database = std::exchange(database_, nullptr);
  plat::callByName(database.get(), "Commit", {});
}

void InstallerEngine::InstallProduct(const std::string& path, const std::string& properties) {
  if (!installer_) plat::raiseError(plat::E_FAIL, "Setup", "no installer object");
  plat::callByName(installer_.get(), "InstallProduct",
                   {plat::Variant(path), plat::Variant(properties)});
}

void InstallerEngine::Release() {
  view_ = nullptr;
  database_ = nullptr;
  installer_ = nullptr;
}

void InstallerEngine::InstallThroughObject(const InstallRequest& r) {
  std::optional<FolderChange> change;
  if (r.changeFolder) change.emplace(system_.tempFolder);
  SetUILevel(r.silent && r.extraSilent ? kSilentUiLevel : kBasicUiLevel);
  plat::ignoreErrors([&] { InstallProduct(r.packagePath, ""); });
}

std::optional<std::string> InstallerEngine::MsiexecCommandLine(
    const InstallRequest& r, const std::function<void(int)>& message) const {
  const std::string transform = transformPathOf(r.packagePath, languagePrefix_);
  if (!isFile(transform)) {
    message(kMsgNoTransform);
    return std::nullopt;
  }
  if (!fitsMsiexecCommandLine(r.packagePath) || !fitsMsiexecCommandLine(transform, true) ||
      !fitsMsiexecCommandLine(r.installPath))
    plat::raiseError(plat::E_INVALIDARG, "Setup",
                     "a path does not fit msiexec's command line as one word");
  std::string argument = "TRANSFORMS=" + quoted(transform);
  if (!r.properties.empty()) {
    std::string properties = r.properties;
    while (!properties.empty() && properties.back() == ' ') properties.pop_back();
    argument += " " + properties;
  }
  return buildMsiexecCommand(r.packagePath, argument, r.log, r.silent, r.installPath);
}

std::string InstallerEngine::MsiexecProgram() const { return msiexecPath(system_.systemFolder); }

// ---- Programs, packages and prerequisites ---------------------------------------------------

std::string buildMsiexecCommand(const std::string& packagePath, const std::string& argument,
                                bool log, bool silent, const std::string& installPath) {
  std::string line;
  if (log) line += " /lv setup.log";
  if (silent) line += " /qr";
  if (silent && !installPath.empty())
    line += " SILENT=TRUE SILENT_INSTALL_PATH=" + quoted(installPath);
  else if (silent)
    line += " SILENT=TRUE";
  line += " /I " + quoted(packagePath) + " ";
  line += argument;
  return line;
}

bool fitsMsiexecCommandLine(std::string_view path, bool inList) {
  return !holdsQuoteOrControl(path) && !(inList && path.find(';') != std::string_view::npos);
}

std::string transformPathOf(const std::string& packagePath, const std::string& languagePrefix) {
  return packagePath.substr(0, packagePath.rfind('/') + 1) + languagePrefix + "l.mst";
}

int exitCodeOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return 1;
}

std::optional<int> StartProcess(const std::string& program, std::string_view commandLine,
                                int outputFd) {
  std::vector<std::string> args = plat::splitCommandLine(commandLine);
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (outputFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    posix_spawn_file_actions_adddup2(&actions, outputFd, 2);
  }
  // Setup blocks the signals it takes as a cancel; the child starts with none blocked.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int failed =
      ::posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return std::nullopt;
  return pid;
}

std::optional<int> RunProcess(const std::string& program, std::string_view commandLine, bool wait) {
  const std::optional<int> pid = StartProcess(program, commandLine);
  if (!pid) return std::nullopt;
  if (!wait) return 0;
  return waitForChild(*pid);
}

std::string FindPackage(const std::string& folder, const std::string& name) {
  const std::string base = withOneSeparator(folder);
  for (const plat::FoundFile& f : plat::findFiles(base + (name.empty() ? "*.msi" : name)))
    if (!f.isFolder) return base + f.name;
  return {};
}

bool WalkPrerequisites(
    const std::string& folder, std::string excludedName, const std::string& pattern,
    const std::string& switches,
    const std::function<bool(const std::string&, const std::string&)>& callback) {
  while (!excludedName.empty() && (excludedName.back() == '/' || excludedName.back() == '\\'))
    excludedName.pop_back();
  for (char& c : excludedName) c = plat::upperAscii(c);
  std::string base = withOneSeparator(folder);
  base.pop_back();
  bool goOn = true;
  for (const plat::FoundFile& f : plat::findFiles(base + "/" + pattern)) {
    const std::string path = base + "/" + f.name;
    if (f.isFolder) {
      std::string upper = f.name;
      for (char& c : upper) c = plat::upperAscii(c);
      struct stat st {};
      const bool link = ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
      if (f.name == "." || f.name == ".." || upper == excludedName || link) continue;
      goOn = WalkPrerequisites(path, excludedName, pattern, switches, callback);
    } else {
      goOn = callback(path, switches);
    }
    if (!goOn) break;
  }
  return goOn;
}

int RunPrerequisite(InstallerEngine& engine, const std::string& path, const std::string& switches) {
  const std::string ext = extensionOf(path);
  if (ext == "MSI") {
    InstallRequest r;
    r.packagePath = path;
    r.silent =
        switches.find("/q") != std::string::npos || switches.find("/eq") != std::string::npos;
    r.extraSilent = switches.find("/eq") != std::string::npos;
    r.changeFolder = true;
    if (engine.Created()) engine.InstallThroughObject(r);
    return 0;
  }
  if (ext == "EXE") return RunProcess(path, switches, true).value_or(1);
  return 0;
}

}  // namespace Setup
