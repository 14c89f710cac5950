#include "platform/ui/common_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win/prompt.h"
#include "testing/error_of.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

using namespace plat;
using testing_support::errorOf;

namespace {

TEST(CommonDialogFiles, TheAnswerSetsTheNameTitleAndFilterAndTheDefaultExtensionIsAdded) {
  const struct {
    const char* what;
    PromptAnswer answer;
    std::string fileName, fileTitle;
    int filterIndex;
  } cases[] = {
      {"a name without extension takes the chosen filter's, not the default one",
       {IDOK, "/data/trend", 2},
       "/data/trend.csv",
       "trend.csv",
       2},
      {"a name with its own extension",
       {IDOK, "/data/trend.csv", 0},
       "/data/trend.csv",
       "trend.csv",
       1},
      {"a point only in the folder",
       {IDOK, "/data.d/trend", 1},
       "/data.d/trend.xml",
       "trend.xml",
       1},
      {"cancel empties the name", {IDCANCEL, "", 0}, "", "", 1},
  };
  for (const auto& c : cases) {
    testing_support::ScopedScriptedPrompt script;
    script->answer(c.answer);
    CommonDialog dlg;
    dlg.DialogTitle = "Open trend";
    dlg.Filter = "Trend (*.xml)|*.xml|Text (*.csv)|*.csv";
    dlg.FilterIndex = 1;
    dlg.DefaultExt = "xml";
    dlg.InitDir = "/data";
    dlg.FileName = "old";
    dlg.Flags = cdlOFNFileMustExist | cdlOFNHideReadOnly;
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, c.fileName) << c.what;
    EXPECT_EQ(dlg.FileTitle, c.fileTitle) << c.what;
    EXPECT_EQ(dlg.FilterIndex, c.filterIndex) << c.what;
    ASSERT_EQ(script->questions().size(), 1u);
    const Prompt& q = script->questions()[0];
    EXPECT_EQ(q.kind, PromptKind::OpenFile);
    EXPECT_EQ(q.title, "Open trend");
    EXPECT_EQ(q.initial, "old");
    EXPECT_EQ(q.filterIndex, 1);
    EXPECT_EQ(q.defaultExt, "xml");
    EXPECT_EQ(q.initialDir, "/data");
    EXPECT_EQ(q.flags, static_cast<UINT>(cdlOFNFileMustExist | cdlOFNHideReadOnly));
  }
}

// A saved file is of the type its name says: the chosen type's extension where the name has
// none, the type of a known extension typed, and a last extension the filter does not know
// followed by the chosen type's. The extension is what follows the last point.
TEST(CommonDialogFiles, ASavedNameGetsTheTypeItsLastExtensionSays) {
  constexpr std::string_view kPictures =
      "Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows Metafile(*.emf)|*.emf";
  constexpr std::string_view kRecorder =
      "Trend Data(*.xml)|*.xml|Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows Metafile(*.emf)|*.emf";
  constexpr std::string_view kData = "*.txt|*.txt|*.*|*.*";
  const struct {
    std::string_view filter;
    int chosen;
    std::string typed;
    std::string fileName;
    int filterIndex;
  } cases[] = {
      {kPictures, 2, "/p/k2zoom", "/p/k2zoom.emf", 2},
      {kPictures, 2, "/p/k2full.bmp", "/p/k2full.bmp", 1},
      {kPictures, 1, "/p/k2full.EMF", "/p/k2full.EMF", 2},
      {kPictures, 1, "/p/k.rec.2026-12-31", "/p/k.rec.2026-12-31.bmp", 1},
      {kPictures, 2, "/p/k2.jpg", "/p/k2.jpg.emf", 2},
      {kPictures, 1, "/p.d/k2", "/p.d/k2.bmp", 1},
      {kRecorder, 1, "/p/k2rec", "/p/k2rec.xml", 1},
      {kRecorder, 3, "/p/k2rec.xml", "/p/k2rec.xml", 1},
      {kData, 2, "/p/rec.dat", "/p/rec.dat", 2},
      {kData, 2, "/p/rec", "/p/rec.txt", 2},
      {kData, 2, "/p/rec.txt", "/p/rec.txt", 1},
  };
  for (const auto& c : cases) {
    testing_support::ScopedScriptedPrompt script;
    script->answer(PromptAnswer(IDOK, c.typed, c.chosen));
    CommonDialog dlg;
    dlg.Filter = std::string(c.filter);
    dlg.DefaultExt = c.filter == kData ? "txt" : "bmp";
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, c.fileName) << c.typed;
    EXPECT_EQ(dlg.FilterIndex, c.filterIndex) << c.typed;
  }
}

