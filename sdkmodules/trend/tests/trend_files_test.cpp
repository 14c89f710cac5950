// The trend control's recordings on file: the trend data file written and read, the text
// recording read, the save and load commands through the prompt service and the manager's
// questions, and the disconnect question that saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/automation/locale.h"
#include "platform/sys/files.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/fuzz/recording_fuzz_entry.h"
#include "sdkmodules/trend/src/recordings.h"
#include "sdkmodules/trend/tests/trend_control_fixture.h"
#include "testing/corpus_replay.h"
#include "testing/file_failure.h"
#include "testing/source_tree.h"

#include "platform/automation/codepage.h"
#include "sdkmodules/trend/tests/trend_recorder_probe.h"
#include "testing/locales.h"
#include "testing/scripted_prompt.h"

namespace trend_control_tests {
namespace {

namespace chart = CRVHARTSDKTrend2::chart;

std::string committedRecording() {
  return plat::readFile(
      (testing_support::sourceTree() / "sdkmodules/trend/tests/data/three_curves.xml").string());
}

std::string fileText(const std::string& path) { return plat::readFile(path); }

class TrendFilesTest : public TrendControlTest {
 protected:
  std::string caption(int scale) { return get(chart::YScText, {Variant(scale)}).toText(); }
  std::int32_t scaleOf(int curve) { return get(chart::CurveScale, {Variant(curve)}).toI4(); }
  std::string curveText(int curve) { return get(chart::CurveText, {Variant(curve)}).toText(); }
  std::string recordingText() {
    return CRVHARTSDKTrend2::TrendDataText(
        trend->chartObject(), CRVHARTSDKTrend2::TrendRecorderProbe::trendConfig(*trend).Channels());
  }
  // A file of the folder with the trend data file's frame around the given curves.
  std::string dataFile(const std::string& name, const std::string& curves,
                       const std::string& version = "1") {
    return folder.make(name, "<?xml version=\"1.0\"?>\r\n<Trend version=\"" + version +
                                 "\">\r\n<Ranges>\r\n\t<DataRange min='100' max='200'/>\r\n"
                                 "\t<ActualRange min='150' max='190'/>\r\n</Ranges>\r\n\r\n"
                                 "<Curves>\r\n" +
                                 curves + "</Curves>\r\n</Trend>\r\n");
  }
  testing_support::ScopedScriptedPrompt prompt;
};

// Three of the four configured curves hold a variable: the file holds their three blocks, the
// curve without a variable none (its scale 0 would name it after the time axis).
TEST_F(TrendFilesTest, ARecordingIsWrittenByteForByteAsTheCommittedFile) {
  recordThreeOfFour();
  EXPECT_EQ(recordingText(), committedRecording());
}

TEST_F(TrendFilesTest, NumbersAreWrittenWithAPointInEveryLocaleAndReadWithPointOrComma) {
  recordThreeOfFour();
  const std::string english = recordingText();
  {
    plat::LocaleScope german(testing_support::germanLocale());
    EXPECT_EQ(recordingText(), english);
  }
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {{"12,5", 12.5},     {"12.5", 12.5},      {" -3 ", -3},
                        {"1E-05", 0.00001}, {"1.5E+20", 1.5e20}, {"+7", 7}};
  for (const Case& c : cases)
    EXPECT_EQ(CRVHARTSDKTrend2::ReadTrendNumber(c.text), c.value) << c.text;
  for (const char* bad : {"", "abc", "1.2.3", "12 5", "1e999", "nan", "inf"})
    EXPECT_THROW(CRVHARTSDKTrend2::ReadTrendNumber(bad), plat::ComError) << bad;
  EXPECT_EQ(CRVHARTSDKTrend2::TrendNumberText(0.1 + 0.2), "0.3");
  EXPECT_EQ(CRVHARTSDKTrend2::TrendNumberText(-1.5e-20), "-1.5E-20");
}

TEST_F(TrendFilesTest, OnePointIsWrittenWithoutASeparatorAndNoChannelGivesAnEmptyCurveList) {
  configure({{"1", "level", 0, 10, "FF"}}, {"level"});
  variable("level", Variant(3), "m", "Level");
  ASSERT_EQ(initialize(), plat::S_OK);
  const std::string text = recordingText();
  EXPECT_NE(text.find("\t<Values n='1'>\r\n\t\t1704067200 3\r\n\t</Values>\r\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("<!-- Color: HEX BGR 0xFF --> \r\n"), std::string::npos) << text;

  configure({}, {"level"});
  trend->TakeConfiguration(folder / "TrendConfig.xml");
  EXPECT_NE(recordingText().find("<Curves>\r\n</Curves>\r\n</Trend>\r\n"), std::string::npos);
}

TEST_F(TrendFilesTest, ASavedRecordingLoadsBackWithItsPointsCaptionsColoursAndOnlyItsCurves) {
  recordThreeOfFour();
  const std::string path = folder / "saved.xml";
  ASSERT_TRUE(trend->SaveTrendData(path));
  const Lines before[3] = {points(0), points(1), points(2)};
  for (int c = 0; c < 6; ++c)
    CRVHARTSDKTrend2::chart::call(trend->chartObject(), chart::ClearCurve, {Variant(c)});
  trend->LoadTrendData(path);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(points(c), before[c]) << c;
  EXPECT_EQ(caption(1), "Level [m]");
  EXPECT_EQ(curveText(2), "Current [mA]");
  EXPECT_EQ(get(chart::CurveColor, {Variant(1)}).toI4(), 0x00FF00);
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveColors(*trend)[2], 0x0000FF);
  for (int c = 3; c < 6; ++c) {
    EXPECT_EQ(scaleOf(c), 0) << "a curve the file does not name is off: " << c;
    EXPECT_FALSE(get(chart::CurveVisible, {Variant(c)}).toBool()) << c;
  }
  EXPECT_FALSE(get(chart::LockUpdate).toBool());
  // The fit: the flat curve's scale half a unit around its value.
  EXPECT_DOUBLE_EQ(scaleMin(1), 1.0);
  EXPECT_DOUBLE_EQ(scaleMax(1), 2.0);
  EXPECT_DOUBLE_EQ(get(chart::YScRangeMax, {Variant(1)}).toR8(), 2.0);
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::showingLoadedData(*trend));
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend))
      << "loading a data file goes on recording";
}

