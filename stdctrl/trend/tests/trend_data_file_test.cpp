// The trend data file: the writer's exact text, the round trip in every locale, the lenient
// reader and its error rules, and the fuzz corpus replayed.
#include "stdctrl/trend/src/trend_data_file.h"

#include <fstream>
#include <sstream>

#include "platform/automation/locale.h"
#include "stdctrl/trend/fuzz/trend_data_entry.h"
#include "stdctrl/trend/tests/trend_fixture.h"
#include "testing/corpus_replay.h"
#include "testing/locales.h"
#include "testing/source_tree.h"
#include "testing/temp_folder.h"

namespace {

namespace tf = VXRHCRVH__000Ctrl::trend;
using trend_fixture::tid::TimeDataMax;
using trend_fixture::tid::TimeDataMin;
using trend_fixture::tid::TimeMax;
using trend_fixture::tid::TimeMin;

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Point {
  double time, value;
  bool operator==(const Point&) const = default;
};

class TrendDataFileTest : public trend_fixture::TrendHostTest {
 protected:
  static std::vector<Point> pointsOf(plat::Unknown* chart, int curve) {
    std::vector<Point> out;
    for (int k = 1; k <= pointCount(chart, curve); ++k) {
      double t = 0, v = 0;
      std::int32_t status = 0;
      tf::call(chart, trend_fixture::tid::GetPointTime,
               {Variant(curve), Variant(k), Variant::byRef(&t), Variant(1)});
      tf::call(chart, trend_fixture::tid::GetPointValue,
               {Variant(curve), Variant(k), Variant::byRef(&v), Variant::byRef(&status),
                Variant(false), Variant(1)});
      out.push_back({t, v});
    }
    return out;
  }
  // Loads the text from a file into the chart.
  tf::TrendDataRead load(plat::Unknown* chart, const std::string& text) {
    const std::string path = folder_.make("load" + std::to_string(++files_) + ".txt", text);
    return tf::LoadTrendData(chart, path);
  }
  // Two points on each of the six curves, to see which curves a load reaches.
  static void fill(plat::Unknown* chart) {
    for (int c = 0; c < 6; ++c) {
      addPoint(chart, c, 1, 1);
      addPoint(chart, c, 2, 2);
    }
  }

