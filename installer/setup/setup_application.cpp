#include "installer/setup/setup_application.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iostream>

#include "installer/setup/setup_messages.h"
#include "installer/setup/setup_options.h"
#include "platform/errors/errors.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"

namespace Setup {

namespace {

using namespace plat;

constexpr UINT kScClose = 0xF060;
constexpr std::string_view kDiskSetListName = "Files.id";
constexpr std::string_view kDiskSetPackage = "Setup.msi";
constexpr std::string_view kUiTextQuery = "SELECT * FROM UIText";
constexpr std::string_view kExtractionFolderPattern = "Setup.XXXXXX";
constexpr int kMinimumInstallerVersion = 200;

// Why a path is refused for msiexec's command line (fitsMsiexecCommandLine).
std::string pathRefusal(std::string_view what) {
  return std::string(what) +
         " holds a double quote, a control character or a \";\", which would change msiexec's "
         "command line";
}

std::string currentFolder() {
  char here[PATH_MAX];
  return ::getcwd(here, sizeof here) ? withOneSeparator(here) : std::string("./");
}

bool exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// A new private folder (mode 0700) inside the folder; empty when none can be made.
std::string makePrivateFolder(const std::string& inside) {
  std::string pattern = withOneSeparator(inside) + std::string(kExtractionFolderPattern);
  if (!::mkdtemp(pattern.data())) return {};
  return withOneSeparator(pattern);
}

// What asked for a cancel, in the log's words.
std::string cancelCause(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    case 0: return "the user";
    default: return "the signal " + std::to_string(signal);
  }
}

constexpr std::string_view kEnginePrefix = "msiexec: ";
constexpr std::string_view kEngineResult = "msiexec: result ";

}  // namespace

SetupApplication::SetupApplication(std::vector<std::string> parameters, std::string programPath,
                                   SetupSystem system, bool unattended, Log log)
    : parameters_(std::move(parameters)),
      programPath_(std::move(programPath)),
      system_(std::move(system)),
      log_(std::move(log)),
      extractor_(system_.freeSpace),
      worker_(shared_, extractor_, state_),
      engine_(system_),
      languages_(state_) {
  state_.unattended = unattended;
}

SetupApplication::~SetupApplication() {
  if (!cleanedUp_) plat::ignoreErrors([&] { CleanUp(); });
  languages_.destroy();
  if (state_.progressDialog && IsWindow(state_.progressDialog))
    DestroyWindow(state_.progressDialog);
  if (state_.mainWindow && IsWindow(state_.mainWindow)) DestroyWindow(state_.mainWindow);
}

void SetupApplication::log(std::string_view line) {
  if (log_)
    log_(line);
  else
    std::cerr << line << '\n';
}

void SetupApplication::showError(int id) { ShowErrorById(id); }

void SetupApplication::showErrorKey(std::string_view key) { ShowErrorByKey(key); }

bool SetupApplication::refuse(std::string_view why) {
  refused_ = true;
  log("Setup: " + std::string(why) + "; nothing was done");
  return false;
}

int SetupApplication::ExitCode() const {
  if (refused_) return 2;
  if (installerExit_) return *installerExit_;  // 0: the engine installed
  return Cancelled() ? kExitCancelled : 1;     // nothing was installed
}

int SetupApplication::Run() {
  try {
    if (Start()) RunMessageLoop();
  } catch (...) {
    CleanUp();  // what was extracted goes also when the flow fails
    throw;
  }
  CleanUp();
  return ExitCode();
}

void SetupApplication::Cancel(int signal) {
  if (!Cancelled()) log("Setup: " + cancelCause(signal) + " cancels the installation");
  cancelled_ = true;
  state_.cancelRequested = true;
  shared_.cancel = true;
  if (engineRun_.Running()) {
    // SIGINT, whatever asked: every engine takes it as a cancel. Its end ends the run.
    engineRun_.Signal(SIGINT);
    return;
  }
  PostQuitMessage(0);
}