// An open of a file that is there keeps its name, extension or none; a name of no file without
// one gets the chosen type's.
TEST(CommonDialogFiles, AnOpenKeepsTheNameOfAFileThatIsThere) {
  testing_support::TempFolder folder;
  const std::string there = folder.make("k2rec", "<Trend/>");
  for (const auto& [typed, opened] : {std::pair<std::string, std::string>{there, there},
                                      {folder / "missing", folder / "missing.xml"}}) {
    testing_support::ScopedScriptedPrompt script;
    script->answer(PromptAnswer(IDOK, typed));
    CommonDialog dlg;
    dlg.Filter = "*.xml|*.xml|*.txt|*.txt|*.*|*.*";
    dlg.DefaultExt = "xml";
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, opened);
  }
}

TEST(CommonDialogFiles, CancelWithCancelErrorRaises32755) {
  testing_support::ScopedScriptedPrompt script;
  script->answerButton(IDCANCEL);
  CommonDialog dlg;
  dlg.CancelError = true;
  dlg.FileName = "keep";
  const ComError e = testing_support::raised([&] { dlg.ShowSave(); });
  EXPECT_EQ(e.number(), cdlCancel);
  EXPECT_EQ(e.description(), "Cancel was selected.");
  EXPECT_EQ(script->questions()[0].kind, PromptKind::SaveFile);
}

TEST(CommonDialogFiles, AFilterWithAnOddNumberOfPartsIsRefusedBeforeAnythingIsAsked) {
  testing_support::ScopedScriptedPrompt script;
  CommonDialog dlg;
  dlg.Filter = "Trend|*.xml|Text";
  dlg.FileName = "keep";
  EXPECT_EQ(errorOf([&] { dlg.ShowOpen(); }), static_cast<std::int32_t>(E_INVALIDARG));
  EXPECT_TRUE(script->questions().empty());
  EXPECT_EQ(dlg.FileName, "keep");
}

TEST(CommonDialogColour, TheColourKindAnswersAColourOrCancel) {
  testing_support::ScopedScriptedPrompt script;
  PromptAnswer chosen{IDOK, ""};
  chosen.colour = 0x00336699u;
  script->answer(chosen).answerButton(IDCANCEL);
  CommonDialog dlg;
  dlg.Color = 0x000000FFu;
  dlg.ShowColor();
  EXPECT_EQ(dlg.Color, 0x00336699u);
  EXPECT_EQ(script->questions()[0].kind, PromptKind::Colour);
  EXPECT_EQ(script->questions()[0].colour, 0x000000FFu);
  dlg.CancelError = true;
  EXPECT_EQ(errorOf([&] { dlg.ShowColor(); }), cdlCancel);
  EXPECT_EQ(dlg.Color, 0x00336699u);
}

TEST(CommonDialogColour, AnAnswerOfTheWrongKindFailsTheAskingCall) {
  PromptAnswer colour{IDOK, ""};
  colour.colour = 0x00FF0000u;
  {
    testing_support::ScopedScriptedPrompt script;
    script->answer(colour);
    CommonDialog dlg;
    dlg.FileName = "keep";
    EXPECT_EQ(errorOf([&] { dlg.ShowOpen(); }), static_cast<std::int32_t>(E_UNEXPECTED));
    EXPECT_EQ(dlg.FileName, "keep");
  }
  {
    testing_support::ScopedScriptedPrompt script;
    script->answer(PromptAnswer{IDOK, "/data/trend.xml"});
    CommonDialog dlg;
    dlg.Color = 5;
    EXPECT_EQ(errorOf([&] { dlg.ShowColor(); }), static_cast<std::int32_t>(E_UNEXPECTED));
    EXPECT_EQ(dlg.Color, 5u);
  }
}

// The printer question proposes the file the PDF printer writes; the file answered is the one.
TEST(CommonDialogPrinter, ThePrinterKindAsksForTheFileOrCancel) {
  testing_support::ScopedScriptedPrompt script;
  script->answer(PromptAnswer{IDOK, "/data/prints/tank.pdf"}).answerButton(IDCANCEL);
  CommonDialog dlg;
  dlg.FileName = "/data/LT-101 Echo Curve.pdf";
  dlg.ShowPrinter();
  EXPECT_EQ(script->questions()[0].kind, PromptKind::Printer);
  EXPECT_EQ(script->questions()[0].initial, "/data/LT-101 Echo Curve.pdf");
  EXPECT_EQ(dlg.FileName, "/data/prints/tank.pdf");
  EXPECT_EQ(dlg.FileTitle, "tank.pdf");
  dlg.CancelError = true;
  EXPECT_EQ(errorOf([&] { dlg.ShowPrinter(); }), cdlCancel);
  EXPECT_EQ(dlg.FileName, "/data/prints/tank.pdf");
}

TEST(MsgBoxTest, AsksThroughTheServiceAndAnswersTheButton) {
  testing_support::ScopedScriptedPrompt script;
  script->answerButton(IDNO);
  EXPECT_EQ(MsgBox("Save the changes?", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, "Trend"), 7);
  const Prompt& q = script->questions()[0];
  EXPECT_EQ(q.kind, PromptKind::Message);
  EXPECT_EQ(q.text, "Save the changes?");
  EXPECT_EQ(q.title, "Trend");
  EXPECT_EQ(q.style, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

}  // namespace
