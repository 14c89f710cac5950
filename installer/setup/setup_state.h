// The state of one run of Setup, held by its hidden main window for the whole run, and the
// private window messages that drive the run.
#pragma once

#include <atomic>
#include <string>

#include "platform/win/types.h"

namespace Setup {

// The private messages of the main window (wParam / lParam).
inline constexpr plat::UINT WM_SETUP_LANGUAGE_CHOSEN = 1124;  // 0 / 0
inline constexpr plat::UINT WM_SETUP_EXTRACT_BEGIN = 1237;    // 0 / 0
inline constexpr plat::UINT WM_SETUP_EXTRACT_END = 1238;      // 0 / 0
inline constexpr plat::UINT WM_SETUP_TOTAL_PROGRESS = 1239;   // range maximum / position
inline constexpr plat::UINT WM_SETUP_DISK_PROGRESS = 1240;    // range maximum / position
inline constexpr plat::UINT WM_SETUP_DISK_NUMBER = 1241;      // volume number / 0
// The extraction worker's questions, which the user-interface thread asks for it: the volume
// prompt (volume number / 0; answers 1 for Retry, 0 for Cancel) and a message by its string
// number (number / 0).
inline constexpr plat::UINT WM_SETUP_VOLUME_PROMPT = 1242;
inline constexpr plat::UINT WM_SETUP_SHOW_MESSAGE = 1243;
// The engine's run (engine_process.h): a line it wrote (0 / the line's address), its end (its
// exit code / 0), and a request to cancel the run, whatever it is doing (the signal that asked
// for it, 0 for the user / 0).
inline constexpr plat::UINT WM_SETUP_ENGINE_OUTPUT = 1244;
inline constexpr plat::UINT WM_SETUP_ENGINE_END = 1245;
inline constexpr plat::UINT WM_SETUP_CANCEL = 1246;

struct SetupState {
  // The options.
  bool log = false;
  bool silent = false;
  bool extraSilent = false;
  std::string installPath;
  std::string propertyList;
  // The folder that holds the package (one trailing "/"), then the package's full path.
  std::string packagePath;
  std::string packageName;  // "Setup.msi" in disk-set mode; empty: the first "*.msi"
  std::string bootstrapFolder;
  std::string redistributableFolder;
  int languageSelection = -1;
  std::string languagePrefix;
  bool extractionResult = false;
  std::atomic<bool> cancelRequested{false};
  bool extractionFolderCreated = false;
  // Without a display nobody answers: the dialogs answer as their defaults would.
  bool unattended = false;
  plat::HWND mainWindow = 0;
  plat::HWND progressDialog = 0;
  plat::HWND installDialog = 0;  // while the engine runs
};

}  // namespace Setup
