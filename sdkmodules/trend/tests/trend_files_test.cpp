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

TEST_F(TrendFilesTest, BrokenFilesEndTheLoadWhereTheyBreakWithTheLockReleased) {
  recordThreeOfFour();
  struct Case {
    std::string name, curves, version;
    std::vector<std::string> captions;  // scales 1 to 3 afterwards
  };
  const Case cases[] = {
      {"version 2",
       "\t<Curve id='1' label='One' color='1'>\r\n\t<Values>1 1</Values>\r\n\t</Curve>\r\n",
       "2",
       {"", "", ""}},
      {"an id of 9",
       "\t<Curve id='1' label='One' color='1'><Values>1 1</Values></Curve>\r\n"
       "\t<Curve id='9' label='Nine' color='1'><Values>1 1</Values></Curve>\r\n"
       "\t<Curve id='2' label='Two' color='1'><Values>1 1</Values></Curve>\r\n",
       "1",
       {"One", "", ""}},
      {"no values",
       "\t<Curve id='1' label='One' color='1'></Curve>\r\n"
       "\t<Curve id='2' label='Two' color='1'><Values>1 1</Values></Curve>\r\n",
       "1",
       {"One", "", ""}},
      {"a point without y",
       "\t<Curve id='2' label='Two' color='1'><Values>1 1;2</Values></Curve>\r\n",
       "1",
       {"", "Two", ""}},
      {"a word for a number",
       "\t<Curve id='3' label='Three' color='1'><Values>1 one</Values></Curve>\r\n",
       "1",
       {"", "", "Three"}},
  };
  for (const Case& c : cases) {
    trend->LoadTrendData(dataFile("broken.xml", c.curves, c.version));
    for (int s = 1; s <= 3; ++s)
      EXPECT_EQ(caption(s), c.captions[static_cast<std::size_t>(s - 1)]) << c.name << " " << s;
    EXPECT_FALSE(get(chart::LockUpdate).toBool()) << c.name;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(curveText(i), i < 3 && !c.captions[static_cast<std::size_t>(i)].empty()
                                  ? c.captions[static_cast<std::size_t>(i)]
                                  : "Curve " + std::to_string(i))
          << c.name << " " << i;
  }
  // A file that is no XML changes no curve.
  put(chart::YScText, 1, Variant("kept"));
  trend->LoadTrendData(folder.make("no.xml", "<Trend"));
  EXPECT_EQ(caption(1), "kept");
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

TEST_F(TrendFilesTest, AShortTextRecordingOrAHugeCountEndsAtTheEndOfTheFile) {
  recordThreeOfFour();
  std::string text = recordingBlock("One", {"1\t1"});
  text += recordingBlock("Two", {"1\t2", "2\t3"}, "2000000000");
  trend->LoadTextRecording(folder.make("short.txt", text));
  EXPECT_EQ(caption(1), "One");
  EXPECT_EQ(pointCount(1), 4) << "the unread lines of the end read as points";
  EXPECT_EQ(scaleOf(2), 3) << "the curves after the end stay on";
  EXPECT_EQ(curveText(3), "Curve 3");
  EXPECT_FALSE(get(chart::LockUpdate).toBool());

  // Three whole blocks: three curves, the others as the start left them, on.
  text = recordingBlock("A", {"1\t1"}) + recordingBlock("B", {"1\t2"}) +
         recordingBlock("C", {"1\t3", "2\t4"});
  trend->LoadTextRecording(folder.make("three.txt", text));
  EXPECT_EQ(caption(1), "A");
  EXPECT_EQ(caption(3), "C");
  EXPECT_EQ(pointCount(2), 2);
  EXPECT_EQ(pointCount(3), -1);
  EXPECT_EQ(curveText(4), "Curve 4");
  EXPECT_EQ(scaleOf(5), 6) << "the fit and the switch-off do not run after a short file";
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

TEST_F(TrendFilesTest, TheLoadCommandReadsByTheKindAfterTheFirstPointOfTheName) {
  recordThreeOfFour();
  struct Case {
    std::string path, extension;
  };
  const Case cases[] = {{"C:\\data\\rec.2024.xml", "2024.XML"},
                        {"/x/a.b/rec", ""},
                        {"rec. xml ", "XML"},
                        {"C:/a\\b/name.Txt", "TXT"}};
  for (const Case& c : cases) EXPECT_EQ(CRVHARTSDKTrend2::FileExtension(c.path), c.extension);
  EXPECT_EQ(CRVHARTSDKTrend2::FileNameOfPath("a/b\\c/d"), "c/d");

  // Cancel of the open dialog loads nothing, whatever name the dialog still holds.
  CRVHARTSDKTrend2::TrendRecorderProbe::saveLoadDialog(*trend).FileName = folder / "old.xml";
  prompt->answerButton(plat::IDCANCEL);
  click("cmdLoadCSV");
  EXPECT_EQ(prompt->questions().back().title, "Load trend data from file");
  EXPECT_EQ(prompt->questions().back().filter, "*.xml|*.xml|*.txt|*.txt|*.*|*.*");
  EXPECT_EQ(caption(1), "Level [m]");

  // A name with two points is a text recording; online the save question comes first, and No
  // loads without saving.
  const std::string text =
      folder.make("rec.2024.xml", recordingBlock("Loaded", {"1\t4"}) + recordingBlock("x", {}) +
                                      recordingBlock("x", {}) + recordingBlock("x", {}) +
                                      recordingBlock("x", {}) + recordingBlock("x", {}));
  prompt->answer(plat::PromptAnswer(plat::IDOK, text));
  prompt->answerButton(plat::IDNO);
  click("cmdLoadCSV");
  EXPECT_EQ(prompt->questions().back().text, "Would you like to save Trend data?");
  EXPECT_EQ(prompt->questions().back().title, "Trend");
  EXPECT_EQ(caption(1), "Loaded");
  EXPECT_TRUE(CRVHARTSDKTrend2::TrendRecorderProbe::showingLoadedData(*trend));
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
  EXPECT_FALSE(trend->SaveTrendDataAs());
  EXPECT_EQ(fileText(path), "old");
  EXPECT_EQ(calls({"MessageBox"}),
            (Lines{"MessageBox Save trend data to file. Warning A file with this name already "
                   "exists. Overwrite? 3 6 6"}));
  EXPECT_EQ(prompt->questions().back().defaultExt, "xml");
  EXPECT_EQ(prompt->questions().back().filter, "*.xml|*.xml");
  // No, then a cancelled dialog: nothing written.
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBBno);
  prompt->answerButton(plat::IDCANCEL);
  EXPECT_FALSE(trend->SaveTrendDataAs());
  EXPECT_EQ(fileText(path), "old");
  // Yes replaces it.
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBByes);
  EXPECT_TRUE(trend->SaveTrendDataAs());
  EXPECT_EQ(fileText(path), recordingText());
  EXPECT_EQ(prompt->unanswered(), 0u);
}

TEST_F(TrendFilesTest, AFileThatCannotBeWrittenStaysAsItWasAndTheErrorIsShownOnce) {
  recordThreeOfFour();
  // A read-only file refuses the write for every user, root included.
  const std::string path = folder.make("locked.xml", "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  calls();
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBByes);
  EXPECT_FALSE(trend->SaveTrendDataAs());
  EXPECT_EQ(fileText(path), "old");
  const Lines errors = calls({"ErrorMessage"});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  // The disconnect question takes the failed save for no save: the window stays.
  manager->messageBoxAnswer(sdk::sdkMBByes);
  prompt->answer(plat::PromptAnswer(plat::IDOK, path));
  manager->messageBoxAnswer(sdk::sdkMBByes);
  std::int32_t result = 0;
  ASSERT_EQ(trend->QueryDisconnect(&result), plat::S_OK);
  EXPECT_EQ(result, sdk::sdkQDRCannotDisconnect);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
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