TEST_F(TrendFilesTest, CaptionsWithMarkupAndCyrillicAreWrittenEscapedAndReadBackEqual) {
  recordThreeOfFour();
  const std::string label = "It's <level> Тренд & Grüße";
  put(chart::YScText, 1, Variant(label));
  const std::string text = recordingText();
  EXPECT_NE(text.find("label='It&apos;s &lt;level&gt; &#1058;&#1088;&#1077;&#1085;&#1076; &amp; "
                      "Gr&#252;&#223;e'"),
            std::string::npos)
      << text;
  for (char c : text) ASSERT_LT(static_cast<unsigned char>(c), 128u) << "the file is ASCII";
  const std::string path = folder.make("escaped.xml", text);
  trend->LoadTrendData(path);
  EXPECT_EQ(caption(1), label);
  EXPECT_EQ(curveText(0), label);
}

TEST_F(TrendFilesTest, TheReaderKeepsAttributesOfThePreviousCurveAndTakesTheLastOfAnId) {
  recordThreeOfFour();
  trend->LoadTrendData(
      dataFile("inherit.xml",
               "\t<Curve id='2' label='Two' color='255'>\r\n\t<Values n='2'>"
               "\r\n\t\t1 5;2 6\r\n\t</Values>\r\n\t</Curve>\r\n"
               "\t<Curve id='3'>\r\n\t<Values n='1'>\r\n\t\t1 7\r\n\t</Values>"
               "\r\n\t</Curve>\r\n"
               "\t<Curve id='3' label='Again'><Values>3 12,5</Values></Curve>\r\n"));
  EXPECT_EQ(caption(2), "Two");
  EXPECT_EQ(get(chart::CurveColor, {Variant(2)}).toI4(), 255) << "colour of the one before";
  EXPECT_EQ(caption(3), "Again");
  EXPECT_EQ(points(2), (Lines{std::to_string(3 - static_cast<long>(startX())) + "=12.5"}));
  EXPECT_EQ(curveText(0), "Curve 0");
  EXPECT_EQ(caption(1), "") << "a curve the file leaves out is reset";
}

