// The engine's windows headless: the folder dialog with its proposal and its Change and
// Install, the progress dialog and its Cancel, and every outcome in a message box in words.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/draw/text_metric.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/control_messages.h"
#include "platform/ui/dialog.h"
#include "platform/win/prompt.h"
#include "platform/win/win.h"
#include "standins/installer/engine_windows.h"
#include "testing/installer_packages.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"
#include "testing/ui_harness.h"

using installer_tests::database;
using installer_tests::file;
using MsiEngine::WindowedRun;
using testing_support::TempFolder;

namespace {

namespace fs = std::filesystem;
using namespace plat;

class EngineWindows : public ::testing::Test {
 protected:
  MsiEngine::InstallRequest request(const std::string& package, MsiEngine::UiLevel ui,
                                    MsiEngine::Rows properties = {}) const {
    MsiEngine::InstallRequest r;
    r.package = package;
    r.ui = ui;
    r.properties = std::move(properties);
    r.productDatabase = scratch / "products";
    return r;
  }
  std::string package(const std::string& rows = {}) const {
    return installer_tests::writePackage(
        scratch, "product.msi",
        {file("Package.xml", database(installer_tests::kTestProduct, proposed, rows)),
         file("bin/tool", "tool", 0755),
         file("lib/actions.so", TempFolder::read(TEST_ACTIONS_LIBRARY), 0755)});
  }
  // The outcome box: its text and icon, answered OK.
  void expectOutcome(const std::string& text, UINT icon) {
    ASSERT_FALSE(prompt->questions().empty());
    const Prompt& box = prompt->questions().back();
    EXPECT_EQ(box.kind, PromptKind::Message);
    EXPECT_EQ(box.title, "Test product Setup");
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.style & 0xF0u, icon);
  }

  FixedTextMetric metric;
  ScopedTextMetric scopedMetric{metric};
  testing_support::UiHarness ui;
  testing_support::ScopedScriptedPrompt prompt;
  TempFolder scratch;
  const std::string proposed = scratch / "programs/app";
  std::atomic<bool> cancel{false};
};

}  // namespace

TEST_F(EngineWindows, TheFolderDialogProposesTheTargetAndInstallsWhereTheUserSays) {
  WindowedRun run(request(package(), MsiEngine::UiLevel::Full), cancel);
  run.start();
  const HWND dialog = run.folderDialog();
  ASSERT_NE(dialog, 0u);
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(GetWindowText(dialog), "Test product Setup");
  EXPECT_EQ(GetDlgItemText(dialog, MsiEngine::IDC_ENGINE_PROMPT),
            "Test product will be installed into this folder:");
  EXPECT_EQ(GetDlgItemText(dialog, MsiEngine::IDC_ENGINE_FOLDER), proposed);
  EXPECT_EQ(GetDlgItemText(dialog, MsiEngine::IDC_ENGINE_CHANGE), "Change...");
  EXPECT_EQ(GetDlgItemText(dialog, plat::IDOK), "Install");
  EXPECT_EQ(GetDlgItemText(dialog, plat::IDCANCEL), "Cancel");
  EXPECT_FALSE(fs::exists(scratch / "programs")) << "nothing is made before Install";

  // Change asks for a folder, starting at the nearest one that exists.
  prompt->answer(PromptAnswer(plat::IDOK, scratch / "chosen"));
  ui.click(GetDlgItem(dialog, MsiEngine::IDC_ENGINE_CHANGE));
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(prompt->questions()[0].kind, PromptKind::Folder);
  EXPECT_EQ(prompt->questions()[0].owner, dialog);
  EXPECT_EQ(prompt->questions()[0].initialDir, scratch.path());
  EXPECT_EQ(GetDlgItemText(dialog, MsiEngine::IDC_ENGINE_FOLDER), scratch / "chosen");
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, MsiEngine::IDC_ENGINE_FOLDER))
      << "the user goes on typing in the folder's text";

  // A folder that is no target says why, and the dialog stays.
  SetDlgItemText(dialog, MsiEngine::IDC_ENGINE_FOLDER, scratch / "chosen/../other");
  prompt->answerButton(plat::IDOK);
  ui.click(GetDlgItem(dialog, plat::IDOK));
  ASSERT_EQ(prompt->questions().size(), 2u);
  EXPECT_NE(prompt->questions()[1].text.find("has a \"..\" part, which is refused"),
            std::string::npos)
      << prompt->questions()[1].text;
  EXPECT_EQ(prompt->questions()[1].style & 0xF0u, MB_ICONWARNING);
  EXPECT_TRUE(IsWindow(dialog));

  const std::string chosen = scratch / "chosen/app";
  SetDlgItemText(dialog, MsiEngine::IDC_ENGINE_FOLDER, chosen);
  prompt->answerButton(plat::IDOK);
  ui.click(GetDlgItem(dialog, plat::IDOK));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_NE(run.progressDialog(), 0u);
  run.serveUntilEnded();
  EXPECT_TRUE(run.ended());
  EXPECT_EQ(run.result(), 0u);
  expectOutcome("Test product 1.0 has been installed into " + chosen + ".", MB_ICONINFORMATION);
  EXPECT_EQ(TempFolder::read(chosen + "/bin/tool"), "tool");
  EXPECT_FALSE(fs::exists(proposed));
  EXPECT_EQ(prompt->unanswered(), 0u);
}