// ---- The main flow --------------------------------------------------------------------------

bool SetupApplication::Start() {
  const SetupCommandLineInfo options = parseSetupCommandLine(parameters_);
  if (!options.refused.empty()) {
    refuse(options.refused);
    log(kSetupUsage);
    return false;
  }
  state_.log = options.log;
  state_.silent = options.silent;
  state_.extraSilent = options.extraSilent;
  state_.installPath = resolvedInstallPath(options.installPath, currentFolder());
  if (!fitsMsiexecCommandLine(state_.installPath))
    return refuse(
        "the install path, resolved against the working folder, holds a double quote "
        "or a control character");
  state_.propertyList = options.propertyList;
  state_.mainWindow = createMainWindow(state_, &mainProcedure);
  SetWindowLongPtr(state_.mainWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  const std::size_t slash = programPath_.rfind('/');
  sourceFolder_ = slash == std::string::npos ? currentFolder() : programPath_.substr(0, slash + 1);

  diskSet_ = exists(sourceFolder_ + std::string(kDiskSetListName));
  if (!diskSet_) return PrepareInstallation(sourceFolder_);

  // The package is extracted below the temporary folder and named from there.
  std::string folder = withOneSeparator(system_.tempFolder);
  if (!fitsMsiexecCommandLine(folder, true)) return refuse(pathRefusal("the temporary folder"));
  readFileList(fileList_, sourceFolder_);
  const std::int64_t total = sumFileSizes(fileList_);
  state_.packageName = std::string(kDiskSetPackage);
  const auto askFolder = [this, total](const std::string& current) -> std::optional<std::string> {
    if (Cancelled()) return std::nullopt;
    const std::string room = "\"No free disk space\" (" + current + ": " +
                             std::to_string(system_.freeSpace(current).value_or(0)) +
                             " bytes free, " + std::to_string(total + kTempSpaceReserve) +
                             " needed): Exit";
    if (state_.unattended) {
      log("Setup: " + room + ", as nobody can answer; nothing was installed");
      return std::nullopt;
    }
    std::optional<std::string> chosen = askTempPath(current);
    if (!chosen && !Cancelled()) log("Setup: " + room + "; nothing was installed");
    if (chosen && !fitsMsiexecCommandLine(*chosen, true)) {
      refuse(pathRefusal("the folder chosen for temporary files"));
      return std::nullopt;  // nothing is made there
    }
    return chosen;
  };
  if (!EnsureTempSpace(
          folder, total, system_.freeSpace, askFolder, [this](int id) { showError(id); },
          tempFoldersMade_) ||
      Cancelled())
    return false;
  extractionFolder_ = makePrivateFolder(folder);  // empty: the extraction fails at once
  shared_.destination = extractionFolder_;
  shared_.source = sourceFolder_;
  shared_.mainWindow = state_.mainWindow;
  worker_.Start();
  return true;
}

void SetupApplication::RunMessageLoop() {
  loopRan_ = true;
  plat::RunMessageLoop();
}

void SetupApplication::serveUntil(const std::function<bool()>& done) {
  MSG m;
  while (!done()) {
    if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) continue;
    TranslateMessage(m);
    DispatchMessage(m);
  }
}

