// The report's plain text over a table of variable sets: the lines, the base time, the event
// table online, the count kept from an earlier report, a missing event variable; and the value
// text's clean-up and the duration texts.
#include "sdkmodules/savetofile/src/report_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/win/clock.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/variables_reader.h"
#include "sdkmodules/savetofile/tests/item_lists.h"
#include "sdkmodules/savetofile/tests/save_fixture.h"
#include "testing/locales.h"

namespace save_to_file_tests {
namespace {

using plat::Variant;
using TKCRVSaveToFile::BuildReportText;
using TKCRVSaveToFile::clsXmlParameters;
using TKCRVSaveToFile::VariableList;

const std::string kReportLineToken(TKCRVSaveToFile::kLineToken);
const std::string kRule = std::string(94, '-') + "\r\n";
const std::string kHeader = "#    Event\tOccurred                       Duration\r\n";
const std::string kGap(7, ' ');
constexpr double kNoon = 45292.5;  // 2024-01-01 12:00:00

struct Var {
  Var(std::string n, Variant v, std::string u = {}, std::int32_t t = 6,
      std::vector<std::string> i = {})
      : name(std::move(n)), value(std::move(v)), unit(std::move(u)), type(t), items(std::move(i)) {}
  std::string name;
  Variant value;
  std::string unit;
  std::int32_t type;
  std::vector<std::string> items;
};

VariableList listOf(const std::vector<Var>& vars) {
  VariableList list;
  for (const Var& v : vars) {
    list.add(v.name);
    list.find(v.name)->OnGetVariable(v.name, Variant(), v.value, v.unit, Variant(v.type),
                                     v.items.empty() ? Variant() : textItems(v.items));
  }
  return list;
}

// Two events as the device keeps them.
std::vector<Var> twoEvents() {
  return {{"Status_event1", Variant(3), "", 13, {"3:Overfill"}},
          {"Marker1", Variant(7)},
          {"Time_Occurred1", Variant(2.0), "h", 1},
          {"Duration1", Variant(12.25), "h", 1},
          {"Status_event2", Variant(1), "", 13, {"1:Power fail"}},
          {"Marker2", Variant(12)},
          {"Time_Occurred2", Variant(90.0), "s", 1},
          {"Duration2", Variant(-90.0), "s", 1}};
}

std::vector<Var> with(std::vector<Var> a, const std::vector<Var>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ReportText, TheLinesAndTheEventTableFollowTheVariables) {
  registerModuleServers();
  const std::vector<Var> lines = {{"level", Variant(12.5), "m|de|m|kt|.b.m.e.", 1},
                                  {"RunTime", Variant(5.0), "h", 1},
                                  {"EventsFound", Variant(2)},
                                  {"Status_event_local", Variant(3), "", 13, {"3:Overfill"}}};
  const std::string variableLines = "Level\t12.5  m\r\nRunTime\t5  h\r\nEventsFound\t2  \r\n";
  const std::string table = kRule + kHeader + kRule + "07. Overfill\t1/1/2024 9:00:00 AM" + kGap +
                            "  12:15:00\r\n" + "12. Power fail\t1/1/2024 7:01:30 AM" + kGap +
                            " -00:01:30\r\n" + kRule;
  struct ReportCase {
    const char* what;
    std::vector<Var> vars;
    bool online;
    std::int16_t countBefore;
    std::string text;
    std::int16_t countAfter;
    bool missing;
  };
  const ReportCase kCases[] = {
      {"online with events", with(lines, twoEvents()), true, 0, variableLines + table, 2, false},
      {"offline: no table", with(lines, twoEvents()), false, 0, variableLines, 2, false},
      {"no events found", with({{"EventsFound", Variant(0)}}, twoEvents()), true, 5,
       "EventsFound\t0  \r\n", 0, false},
      {"the count of the report before", twoEvents(), true, 1,
       kRule + kHeader + kRule + "07. Overfill\t2:00:00 AM" + kGap + "  12:15:00\r\n" + kRule, 1,
       false},
      {"seconds, and an event without its duration",
       {{"RunTime", Variant(5.0), "sec", 1},
        {"Lastread", Variant(3600.0), "s", 1},
        {"EventsFound", Variant(2)},
        {"Status_event1", Variant(3), "", 13, {"3:Overfill"}},
        {"Marker1", Variant(7)},
        {"Time_Occurred1", Variant(1.0), "H", 1},
        {"Duration1", Variant(0.0), "s", 1},
        {"Status_event2", Variant(1)},
        {"Marker2", Variant(12)},
        {"Time_Occurred2", Variant(2.0)}},
       true,
       0,
       "RunTime\t5  sec\r\nLastread\t1/1/2024 11:00:00 AM\r\nEventsFound\t2  \r\n" + kRule +
           kHeader + kRule + "07. Overfill\t1/1/2024 12:59:55 PM" + kGap + "  00:00:00\r\n" + kRule,
       2,
       true},
  };
  clsXmlParameters parameters;
  ASSERT_TRUE(parameters.ReadLabelsFromText(
      "<LANGUAGE_SUPPORT><LANG ID=\"en\"><SCOPE ID=\"GLOBAL\"><ID NAME=\"level\"><LABEL>Level"
      "</LABEL></ID></SCOPE></LANG></LANGUAGE_SUPPORT>"));
  for (const ReportCase& c : kCases) {
    SCOPED_TRACE(c.what);
    const VariableList list = listOf(c.vars);
    std::int16_t count = c.countBefore;
    const TKCRVSaveToFile::ReportText report =
        BuildReportText({parameters, list, c.online, kNoon}, count);
    EXPECT_EQ(report.text, c.text);
    EXPECT_EQ(count, c.countAfter);
    EXPECT_EQ(report.eventMissing, c.missing);
  }
}

// The texts a driver gives in several languages (enumeration items, units, event texts) are
// written in the report's language, and its dates all in the locale's short date.
TEST(ReportText, EveryTextIsInTheReportsLanguageAndEveryDateInOneFormat) {
  registerModuleServers();
  const std::vector<std::string> units = {"45:m|de|m|kt|.b.m.e.",
                                          "47:in|fr|po|de|Zoll|kt|.b.in.e."};
  const std::vector<Var> vars = {
      {"level_units", Variant(47), "", 13, units},
      {"level", Variant(2.5), "in|fr|po|de|Zoll|kt|.b.in.e.", 1},
      {"alarms", Variant(5), "", 17, {"1:High|de|Hoch", "2:Low|de|Tief", "4:Loss|de|Verlust"}},
      {"date", Variant(std::int32_t{(14 << 16) | (3 << 8) | 124}), "", 20},
      {"unset", Variant(std::int32_t{0}), "", 20},
      {"RunTime", Variant(24.0), "h", 1},
      {"EventsFound", Variant(1)},
      {"Status_event1", Variant(3), "", 13, {"3:Overfill|de|Überfüllung|ru|Перелив"}},
      {"Marker1", Variant(1)},
      {"Time_Occurred1", Variant(2.0), "h", 1},
      {"Duration1", Variant(30.0), "s", 1}};
  struct LanguageCase {
    const char* language;
    plat::Locale locale;
    std::string text;
  };
  const LanguageCase kCases[] = {
      {"en", plat::Locale::english(),
       "level_units\tin  \r\nlevel\t2.5  in\r\nalarms\tHigh,\r\n\tLoss  \r\n"
       "date\t3/14/2024  \r\nunset\t0/0/1900  \r\nRunTime\t24  h\r\n"
       "EventsFound\t1  \r\n" +
           kRule + kHeader + kRule + "01. Overfill\t12/31/2023 2:00:00 PM" + kGap +
           "  00:00:30\r\n" + kRule},
      {"de", testing_support::germanLocale(),
       "level_units\tZoll  \r\nlevel\t2,5  Zoll\r\nalarms\tHoch,\r\n\tVerlust  \r\n"
       "date\t14.03.2024  \r\nunset\t00.00.1900  \r\nRunTime\t24  h\r\n"
       "EventsFound\t1  \r\n" +
           kRule + kHeader + kRule + "01. Überfüllung\t31.12.2023 14:00:00" + kGap +
           "  00:00:30\r\n" + kRule},
  };
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    const plat::LocaleScope locale(c.locale);
    clsXmlParameters parameters;
    parameters.LanguageID = c.language;
    const VariableList list = listOf(vars);
    std::int16_t count = 0;
    EXPECT_EQ(BuildReportText({parameters, list, true, kNoon}, count).text, c.text);
  }
}

TEST(ReportText, AValueThatCannotBeShownAsItsTypeKeepsItsOwnText) {
  clsXmlParameters parameters;
  const VariableList list = listOf({{"made", Variant(std::string("soon")), "", 20},
                                    {"RunTime", Variant(std::string("never")), "h", 1},
                                    {"EventsFound", Variant(std::string("many"))}});
  std::int16_t count = 3;
  const TKCRVSaveToFile::ReportText report =
      BuildReportText({parameters, list, false, kNoon}, count);
  EXPECT_EQ(report.text, "made\tsoon  \r\nRunTime\tnever  h\r\nEventsFound\tmany  \r\n");
  EXPECT_EQ(count, 3) << "a count that is no number keeps the one before";
}

TEST(ReportText, CleanValueTextAndTheDurations) {
  using TKCRVSaveToFile::CleanValueText;
  using TKCRVSaveToFile::FormatHours;
  using TKCRVSaveToFile::FormatSeconds;
  EXPECT_EQ(CleanValueText("  A" + kReportLineToken + "B" + kReportLineToken + "C  "),
            "A,\r\n\tB,\r\n\tC");
  EXPECT_EQ(CleanValueText(std::string("a\0b\xC3\xBF", 5)), "a b ");
  EXPECT_EQ(CleanValueText("\xD1\x8F"), "\xD1\x8F") << "U+044F stays";
  struct Duration {
    double value;
    const char* hours;
    const char* seconds;
  };
  constexpr Duration kDurations[] = {
      {12.25, "  12:15:00", "  00:00:12"},  {1.5, "  01:30:00", "  00:00:01"},
      {0, "  00:00:00", "  00:00:00"},      {-90, " -90:00:00", " -00:01:30"},
      {3725, "  3725:00:00", "  01:02:05"}, {360000, "  360000:00:00", "  100:00:00"},
  };
  for (const Duration& d : kDurations) {
    EXPECT_EQ(FormatHours(d.value), d.hours) << d.value;
    EXPECT_EQ(FormatSeconds(d.value), d.seconds) << d.value;
  }
}

}  // namespace
}  // namespace save_to_file_tests