  testing_support::TempFolder folder_;
  int files_ = 0;
};

TEST(TrendNumberText, NumbersHaveFifteenDigitsAndTheRuntimesExponentFormsWithAPoint) {
  const plat::LocaleScope german(testing_support::germanLocale());
  const std::pair<double, std::string_view> cases[] = {
      {0, "0"},
      {45292.5, "45292.5"},
      {-1.25, "-1.25"},
      {1e-05, "0.00001"},
      {1e-12, "1E-12"},
      {1.5e20, "1.5E+20"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345678.0, "1.23456789012346E+17"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(tf::trendNumberText(value), text) << value;
}

TEST_F(TrendDataFileTest, AnEmptyChartSavesSixBlocksOfNineLines) {
  plat::Unknown* chart = addChart();
  put(chart, TimeDataMin, Variant(45292.5));
  put(chart, TimeDataMax, Variant(-1.25));
  put(chart, TimeMin, Variant(0.0));
  put(chart, TimeMax, Variant(1e-12));
  put(chart, trend_fixture::tid::TimeTitle, Variant("Time"));
  for (int k = 1; k <= 6; ++k)
    put(chart, trend_fixture::tid::ScaleTitle, k, Variant("Scale " + std::to_string(k)));
  const std::string path = folder_ / "empty.txt";
  tf::SaveTrendData(chart, path);
  std::string expected;
  // Each curve's block carries the title of its own scale, c + 1.
  for (std::string title : {"Scale 1", "Scale 2", "Scale 3", "Scale 4", "Scale 5", "Scale 6"})
    expected += title + "\r\n 45292.5 \r\n-1.25 \r\n 0 \r\n 1E-12 \r\n0\t0\r\n\r\n\r\n\r\n";
  EXPECT_EQ(fileText(path), expected);
}

// The recording the trend page writes is the one the SDK trend recorder's viewer reads in its
// tests (sdkmodules/trend/tests/data): three points a second apart on each curve, each block
// under its own curve's title, "°C" in the ANSI code page both readers take.
TEST_F(TrendDataFileTest, ARecordingIsWrittenAsTheFileTheTrendViewerReads) {
  plat::Unknown* chart = addChart();
  put(chart, trend_fixture::tid::TimeTitle, Variant("Time"));
  put(chart, trend_fixture::tid::ScaleTitle, 1, Variant("Level [m]"));
  put(chart, trend_fixture::tid::ScaleTitle, 2, Variant("Temperature [°C]"));
  for (int k = 2; k <= 5; ++k)
    put(chart, trend_fixture::tid::ScaleTitle, k + 1,
        Variant("Curve " + std::to_string(k) + " [%]"));
  constexpr double kStart = 1704067200;  // 2024-01-01 00:00:00
  for (int c = 0; c < 6; ++c)
    for (int p = 0; p < 3; ++p) addPoint(chart, c, kStart + p, c * 1.5 + p * 0.25);
  put(chart, TimeDataMin, Variant(kStart));
  put(chart, TimeDataMax, Variant(kStart + 2));
  put(chart, TimeMin, Variant(kStart - 118));
  put(chart, TimeMax, Variant(kStart + 2));
  const std::string path = folder_ / "page.txt";
  tf::SaveTrendData(chart, path);
  EXPECT_EQ(fileText(path), fileText((testing_support::sourceTree() /
                                      "sdkmodules/trend/tests/data/trend_page_recording.txt")
                                         .string()));
}

TEST_F(TrendDataFileTest, ARecordingSavedInADecimalCommaLocaleLoadsBackUnchanged) {
  const plat::LocaleScope german(testing_support::germanLocale());
  plat::Unknown* recorded = addChart();
  put(recorded, trend_fixture::tid::TimeTitle, Variant("Zeit"));
  for (int k = 1; k <= 6; ++k)
    put(recorded, trend_fixture::tid::ScaleTitle, k, Variant("Füllstand " + std::to_string(k)));
  for (int c = 0; c < 6; ++c)
    for (int p = 0; p < 3; ++p) addPoint(recorded, c, 45292.25 + p / 86400.0, c * 1.5 - p / 3.0);
  put(recorded, TimeDataMin, Variant(45292.25));
  put(recorded, TimeDataMax, Variant(45292.75));
  put(recorded, TimeMin, Variant(45292.125));
  put(recorded, TimeMax, Variant(45292.875));
  const std::string path = folder_ / "recording.txt";
  tf::SaveTrendData(recorded, path);
  const std::string text = fileText(path);
  EXPECT_EQ(text.find(','), std::string::npos);
  EXPECT_NE(text.find("45292.25"), std::string::npos);

  plat::Unknown* loaded = addChart();
  bool opened = false;
  EXPECT_EQ(tf::LoadTrendData(loaded, path, [&] { opened = true; }).fault,
            tf::TrendDataFault::None);
  EXPECT_TRUE(opened);
  for (int c = 0; c < 6; ++c) {
    SCOPED_TRACE(c);
    const std::vector<Point> a = pointsOf(recorded, c), b = pointsOf(loaded, c);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(a[i].time, b[i].time, 1e-9);
      EXPECT_NEAR(a[i].value, b[i].value, 1e-12);
    }
  }
  EXPECT_EQ(tf::titleOfScale(loaded, 0), "Time") << "the time axis keeps its own title";
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(tf::titleOfScale(loaded, k), "Füllstand " + std::to_string(k));
    EXPECT_EQ(get(loaded, trend_fixture::tid::CurveLabel, {Variant(k - 1)}).toText(),
              "Füllstand " + std::to_string(k));
  }
  for (plat::DispId m : {TimeDataMin, TimeDataMax, TimeMin, TimeMax})
    EXPECT_DOUBLE_EQ(get(loaded, m).toR8(), get(recorded, m).toR8()) << m;
}

// A block of the text layout: title, the four ranges, the count line, an empty line, points and
// the two empty lines after them.
std::string dataBlock(std::string_view title, std::string_view count, std::string_view points) {
  return std::string(title) + "\r\n 45292,5 \r\n45292.75\r\n\t45292.5 \r\n 45292.75 \r\n" +
         std::string(count) + "\r\n\r\n" + std::string(points) + "\r\n\r\n";
}
// Five blocks of one point each after a first one.
std::string recordingAfter(const std::string& first) {
  std::string text = first;
  for (int c = 1; c < 6; ++c) text += dataBlock("C" + std::to_string(c), "1\t1", "5\t6\r\n");
  return text;
}

TEST_F(TrendDataFileTest, AWholeRecordingIsReadLeniently) {
  struct Case {
    std::string name, text;
    std::vector<Point> first;  // the first curve after the load; the others hold (5, 6)
  };
  std::string withoutLastLines = recordingAfter(dataBlock("T", "1\t1", "1\t1\r\n"));
  withoutLastLines.resize(withoutLastLines.size() - 4);
  const Case cases[] = {
      {"comma decimals",
       recordingAfter(dataBlock("T", "2\t2", "45292,5\t1,5\r\n45292.75\t-2,25\r\n")),
       {{45292.5, 1.5}, {45292.75, -2.25}}},
      {"a count that rounds half to even",
       recordingAfter(dataBlock("T", "2.5\t0", "1\t1\r\n2\t2\r\n")),
       {{1, 1}, {2, 2}}},
      {"a count line without a TAB counts none", recordingAfter(dataBlock("T", "3", "")), {}},
      {"a count of -1 counts none", recordingAfter(dataBlock("T", "-1\t-1", "")), {}},
      {"a value beyond a double is left out",
       recordingAfter(dataBlock("T", "3\t3", "1\t1E999\r\n2\t2\r\n3\t3\r\n")),
       {{2, 2}, {3, 3}}},
      {"lone CRs end lines, line feeds are skipped",
       recordingAfter("T\r 0\r 0\r 0\r 0\r2\t2\r\r4\n5\t\n6\r7\t8\r\r\r"),
       {{45, 6}, {7, 8}}},
      {"a line without a TAB is a value at time 0",
       recordingAfter(dataBlock("T", "1\t1", "12.5\r\n")),
       {{0, 12.5}}},
      {"the values the runtime writes for no number",
       recordingAfter(dataBlock("T", "2\t2", "1\t1.#QNAN\r\n2\t-1.#IND\r\n")),
       {{1, 1}, {2, -1}}},
      {"the last block without its two empty lines", withoutLastLines, {{1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Unknown* chart = addChart();
    fill(chart);
    const tf::TrendDataRead read = load(chart, c.text);
    EXPECT_EQ(read.fault, tf::TrendDataFault::None);
    EXPECT_EQ(pointsOf(chart, 0), c.first);
    for (int curve = 1; curve < 6; ++curve)
      EXPECT_EQ(pointsOf(chart, curve), (std::vector<Point>{{5, 6}})) << curve;
  }
}

// A file that is no whole recording is refused with what is wrong with it, and the chart keeps
// every curve as it was: nothing of it is read in.
TEST_F(TrendDataFileTest, AFileThatIsNoWholeRecordingIsRefusedAndTheChartStaysAsItWas) {
  using F = tf::TrendDataFault;
  const std::string whole = recordingAfter(dataBlock("T", "2\t2", "1\t1\r\n2\t2\r\n"));
  std::string laterRangeBroken = whole;
  laterRangeBroken.replace(laterRangeBroken.find("C1\r\n 45292,5 "), 13, "C1\r\nxyz");
  struct Case {
    std::string name, text;
    F fault;
    std::string detail;
  };
  const Case cases[] = {
      {"an empty file", "", F::Empty, ""},
      {"blanks and line ends only", " \r\n\t\r\n", F::Empty, ""},
      {"random bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), F::NotRecording,
       ""},
      {"a garbage text", "Dear reader,\r\nthis is no recording.\r\nRegards\r\n", F::NotRecording,
       ""},
      {"line feeds only", "no tabs at all\nline feeds only\n", F::NotRecording, ""},
      {"cut inside the points", whole.substr(0, whole.find("2\t2\r\n\r\n\r\nC1")), F::CutShort, ""},
      {"cut after three blocks", whole.substr(0, whole.find("C3")), F::CutShort, ""},
      {"a count beyond 32 bits", recordingAfter(dataBlock("T", "99999999999\t1", "1\t1\r\n")),
       F::Count, "99999999999"},
      {"a count beyond the lines that follow", dataBlock("T", "2000000000\t3", "1\t2\r\n3\t4\r\n"),
       F::CutShort, ""},
      {"a range that is no number in a later block", laterRangeBroken, F::Damaged, ""},
      {"a point that is no number", recordingAfter(dataBlock("T", "2\t2", "1\t1\r\nabc\tdef\r\n")),
       F::Damaged, ""},
      {"a time beyond a double", recordingAfter(dataBlock("T", "2\t2", "1\t1\r\n1E999\t2\r\n")),
       F::Damaged, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Unknown* chart = addChart();
    fill(chart);
    put(chart, trend_fixture::tid::ScaleTitle, 1, Variant("before"));
    bool accepted = false;
    const std::string path = folder_.make("refused" + std::to_string(++files_) + ".txt", c.text);
    const tf::TrendDataRead read = tf::LoadTrendData(chart, path, [&] { accepted = true; });
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.detail, c.detail);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(tf::titleOfScale(chart, 1), "before");
    for (int curve = 0; curve < 6; ++curve)
      EXPECT_EQ(pointsOf(chart, curve), (std::vector<Point>{{1, 1}, {2, 2}})) << curve;
  }
}

TEST_F(TrendDataFileTest, AFileThatCannotBeReadOrWrittenAnswersTheSystemsReason) {
  plat::Unknown* chart = addChart();
  fill(chart);
  bool accepted = false;
  const tf::TrendDataRead missing =
      tf::LoadTrendData(chart, folder_ / "missing.txt", [&] { accepted = true; });
  EXPECT_EQ(missing.fault, tf::TrendDataFault::Unreadable);
  EXPECT_EQ(missing.detail, "No such file or directory");
  EXPECT_FALSE(accepted);
  EXPECT_EQ(pointCount(chart, 0), 2);
  EXPECT_EQ(tf::SaveTrendData(chart, folder_ / "no/such/folder.txt"), "No such file or directory");
  EXPECT_EQ(tf::SaveTrendData(chart, folder_ / "written.txt"), "");
}

TEST(TrendDataFuzzCorpus, EveryInputReadsWithinTheReadersContract) {
  EXPECT_GT(testing_support::replayCorpus(
                "stdctrl/trend/fuzz/corpus",
                [](const std::uint8_t* d, std::size_t n) { trend_fuzz::readTrendDataBytes(d, n); }),
            6u);
}

}  // namespace
