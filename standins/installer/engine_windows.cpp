#include "standins/installer/engine_windows.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"
#include "platform/ui/static_control.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"
#include "platform/win/worker_thread.h"

namespace MsiEngine {

namespace {

using namespace plat;

constexpr std::uint32_t IDD_ENGINE_FOLDER = 201;
constexpr std::uint32_t IDD_ENGINE_PROGRESS = 202;
// The worker's messages to the progress dialog, posted: the worker never waits for the dialog.
constexpr UINT WM_ENGINE_PROGRESS = WM_USER + 0x300;  // the latest progress is in the worker
constexpr UINT WM_ENGINE_ENDED = WM_USER + 0x301;
// The check of the cancel flag while nothing runs (a signal in the folder dialog).
constexpr UINT_PTR kCancelTimer = 1;
constexpr UINT kCancelCheckMs = 200;
// The bar's range: the bytes scaled to what its 32 bits hold.
constexpr std::uint64_t kBarRange = 10'000;

constexpr DialogFont kEngineFont{"MS Sans Serif", 8};
constexpr DWORD kShown = WS_VISIBLE;

constexpr DialogItem kFolderItems[] = {
    {kStaticClass, IDC_ENGINE_PROMPT, "", kShown | SS_LEFT, 0, 10, 10, 280, 12},
    {kEditClass, IDC_ENGINE_FOLDER, "", kShown | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 10, 26,
     216, 14},
    {kButtonClass, IDC_ENGINE_CHANGE, "", kShown | BS_PUSHBUTTON | WS_TABSTOP, 0, 232, 25, 58, 15},
    {kButtonClass, IDOK, "", kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 168, 60, 58, 15},
    {kButtonClass, IDCANCEL, "", kShown | BS_PUSHBUTTON | WS_TABSTOP, 0, 232, 60, 58, 15},
};
constexpr DialogTemplate kFolderDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
    0,
    0,
    0,
    300,
    84,
    kEngineFont,
    "",
    kFolderItems};

constexpr DialogItem kProgressItems[] = {
    {kStaticClass, IDC_ENGINE_STEP, "", kShown | SS_LEFT, 0, 10, 10, 280, 12},
    {kProgressClass, IDC_ENGINE_BAR, "", kShown | PBS_SMOOTH | WS_BORDER, 0, 10, 26, 280, 12},
    {kButtonClass, IDCANCEL, "", kShown | BS_PUSHBUTTON | WS_TABSTOP, 0, 232, 48, 58, 15},
};
constexpr DialogTemplate kProgressDialog{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
    0,
    0,
    0,
    300,
    70,
    kEngineFont,
    "",
    kProgressItems};

static_assert(dialogTemplateFits(kFolderDialog) && dialogTemplateFits(kProgressDialog));

const ResourceEntry kResources[] = {
    dialogResource(IDD_ENGINE_FOLDER, kFolderDialog),
    dialogResource(IDD_ENGINE_PROGRESS, kProgressDialog),
};

HINSTANCE engineInstance() {
  static const HINSTANCE instance = registerLibraryResources(&kResources, kResources);
  return instance;
}

WindowedRun* runOf(HWND h) {
  return reinterpret_cast<WindowedRun*>(GetWindowLongPtr(h, DWLP_USER));
}

// WM_INITDIALOG: the run the dialog belongs to, kept in the dialog.
WindowedRun* attachRun(HWND h, LPARAM run) {
  SetWindowLongPtr(h, DWLP_USER, run);
  return reinterpret_cast<WindowedRun*>(run);
}

// The nearest folder of a path that exists ("/" at worst).
std::string existingFolderOf(std::string path) {
  while (!path.empty()) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return path;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) break;
    path = slash == 0 ? "/" : path.substr(0, slash);
    if (path == "/") return path;
  }
  return "/";
}

InstallRequest windowed(InstallRequest request, std::atomic<bool>& cancel) {
  request.cancelFlag = &cancel;
  request.terminal = false;
  return request;
}

}  // namespace

// The run on its thread, and its latest progress: one message is posted for however many
// reports came before the dialog took the latest.
struct WindowedRun::Worker {
  std::unique_ptr<WorkerThread> thread;
  std::mutex lock;
  InstallProgress latest;
  bool posted = false;
};