void SetupApplication::CleanUp() {
  if (cleanedUp_) return;
  cleanedUp_ = true;
  if (engineRun_.Running()) {
    // The loop ended while the engine installs: it rolls back, and its end is waited for.
    Cancel(0);
    serveUntil([this] { return engineEnded_; });
  }
  if (worker_.Started() && !extractionEnded_) {
    // The loop ended before the extraction: stop it and serve the worker to its end.
    state_.cancelRequested = true;
    shared_.cancel = true;
    serveUntil([this] { return extractionEnded_; });
  }
  try {
    worker_.Join();
  } catch (const std::exception& e) {
    log(std::string("Setup: the extraction failed: ") + e.what());
  }
  if (loopRan_) {
    IniStorage& list = diskSet_ ? extractor_.FileList() : fileList_;
    DeleteExtractedFiles(list, extractionFolder_);
    RemoveExtractedFolders(list, extractionFolder_);
  }
  if (!extractionFolder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(extractionFolder_, ec);  // the private folder: ours alone
  }
  languages_.destroy();
  for (HWND* dialog : {&state_.progressDialog, &state_.installDialog}) {
    if (*dialog && IsWindow(*dialog)) DestroyWindow(*dialog);
    *dialog = 0;
  }
  if (state_.mainWindow && IsWindow(state_.mainWindow)) DestroyWindow(state_.mainWindow);
  state_.mainWindow = 0;
  RemoveMadeFolders(tempFoldersMade_);
  tempFoldersMade_.clear();
  fileList_.Empty();
  extractor_.FileList().Empty();
  engine_.Release();
}

// ---- The main window ------------------------------------------------------------------------

LONG_PTR SetupApplication::mainProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<SetupApplication*>(GetWindowLongPtr(h, GWLP_USERDATA));
  if (msg == WM_INITDIALOG) return 1;
  if (!self) return 0;
  LRESULT answer = 0;
  if (!self->onMessage(msg, wParam, lParam, answer)) return 0;
  return SetDlgMsgResult(h, msg, answer);
}

bool SetupApplication::onMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& answer) {
  switch (msg) {
    case WM_SETUP_EXTRACT_BEGIN: state_.progressDialog = createProgressDialog(state_); break;
    case WM_SETUP_DISK_NUMBER:
      setDiskNumber(state_.progressDialog, static_cast<int>(wParam));
      break;
    case WM_SETUP_TOTAL_PROGRESS:
    case WM_SETUP_DISK_PROGRESS:
      setProgress(state_.progressDialog,
                  msg == WM_SETUP_TOTAL_PROGRESS ? IDC_TOTAL_BAR : IDC_DISK_BAR,
                  static_cast<std::int64_t>(wParam), static_cast<std::int64_t>(lParam));
      shared_.cancel = state_.cancelRequested.load();
      break;
    case WM_SETUP_EXTRACT_END:
      extractionEnded_ = true;
      if (state_.progressDialog && IsWindow(state_.progressDialog))
        DestroyWindow(state_.progressDialog);
      state_.progressDialog = 0;
      if (!state_.extractionResult) {
        ShowErrorById(kMsgCopyFailed, extractor_.SystemReason());
        PostQuitMessage(0);
      } else if (state_.cancelRequested) {
        PostQuitMessage(0);
      } else if (!PrepareInstallation(extractionFolder_)) {
        PostQuitMessage(0);
      }
      break;
    case WM_SETUP_LANGUAGE_CHOSEN: LaunchInstallation(); break;
    case WM_SETUP_VOLUME_PROMPT:
      answer = VolumePrompt(static_cast<int>(wParam)) ? 1 : 0;
      return true;
    case WM_SETUP_SHOW_MESSAGE: showError(static_cast<int>(wParam)); break;
    case WM_SETUP_ENGINE_OUTPUT:
      onEngineOutput(*reinterpret_cast<const std::string*>(lParam));
      break;
    case WM_SETUP_ENGINE_END: onEngineEnd(static_cast<int>(wParam)); break;
    case WM_SETUP_CANCEL: Cancel(static_cast<int>(wParam)); break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == kScClose) Cancel(0);
      break;
    default: break;
  }
  return false;  // the default processing goes on
}

// ---- Preparing and launching the installation -----------------------------------------------

bool SetupApplication::PrepareInstallation(const std::string& packageFolder) {
  bool prepared = false;
  try {
    prepared = prepare(withOneSeparator(packageFolder));
  } catch (const ComError& e) {
    showErrorKey(e.description());
  }
  if (!prepared) engine_.Release();
  return prepared;
}