// ---- the text recording ----------------------------------------------------------------------

std::string recordingBlock(const std::string& caption, const std::vector<std::string>& points,
                           const std::string& count = "") {
  std::string b = caption + "\r\n 100 \r\n 200 \r\n 150 \r\n 190 \r\n";
  b += (count.empty() ? std::to_string(points.size()) : count) + "\t0\r\n\r\n";
  for (const std::string& p : points) b += p + "\r\n";
  return b + "\r\n\r\n";
}

TEST_F(TrendFilesTest, ATextRecordingLoadsItsBlocksAndSwitchesOffTheCurvesWithoutData) {
  recordThreeOfFour();
  ASSERT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend));
  std::string text = recordingBlock("Level [m]", {"1\t1.5", "2\t2.5", "3\t 3,5"});
  text += recordingBlock("Data 3", {"1\t1"});
  text += recordingBlock("", {"1\t1"});
  text += recordingBlock("No points", {});
  text += recordingBlock("Bare", {"7"}, "0.6");
  text += recordingBlock("Many", {"1\t1", "2\t1e999", "3\t3"});
  trend->LoadTextRecording(folder.make("rec.txt", plat::utf8ToAnsi(text)));
  EXPECT_EQ(points(0), (Lines{std::to_string(1 - static_cast<long>(startX())) + "=1.5",
                              std::to_string(2 - static_cast<long>(startX())) + "=2.5",
                              std::to_string(3 - static_cast<long>(startX())) + "=3"}))
      << "'.' only: '3,5' reads 3";
  EXPECT_EQ(scaleOf(0), 1);
  EXPECT_EQ(scaleOf(1), 0) << "\"Data 3\" is off although it has points";
  EXPECT_EQ(scaleOf(2), 0) << "an empty caption";
  EXPECT_EQ(scaleOf(3), 0) << "no points";
  EXPECT_EQ(points(4), (Lines{std::to_string(-static_cast<long>(startX())) + "=7"}))
      << "a line without a TAB is x 0";
  EXPECT_EQ(pointCount(5), 2) << "a y beyond a double is skipped";
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::observing(*trend) &&
               CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend))
      << "the recording stopped";
  EXPECT_FALSE(CRVHARTSDKTrend2::TrendRecorderProbe::timerRunning(*trend));
  EXPECT_EQ(CRVHARTSDKTrend2::TrendRecorderProbe::curveVarNames(*trend)[0], "");
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::showingLoadedData(*trend));
  EXPECT_FALSE(get(chart::LockUpdate).toBool());
}

TEST_F(TrendFilesTest, ARecordingOfTheStandardTrendPageLoadsIntoTheViewerAtItsTimes) {
  configure({}, {});
  ASSERT_EQ(initialize("isonline=0"), plat::S_OK);
  const std::string path =
      (testing_support::sourceTree() / "sdkmodules/trend/tests/data/trend_page_recording.txt")
          .string();
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  click("cmdLoadCSV");
  EXPECT_EQ(prompt->questions().size(), 1u) << "offline nothing is asked before the load";
  for (int c = 0; c < 6; ++c) {
    Lines expected;
    for (int p = 0; p < 3; ++p)
      expected.push_back(std::to_string(p) + "=" + Variant(c * 1.5 + p * 0.25).toText());
    EXPECT_EQ(points(c), expected) << c;
    EXPECT_EQ(scaleOf(c), c + 1);
  }
  EXPECT_EQ(curveText(0), "Level [m]");
  EXPECT_EQ(caption(2), "Temperature [°C]") << "the page's ANSI code page read back";
  EXPECT_EQ(caption(6), "Curve 5 [%]");
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::showingLoadedData(*trend));
}