WindowedRun::WindowedRun(InstallRequest request, std::atomic<bool>& cancel)
    : installation_(windowed(std::move(request), cancel)), cancel_(cancel) {}

WindowedRun::~WindowedRun() {
  if (worker_ && worker_->thread) worker_->thread->join();
  if (folderDialog_ && IsWindow(folderDialog_)) DestroyWindow(folderDialog_);
  if (progressDialog_ && IsWindow(progressDialog_)) DestroyWindow(progressDialog_);
}

LONG_PTR WindowedRun::folderProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowedRun* self = runOf(h);
  switch (msg) {
    case WM_INITDIALOG: {
      self = attachRun(h, lParam);
      const Installation& i = self->installation_;
      SetWindowText(h, i.text(EngineText::Caption));
      SetDlgItemText(h, IDC_ENGINE_PROMPT, i.text(EngineText::FolderPrompt));
      SetDlgItemText(h, IDC_ENGINE_FOLDER, i.proposedTarget());
      SetDlgItemText(h, IDC_ENGINE_CHANGE, i.text(EngineText::Change));
      SetDlgItemText(h, IDOK, i.text(EngineText::Install));
      SetDlgItemText(h, IDCANCEL, i.text(EngineText::Cancel));
      SetTimer(h, kCancelTimer, kCancelCheckMs);
      return 1;
    }
    case WM_TIMER:
      if (wParam == kCancelTimer && self && self->cancel_.load()) {
        SendMessage(h, WM_COMMAND, IDCANCEL);
        return 1;
      }
      return 0;
    case WM_COMMAND:
      if (!self || (HIWORD(wParam) != BN_CLICKED && LOWORD(wParam) != IDCANCEL)) return 0;
      switch (LOWORD(wParam)) {
        case IDC_ENGINE_CHANGE: self->chooseFolder(); return 1;
        case IDOK: self->takeFolder(); return 1;
        case IDCANCEL:
          // Nothing was changed: the run ends as cancelled.
          if (!self->cancel_.load()) self->userCancelled_ = true;
          KillTimer(h, kCancelTimer);
          DestroyWindow(h);
          self->folderDialog_ = 0;
          self->installation_.endUnstarted(kUserExit);
          self->showOutcome();
          return 1;
        default: return 0;
      }
    default: return 0;
  }
}

LONG_PTR WindowedRun::progressProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowedRun* self = runOf(h);
  switch (msg) {
    case WM_INITDIALOG: {
      self = attachRun(h, lParam);
      SetWindowText(h, self->installation_.text(EngineText::Caption));
      SetDlgItemText(h, IDCANCEL, self->installation_.text(EngineText::Cancel));
      SendDlgItemMessage(h, IDC_ENGINE_BAR, PBM_SETRANGE32, 0, static_cast<LPARAM>(kBarRange));
      return 1;
    }
    case WM_ENGINE_PROGRESS: {
      if (!self || !self->worker_) return 1;
      InstallProgress p;
      {
        const std::lock_guard<std::mutex> held(self->worker_->lock);
        p = self->worker_->latest;
        self->worker_->posted = false;
      }
      SetDlgItemText(h, IDC_ENGINE_STEP, p.text);
      if (p.total) {
        const std::uint64_t position = std::min(p.done, p.total) * kBarRange / p.total;
        SendDlgItemMessage(h, IDC_ENGINE_BAR, PBM_SETPOS, static_cast<WPARAM>(position));
      }
      return 1;
    }
    case WM_ENGINE_ENDED:
      if (self) self->showOutcome();
      return 1;
    case WM_COMMAND:
      // Cancel, Escape and the close box ask the run to stop; it rolls back and ends.
      if (LOWORD(wParam) == IDCANCEL && self) {
        if (!self->cancel_.exchange(true)) self->userCancelled_ = true;
        EnableWindow(GetDlgItem(h, IDCANCEL), false);
        return 1;
      }
      return 0;
    default: return 0;
  }
}

