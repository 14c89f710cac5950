#include "installer/setup/setup_dialogs.h"

#include <algorithm>

#include "installer/setup/setup_messages.h"
#include "installer/setup/setup_system.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/static_control.h"
#include "platform/win/pixel_table.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"

namespace Setup {

namespace {

using namespace plat;

constexpr DialogFont kDialogFont{"MS Sans Serif", 8};
constexpr int IDC_STATIC = -1;
constexpr DWORD kItem = WS_VISIBLE;

constexpr DialogTemplate kMainDialog{
    WS_POPUP | WS_BORDER | DS_SETFONT, 0, 0, 0, 256, 63, kDialogFont, {}, {}};

constexpr DialogItem kLanguageItems[] = {
    {kStaticClass, IDC_STATIC, "", kItem | SS_BITMAP | SS_CENTERIMAGE, 0, 7, 6, 21, 20},
    {kStaticClass, IDC_STATIC, "Please select the language :", kItem | SS_LEFT | SS_CENTERIMAGE, 0,
     61, 6, 121, 12},
    {kComboBoxClass, IDC_LANGUAGES, "",
     kItem | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0, 35, 23, 156, 53},
    {kButtonClass, IDOK, "OK", kItem | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 78, 52, 50, 14},
};
constexpr DialogTemplate kLanguageDialog{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SYSMODAL | DS_SETFONT | DS_CENTER,
    0,
    0,
    0,
    203,
    74,
    kDialogFont,
    "Language selection",
    kLanguageItems};

constexpr DialogItem kProgressItems[] = {
    {kButtonClass, IDC_STATIC, "Total ", kItem | BS_GROUPBOX | BS_CENTER, 0, 5, 1, 30, 67},
    {kProgressClass, IDC_TOTAL_BAR, "", kItem | PBS_VERTICAL | PBS_SMOOTH | WS_BORDER, 0, 14, 13,
     12, 49},
    {kButtonClass, IDC_STATIC, "Current Disk", kItem | BS_GROUPBOX, 0, 37, 1, 227, 67},
    {kProgressClass, IDC_DISK_BAR, "", kItem | PBS_SMOOTH | WS_BORDER, 0, 50, 19, 201, 11},
    {kButtonClass, IDC_EXIT, "Exit", kItem | BS_PUSHBUTTON | WS_TABSTOP, 0, 202, 42, 50, 15},
    {kStaticClass, IDC_DISK_NUMBER, "Disk Number:     1", kItem | SS_LEFT, 0, 51, 41, 93, 14},
};
constexpr DialogTemplate kProgressDialog{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
    0,
    0,
    0,
    267,
    71,
    kDialogFont,
    "Extracting files ...",
    kProgressItems};

constexpr DialogItem kInstallItems[] = {
    {kStaticClass, IDC_STATIC, "The installer is installing the package:", kItem | SS_LEFT, 0, 10,
     7, 247, 10},
    {kStaticClass, IDC_ENGINE_STATUS, "", kItem | SS_LEFTNOWORDWRAP, 0, 10, 21, 247, 10},
    {kButtonClass, IDC_EXIT, "Exit", kItem | BS_PUSHBUTTON | WS_TABSTOP, 0, 207, 48, 50, 15},
};
constexpr DialogTemplate kInstallDialog{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_CENTER,
    0,
    0,
    0,
    267,
    71,
    kDialogFont,
    "Installing ...",
    kInstallItems};

constexpr DialogItem kTempPathItems[] = {
    {kButtonClass, IDOK, "OK", kItem | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 255, 7, 50, 14},
    {kButtonClass, IDCANCEL, "Exit", kItem | BS_PUSHBUTTON | WS_TABSTOP, 0, 255, 24, 50, 14},
    {kEditClass, IDC_TEMP_PATH, "", kItem | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP,
     0, 15, 49, 232, 14},
    {kStaticClass, IDC_STATIC, "Current Temp Path:", kItem | SS_LEFT, 0, 15, 29, 68, 12},
    {kStaticClass, IDC_STATIC, "You have no enough free space for temporary files", kItem | SS_LEFT,
     0, 15, 7, 172, 16},
    {kButtonClass, IDC_CHANGE, "Change", kItem | BS_PUSHBUTTON | WS_TABSTOP, 0, 256, 49, 49, 14},
};
constexpr DialogTemplate kTempPathDialog{
    WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SYSMODAL | DS_SETFONT | DS_CENTER,
    0,
    0,
    0,
    312,
    87,
    kDialogFont,
    "No free disk space",
    kTempPathItems};

static_assert(dialogTemplateFits(kMainDialog) && dialogTemplateFits(kLanguageDialog) &&
              dialogTemplateFits(kProgressDialog) && dialogTemplateFits(kTempPathDialog) &&
              dialogTemplateFits(kInstallDialog));

// The program icon: a disk in its sleeve, 32 x 32.
constexpr auto kProgramIconArt = [] {
  PixelArt<32, 32> a;
  a.fill(kInkSilver);
  a.box(3, 2, 28, 29, kInkNavy);
  a.set(3, 2, kInkSilver);
  a.box(9, 2, 23, 11, kInkSilver);
  a.box(18, 4, 21, 9, kInkNavy);
  a.box(6, 15, 25, 29, kInkWhite);
  for (int y : {18, 21, 24, 27}) a.line(8, y, 23, y, kInkBlue);
  a.frame(3, 2, 28, 29, kInkBlack);
  return a;
}();
constexpr PictureImage kProgramIcon = pixelTableImage(kProgramIconArt);

const ResourceEntry kResources[] = {
    dialogResource(IDD_MAIN, kMainDialog),          dialogResource(IDD_LANGUAGE, kLanguageDialog),
    bitmapResource(IDI_PROGRAM, kProgramIcon),      dialogResource(IDD_PROGRESS, kProgressDialog),
    dialogResource(IDD_TEMP_PATH, kTempPathDialog), stringTableResource(kSetupStrings),
    dialogResource(IDD_INSTALL, kInstallDialog),
};

SetupState* stateOf(HWND h) {
  return reinterpret_cast<SetupState*>(GetWindowLongPtr(h, DWLP_USER));
}

LONG_PTR progressProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtr(h, DWLP_USER, lParam);
    return 1;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == IDC_EXIT && HIWORD(wParam) == BN_CLICKED) {
    if (SetupState* s = stateOf(h)) s->cancelRequested = true;
    return 1;
  }
  // Closing it (Escape, the close message) does nothing: only Exit asks to stop.
  return msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL;
}