// ---- the commands --------------------------------------------------------------------------

// The kind of a recording is its name's last extension, and where that says nothing, what the
// file holds: a recording saved with a date in its name reads back as the trend data it is.
TEST_F(TrendFilesTest, TheLoadCommandReadsByTheLastExtensionElseByWhatTheFileHolds) {
  recordThreeOfFour();
  const std::string xml = recordingText();
  const std::string text = recordingBlock("Loaded", {"1\t4"}) + recordingBlock("x", {}) +
                           recordingBlock("x", {}) + recordingBlock("x", {}) +
                           recordingBlock("x", {}) + recordingBlock("x", {});
  const Lines before[3] = {points(0), points(1), points(2)};

  // Cancel of the open dialog loads nothing, whatever name the dialog still holds.
  CRVHARTSDKTrend2::TrendRecorderProbe::saveLoadDialog(*trend).FileName = folder / "old.xml";
  prompt->answerButton(plat::IDCANCEL);
  click("cmdLoadCSV");
  EXPECT_EQ(prompt->questions().back().title, "Load trend data from file");
  EXPECT_EQ(prompt->questions().back().filter, "*.xml|*.xml|*.txt|*.txt|*.*|*.*");
  EXPECT_EQ(caption(1), "Level [m]");

  const struct {
    std::string name, content;
    bool trendData;
  } files[] = {
      {"k.rec.2026-12-31.xml", xml, true}, {"k2rec", xml, true},
      {"k2rec.2026-12-31", xml, true},     {"k2rec.dat", xml, true},
      {"rec.2024.txt", text, false},       {"rec.2024.old", text, false},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string path = folder.make(f.name, f.content);
    // Online the save question comes first; No loads without saving.
    prompt->answer(plat::PromptAnswer(plat::IDOK, path));
    prompt->answerButton(plat::IDNO);
    click("cmdLoadCSV");
    EXPECT_EQ(prompt->questions().back().text, "Would you like to save Trend data?");
    EXPECT_EQ(prompt->unanswered(), 0u);
    if (f.trendData) {
      EXPECT_EQ(caption(1), "Level [m]");
      for (int c = 0; c < 3; ++c) EXPECT_EQ(points(c), before[c]) << c;
    } else {
      EXPECT_EQ(caption(1), "Loaded");
    }
  }
  const std::pair<std::string_view, std::string_view> extensions[] = {
      {"C:\\data\\rec.2024.xml", "XML"},
      {"/x/a.b/rec", ""},
      {"rec. xml ", "XML"},
      {"C:/a\\b/name.Txt", "TXT"},
      {"k.rec.2026-12-31.xml", "XML"}};
  for (const auto& [path, extension] : extensions)
    EXPECT_EQ(CRVHARTSDKTrend2::FileExtension(path), extension) << path;
  EXPECT_EQ(CRVHARTSDKTrend2::FileNameOfPath("a/b\\c/d"), "c/d");
}