void WindowedRun::start() {
  if (!installation_.prepare()) {
    installation_.run();  // reports the failure as the outcome
    showOutcome();
    return;
  }
  if (installation_.request().ui == UiLevel::Full && !installation_.targetFixed() &&
      installation_.request().action == CommandLine::Action::Install) {
    folderDialog_ = CreateDialogParam(engineInstance(), IDD_ENGINE_FOLDER, 0, &folderProcedure,
                                      reinterpret_cast<LPARAM>(this));
    ShowWindow(folderDialog_, SW_SHOW);
    SetFocus(GetDlgItem(folderDialog_, IDC_ENGINE_FOLDER));
    return;
  }
  startInstalling();
}

void WindowedRun::chooseFolder() {
  Prompt p;
  p.kind = PromptKind::Folder;
  p.owner = folderDialog_;
  p.title = installation_.text(EngineText::ChooseFolder);
  p.initialDir = existingFolderOf(GetDlgItemText(folderDialog_, IDC_ENGINE_FOLDER));
  p.initial = p.initialDir;
  const PromptAnswer a = userPrompt().ask(p);
  if (a.button == IDOK && !a.text.empty()) SetDlgItemText(folderDialog_, IDC_ENGINE_FOLDER, a.text);
  // The user goes on with the folder's text (a name to add below the folder chosen).
  SetFocus(GetDlgItem(folderDialog_, IDC_ENGINE_FOLDER));
}

void WindowedRun::takeFolder() {
  const std::string text = GetDlgItemText(folderDialog_, IDC_ENGINE_FOLDER);
  try {
    (void)targetFolderOf(text);
  } catch (const InstallError& e) {
    MessageBox(folderDialog_, reasonText(installation_.database(), e),
               installation_.text(EngineText::Caption), MB_OK | MB_ICONWARNING);
    return;
  }
  installation_.chooseTarget(text);
  KillTimer(folderDialog_, kCancelTimer);
  DestroyWindow(folderDialog_);
  folderDialog_ = 0;
  startInstalling();
}

void WindowedRun::startInstalling() {
  ui::registerProgressClass();
  progressDialog_ = CreateDialogParam(engineInstance(), IDD_ENGINE_PROGRESS, 0, &progressProcedure,
                                      reinterpret_cast<LPARAM>(this));
  ShowWindow(progressDialog_, SW_SHOW);
  worker_ = std::make_unique<Worker>();
  const HWND dialog = progressDialog_;
  Worker* worker = worker_.get();
  installation_.onProgress([dialog, worker](const InstallProgress& p) {
    const std::lock_guard<std::mutex> held(worker->lock);
    // A step without bytes of its own leaves the bar where the files left it.
    worker->latest.text = p.text;
    if (p.total) {
      worker->latest.done = p.done;
      worker->latest.total = p.total;
    }
    if (!worker->posted) worker->posted = PostMessage(dialog, WM_ENGINE_PROGRESS);
  });
  worker_->thread = std::make_unique<WorkerThread>([this, dialog] {
    installation_.run();
    PostMessage(dialog, WM_ENGINE_ENDED);
  });
}

void WindowedRun::showOutcome() {
  if (worker_ && worker_->thread) {
    worker_->thread->join();
    worker_->thread.reset();
  }
  if (progressDialog_) {
    DestroyWindow(progressDialog_);
    progressDialog_ = 0;
  }
  const unsigned result = installation_.result();
  // A run a signal stopped (a closed session, a stop request) asks nobody to read its end.
  if (result == kUserExit && !userCancelled_) {
    std::fprintf(stderr, "msiexec: %s\n", installation_.outcome().c_str());
    end();
    return;
  }
  const UINT icon = result == kSuccess    ? MB_ICONINFORMATION
                    : result == kUserExit ? MB_ICONWARNING
                                          : MB_ICONERROR;
  MessageBox(0, installation_.outcome(), installation_.text(EngineText::Caption), MB_OK | icon);
  end();
}

void WindowedRun::end() { ended_ = true; }

void WindowedRun::serveUntilEnded() {
  MSG msg{};
  while (!ended_ && GetMessage(&msg) > 0) {
    if (preTranslateMessage(msg)) continue;
    TranslateMessage(msg);
    DispatchMessage(msg);
  }
}

unsigned WindowedRun::run() {
  start();
  if (!ended_) serveUntilEnded();
  return result();
}

}  // namespace MsiEngine