bool SetupApplication::prepare(const std::string& packageFolder) {
  state_.packagePath = packageFolder;
  state_.bootstrapFolder = packageFolder + "Bootstrap/";
  state_.redistributableFolder = state_.bootstrapFolder + "Msi/";
  const int version = system_.installerVersion ? system_.installerVersion() : 0;
  if (version < kMinimumInstallerVersion) {
    // The platform is taken as the NT platform: its programs are in "WinNT".
    state_.redistributableFolder += "WinNT/";
    for (const plat::FoundFile& f : plat::findFiles(state_.redistributableFolder + "*.*"))
      if (!f.isFolder) RunPrerequisite(engine_, state_.redistributableFolder + f.name, "");
    // Nothing was installed: the user learns why, and the exit code says so.
    showError(kMsgInstallerMissing);
    return false;
  }
  state_.packagePath = FindPackage(packageFolder, state_.packageName);
  if (state_.packagePath.empty()) {
    showError(kMsgNoPackage);
    return false;
  }
  // The transforms lie beside the package: its folder is in their list.
  if (!fitsMsiexecCommandLine(state_.packagePath) ||
      !fitsMsiexecCommandLine(transformPathOf(state_.packagePath, ""), true))
    return refuse(pathRefusal("the package's path"));
  if (!engine_.Create()) {
    showError(kMsgInstallerInit);
    return false;
  }
  const std::string code = languageCode(system_.languageId);
  if (exists(packageFolder + code + "_l.mst")) {
    state_.languagePrefix = code + "_";
    state_.languageSelection = 0;
    postChosen();
    return true;
  }
  try {
    engine_.OpenDatabase(state_.packagePath);
    engine_.OpenView(kUiTextQuery);
  } catch (const ComError&) {
    showError(kMsgPackageOpen);
    return false;
  }
  return chooseLanguage();
}

void SetupApplication::postChosen() { PostMessage(state_.mainWindow, WM_SETUP_LANGUAGE_CHOSEN); }