// A file that cannot be read, or holds no whole recording, is refused in words (the file and
// what is wrong with it) and the viewer goes on showing what it showed; a file that passes is
// shown.
TEST_F(TrendFilesTest, ADamagedFileIsRefusedInWordsAndTheViewerStaysAsItWas) {
  configure({}, {});
  ASSERT_EQ(initialize("isonline=0"), plat::S_OK);
  const std::string good = fileText(
      (testing_support::sourceTree() / "sdkmodules/trend/tests/data/three_curves.xml").string());
  const std::string goodText = fileText(
      (testing_support::sourceTree() / "sdkmodules/trend/tests/data/trend_page_recording.txt")
          .string());
  prompt->answer(plat::PromptAnswer(plat::IDOK, folder.make("good.xml", good)));
  click("cmdLoadCSV");
  const std::string shownCaption = caption(1);
  const Lines shown = points(0);
  ASSERT_FALSE(shown.empty());
  const std::string curve = "\t<Curve id='1' label='One' color='1'>";
  const auto document = [&](const std::string& curves, const std::string& version = "1") {
    return "<?xml version=\"1.0\"?>\r\n<Trend version=\"" + version +
           "\">\r\n<Ranges>\r\n\t<DataRange min='100' max='200'/>\r\n\t<ActualRange min='150' "
           "max='190'/>\r\n</Ranges>\r\n\r\n<Curves>\r\n" +
           curves + "</Curves>\r\n</Trend>\r\n";
  };
  const std::string kNotRecording = "The file is not a trend recording.";
  const std::string kDamaged = "The recording is damaged.";
  const std::string kCutShort = "The recording is cut short.";
  const struct {
    std::string what, name, content, reason;
  } rows[] = {
      {"a file that is not there", "", "", "No such file or directory"},
      {"an empty .xml", "empty.xml", "", "The file is empty."},
      {"an empty .txt", "empty.txt", "\r\n", "The file is empty."},
      {"random bytes named .xml", "random.xml", std::string("\x93\x1f\0\xfe<\xa0\r\x01", 8),
       kNotRecording},
      {"a garbage .txt", "garbage.txt", "Dear reader\r\nthis is\r\nno recording\r\n",
       kNotRecording},
      {"a truncated trend data file", "cut.xml", good.substr(0, good.size() / 2), kCutShort},
      {"a truncated text recording", "cut.txt", goodText.substr(0, goodText.size() / 2), kCutShort},
      {"a text recording with an absurd count", "absurd.txt",
       recordingBlock("Big", {"1\t1"}, "99999999999"),
       "A curve of the recording counts 99999999999 points, a number a trend cannot hold."},
      {"a trend data file with an absurd count", "absurd.xml",
       document(curve + "<Values n='99999999999'>1 1</Values></Curve>\r\n"),
       "A curve of the recording counts 99999999999 points, a number a trend cannot hold."},
      {"version 2", "v2.xml", document(curve + "<Values>1 1</Values></Curve>\r\n", "2"),
       kNotRecording},
      {"an XML file of something else", "other.xml", "<?xml version=\"1.0\"?><Other/>",
       kNotRecording},
      {"an id of 9", "id9.xml",
       document(curve + "<Values>1 1</Values></Curve>\r\n"
                        "\t<Curve id='9' label='Nine' color='1'><Values>1 1</Values></Curve>\r\n"),
       kDamaged},
      {"a curve without values", "novalues.xml", document(curve + "</Curve>\r\n"), kDamaged},
      {"a point without its y", "noy.xml", document(curve + "<Values>1 1;2</Values></Curve>\r\n"),
       kDamaged},
      {"a word for a number", "word.xml", document(curve + "<Values>1 one</Values></Curve>\r\n"),
       kDamaged},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string path =
        row.name.empty() ? folder / "missing.xml" : folder.make(row.name, row.content);
    prompt->answer(plat::PromptAnswer(plat::IDOK, path));
    prompt->answerButton(plat::IDOK);  // what is wrong
    click("cmdLoadCSV");
    EXPECT_EQ(prompt->unanswered(), 0u);
    testing_support::expectFileFailureSaid(*prompt, trend->hWnd(), "Trend",
                                           "The trend data could not be loaded.", path, row.reason);
    EXPECT_EQ(caption(1), shownCaption);
    EXPECT_EQ(points(0), shown);
    EXPECT_FALSE(get(chart::LockUpdate).toBool());
  }
  prompt->answer(plat::PromptAnswer(plat::IDOK, folder.make("page.txt", goodText)));
  click("cmdLoadCSV");
  EXPECT_EQ(prompt->unanswered(), 0u);
  EXPECT_EQ(caption(1), "Level [m]");
  EXPECT_EQ(caption(2), "Temperature [°C]");
}