// Cancel in the folder dialog, or a signal while it waits, ends the run with 1602 and leaves
// everything as it was; only the user's Cancel is answered with a box.
TEST_F(EngineWindows, ACancelBeforeInstallingChangesNothing) {
  const std::string p = package();
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "a signal" : "Cancel");
    cancel = false;
    WindowedRun run(request(p, MsiEngine::UiLevel::Full), cancel);
    run.start();
    ASSERT_NE(run.folderDialog(), 0u);
    const std::size_t asked = prompt->questions().size();
    if (bySignal) {
      cancel = true;
      ui.advance(250);
    } else {
      prompt->answerButton(plat::IDOK);
      ui.click(GetDlgItem(run.folderDialog(), plat::IDCANCEL));
    }
    EXPECT_TRUE(run.ended());
    EXPECT_EQ(run.result(), MsiEngine::kUserExit);
    if (bySignal)
      EXPECT_EQ(prompt->questions().size(), asked) << "a signal's end waits for nobody";
    else
      expectOutcome("The installation of Test product was cancelled; nothing was changed.",
                    MB_ICONWARNING);
    EXPECT_FALSE(fs::exists(scratch / "programs"));
    EXPECT_FALSE(fs::exists(scratch / "products"));
  }
}

// A failure shows its reason: a damaged package at once, a failed install at its end (the
// reduced interface asks for no folder).
TEST_F(EngineWindows, AFailureReachesTheUserInWords) {
  const std::string damaged = scratch.make("damaged.msi", "not a package");
  prompt->answerButton(plat::IDOK);
  WindowedRun refused(request(damaged, MsiEngine::UiLevel::Full), cancel);
  refused.start();
  EXPECT_TRUE(refused.ended());
  EXPECT_EQ(refused.result(), MsiEngine::kInstallFailure);
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(
      prompt->questions()[0].text.rfind("damaged.msi could not be installed: the package ", 0), 0u)
      << prompt->questions()[0].text;
  EXPECT_EQ(prompt->questions()[0].style & 0xF0u, MB_ICONERROR);

  const std::string failing = package(
      "<CustomAction Name=\"Fail\" Kind=\"deferred\" Library=\"lib/actions.so\" "
      "Entry=\"FailAction\"/>\n");
  prompt->answerButton(plat::IDOK);
  WindowedRun run(request(failing, MsiEngine::UiLevel::Reduced), cancel);
  run.start();
  EXPECT_EQ(run.folderDialog(), 0u);
  ASSERT_NE(run.progressDialog(), 0u);
  EXPECT_EQ(GetWindowText(run.progressDialog()), "Test product Setup");
  run.serveUntilEnded();
  EXPECT_EQ(run.result(), MsiEngine::kInstallFailure);
  expectOutcome("Test product could not be installed: the action Fail failed", MB_ICONERROR);
  EXPECT_FALSE(fs::exists(proposed));
}

// The progress dialog shows the step and the bar and stays served while the run works; its
// Cancel stops the run, which rolls back.
TEST_F(EngineWindows, CancelInTheProgressDialogRollsBack) {
  int ready[2], go[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(go), 0);
  const std::string held = package(
      "<CustomAction Name=\"Hold\" Kind=\"deferred\" Library=\"lib/actions.so\" "
      "Entry=\"HoldUntilReleased\" Data=\"" +
      std::to_string(ready[1]) + " " + std::to_string(go[0]) + "\"/>\n");
  WindowedRun run(request(held, MsiEngine::UiLevel::Reduced), cancel);
  run.start();
  const HWND dialog = run.progressDialog();
  ASSERT_NE(dialog, 0u);
  // The run reaches its actions and waits there; the dialog shows where it is.
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ui.pump();
  EXPECT_EQ(GetDlgItemText(dialog, MsiEngine::IDC_ENGINE_STEP), "Configuring Test product");
  EXPECT_EQ(SendDlgItemMessage(dialog, MsiEngine::IDC_ENGINE_BAR, PBM_GETPOS), 10'000)
      << "the files are all written";
  ui.click(GetDlgItem(dialog, plat::IDCANCEL));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, plat::IDCANCEL)));
  prompt->answerButton(plat::IDOK);
  ::close(go[1]);
  run.serveUntilEnded();
  EXPECT_EQ(run.result(), MsiEngine::kUserExit);
  expectOutcome("The installation of Test product was cancelled; nothing was changed.",
                MB_ICONWARNING);
  EXPECT_FALSE(fs::exists(scratch / "programs"));
  ::close(ready[0]);  // the action closed the ends it was given
}