LONG_PTR installProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    SetWindowLongPtr(h, DWLP_USER, lParam);
    return 1;
  }
  if (msg == WM_COMMAND && LOWORD(wParam) == IDC_EXIT && HIWORD(wParam) == BN_CLICKED) {
    EnableWindow(GetDlgItem(h, IDC_EXIT), false);  // asked once: the engine is rolling back
    SetDlgItemText(h, IDC_ENGINE_STATUS, "Cancelling: the installer undoes what it did ...");
    if (SetupState* s = stateOf(h)) SendMessage(s->mainWindow, WM_SETUP_CANCEL, 0);  // the user
    return 1;
  }
  return msg == WM_COMMAND && LOWORD(wParam) == IDCANCEL;
}

// The folder text the temporary-folder dialog works on.
struct TempPathAnswer {
  std::string folder;
};

LONG_PTR tempPathProcedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* answer = reinterpret_cast<TempPathAnswer*>(GetWindowLongPtr(h, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG:
      SetWindowLongPtr(h, DWLP_USER, lParam);
      SetDlgItemText(h, IDC_TEMP_PATH, reinterpret_cast<TempPathAnswer*>(lParam)->folder);
      return 1;
    case WM_COMMAND: {
      if (HIWORD(wParam) != BN_CLICKED) return 0;
      switch (LOWORD(wParam)) {
        case IDC_CHANGE: {
          Prompt p;
          p.kind = PromptKind::OpenFile;
          p.owner = h;
          p.initial = "*.*";
          p.flags = kTempPathOpenFlags;
          const PromptAnswer a = userPrompt().ask(p);
          if (a.button == IDOK) SetDlgItemText(h, IDC_TEMP_PATH, folderOfChosenFile(a.text));
          return 1;
        }
        case IDOK:
          answer->folder = tempPathOfEdit(GetDlgItemText(h, IDC_TEMP_PATH));
          EndDialog(h, IDOK);
          return 1;
        case IDCANCEL: EndDialog(h, IDCANCEL); return 1;
        default: return 0;
      }
    }
    default: return 0;
  }
}

}  // namespace

HINSTANCE setupInstance() {
  static const HINSTANCE instance = registerLibraryResources(&kResources, kResources);
  return instance;
}

HWND createMainWindow(SetupState& state, DLGPROC procedure) {
  return CreateDialogParam(setupInstance(), IDD_MAIN, 0, procedure,
                           reinterpret_cast<LPARAM>(&state));
}

// ---- The language dialog --------------------------------------------------------------------