TEST_F(TrendFilesTest, OnlineCancelAtTheSaveQuestionLoadsNothingAndYesLoadsAfterACancelledSave) {
  recordThreeOfFour();
  ASSERT_TRUE(trend->SaveTrendData(folder / "first.xml"));
  put(chart::YScText, 1, Variant("live"));
  prompt->answer(plat::PromptAnswer(plat::IDOK, folder / "first.xml"));
  prompt->answerButton(plat::IDCANCEL);
  click("cmdLoadCSV");
  EXPECT_EQ(caption(1), "live");

  prompt->answer(plat::PromptAnswer(plat::IDOK, folder / "first.xml"));
  prompt->answerButton(plat::IDYES);
  prompt->answerButton(plat::IDCANCEL);  // the save dialog
  click("cmdLoadCSV");
  EXPECT_EQ(prompt->questions().back().title, "Save trend data to file");
  EXPECT_EQ(caption(1), "Level [m]");
  EXPECT_EQ(prompt->unanswered(), 0u);
}

TEST_F(TrendFilesTest, TheOverwriteQuestionKeepsTheFileOnCancelAndAsksAgainOnNo) {
  recordThreeOfFour();
  const std::string path = folder.make("there.xml", "old");
  calls();
  // Cancel: the file stays, the answer is False.
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBBcancel);
  using Outcome = CRVHARTSDKTrend2::ctrlStdTrend::SaveOutcome;
  EXPECT_EQ(trend->SaveTrendDataAs(), Outcome::Cancelled);
  EXPECT_EQ(fileText(path), "old");
  EXPECT_EQ(calls({"MessageBox"}),
            (Lines{"MessageBox Save trend data to file. Warning A file with this name already "
                   "exists. Overwrite?\r\n" +
                   path + " 3 6 6"}))
      << "the question names the file";
  EXPECT_EQ(prompt->questions().back().defaultExt, "xml");
  EXPECT_EQ(prompt->questions().back().filter, "*.xml|*.xml");
  // No, then a cancelled dialog: nothing written.
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBBno);
  prompt->answerButton(plat::IDCANCEL);
  EXPECT_EQ(trend->SaveTrendDataAs(), Outcome::Cancelled);
  EXPECT_EQ(fileText(path), "old");
  // Yes replaces it.
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBByes);
  EXPECT_EQ(trend->SaveTrendDataAs(), Outcome::Written);
  EXPECT_EQ(fileText(path), recordingText());
  EXPECT_EQ(prompt->unanswered(), 0u);
}

