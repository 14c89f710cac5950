// Setup's dialogs as their templates make them: places in dialog units of their font, the
// controls with their identifiers, texts and styles, and what their buttons do.
#include <gtest/gtest.h>

#include "installer/setup/setup_dialogs.h"
#include "platform/draw/picture_files.h"
#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/scale.h"
#include "platform/ui/screen_image.h"
#include "platform/ui/static_control.h"
#include "platform/ui/window_prompt.h"
#include "platform/win/win.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

using testing_support::TempFolder;

namespace {

using namespace plat;

RECT placeOf(HWND h) {
  RECT r{};
  GetWindowRectInParent(h, &r);
  return r;
}

// A rectangle in dialog units as the deterministic metric's 6 x 13 base units place it.
RECT units(int x, int y, int cx, int cy) {
  const RECT r = dialogUnitsToPixels(RECT{x, y, cx, cy}, DialogBaseUnits{6, 13});
  return RECT{r.left, r.top, r.left + r.right, r.top + r.bottom};
}

struct Expected {
  int id;
  std::string_view className;
  std::string_view text;
  DWORD style;
  RECT place;
};

void expectItems(HWND dialog, std::initializer_list<Expected> expected) {
  const std::vector<HWND> items = GetChildren(dialog);
  ASSERT_EQ(items.size(), expected.size());
  std::size_t i = 0;
  for (const Expected& e : expected) {
    const HWND item = items[i++];
    SCOPED_TRACE(std::string(e.className) + " " + std::string(e.text));
    EXPECT_EQ(GetDlgCtrlID(item), e.id);
    EXPECT_EQ(GetClassName(item), e.className);
    if (e.className != kComboBoxClass) {
      EXPECT_EQ(GetWindowText(item), e.text);
      EXPECT_EQ(placeOf(item), e.place);
    } else {
      EXPECT_EQ(placeOf(item).left, e.place.left);
      EXPECT_EQ(placeOf(item).top, e.place.top);
    }
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtr(item, GWL_STYLE)) & e.style, e.style);
  }
}

class SetupDialogs : public ::testing::Test {
 protected:
  FixedTextMetric metric_;
  ScopedTextMetric scoped_{metric_};
  testing_support::UiHarness ui;
  Setup::SetupState state;
};

}  // namespace

TEST_F(SetupDialogs, TheMainWindowIsAHiddenPopUpWithoutControls) {
  const HWND main =
      Setup::createMainWindow(state, [](HWND, UINT, WPARAM, LPARAM) -> LONG_PTR { return 0; });
  ASSERT_NE(main, 0u);
  RECT client{};
  GetClientRect(main, &client);
  EXPECT_EQ(client, units(0, 0, 256, 63));
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_TRUE(GetChildren(main).empty());
  EXPECT_TRUE(GetWindowLongPtr(main, GWL_STYLE) & WS_POPUP);
  DestroyWindow(main);
}

TEST_F(SetupDialogs, TheLanguageDialogListsItsEntriesSortedAndOkChoosesOne) {
  state.mainWindow =
      Setup::createMainWindow(state, [](HWND, UINT, WPARAM, LPARAM) -> LONG_PTR { return 0; });
  Setup::LanguageDialog dialog(state);
  const HWND h = dialog.create();
  ASSERT_NE(h, 0u);
  EXPECT_FALSE(IsWindowVisible(h)) << "shown only when there is a choice";
  EXPECT_EQ(GetWindowText(h), "Language selection");
  EXPECT_TRUE(GetWindowLongPtr(h, GWL_EXSTYLE) & WS_EX_TOPMOST) << "system-modal";
  EXPECT_FALSE(GetWindowLongPtr(h, GWL_STYLE) & WS_SYSMENU) << "no close box";
  RECT client{};
  GetClientRect(h, &client);
  EXPECT_EQ(client, units(0, 0, 203, 74));
  expectItems(
      h,
      {
          {-1, kStaticClass, "", SS_BITMAP, units(7, 6, 21, 20)},
          {-1, kStaticClass, "Please select the language :", SS_CENTERIMAGE, units(61, 6, 121, 12)},
          {Setup::IDC_LANGUAGES, kComboBoxClass, "", CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP,
           units(35, 23, 156, 53)},
          {IDOK, kButtonClass, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, units(78, 52, 50, 14)},
      });
  EXPECT_NE(SendMessage(GetChildren(h)[0], STM_GETIMAGE, IMAGE_BITMAP), 0) << "the program icon";
  dialog.add("English", "0009");
  dialog.add("Deutsch", "0007");
  dialog.add("Français", "0012");
  dialog.add("Nameless code", "");
  EXPECT_EQ(dialog.codeOf(0), "0007");
  EXPECT_EQ(dialog.codeOf(2), "0012");
  dialog.select(2);
  bool chosen = false;
  struct Sink {
    static LRESULT proc(HWND h, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR ref) {
      if (msg == Setup::WM_SETUP_LANGUAGE_CHOSEN) *reinterpret_cast<bool*>(ref) = true;
      return DefSubclassProc(h, msg, w, l);
    }
  };
  SetWindowSubclass(state.mainWindow, &Sink::proc, 1, reinterpret_cast<DWORD_PTR>(&chosen));
  ShowWindow(h, SW_SHOW);
  ui.click(GetDlgItem(h, IDOK), vbLeftButton, 3, 3);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(state.languageSelection, 2);
  EXPECT_EQ(state.languagePrefix, "0012_");
  EXPECT_EQ(dialog.count(), 0) << "the list is emptied";
  dialog.destroy();
  DestroyWindow(state.mainWindow);
}

