// The engine's own windows for a run with a user interface (a UI level other than /qn) on a
// display: msiexec.exe shows them in place of its terminal lines.
//
// Contract:
// - start() reads the package. A failure there (a damaged package, a missing transform) is the
//   result at once, shown as below.
// - Full UI without SILENT_INSTALL_PATH: the folder dialog, captioned with the package's
//   InstallerCaption text: the prompt, the target's edit holding the proposed folder (the
//   product's recorded one, else INSTALLDIR), "Change..." (the folder question of the prompt
//   service, owned by the dialog, starting in the nearest folder of the edit's path that
//   exists; its answer becomes the edit's text), "Install" (the default button) and "Cancel".
//   Install takes the edit's text as the target: a text that is no target (a ".." part, the
//   root, nothing) says why in a message box and the dialog stays. Cancel, Escape or the close
//   box end the run with 1602 and change nothing. A removal asks nothing.
// - Then the progress dialog: the same caption, the step's text, the bar of the bytes written,
//   and "Cancel", which asks the run to stop (it rolls back); the run goes on a worker thread
//   that sends its progress to the dialog, so the dialog keeps being served.
// - At its end the outcome in the package's language, in a message box with the caption:
//   information for a success, a warning for a cancel, an error (with the reason in words) for
//   a failure. Then the loop ends.
// - The cancel flag (set by a signal) ends a run that waits in the folder dialog with 1602 and
//   asks a running one to stop; a run a signal stopped says its outcome on standard error, as
//   nobody may be there to answer a box. All texts are the package's (engine_texts.h).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/win/types.h"
#include "standins/installer/installation.h"

namespace MsiEngine {

inline constexpr int IDC_ENGINE_PROMPT = 1100;
inline constexpr int IDC_ENGINE_FOLDER = 1101;
inline constexpr int IDC_ENGINE_CHANGE = 1102;
inline constexpr int IDC_ENGINE_STEP = 1103;
inline constexpr int IDC_ENGINE_BAR = 1104;

class WindowedRun {
 public:
  // The request's cancel flag becomes cancel, which a Cancel button sets too.
  WindowedRun(InstallRequest request, std::atomic<bool>& cancel);
  ~WindowedRun();
  WindowedRun(const WindowedRun&) = delete;
  WindowedRun& operator=(const WindowedRun&) = delete;

  // Shows the first window (or the outcome of a run that ended at once).
  void start();
  // start(), then the thread's loop until the end; answers the result.
  unsigned run();
  // Serves the loop until the run has ended (after start()).
  void serveUntilEnded();

  bool ended() const { return ended_; }
  unsigned result() const { return installation_.result(); }
  const Installation& installation() const { return installation_; }
  plat::HWND folderDialog() const { return folderDialog_; }
  plat::HWND progressDialog() const { return progressDialog_; }

 private:
  static plat::LONG_PTR folderProcedure(plat::HWND h, plat::UINT msg, plat::WPARAM w,
                                        plat::LPARAM l);
  static plat::LONG_PTR progressProcedure(plat::HWND h, plat::UINT msg, plat::WPARAM w,
                                          plat::LPARAM l);
  void chooseFolder();
  void takeFolder();
  void startInstalling();
  void showOutcome();
  void end();

  Installation installation_;
  std::atomic<bool>& cancel_;
  plat::HWND folderDialog_ = 0;
  plat::HWND progressDialog_ = 0;
  struct Worker;
  std::unique_ptr<Worker> worker_;
  bool ended_ = false;
  bool userCancelled_ = false;  // a Cancel button, not a signal, stopped the run
};

}  // namespace MsiEngine