bool SetupApplication::chooseLanguage() {
  const auto close = [this] {
    try {
      engine_.CloseView();
      engine_.CloseDatabase();
      return true;
    } catch (const ComError&) {
      showError(kMsgPackageClose);
      return false;
    }
  };
  std::string text, code;
  if (state_.silent) {
    // The first language row of the table.
    bool languageRow = false;
    while (engine_.FetchLanguageRow(text, code, &languageRow)) {
      if (!languageRow) continue;
      state_.languagePrefix = code + "_";
      state_.languageSelection = 0;
      break;
    }
    if (!close()) return false;
    postChosen();
    return true;
  }
  languages_.create();
  while (engine_.FetchLanguageRow(text, code))
    if (!text.empty()) languages_.add(text, code);
  if (!close()) return false;
  const int entries = languages_.count();
  if (entries <= 0) {
    showError(kMsgNoLanguage);
    return false;
  }
  languages_.select(0);
  if (entries == 1) {
    state_.languagePrefix = languages_.codeOf(0) + "_";
    state_.languageSelection = 0;
    languages_.destroy();
    postChosen();
    return true;
  }
  if (state_.unattended) {  // OK, as a user who only pressed Enter would
    log("Setup: \"Language selection\": the first entry, as nobody can answer");
    PostMessage(languages_.window(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                static_cast<LPARAM>(GetDlgItem(languages_.window(), IDOK)));
    return true;
  }
  ShowWindow(languages_.window(), SW_SHOW);
  SetFocus(languages_.window());
  return true;
}

void SetupApplication::LaunchInstallation() {
  languages_.destroy();
  if (Cancelled()) {  // asked for while the language was being fixed
    engine_.Release();
    PostQuitMessage(0);
    return;
  }
  if (!fitsMsiexecCommandLine(transformPathOf(state_.packagePath, state_.languagePrefix), true)) {
    // The language code comes from the package's rows.
    refuse(pathRefusal("the language code of the transform"));
    engine_.Release();
    PostQuitMessage(0);
    return;
  }
  const std::string switches = state_.extraSilent ? "/eq" : state_.silent ? "/q" : "";
  WalkPrerequisites(state_.bootstrapFolder, "MSI", "*.*", switches,
                    [this](const std::string& path, const std::string& s) {
                      return RunPrerequisite(engine_, path, s) == 0;
                    });
  bool started = false;
  if (state_.languageSelection < 0 || state_.languagePrefix.empty()) {
    showError(kMsgWrongLanguage);
  } else {
    engine_.SetLanguagePrefix(state_.languagePrefix);
    InstallRequest r;
    r.packagePath = state_.packagePath;
    r.installPath = state_.installPath;
    r.log = state_.log;
    r.silent = state_.silent;
    r.changeFolder = false;
    r.extraSilent = state_.extraSilent;
    r.properties = state_.propertyList;
    try {
      const std::optional<std::string> commandLine =
          engine_.MsiexecCommandLine(r, [this](int id) { showError(id); });
      if (commandLine) {
        started = engineRun_.Start(engine_.MsiexecProgram(), *commandLine, state_.mainWindow);
        if (!started) showError(kMsgInstallerMissing);
      }
    } catch (const ComError& e) {
      showErrorKey(e.description());
    }
  }
  engine_.Release();
  if (!started) {
    PostQuitMessage(0);
    return;
  }
  // The engine's end ends the run; meanwhile the loop serves the windows, and the lines the
  // engine writes are shown.
}

void SetupApplication::onEngineOutput(const std::string& line) {
  log(line);
  if (line.empty()) return;
  if (line.starts_with(kEngineResult)) {
    engineResult_ = line.substr(kEngineResult.size());
    return;
  }
  lastEngineLine_ = line;
  if (state_.unattended) return;
  // The engine says its steps here only when it shows no window of its own.
  if (!state_.installDialog) state_.installDialog = createInstallDialog(state_);
  setEngineStatus(state_.installDialog, line);
}

void SetupApplication::onEngineEnd(int exitCode) {
  engineEnded_ = true;
  installerExit_ = exitCode;
  try {
    engineRun_.Join();
  } catch (const std::exception& e) {
    log(std::string("Setup: the engine's output was lost: ") + e.what());
  }
  if (state_.installDialog && IsWindow(state_.installDialog)) DestroyWindow(state_.installDialog);
  state_.installDialog = 0;
  if (!Cancelled()) showEngineEnd(exitCode);
  PostQuitMessage(0);
}

void SetupApplication::showEngineEnd(int exitCode) {
  constexpr int kResults[] = {0,           1602 & 0xFF, 1603 & 0xFF, 1605 & 0xFF,
                              1618 & 0xFF, 1624 & 0xFF, 1639 & 0xFF};
  const bool result =
      std::find(std::begin(kResults), std::end(kResults), exitCode) != std::end(kResults);
  std::string text;
  if (!result) {
    // It ended without a result (it could not start, or a signal ended it): nobody said why.
    text = "The installer ended without a result (exit code " + std::to_string(exitCode) + ")";
    text += lastEngineLine_.empty() ? "." : ": " + lastEngineLine_;
  } else if (exitCode != 0 && exitCode != kExitCancelled && engineResult_ && !state_.unattended) {
    // It said its outcome on the terminal, as it showed no window: the user sees it here.
    const std::string outcome = lastEngineLine_.starts_with(kEnginePrefix)
                                    ? lastEngineLine_.substr(kEnginePrefix.size())
                                    : lastEngineLine_;
    text = (outcome.empty() ? "The installation failed" : outcome) + " (" + *engineResult_ + ").";
  }
  if (!text.empty()) MessageBox(0, text, kErrorTitle, MB_OK | MB_ICONERROR | MB_SYSTEMMODAL);
}

}  // namespace Setup
