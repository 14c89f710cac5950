// The trend configuration read from small files: the curves, the menu and the variables each
// file gives, the errors that stop the reading, the message of a file that does not load, and
// what the configuration applies to the control.
#include "sdkmodules/trend/src/trend_config.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/automation/locale.h"
#include "platform/win/prompt.h"
#include "sdkmodules/trend/tests/trend_config_probe.h"
#include "sdkmodules/trend/tests/trend_test_doubles.h"
#include "testing/error_of.h"
#include "testing/scripted_prompt.h"
#include "testing/temp_folder.h"

namespace {

using CRVHARTSDKTrend2::clsCurve;
using CRVHARTSDKTrend2::clsTrendConfig;
using CRVHARTSDKTrend2::TrendConfigProbe;
using plat::Variant;

// What a configuration holds: "id@index par type min..max #colour comment" per curve, then the
// menu, the variables and the format version.
std::string summaryOf(const clsTrendConfig& config) {
  std::string s;
  for (const Variant& item : config.Channels().Items()) {
    const clsCurve* c = CRVHARTSDKTrend2::curveOf(item);
    if (!c) return "not a curve";
    char colour[16];
    std::snprintf(colour, sizeof colour, "%X", static_cast<unsigned>(c->Colour));
    s += c->Id + "@" + std::to_string(c->Index) + " " + c->ParId + " " + c->CurveType + " " +
         Variant(c->Min).toText() + ".." + Variant(c->Max).toText() + " #" + colour + " " +
         c->Comment + "; ";
  }
  s += "menu " + config.MenuName() + (config.IsTakeListFromMenu() ? " (taken)" : "") + "; vars";
  for (const std::string& v : config.VariablesList()) s += " " + v;
  s += "; version " + std::to_string(TrendConfigProbe::FormatVersion(config));
  return s;
}

class TrendConfigTest : public ::testing::Test {
 protected:
  std::string file(const std::string& text) {
    const std::string path = folder.path() + "/TrendConfig" + std::to_string(++files) + ".xml";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The file's root and sections around the body.
  std::string configured(const std::string& body) {
    return file("<?xml version=\"1.0\"?>\n<SDKTrendmodule_Configuration>" + body +
                "</SDKTrendmodule_Configuration>");
  }

  testing_support::TempFolder folder;
  testing_support::ScopedScriptedPrompt prompt;
  int files = 0;
};

TEST_F(TrendConfigTest, EachFileGivesItsCurvesMenuAndVariables) {
  const std::string sixCurves =
      "<curves><curve id='1' par_id='level' type='float' min='0' max='20' colour='0000FF' "
      "comment='Level'/>"
      "<curve id='2' par_id='distance' min='-1.5E1' max='1,5' colour=' 00ff00 '/>"
      "<curve id='3' par_id='volume' min='abc' max='&amp;H10' colour='FFFFFFFF'/>"
      "<curve id='4' par_id='current' colour='FFFF'/>"
      "<curve id='5' par_id='temperature' min=' 1 0 '/>"
      "<curve id='6' par_id='quality'/></curves>";
  struct Case {
    const char* what;
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {"six curves, format 0: the curves' variables",
       "<format version='0'/><variables><variable name='other'/></variables>" + sixCurves,
       "1@0 level float 0..20 #FF Level; 2@1 distance  -15..1 #FF00 ; "
       "3@2 volume  0..16 #FFFFFFFF ; 4@3 current  0..0 #FFFF ; 5@4 temperature  10..0 #0 ; "
       "6@5 quality  0..0 #0 ; menu ; vars level distance volume current temperature quality; "
       "version 0"},
      {"no sections", "", "menu ; vars; version 0"},
      {"only element children, each section's first",
       "<curves>text<!-- a comment --><curve id='1' par_id='level'/><other id='9'/></curves>"
       "<curves><curve id='2' par_id='distance'/></curves>",
       "1@0 level  0..0 #0 ; menu ; vars level; version 0"},
      {"a curve without attributes is skipped",
       "<curves><curve/><curve id='1' par_id='level'/><curve></curve>"
       "<curve id='2' par_id='distance'/></curves>",
       "1@0 level  0..0 #0 ; 2@1 distance  0..0 #0 ; menu ; vars level distance; version 0"},
      {"a second curve of an id is dropped, its index going to the next",
       "<curves><curve id='1' par_id='level'/><curve id='1' par_id='distance'/>"
       "<curve id='2' par_id='volume'/></curves>",
       "1@0 level  0..0 #0 ; 2@1 volume  0..0 #0 ; menu ; vars level volume; version 0"},
      {"format 1 with a menu",
       "<format version='1'/><curves><curve id='1' par_id='level'/></curves>"
       "<menus><menu name='M'/><menu/><menu name='N'/></menus>",
       "1@0 level  0..0 #0 ; menu N (taken); vars; version 1"},
      {"the same menu without the format",
       "<curves><curve id='1' par_id='level'/></curves><menus><menu name='M'/></menus>",
       "1@0 level  0..0 #0 ; menu ; vars level; version 0"},
      {"format 2 with variables, duplicates kept",
       "<format version='2'/><variables><variable name='a'/><variable/><variable name='b'/>"
       "<variable name='a'/></variables>",
       "menu ; vars a b a; version 2"},
      {"names compare with their case",
       "<Format version='1'/><curves><Curve id='1' par_id='level'/></curves>"
       "<menus><menu Name='M'/></menus>",
       "menu ; vars; version 0"},
      {"versions as whole numbers, halves to even",
       "<Supported_versions first='-32768' last='32767'/><format version='2.5'/>"
       "<menus><menu name='M'/></menus>",
       "menu M (taken); vars; version 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clsTrendConfig config;
    ASSERT_EQ(testing_support::errorOf([&] { config.ReadConfiguration(configured(c.body)); }), 0);
    EXPECT_EQ(summaryOf(config), c.expected);
  }
  clsTrendConfig other;
  other.ReadConfiguration(
      file("<?xml version='1.0'?><Configuration><format version='1'/>"
           "<curves><curve id='1' par_id='level'/></curves></Configuration>"));
  EXPECT_EQ(summaryOf(other), "menu ; vars; version 0")
      << "another root: nothing found, no message";
  EXPECT_TRUE(prompt->questions().empty());
}

// A value that does not convert stops the reading there with its error: what was read before
// stays, the rest is not read and the format version's rule does not run.
TEST_F(TrendConfigTest, AValueThatDoesNotConvertStopsTheReading) {
  struct Case {
    const char* what;
    std::string body;
    std::int32_t error;
    std::string expected;
  };
  const std::string menu = "<format version='1'/><menus><menu name='M'/></menus>";
  const Case cases[] = {
      {"a first of 40000, before any curve",
       "<Supported_versions first='40000' last='1'/><curves><curve id='1' par_id='level'/>"
       "</curves>",
       6, "menu ; vars; version 0"},
      {"a last that is no number", "<Supported_versions first='1' last='one'/>", 13,
       "menu ; vars; version 0"},
      {"a version beyond 32 bits", "<format version='4294967296'/>", 6, "menu ; vars; version 0"},
      {"an empty colour in the third curve",
       "<curves><curve id='1' par_id='level' colour='FF'/><curve id='2' par_id='distance'/>"
       "<curve id='3' par_id='volume' colour=''/><curve id='4' par_id='current'/></curves>" +
           menu,
       13, "1@0 level  0..0 #FF ; 2@1 distance  0..0 #0 ; menu ; vars; version 1"},
      {"a colour of nine digits", "<curves><curve id='1' colour='123456789'/></curves>", 6,
       "menu ; vars; version 0"},
      {"a colour that is no hexadecimal number", menu + "<curves><curve colour='0x12'/></curves>",
       13, "menu ; vars; version 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clsTrendConfig config;
    EXPECT_EQ(testing_support::errorOf([&] { config.ReadConfiguration(configured(c.body)); }),
              c.error);
    EXPECT_EQ(summaryOf(config), c.expected);
  }
}

TEST_F(TrendConfigTest, AFileThatDoesNotLoadIsToldAndReadsNothing) {
  const std::string broken = file("<SDKTrendmodule_Configuration><curves>");
  const std::string missing = folder.path() + "/NoSuch.xml";
  for (const std::string& path : {broken, missing}) {
    SCOPED_TRACE(path);
    prompt->answerButton(plat::IDOK);
    clsTrendConfig config;
    config.ReadConfiguration(path);
    EXPECT_EQ(summaryOf(config), "menu ; vars; version 0");
    ASSERT_EQ(prompt->questions().size(), path == broken ? 1u : 2u);
    const plat::Prompt& q = prompt->questions().back();
    EXPECT_EQ(q.text, "Configuration file cannot be loaded at\r\n'" + path +
                          "'\r\nEither file not found or not well-formed.");
    EXPECT_EQ(q.title, "Trend");
    EXPECT_EQ(q.style, plat::MB_OK) << "OK, no icon";
  }
}

TEST_F(TrendConfigTest, TheCurvesAreAppliedToTheControl) {
  trend_tests::Heard heard;
  auto control = plat::makeObject<trend_tests::RecordingTrendControl>(heard);
  clsTrendConfig config;
  config.ReadConfiguration(configured(
      "<curves><curve id='2' par_id='distance'/><curve id='1' par_id='level'/></curves>"));
  config.ApplyDefaultConfiguration(control.get());
  config.ApplyConfiguration(control.get());
  EXPECT_EQ(heard, (trend_tests::Heard{"DefaultConfigure 21", "Configure 1: 2 distance",
                                       "Configure 2: 1 level"}));
  EXPECT_EQ(testing_support::errorOf([&] { config.ApplyConfiguration(nullptr); }), 91);
}

}  // namespace