// Every save of the recorder that cannot be written says so in the control's window, in its
// language, with the file and the system's reason (nothing goes to the frame's error output),
// and writes nothing; at the disconnect question a failed save asks again, so that the
// recording can go elsewhere, go unsaved or keep the window. The picture save writes the type
// the name says, or gives the chosen type's extension to a name without one.
TEST_F(TrendFilesTest, ASaveThatFailsIsSaidInTheWindowAndTheDisconnectAsksAgain) {
  recordThreeOfFour();
  const std::string locked = folder.make("locked.xml", "old");
  const std::string lockedPicture = folder.make("locked.bmp", "old");
  for (const std::string& file : {locked, lockedPicture})
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  const std::string missing = folder / "no/such/folder";
  const std::string elsewhere = folder / "elsewhere.xml";
  const auto failed = [](const std::string& what, const std::string& file,
                         const std::string& reason) {
    return what + "\r\n" + file + "\r\n" + reason;
  };
  const std::string kData = "The trend data could not be saved.";
  const std::string kPicture = "The picture could not be saved.";
  const std::string kQuestion = "MessageBox Trend Would you like to save Trend data? 3 6 6";
  const std::string kOverwrite =
      "MessageBox Save trend data to file. Warning A file with this "
      "name already exists. Overwrite?\r\n" +
      locked + " 3 6 6";
  enum Step { SaveButton, PictureButton, Disconnect };
  const struct Row {
    std::string what, language;
    Step step;
    std::vector<plat::PromptAnswer> prompts;        // the dialogs and the window's messages
    std::vector<sdk::enumSDKMessageBoxButton> sdk;  // the manager's questions
    std::vector<std::string> said;                  // the window's messages
    Lines asked;                                    // the manager's questions asked
    std::int32_t result;                            // of the disconnect question
  } rows[] = {
      {"the save button, a read-only file",
       "",
       SaveButton,
       {{plat::IDOK, locked}, {plat::IDOK, ""}},
       {sdk::sdkMBByes},
       {failed(kData, locked, "Permission denied")},
       {kOverwrite},
       0},
      {"the save button in German, a folder that does not exist",
       "de",
       SaveButton,
       {{plat::IDOK, missing + "/k2.xml"}, {plat::IDOK, ""}},
       {},
       {failed("Die Trenddaten konnten nicht gespeichert werden.", missing + "/k2.xml",
               "No such file or directory")},
       {},
       0},
      {"the picture as trend data without an extension",
       "",
       PictureButton,
       {{plat::IDOK, missing + "/k2rec", 1}, {plat::IDOK, ""}},
       {},
       {failed(kData, missing + "/k2rec.xml", "No such file or directory")},
       {},
       0},
      {"the picture as a bitmap, a read-only file",
       "",
       PictureButton,
       {{plat::IDOK, lockedPicture, 2}, {plat::IDOK, ""}},
       {sdk::sdkMBByes},
       {failed(kPicture, lockedPicture, "Permission denied")},
       {"MessageBox Save image to file. Warning A file with this name already exists. "
        "Overwrite?\r\n" +
        lockedPicture + " 3 6 6"},
       0},
      {"the picture named .emf with the bitmap type chosen",
       "",
       PictureButton,
       {{plat::IDOK, missing + "/k2.emf", 2}, {plat::IDOK, ""}},
       {},
       {failed(kPicture, missing + "/k2.emf", "No such file or directory")},
       {},
       0},
      {"closing: Yes, a failed save, then Cancel",
       "",
       Disconnect,
       {{plat::IDOK, locked}, {plat::IDOK, ""}},
       {sdk::sdkMBByes, sdk::sdkMBByes, sdk::sdkMBBcancel},
       {failed(kData, locked, "Permission denied")},
       {kQuestion, kOverwrite, kQuestion},
       sdk::sdkQDRCannotDisconnect},
      {"closing: Yes, a failed save, then Yes elsewhere",
       "",
       Disconnect,
       {{plat::IDOK, locked}, {plat::IDOK, ""}, {plat::IDOK, elsewhere}},
       {sdk::sdkMBByes, sdk::sdkMBByes, sdk::sdkMBByes},
       {failed(kData, locked, "Permission denied")},
       {kQuestion, kOverwrite, kQuestion},
       sdk::sdkQDRDisconnectPrepared},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    trend->OnLanguageIDChange(row.language.empty() ? "en" : row.language);
    for (const plat::PromptAnswer& a : row.prompts) prompt->answer(a);
    for (sdk::enumSDKMessageBoxButton b : row.sdk) manager->messageBoxAnswer(b);
    const std::size_t before = prompt->questions().size();
    calls();
    std::int32_t result = 0;
    switch (row.step) {
      case SaveButton: click("cmdSaveCSV"); break;
      case PictureButton: click("cmdSave"); break;
      case Disconnect:
        ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
        EXPECT_EQ(result, row.result);
        break;
    }
    std::vector<std::string> said;
    for (std::size_t k = before; k < prompt->questions().size(); ++k)
      if (const plat::Prompt& q = prompt->questions()[k]; q.kind == plat::PromptKind::Message) {
        said.push_back(q.text);
        EXPECT_EQ(q.title, "Trend");
        EXPECT_EQ(q.style, plat::MB_OK | plat::MB_ICONERROR);
        EXPECT_EQ(q.owner, trend->hWnd()) << "the message box of the control's window";
      }
    EXPECT_EQ(said, row.said);
    EXPECT_EQ(calls({"MessageBox", "ErrorMessage"}), row.asked) << "nothing to the frame";
    EXPECT_EQ(prompt->unanswered(), 0u);
    EXPECT_EQ(fileText(locked), "old");
    EXPECT_EQ(fileText(lockedPicture), "old");
    EXPECT_FALSE(std::filesystem::exists(missing));
  }
  EXPECT_EQ(fileText(elsewhere), recordingText());
  for (const std::string& file : {locked, lockedPicture})
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST_F(TrendFilesTest, NoAfterAFailedSaveLetsTheModuleGoUnsaved) {
  recordThreeOfFour();
  manager->messageBoxAnswer(sdk::sdkMBByes);
  prompt->answer(plat::PromptAnswer(plat::IDOK, folder / "no/such/k2.xml"));
  prompt->answerButton(plat::IDOK);  // the failure said
  manager->messageBoxAnswer(sdk::sdkMBBno);
  calls();
  std::int32_t result = 0;
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(result, sdk::sdkQDRDisconnectPrepared);
  EXPECT_EQ(calls({"MessageBox"}).size(), 2u) << "the question, and again after the failure";
  EXPECT_EQ(prompt->unanswered(), 0u);
}

TEST_F(TrendFilesTest, YesAtTheDisconnectQuestionSavesAndLetsGoOrStaysOnCancel) {
  recordThreeOfFour();
  const std::string path = folder / "closing.xml";
  manager->messageBoxAnswer(sdk::sdkMBByes);
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  std::int32_t result = 0;
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(result, sdk::sdkQDRDisconnectPrepared);
  EXPECT_EQ(fileText(path), recordingText());
}

// Closing right after the recording was saved asks nothing: there is nothing new to save. A
// sample after a save has the question asked again.
TEST_F(TrendFilesTest, ARecordingSavedWithNoSampleSinceIsNotAskedAboutAgain) {
  recordThreeOfFour();
  const auto save = [&](const std::string& name) {
    prompt->answer(plat::PromptAnswer(plat::IDOK, folder / name));
    click("cmdSaveCSV");
    ASSERT_TRUE(std::filesystem::exists(folder / name));
  };
  std::int32_t result = 0;
  save("first.xml");
  ui.advance(1000);  // a sample of each curve
  manager->messageBoxAnswer(sdk::sdkMBBcancel);
  calls();
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(calls({"MessageBox"}).size(), 1u) << "a sample since the save";
  EXPECT_EQ(result, sdk::sdkQDRCannotDisconnect);

  save("second.xml");
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(result, sdk::sdkQDRDisconnectPrepared);
  EXPECT_EQ(calls({"MessageBox"}), Lines{}) << "no question right after the save";
}

TEST_F(TrendFilesTest, YesAtTheDisconnectQuestionAndCancelAtTheOverwriteQuestionKeepsTheWindow) {
  recordThreeOfFour();
  const std::string path = folder.make("closing.xml", "old");
  manager->messageBoxAnswer(sdk::sdkMBByes);
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBBcancel);
  std::int32_t result = 0;
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(result, sdk::sdkQDRCannotDisconnect);
  EXPECT_EQ(fileText(path), "old");
}

// The committed corpus of the readers' fuzz target, replayed on the registered chart: written,
// truncated and broken files, comma decimals, huge counts, escaped labels.
TEST_F(TrendFilesTest, EveryRecordingInputOfTheCorpusIsReadOrRefused) {
  EXPECT_GE(testing_support::replayCorpus("sdkmodules/trend/fuzz/recording_corpus",
                                          &trend_fuzz::recordingEntry),
            10u);
}

}  // namespace
}  // namespace trend_control_tests
