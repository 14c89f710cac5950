// Setup's dialogs, made from its dialog templates (dialog units of "MS Sans Serif" 8):
//
// - 102, the main window: 256 x 63, a pop-up with a thin border, no caption, no controls;
//   made modeless and never shown. Its procedure is the run's (setup_main_window.h).
// - 129, "Language selection", 203 x 74: the program icon (130), "Please select the language :",
//   the sorted drop-down list 1000 and the default button OK (1); topmost, without system
//   menu, not visible when made. Every entry carries its language code. OK takes the selected
//   entry's index (at most 9,999) as the language selection and its code and "_" as the language
//   prefix, empties the list and sends WM_SETUP_LANGUAGE_CHOSEN to the main window. Escape does
//   nothing: the dialog has no other way to close.
// - 136, "Extracting files ...", 267 x 71: the total bar 1011 (vertical), the current disk's bar
//   1012, the label 1016 "Disk Number:     " + the volume number and Exit (1013), which sets the
//   run's cancel request; the dialog stays until the extraction has stopped.
// - 137, "No free disk space", 312 x 87, modal and topmost: the folder in the read-only edit
//   1014; Change (1015) asks the open-file question ("*.*", no filter, no default extension,
//   flags 0xD00) and shows the chosen file's folder (its path up to its last separator); OK
//   takes the edit's text with its trailing separators trimmed and one appended; Exit (2)
//   cancels.
// - 138, "Installing ...", 267 x 71, while the engine installs: the engine's last line of output
//   in the label 1017 and Exit (1013), which asks the main window to cancel the installation
//   (WM_SETUP_CANCEL, 0: the user) and then stays disabled, the label saying that the engine
//   undoes what it did, until the engine has ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "installer/setup/setup_state.h"
#include "platform/draw/gdi.h"
#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

namespace Setup {

inline constexpr std::uint32_t IDD_MAIN = 102;
inline constexpr std::uint32_t IDD_LANGUAGE = 129;
inline constexpr std::uint32_t IDI_PROGRAM = 130;
inline constexpr std::uint32_t IDD_PROGRESS = 136;
inline constexpr std::uint32_t IDD_TEMP_PATH = 137;
inline constexpr std::uint32_t IDD_INSTALL = 138;

inline constexpr int IDC_LANGUAGES = 1000;
inline constexpr int IDC_TOTAL_BAR = 1011;
inline constexpr int IDC_DISK_BAR = 1012;
inline constexpr int IDC_EXIT = 1013;
inline constexpr int IDC_TEMP_PATH = 1014;
inline constexpr int IDC_CHANGE = 1015;
inline constexpr int IDC_DISK_NUMBER = 1016;
inline constexpr int IDC_ENGINE_STATUS = 1017;

inline constexpr unsigned kTempPathOpenFlags = 0xD00;
inline constexpr int kMaxLanguageSelection = 9'999;

// The instance Setup's resources are registered under (on first use).
plat::HINSTANCE setupInstance();

// The main window (never shown); its procedure gets the state as WM_INITDIALOG's parameter.
plat::HWND createMainWindow(SetupState& state, plat::DLGPROC procedure);

// The language dialog of a run: the codes of its entries are kept beside the list.
class LanguageDialog {
 public:
  explicit LanguageDialog(SetupState& state) : state_(state) {}
  ~LanguageDialog() { destroy(); }
  LanguageDialog(const LanguageDialog&) = delete;
  LanguageDialog& operator=(const LanguageDialog&) = delete;

  plat::HWND create();
  void destroy();
  plat::HWND window() const { return window_; }
  // Adds an entry (the list sorts it) carrying its code.
  void add(std::string_view text, std::string code);
  int count() const;
  // The code of an entry of the list as it stands; empty for none.
  std::string codeOf(int entry) const;
  void select(int entry);
  // What OK does.
  void choose();

 private:
  static plat::LONG_PTR procedure(plat::HWND h, plat::UINT msg, plat::WPARAM w, plat::LPARAM l);
  SetupState& state_;
  plat::HWND window_ = 0;
  plat::HBITMAP icon_ = 0;
  std::vector<std::string> codes_;  // by the item data of the entries
};

plat::HWND createProgressDialog(SetupState& state);
// Sets a bar's range to 0 .. maximum and its position (sizes above 31 bits are scaled down).
void setProgress(plat::HWND dialog, int bar, std::int64_t maximum, std::int64_t position);
void setDiskNumber(plat::HWND dialog, int number);

plat::HWND createInstallDialog(SetupState& state);
// Shows a line of the engine in the installation's dialog (not once Exit was pressed).
void setEngineStatus(plat::HWND dialog, std::string_view line);

// Shows the temporary-folder dialog modally with the folder; the folder chosen on OK (one
// trailing separator), nothing for Exit.
std::optional<std::string> askTempPath(const std::string& folder);
// The folder OK takes of the edit's text, and the one Change shows of a chosen file.
std::string tempPathOfEdit(std::string_view text);
std::string folderOfChosenFile(std::string_view path);

}  // namespace Setup