LONG_PTR LanguageDialog::procedure(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<LanguageDialog*>(GetWindowLongPtr(h, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG: {
      SetWindowLongPtr(h, DWLP_USER, lParam);
      self = reinterpret_cast<LanguageDialog*>(lParam);
      self->icon_ = LoadBitmap(setupInstance(), IDI_PROGRAM);
      const std::vector<HWND> items = GetChildren(h);
      if (!items.empty()) SendMessage(items.front(), STM_SETIMAGE, IMAGE_BITMAP, self->icon_);
      return 1;
    }
    case WM_COMMAND:
      // OK chooses; Cancel (Escape) does nothing.
      if (LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED) {
        if (self) self->choose();
        return 1;
      }
      return LOWORD(wParam) == IDCANCEL;
    default: return 0;
  }
}

HWND LanguageDialog::create() {
  destroy();
  window_ = CreateDialogParam(setupInstance(), IDD_LANGUAGE, state_.mainWindow, &procedure,
                              reinterpret_cast<LPARAM>(this));
  return window_;
}

void LanguageDialog::destroy() {
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  window_ = 0;
  if (icon_) DeleteObject(icon_);
  icon_ = 0;
  codes_.clear();
}

void LanguageDialog::add(std::string_view text, std::string code) {
  const auto entry = SendDlgItemMessage(window_, IDC_LANGUAGES, CB_ADDSTRING, 0,
                                        reinterpret_cast<LPARAM>(std::string(text).c_str()));
  if (entry < 0) return;
  codes_.push_back(std::move(code));
  SendDlgItemMessage(window_, IDC_LANGUAGES, CB_SETITEMDATA, static_cast<WPARAM>(entry),
                     static_cast<LPARAM>(codes_.size() - 1));
}

int LanguageDialog::count() const {
  return static_cast<int>(SendDlgItemMessage(window_, IDC_LANGUAGES, CB_GETCOUNT));
}

std::string LanguageDialog::codeOf(int entry) const {
  const auto data =
      SendDlgItemMessage(window_, IDC_LANGUAGES, CB_GETITEMDATA, static_cast<WPARAM>(entry));
  if (entry < 0 || data < 0 || static_cast<std::size_t>(data) >= codes_.size()) return {};
  return codes_[static_cast<std::size_t>(data)];
}

void LanguageDialog::select(int entry) {
  SendDlgItemMessage(window_, IDC_LANGUAGES, CB_SETCURSEL, static_cast<WPARAM>(entry));
}

void LanguageDialog::choose() {
  const int entry = static_cast<int>(SendDlgItemMessage(window_, IDC_LANGUAGES, CB_GETCURSEL));
  state_.languageSelection = std::min(entry, kMaxLanguageSelection);
  state_.languagePrefix = codeOf(entry) + "_";
  codes_.clear();
  SendDlgItemMessage(window_, IDC_LANGUAGES, CB_RESETCONTENT);
  SendMessage(state_.mainWindow, WM_SETUP_LANGUAGE_CHOSEN);
}

// ---- The progress dialog --------------------------------------------------------------------

HWND createProgressDialog(SetupState& state) {
  return CreateDialogParam(setupInstance(), IDD_PROGRESS, state.mainWindow, &progressProcedure,
                           reinterpret_cast<LPARAM>(&state));
}

void setProgress(HWND dialog, int bar, std::int64_t maximum, std::int64_t position) {
  while (maximum > INT32_MAX) {  // the bar counts in 32 bits
    maximum /= 2;
    position /= 2;
  }
  SendDlgItemMessage(dialog, bar, PBM_SETRANGE32, 0,
                     static_cast<LPARAM>(std::max<std::int64_t>(maximum, 0)));
  SendDlgItemMessage(dialog, bar, PBM_SETPOS,
                     static_cast<WPARAM>(std::max<std::int64_t>(position, 0)));
}

void setDiskNumber(HWND dialog, int number) {
  SetDlgItemText(dialog, IDC_DISK_NUMBER, "Disk Number:     " + std::to_string(number));
}

// ---- The installation's dialog --------------------------------------------------------------

HWND createInstallDialog(SetupState& state) {
  return CreateDialogParam(setupInstance(), IDD_INSTALL, state.mainWindow, &installProcedure,
                           reinterpret_cast<LPARAM>(&state));
}

void setEngineStatus(HWND dialog, std::string_view line) {
  // The cancel's text stays until the engine ends.
  if (IsWindowEnabled(GetDlgItem(dialog, IDC_EXIT)))
    SetDlgItemText(dialog, IDC_ENGINE_STATUS, std::string(line));
}

// ---- The temporary-folder dialog ------------------------------------------------------------

std::string tempPathOfEdit(std::string_view text) { return withOneSeparator(text); }

std::string folderOfChosenFile(std::string_view path) {
  const std::size_t last = path.find_last_of("/\\");
  return std::string(last == std::string_view::npos ? path : path.substr(0, last));
}

std::optional<std::string> askTempPath(const std::string& folder) {
  TempPathAnswer answer{folder};
  const INT_PTR result = DialogBoxParam(setupInstance(), IDD_TEMP_PATH, 0, &tempPathProcedure,
                                        reinterpret_cast<LPARAM>(&answer));
  if (result != IDOK) return std::nullopt;
  return answer.folder;
}

}  // namespace Setup
