// The modules configuration as the curve business object reads it: the form, the command
// numbers, the summary entries wherever they stand and the position of the number of rejection
// points, numbers in the neutral locale, and the files that read no curves.
#include "sdkmodules/curvebo/src/modules_config.h"
#include "platform/automation/locale.h"
#include "testing/locales.h"
#include "testing/temp_folder.h"

namespace {

using TKCRVCOMMONBOHART::ConfigKind;
using TKCRVCOMMONBOHART::ModulesConfig;
using TKCRVCOMMONBOHART::ModulesConfigDocument;

// "<kind> data <n> summary <n> write <n> [<pos>/<len> ...] rj <pos>|none"; an entry without its
// position or length shows as "?".
std::string described(const ModulesConfig& r) {
  std::string s = r.kind == ConfigKind::Hart       ? "hart"
                  : r.kind == ConfigKind::Fieldbus ? "fieldbus"
                                                   : "none";
  s += " data " + std::to_string(r.readCurveData) + " summary " +
       std::to_string(r.readCurveSummary) + " write " + std::to_string(r.writeCurveDataIndex) +
       " [";
  for (std::size_t i = 0; i < r.entries.size(); ++i) {
    const auto& e = r.entries[i];
    s += (i ? " " : "") + (e.complete ? std::to_string(e.position) + "/" + std::to_string(e.length)
                                      : std::string("?"));
  }
  return s + "] rj " + (r.hasRejectionPoints ? std::to_string(r.rejectionPointsAt) : "none");
}

// The text read as a record: its description, or "unreadable".
std::string reading(std::string_view text) {
  ModulesConfigDocument doc;
  if (!doc.loadText(text)) return "not loaded";
  ModulesConfig r;
  return doc.read(r) ? described(r) : "unreadable";
}

constexpr std::string_view kCommands =
    "<HARTCommands><ReadCurveData>226</ReadCurveData>"
    "<ReadCurveSummary>199</ReadCurveSummary></HARTCommands>";

TEST(ModulesConfigReading, ReadsEachFormAsItsElementsSay) {
  const struct Case {
    const char* name;
    std::string text;
    std::string read;
  } cases[] = {
      {"the HART form",
       "<C>" + std::string(kCommands) +
           R"(<CurveSummary><Data BytePos="0" Length="2"/><Data BytePos="2" Length="1"/>)"
           R"(<NumberOfRJPoints BytePos="2"/></CurveSummary></C>)",
       "hart data 226 summary 199 write 0 [0/2 2/1] rj 2"},
      {"both sections: the HART form, the fieldbus form's numbers unread",
       "<C><FFRecords><WriteCurveDataIndex>7</WriteCurveDataIndex></FFRecords>" +
           std::string(kCommands) + R"(<Data BytePos="4" SubIndex="9" Length="2"/></C>)",
       "hart data 226 summary 199 write 0 [4/2] rj none"},
      {"the fieldbus form",
       "<C><FFRecords><WriteCurveDataIndex>7</WriteCurveDataIndex><ReadCurveData>3"
       R"(</ReadCurveData></FFRecords><Data BytePos="4" SubIndex="9" Length="2"/></C>)",
       "fieldbus data 3 summary 0 write 7 [9/2] rj none"},
      {"data elements wherever they stand, in document order",
       "<C><A><Data BytePos=\"6\" Length=\"1\"/></A>" + std::string(kCommands) +
           R"(<B><C><Data BytePos="0" Length="2"/></C></B><Data BytePos="2" Length="4"/></C>)",
       "hart data 226 summary 199 write 0 [6/1 0/2 2/4] rj none"},
      {"the first element of a name counts",
       "<C>" + std::string(kCommands) +
           "<ReadCurveData>12</ReadCurveData><NumberOfRJPoints BytePos=\"3\"/>"
           "<NumberOfRJPoints BytePos=\"5\"/></C>",
       "hart data 226 summary 199 write 0 [] rj 3"},
      {"a number of rejection points without its position reads none",
       "<C>" + std::string(kCommands) + "<NumberOfRJPoints/><NumberOfRJPoints BytePos=\"5\"/></C>",
       "hart data 226 summary 199 write 0 [] rj none"},
      {"the summary's own element is not read",
       "<C>" + std::string(kCommands) + "<CurveSummary>70000 or anything</CurveSummary></C>",
       "hart data 226 summary 199 write 0 [] rj none"},
      {"no command section: no form, numbers unset",
       "<C><ReadCurveData>226</ReadCurveData><Data BytePos=\"0\" Length=\"2\"/></C>",
       "none data 0 summary 0 write 0 [0/2] rj none"},
      {"entries without their position or length keep their place",
       "<C>" + std::string(kCommands) +
           R"(<Data Length="2"/><Data BytePos="2"/><Data BytePos="4" Length="2"/></C>)",
       "hart data 226 summary 199 write 0 [? ? 4/2] rj none"},
      {"numbers as automation reads them, blanks and signs and all",
       "<C><HARTCommands/><ReadCurveData> 0226 </ReadCurveData>"
       "<ReadCurveSummary>&amp;HC7</ReadCurveSummary>"
       R"(<Data BytePos=" 3 " Length="+2"/><Data BytePos="-1" Length="1.5"/></C>)",
       "hart data 226 summary 199 write 0 [3/2 -1/2] rj none"},
      {"a command number beyond 16 bits",
       "<C><HARTCommands/><ReadCurveData>70000</ReadCurveData></C>", "unreadable"},
      {"a command number that is no number",
       "<C><HARTCommands/><ReadCurveData>abc</ReadCurveData></C>", "unreadable"},
      {"an empty command number", "<C><HARTCommands/><ReadCurveSummary/></C>", "unreadable"},
      {"a negative command number", "<C><HARTCommands/><ReadCurveData>-3</ReadCurveData></C>",
       "unreadable"},
      {"a position that is no number", R"(<C><Data BytePos="abc" Length="2"/></C>)", "unreadable"},
      {"a length beyond 16 bits", R"(<C><Data BytePos="0" Length="70000"/></C>)", "unreadable"},
      {"a rejection position that is no number", R"(<C><NumberOfRJPoints BytePos="x"/></C>)",
       "unreadable"},
      {"not a document", "<C><HARTCommands></C>", "not loaded"},
      {"no text", "", "not loaded"},
  };
  for (const auto& c : cases) EXPECT_EQ(reading(c.text), c.read) << c.name;
}

// The neutral locale's numbers whatever the thread's: "1.5" is one and a half (rounded to 2),
// where the German locale would read fifteen.
TEST(ModulesConfigReading, NumbersAreReadInTheNeutralLocale) {
  const plat::LocaleScope german(testing_support::germanLocale());
  EXPECT_EQ(reading("<C><HARTCommands/><ReadCurveData>1.5</ReadCurveData></C>"),
            "hart data 2 summary 0 write 0 [] rj none");
  EXPECT_EQ(plat::Locale::current().decimalSeparator, ",") << "the thread's locale is kept";
}

TEST(ModulesConfigReading, TheFileIsLoadedOnceAndTextsAreFoundByName) {
  testing_support::TempFolder folder;
  ModulesConfigDocument doc;
  EXPECT_FALSE(doc.load(folder / "missing.xml"));
  EXPECT_FALSE(doc.loaded());
  ModulesConfig r;
  EXPECT_FALSE(doc.read(r)) << "nothing to read";
  const std::string file = folder.make("c.xml",
                                       "<C><V><UnitsVariable> level_units </UnitsVariable></V>"
                                       "<UnitsVariable>other</UnitsVariable>" +
                                           std::string(kCommands) + "</C>");
  ASSERT_TRUE(doc.load(file));
  EXPECT_EQ(doc.firstText("UnitsVariable"), "level_units");
  EXPECT_FALSE(doc.firstText("ProbeLengthVariable"));
  std::filesystem::remove(file);
  ASSERT_TRUE(doc.read(r)) << "read from the document loaded, not the file";
  EXPECT_EQ(r.readCurveData, 226);
  doc.drop();
  EXPECT_FALSE(doc.loaded());
  EXPECT_FALSE(doc.firstText("UnitsVariable"));
  folder.make("broken.xml", "<C><UnitsVariable>level_units</C>");
  EXPECT_FALSE(doc.load(folder / "broken.xml"));
  EXPECT_FALSE(doc.loaded());
}

}  // namespace