TEST_F(SetupDialogs, TheProgressDialogShowsBothBarsAndTheDiskAndExitAsksToStop) {
  const HWND h = Setup::createProgressDialog(state);
  ASSERT_NE(h, 0u);
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(GetWindowText(h), "Extracting files ...");
  expectItems(h, {
                     {-1, kButtonClass, "Total ", BS_GROUPBOX | BS_CENTER, units(5, 1, 30, 67)},
                     {Setup::IDC_TOTAL_BAR, kProgressClass, "",
                      PBS_VERTICAL | PBS_SMOOTH | WS_BORDER, units(14, 13, 12, 49)},
                     {-1, kButtonClass, "Current Disk", BS_GROUPBOX, units(37, 1, 227, 67)},
                     {Setup::IDC_DISK_BAR, kProgressClass, "", PBS_SMOOTH | WS_BORDER,
                      units(50, 19, 201, 11)},
                     {Setup::IDC_EXIT, kButtonClass, "Exit", WS_TABSTOP, units(202, 42, 50, 15)},
                     {Setup::IDC_DISK_NUMBER, kStaticClass, "Disk Number:     1", SS_LEFT,
                      units(51, 41, 93, 14)},
                 });
  Setup::setProgress(h, Setup::IDC_TOTAL_BAR, 121'000, 60'500);
  Setup::setProgress(h, Setup::IDC_DISK_BAR, std::int64_t{6} << 30, std::int64_t{3} << 30);
  Setup::setDiskNumber(h, 12);
  PBRANGE range;
  SendDlgItemMessage(h, Setup::IDC_TOTAL_BAR, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
  EXPECT_EQ(range.iHigh, 121'000);
  EXPECT_EQ(SendDlgItemMessage(h, Setup::IDC_TOTAL_BAR, PBM_GETPOS), 60'500);
  SendDlgItemMessage(h, Setup::IDC_DISK_BAR, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
  EXPECT_EQ(SendDlgItemMessage(h, Setup::IDC_DISK_BAR, PBM_GETPOS) * 2, range.iHigh)
      << "a volume above 2 GiB is shown at its scale";
  EXPECT_EQ(GetDlgItemText(h, Setup::IDC_DISK_NUMBER), "Disk Number:     12");
  ui.key(VK_ESCAPE);
  EXPECT_TRUE(IsWindow(h));
  EXPECT_FALSE(state.cancelRequested);
  ui.click(GetDlgItem(h, Setup::IDC_EXIT), vbLeftButton, 3, 3);
  EXPECT_TRUE(state.cancelRequested);
  EXPECT_TRUE(IsWindowVisible(h)) << "it stays until the extraction has stopped";
  DestroyWindow(h);
}

TEST_F(SetupDialogs, TheTempPathDialogTakesTheEditsFolderOnOkAndNothingOnExit) {
  ui.onNextModal([&](HWND h) {
    EXPECT_EQ(GetWindowText(h), "No free disk space");
    expectItems(h, {
                       {IDOK, kButtonClass, "OK", BS_DEFPUSHBUTTON, units(255, 7, 50, 14)},
                       {IDCANCEL, kButtonClass, "Exit", 0, units(255, 24, 50, 14)},
                       {Setup::IDC_TEMP_PATH, kEditClass, "/tmp/full/",
                        ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, units(15, 49, 232, 14)},
                       {-1, kStaticClass, "Current Temp Path:", 0, units(15, 29, 68, 12)},
                       {-1, kStaticClass, "You have no enough free space for temporary files", 0,
                        units(15, 7, 172, 16)},
                       {Setup::IDC_CHANGE, kButtonClass, "Change", 0, units(256, 49, 49, 14)},
                   });
    ui.prompt().answerButton(IDCANCEL);  // Change, then Cancel in the file question
    ui.click(GetDlgItem(h, Setup::IDC_CHANGE), vbLeftButton, 3, 3);
    EXPECT_EQ(GetDlgItemText(h, Setup::IDC_TEMP_PATH), "/tmp/full/") << "Cancel changes nothing";
    SetDlgItemText(h, Setup::IDC_TEMP_PATH, "/srv/room//");
    SetFocus(GetDlgItem(h, Setup::IDC_TEMP_PATH));
    ui.key(VK_RETURN);  // the default button, OK
  });
  EXPECT_EQ(Setup::askTempPath("/tmp/full/"), "/srv/room/");
  ui.onNextModal([&](HWND h) { ui.key(VK_ESCAPE); });
  EXPECT_EQ(Setup::askTempPath("/tmp/full/"), std::nullopt) << "Escape is Exit";
  ui.onNextModal([&](HWND h) { ui.click(GetDlgItem(h, IDCANCEL), vbLeftButton, 3, 3); });
  EXPECT_EQ(Setup::askTempPath("/tmp/full/"), std::nullopt);

  const std::pair<const char*, const char*> edits[] = {
      {"/srv/room", "/srv/room/"},
      {"/srv/room///", "/srv/room/"},
      {"rel\\dir\\", "rel\\dir/"},
  };
  for (const auto& [text, folder] : edits) EXPECT_EQ(Setup::tempPathOfEdit(text), folder);
  EXPECT_EQ(Setup::folderOfChosenFile("/srv/room/file.txt"), "/srv/room");
  EXPECT_EQ(Setup::folderOfChosenFile("/file"), "");
}

// While the engine installs: its line in the label, Exit asking the main window once to cancel.
TEST_F(SetupDialogs, TheInstallDialogShowsTheEnginesLineAndExitAsksToCancel) {
  static std::vector<std::pair<UINT, WPARAM>> asked;
  asked.clear();
  state.mainWindow = Setup::createMainWindow(state, [](HWND, UINT msg, WPARAM w, LPARAM) {
    if (msg == Setup::WM_SETUP_CANCEL) asked.emplace_back(msg, w);
    return LONG_PTR{0};
  });
  const HWND h = Setup::createInstallDialog(state);
  ASSERT_NE(h, 0u);
  EXPECT_TRUE(IsWindowVisible(h));
  EXPECT_EQ(GetWindowText(h), "Installing ...");
  expectItems(h, {
                     {-1, kStaticClass, "The installer is installing the package:", SS_LEFT,
                      units(10, 7, 247, 10)},
                     {Setup::IDC_ENGINE_STATUS, kStaticClass, "", SS_LEFTNOWORDWRAP,
                      units(10, 21, 247, 10)},
                     {Setup::IDC_EXIT, kButtonClass, "Exit", WS_TABSTOP, units(207, 48, 50, 15)},
                 });
  Setup::setEngineStatus(h, "msiexec: Registering the servers");
  EXPECT_EQ(GetDlgItemText(h, Setup::IDC_ENGINE_STATUS), "msiexec: Registering the servers");
  ui.key(VK_ESCAPE);
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(asked.empty());
  ui.click(GetDlgItem(h, Setup::IDC_EXIT), vbLeftButton, 3, 3);
  ui.click(GetDlgItem(h, Setup::IDC_EXIT), vbLeftButton, 3, 3);
  EXPECT_EQ(asked, (std::vector<std::pair<UINT, WPARAM>>{{Setup::WM_SETUP_CANCEL, 0}}));
  Setup::setEngineStatus(h, "msiexec: result 1602");
  EXPECT_EQ(GetDlgItemText(h, Setup::IDC_ENGINE_STATUS),
            "Cancelling: the installer undoes what it did ...");
  EXPECT_TRUE(IsWindowVisible(h)) << "it stays until the engine has ended";
  DestroyWindow(h);
  DestroyWindow(state.mainWindow);
}

// The temporary-folder dialog, which has no owner, opens in the middle of the screen; Change
// opens the platform's file dialog on it: centred on it as far as the screen lets it, with its
// whole frame on the screen, and with the caption of an open-file question.
TEST_F(SetupDialogs, TheFolderDialogOfChangeLiesOnTheScreenCentredOnItsOwner) {
  ui::WindowPrompt windows;
  ui.prompt().answerWith([&](const Prompt& p) { return windows.ask(p); });
  RECT owner{}, chosen{};
  std::string caption;
  ui.onNextModal([&](HWND h) {
    GetWindowRect(h, &owner);
    ui.onNextModal([&](HWND fileDialog) {
      GetWindowRect(fileDialog, &chosen);
      caption = GetWindowText(fileDialog);
      ui.key(VK_ESCAPE);
    });
    ui.click(GetDlgItem(h, Setup::IDC_CHANGE), vbLeftButton, 3, 3);
    ui.click(GetDlgItem(h, IDCANCEL), vbLeftButton, 3, 3);
  });
  EXPECT_EQ(Setup::askTempPath("/tmp/full/"), std::nullopt);
  const ScreenMetrics& screen = screenMetrics();
  EXPECT_EQ(caption, "Open");
  EXPECT_GE(chosen.left, 0);
  EXPECT_GE(chosen.top, 0) << "its caption on the screen";
  EXPECT_LE(chosen.right, screen.widthPixels);
  EXPECT_LE(chosen.bottom, screen.heightPixels);
  EXPECT_EQ(owner.left, (screen.widthPixels - owner.width()) / 2) << "the screen's middle";
  EXPECT_EQ(owner.top, (screen.heightPixels - owner.height()) / 2);
  EXPECT_EQ(chosen.left + chosen.width() / 2, owner.left + owner.width() / 2) << "centred across";
  EXPECT_EQ(chosen.top, std::max(0, owner.top + (owner.height() - chosen.height()) / 2))
      << "centred down as far as the screen lets it";
}

// The dialogs as a user sees them, drawn by the layer's own frame: each picture has the size of
// the template's client area in the layer's default text metric, plus the frame. Each opens in
// the middle of the screen, as the hidden main window that owns most of them is nowhere to be
// seen.
TEST(SetupDialogPictures, EachDialogRendersToAPictureInTheMiddleOfTheScreen) {
  FixedTextMetric metric;
  ScopedTextMetric scopedMetric{metric};
  testing_support::UiHarness ui;
  testing_support::TempFolder folder;
  Setup::SetupState state;
  state.mainWindow =
      Setup::createMainWindow(state, [](HWND, UINT, WPARAM, LPARAM) -> LONG_PTR { return 0; });
  Setup::LanguageDialog languages(state);
  const HWND language = languages.create();
  for (const char* text : {"English", "Deutsch", "Français"}) languages.add(text, "0000");
  languages.select(0);
  ShowWindow(language, SW_SHOW);
  const HWND progress = Setup::createProgressDialog(state);
  Setup::setProgress(progress, Setup::IDC_TOTAL_BAR, 100, 40);
  Setup::setProgress(progress, Setup::IDC_DISK_BAR, 100, 70);
  Setup::setDiskNumber(progress, 2);
  const HWND install = Setup::createInstallDialog(state);
  const ScreenMetrics& screen = screenMetrics();
  const auto picture = [&](const char* name, HWND window) {
    SCOPED_TRACE(name);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(window, &r));
    EXPECT_EQ(r.left, (screen.widthPixels - r.width()) / 2);
    EXPECT_EQ(r.top, (screen.heightPixels - r.height()) / 2);
    ui.pump();
    const Pixmap picture = framedImage(window);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(picture.width, client.right + kFramedExtraWidth);
    const std::string path = folder / (std::string(name) + ".png");
    const auto png = writePng(picture);
    TempFolder::write(path, std::string(png.begin(), png.end()));
    EXPECT_GT(TempFolder::read(path).size(), 100u) << name;
  };
  picture("language", language);
  picture("progress", progress);
  picture("install", install);
  ui.onNextModal([&](HWND h) {
    picture("temp_path", h);
    ui.click(GetDlgItem(h, IDCANCEL), vbLeftButton, 3, 3);
  });
  Setup::askTempPath("/tmp/a folder with a long name/where the set would go/");
  languages.destroy();
  DestroyWindow(progress);
  DestroyWindow(install);
  DestroyWindow(state.mainWindow);
}
