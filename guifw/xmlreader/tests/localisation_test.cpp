// The localisation file: which language blocks are read, the scopes and the texts they set,
// the built-in labels, the language switch, the display order of enumeration items, and the
// failures of a damaged file with their reports.
#include <gtest/gtest.h>

#include "guifw/basedisplay/logger.h"
#include "guifw/xmlreader/src/loc_error_handler.h"
#include "guifw/xmlreader/tests/description_fixture.h"
#include "guifw/xmlreader/tests/xml_reader_probe.h"
#include "testing/scripted_prompt.h"

using namespace guixml_testing;
using namespace CRVH__000GUIXMLREADERLib;
using CRVH__000DtmBaseDisplayCtrl::Logger;
using CRVH__000GuiXmlReader::LabelledElement;
using plat::S_FALSE;
using plat::S_OK;
using plat::Variant;

namespace {

const char* kLocalised = R"(
  <LABEL_DEC LABEL_ID="tag"/><LABEL_DEC LABEL_ID="deOnly"/>
  <VAR_DEC VAR_ID="level"><DATATYPE>DD_FLOAT</DATATYPE></VAR_DEC>
  <VAR_DEC VAR_ID="mode"><DATATYPE>DD_ENUM8</DATATYPE><ENUM_ITEM VALUE="1"/><ENUM_ITEM VALUE="2" DDSTRING="two"/>
    <ENUM_ITEM VALUE="3"/><ENUM_ITEM VALUE="2" DDSTRING="other"/></VAR_DEC>
  <FUNCTION_ID ID="1"><MODULE MOD_REF="m"/></FUNCTION_ID>
  <MODULE_DEC MOD_ID="m"><NAVIGATION_AREA><MENU_DEC MENU_ID="menu"/></NAVIGATION_AREA>
    <PARDIS_AREA><PARDIS_DEC PARDIS_ID="page" xsi:type="dn:custompardisdecType"/></PARDIS_AREA></MODULE_DEC>)";

std::string globalIds(const std::string& ids) {
  return R"(<SCOPE ID="GLOBAL">)" + ids + "</SCOPE>";
}

// One text of the model, by a key "what:identifier".
std::string textOf(ReadModel& read, const std::string& key) {
  const std::string what = key.substr(0, key.find(':'));
  const std::string id = key.substr(key.find(':') + 1);
  auto& s = read.store();
  const auto* declared = dynamic_cast<const LabelledElement*>(s.declIndex.findChild(id));
  if (what == "label") return declared ? declared->label() : "<none>";
  if (what == "tooltip") return declared ? declared->tooltip() : "<none>";
  if (what == "topic") return declared ? declared->helpTopic() : "<none>";
  if (what == "keyed") {
    std::string out = declared && declared->isConditionalLabel() ? "conditional" : "plain";
    if (declared)
      for (const auto& k : declared->keyedTexts())
        out += ";" + k.ddString + "|" + k.label + "|" + k.tooltip;
    return out;
  }
  if (what == "enums") {
    Variant items;
    if (read.model->GetParameterEnumItems(id, PAR_VARIABLE, &items) != S_OK) return "<none>";
    std::string out;
    const auto& a = items.array();
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(a.count(1)); ++r)
      out += (r ? ";" : "") + a.get(r, 0).toText() + "|" + a.get(r, 1).toText() + "|" +
             a.get(r, 2).toText() + "|" + a.get(r, 3).toText();
    return out;
  }
  if (what == "gui") {
    std::string text = "<none>";
    read.model->GetGuiLabel(id, &text);
    return text;
  }
  if (what == "help") {
    return id == "dtm" ? s.dtmHelpPath + "|" + std::to_string(s.dtmHelpAnchor)
                       : s.uiHelpPath + "|" + std::to_string(s.uiHelpAnchor);
  }
  if (what == "inModule") {
    const auto* e = dynamic_cast<const LabelledElement*>(s.firstModule("m")->findChild(id));
    return e ? e->label() : "<none>";
  }
  return "<unknown probe>";
}

TEST(Localisation, BlocksScopesAndTextsTable) {
  struct Row {
    const char* name;
    std::string blocks;
    const char* language;
    bool loose;
    std::vector<std::pair<const char*, const char*>> texts;
  } rows[] = {
      {"a de block after the default block",
       R"(<LANG ID="en" DEFAULT="1">)" +
           globalIds(
               R"(<ID NAME="tag"><LABEL>Tag</LABEL></ID><ID NAME="level"><LABEL>Level</LABEL></ID>)") +
           R"(</LANG><LANG ID="de">)" + globalIds(R"(<ID NAME="tag"><LABEL>Marke</LABEL></ID>)") +
           "</LANG>",
       "de",
       false,
       {{"label:tag", "Marke"}, {"label:level", "Level"}}},
      {"the default block after the de block",
       R"(<LANG ID="de">)" + globalIds(R"(<ID NAME="tag"><LABEL>Marke</LABEL></ID>)") +
           R"(</LANG><LANG DEFAULT="1">)" + globalIds(R"(<ID NAME="tag"><LABEL>Tag</LABEL></ID>)") +
           "</LANG>",
       "de",
       false,
       {{"label:tag", "Tag"}}},
      {"a language without a block",
       R"(<LANG ID="en" DEFAULT="1">)" + globalIds(R"(<ID NAME="tag"><LABEL>Tag</LABEL></ID>)") +
           R"(</LANG><LANG ID="de">)" + globalIds(R"(<ID NAME="tag"><LABEL>Marke</LABEL></ID>)") +
           "</LANG>",
       "fr",
       false,
       {{"label:tag", "Tag"}}},
      {"DEFAULT true and 1 with a blank mark no default",
       R"(<LANG ID="x" DEFAULT="true">)" + globalIds(R"(<ID NAME="tag"><LABEL>A</LABEL></ID>)") +
           R"(</LANG><LANG ID="y" DEFAULT="1 ">)" +
           globalIds(R"(<ID NAME="level"><LABEL>B</LABEL></ID>)") + "</LANG>",
       "fr",
       false,
       {{"label:tag", ""}, {"label:level", ""}}},
      {"another language's block is not read",
       R"(<LANG ID="ru">)" + globalIds(R"(<ID NAME="tag"><LABEL>RU</LABEL></ID>)") + "</LANG>",
       "en",
       false,
       {{"label:tag", ""}}},
      {"a DD string label leaves the plain label",
       R"(<LANG DEFAULT="1">)" +
           globalIds(R"(<ID NAME="tag"><LABEL>Plain</LABEL><LABEL DDSTRING="1">One</LABEL>
             <TOOLTIP DDSTRING="2">Tip two</TOOLTIP><LABEL DDSTRING="2">Two</LABEL><TOOLTIP>Tip</TOOLTIP></ID>)") +
           "</LANG>",
       "en",
       false,
       {{"label:tag", "Plain"},
        {"tooltip:tag", "Tip"},
        {"keyed:tag", "conditional;1|One|;2|Two|Tip two"}}},
      {"tooltips and help topics",
       R"(<LANG DEFAULT="1">)" +
           globalIds(
               R"(<ID NAME="level"><TOOLTIP>The level</TOOLTIP><HELPTOPIC>level.htm</HELPTOPIC></ID>)") +
           "</LANG>",
       "en",
       false,
       {{"tooltip:level", "The level"}, {"topic:level", "level.htm"}, {"keyed:level", "plain"}}},
      // ENUM texts: by value, and by DD string where one is given; an unknown value changes
      // nothing; the items follow the order of their texts, those without one keeping theirs.
      {"enumeration texts",
       R"(<LANG DEFAULT="1">)" +
           globalIds(
               R"(<ID NAME="mode"><ENUM ID="3" LEGEND="L3">Three</ENUM><ENUM ID="2" DDSTRING="other">Other two</ENUM>
             <ENUM ID="2">Two</ENUM><ENUM ID="9">Nine</ENUM></ID>)") +
           "</LANG>",
       "en",
       false,
       {{"enums:mode", "|1||;Three|3|L3|;Other two|2||other;Two|2||two"}}},
      {"an ENUM without LEGEND empties the legend",
       R"(<LANG DEFAULT="1">)" +
           globalIds(R"(<ID NAME="mode"><ENUM ID="3" LEGEND="L3">Three</ENUM></ID>)") +
           R"(</LANG><LANG ID="de">)" +
           globalIds(R"(<ID NAME="mode"><ENUM ID="3">Drei</ENUM></ID>)") + "</LANG>",
       "de",
       false,
       {{"enums:mode", "|1||;|2||two;|2||other;Drei|3||"}}},
      {"SDKSTDGUI translates a built-in label and makes a new one",
       R"(<LANG DEFAULT="1"><SCOPE ID="SDKSTDGUI"><ID NAME="toolInfoRangeTo"><LABEL>bis </LABEL></ID>
           <ID NAME="myKey"><LABEL>Mine</LABEL></ID></SCOPE></LANG>)",
       "en",
       false,
       {{"gui:toolInfoRangeTo", "bis "}, {"gui:myKey", "Mine"}, {"label:myKey", "<none>"}}},
      {"the built-in texts with their blanks",
       "",
       "en",
       false,
       {{"gui:toolInfoRangeTo", "up to "},
        {"gui:toolInfoRangeRest", " characters allowed"},
        {"gui:toolInfoStateErrorText", "Error: "},
        {"gui:toolInfoStateErrorCode", "Error code: "},
        {"gui:naviColumnHeadLabel", "Label"},
        {"gui:toolInfoDateFormat", "Format: DD.MM.YYYY (Year 1900 .. 2155)"},
        {"gui:navBarCloseButton", "Close"},
        {"gui:closeButton", "<none>"}}},
      {"the help files anywhere in a block",
       R"(<LANG DEFAULT="1"><HELPFILE FREF="dtm.pdf" ANCHORS="EQTOHELPTOPIC"/>)" +
           globalIds(R"(<ID NAME="tag"><UIHELPFILE FREF="ui.pdf" ANCHORS="NO"/></ID>)") + "</LANG>",
       "en",
       false,
       {{"help:dtm", "dtm.pdf|2"}, {"help:ui", "ui.pdf|0"}}},
      {"a help file without ANCHORS keeps the anchor type",
       R"(<LANG DEFAULT="1"><HELPFILE FREF="a.pdf" ANCHORS="NO"/><HELPFILE FREF="b.pdf"/><UIHELPFILE/></LANG>)",
       "en",
       false,
       {{"help:dtm", "b.pdf|0"}, {"help:ui", "|1"}}},
      {"ANCHORS in lower case",
       R"(<LANG DEFAULT="1"><HELPFILE FREF="a.pdf" ANCHORS="eqtohelptopic"/></LANG>)",
       "en",
       true,
       {{"help:dtm", "a.pdf|1"}}},
      {"an unknown scope is skipped whole",
       R"(<LANG DEFAULT="1"><SCOPE ID="nowhere"><ID NAME="tag"><LABEL>X</LABEL></ID><HELPFILE FREF="x.pdf"/></SCOPE>
           <SCOPE ID="m"><ID NAME="page"><LABEL>Page</LABEL></ID></SCOPE></LANG>)",
       "en",
       false,
       {{"label:tag", ""}, {"help:dtm", "|1"}, {"inModule:page", "Page"}}},
      // An ID its scope does not know reaches that identifier in every index.
      {"a module scope, and IDs the scope does not hold",
       R"(<LANG DEFAULT="1"><SCOPE ID="m"><ID NAME="menu"><LABEL>Menu</LABEL></ID>
           <ID NAME="tag"><LABEL>Through the declarations</LABEL></ID></SCOPE>)" +
           globalIds(
               R"(<ID NAME="page"><LABEL>Through the module</LABEL></ID><ID NAME="m"><LABEL>Module</LABEL></ID>)") +
           "</LANG>",
       "en",
       false,
       {{"inModule:menu", "Menu"},
        {"label:tag", "Through the declarations"},
        {"inModule:page", "Through the module"},
        {"label:m", "Module"}}},
      {"texts outside an ID or a known element reach nothing",
       R"(<LANG DEFAULT="1"><SCOPE ID="GLOBAL"><ID NAME="nothing"><LABEL>X</LABEL></ID></SCOPE></LANG>)",
       "en",
       false,
       {{"label:tag", ""}, {"label:nothing", "<none>"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ReadModel read(kLocalised, 1, false,
                   localisation(r.blocks, r.loose ? "looseloc.xsd" : "vadadeloc.xsd"), r.language);
    ASSERT_EQ(read.result, S_OK);
    for (const auto& [key, expected] : r.texts) EXPECT_EQ(textOf(read, key), expected) << key;
  }
}

TEST(Localisation, APrettyPrintedFileGivesTextsWithoutTheLayout) {
  const std::string file = R"(<?xml version="1.0" encoding="UTF-8"?>
<LANGUAGE_SUPPORT xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
                  xsi:noNamespaceSchemaLocation="vadadeloc.xsd">
  <!-- the default texts -->
  <LANG ID="en" DEFAULT="1">
    <SCOPE ID="GLOBAL">
      <ID NAME="tag">
        <LABEL>Tag</LABEL>
        <TOOLTIP>  two blanks, kept  </TOOLTIP>
      </ID>
      <ID NAME="mode">
        <ENUM ID="1">One</ENUM>
      </ID>
    </SCOPE>
  </LANG>
</LANGUAGE_SUPPORT>
)";
  ReadModel read(kLocalised, 1, false, file);
  ASSERT_EQ(read.result, S_OK);
  EXPECT_EQ(textOf(read, "label:tag"), "Tag");
  EXPECT_EQ(textOf(read, "tooltip:tag"), "  two blanks, kept  ");
  EXPECT_EQ(textOf(read, "enums:mode"), "One|1||;|2||two;|3||;|2||other");
}

const std::string kTwoLanguages =
    R"(<LANG ID="en" DEFAULT="1">)" + globalIds(R"(<ID NAME="tag"><LABEL>Tag</LABEL></ID>)") +
    R"(</LANG><LANG ID="de">)" +
    globalIds(
        R"(<ID NAME="tag"><LABEL>Marke</LABEL></ID><ID NAME="deOnly"><LABEL>Nur deutsch</LABEL></ID>)") +
    R"(</LANG><LANG ID="en">)" + globalIds(R"(<ID NAME="level"><LABEL>Level</LABEL></ID>)") +
    "</LANG>";

TEST(Localisation, ASwitchKeepsTextsNoReadBlockSets) {
  ReadModel read(kLocalised, 1, false, localisation(kTwoLanguages), "de");
  ASSERT_EQ(read.result, S_OK);
  EXPECT_EQ(textOf(read, "label:tag") + "|" + textOf(read, "label:deOnly") + "|" +
                textOf(read, "label:level"),
            "Marke|Nur deutsch|");
  EXPECT_EQ(read.model->OnLanguageIDChange("en", 0), S_OK);
  std::string language;
  read.model->GetLanguage(&language);
  EXPECT_EQ(language, "en");
  EXPECT_EQ(textOf(read, "label:tag") + "|" + textOf(read, "label:deOnly") + "|" +
                textOf(read, "label:level"),
            "Tag|Nur deutsch|Level");
}

TEST(Localisation, TheLanguageSetBeforeIsNotReadAgain) {
  ReadModel read(kLocalised, 1, false, localisation(kTwoLanguages), "en");
  ASSERT_EQ(read.result, S_OK);
  EXPECT_EQ(read.model->SetLanguage("de"), S_OK);
  EXPECT_EQ(read.model->OnLanguageIDChange("de", 0), S_OK);
  EXPECT_EQ(textOf(read, "label:tag"), "Tag");  // nothing was read
  EXPECT_EQ(read.model->OnLanguageIDChange("fr", 0), S_OK);
  EXPECT_EQ(read.model->OnLanguageIDChange("de", 0), S_OK);
  EXPECT_EQ(textOf(read, "label:tag"), "Marke");
  // The built-in labels are there once, whatever the number of reads.
  EXPECT_EQ(read.store().builtInLabelRecords.size(), 26u);
}

// Enumeration items follow the order of their texts; an item without one keeps its place
// among the items of the same order, none is left out.
TEST(Localisation, EnumerationItemsInTheOrderOfTheirTexts) {
  const char* items = R"(<VAR_DEC VAR_ID="e"><DATATYPE>DD_ENUM8</DATATYPE><ENUM_ITEM VALUE="1"/>
      <ENUM_ITEM VALUE="2"/><ENUM_ITEM VALUE="3"/><ENUM_ITEM VALUE="4"/></VAR_DEC>)";
  struct Row {
    const char* name;
    std::string blocks;
    const char* language;
    const char* expected;
  } rows[] = {
      {"no texts: the declaration order", "", "en", "|1||;|2||;|3||;|4||"},
      {"texts for 3, 1, 2",
       R"(<LANG DEFAULT="1">)" +
           globalIds(
               R"(<ID NAME="e"><ENUM ID="3">c</ENUM><ENUM ID="1">a</ENUM><ENUM ID="2">b</ENUM></ID>)") +
           "</LANG>",
       "en", "c|3||;|4||;a|1||;b|2||"},
      {"texts for every item",
       R"(<LANG DEFAULT="1">)" + globalIds(R"(<ID NAME="e"><ENUM ID="4">d</ENUM>
           <ENUM ID="2">b</ENUM><ENUM ID="1">a</ENUM><ENUM ID="3">c</ENUM></ID>)") +
           "</LANG>",
       "en", "d|4||;b|2||;a|1||;c|3||"},
      // The order counter runs on over blocks: the later block's order wins.
      {"a later block reorders",
       R"(<LANG DEFAULT="1">)" +
           globalIds(
               R"(<ID NAME="e"><ENUM ID="3">c</ENUM><ENUM ID="1">a</ENUM><ENUM ID="2">b</ENUM></ID>)") +
           R"(</LANG><LANG ID="de">)" +
           globalIds(R"(<ID NAME="e"><ENUM ID="2">B</ENUM><ENUM ID="1">A</ENUM></ID>)") + "</LANG>",
       "de", "c|3||;|4||;B|2||;A|1||"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ReadModel read(items, 1, false, localisation(r.blocks), r.language);
    ASSERT_EQ(read.result, S_OK);
    EXPECT_EQ(textOf(read, "enums:e"), r.expected);
  }
}

TEST(Localisation, ConditionalLabelDataAndGuiLabelAnswers) {
  ReadModel read(kLocalised, 1, false,
                 localisation(R"(<LANG DEFAULT="1">)" +
                              globalIds(R"(<ID NAME="tag"><TOOLTIP DDSTRING="b">Tip b</TOOLTIP>
                                <LABEL DDSTRING="a">A</LABEL><LABEL DDSTRING="b">B</LABEL></ID>
                                <ID NAME="level"><LABEL>Level</LABEL></ID>)") +
                              "</LANG>"));
  ASSERT_EQ(read.result, S_OK);
  Variant labels;
  EXPECT_EQ(read.model->GetConditionalLabelData("tag", &labels), S_OK);
  const auto& a = labels.array();
  ASSERT_EQ(a.count(1), 2u);
  ASSERT_EQ(a.count(2), 3u);
  std::string rows;
  for (std::int32_t r = 0; r < 2; ++r)
    rows += a.get(r, 0).toText() + "|" + a.get(r, 1).toText() + "|" + a.get(r, 2).toText() + ";";
  EXPECT_EQ(rows, "b|B|Tip b;a|A|;");  // in the order the DD strings got their first text
  for (const char* id : {"level", "nothing"}) {
    Variant untouched(7);
    EXPECT_EQ(read.model->GetConditionalLabelData(id, &untouched), S_FALSE);
    EXPECT_EQ(untouched.toText(), "7");
  }
  std::string text = "keep";
  EXPECT_EQ(read.model->GetGuiLabel("naviColumnHeadUnit", nullptr), S_OK);
  EXPECT_EQ(read.model->GetGuiLabel("naviColumnHeadunit", &text), S_FALSE);
  EXPECT_EQ(text, "keep");
}

// Logging on; the log's lines from the one that names a file on.
class LocalisationFailure : public WithLogFile {
 protected:
  std::vector<std::string> linesFrom(const std::string& first) const {
    std::vector<std::string> out;
    for (const std::string& line : logTexts())
      if (!out.empty() || line == first) out.push_back(line);
    return out;
  }
};

// Ten levels of entities, each ten of the one below: far more expansions than a file may make.
std::string expandingEntities() {
  std::string doc =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE LANGUAGE_SUPPORT [<!ENTITY a \"aaaaaaaaaa\">";
  for (char c = 'b'; c <= 'j'; ++c) {
    doc += std::string("<!ENTITY ") + c + " \"";
    for (int i = 0; i < 10; ++i) doc += std::string("&") + static_cast<char>(c - 1) + ";";
    doc += "\">";
  }
  return doc + "]>\n" +
         localisation(
             R"(<LANG DEFAULT="1"><SCOPE ID="GLOBAL"><ID NAME="tag"><LABEL>&j;</LABEL></ID></SCOPE></LANG>)")
             .substr(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n").size());
}

TEST_F(LocalisationFailure, DamagedFilesFailWithTheirReportsTable) {
  struct Row {
    const char* name;
    std::string content;          // empty: no file
    const char* report;           // the start of the error handler's line
    const char* named = nullptr;  // the file it names: the localisation file unless given
  } rows[] = {
      {"no file", "", "XMLError at file ("},
      {"no XML", "not a localisation file", "Fatal XMLError at file ("},
      {"binary", std::string("\x00\xff\xfe<\x01", 5), "Fatal XMLError at file ("},
      {"unclosed", localisation("<LANG DEFAULT=\"1\">"), "Fatal XMLError at file ("},
      {"an element the schema lacks",
       localisation(R"(<LANG DEFAULT="1">)" +
                    globalIds(R"(<ID NAME="tag"><LABEL>Kept</LABEL></ID>)") + R"(<WRONG/></LANG>)"),
       "XMLError at file ("},
      {"no schema named", R"(<LANGUAGE_SUPPORT><LANG DEFAULT="1"/></LANGUAGE_SUPPORT>)",
       "XMLError at file ("},
      // A refused location is the file its report names.
      {"a schema by a path", localisation("", "../vadadeloc.xsd"), "XMLError at file (",
       "../vadadeloc.xsd"},
      {"a schema by a URL", localisation("", "http://127.0.0.1:9/vadadeloc.xsd"),
       "XMLError at file (", "http://127.0.0.1:9/vadadeloc.xsd"},
      {"an external entity",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE LANGUAGE_SUPPORT [<!ENTITY x SYSTEM \"secret.txt\">]>\n"
       "<LANGUAGE_SUPPORT xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
       "xsi:noNamespaceSchemaLocation=\"vadadeloc.xsd\"><LANG DEFAULT=\"1\"><SCOPE ID=\"GLOBAL\">"
       "<ID NAME=\"tag\"><LABEL>&x;</LABEL></ID></SCOPE></LANG></LANGUAGE_SUPPORT>",
       "XMLError at file (", "secret.txt"},
      {"expanding entities", expandingEntities(), "Fatal XMLError at file ("},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DescriptionFolder files;
    files.write("secret.txt", "the secret");
    files.write("vadade.xml", description(kLocalised));
    if (r.content.empty())
      std::remove((files.dir() + "vadadeloc.xml").c_str());
    else
      files.write("vadadeloc.xml", r.content);
    testing_support::ScopedScriptedPrompt prompt;
    auto model = plat::makeObject<CRVH__000GuiXmlReader::GuiXmlModel>();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(model->Initialize(files.dir(), "vadade.xml", "vadadeloc.xml", "en", 1, 0), S_FALSE);
    EXPECT_EQ(model->model().parseLocFile(0), -5);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("CDDParserXML: ParseLocFile failed!\n"), std::string::npos) << errors;
    const std::string path = files.dir() + "vadadeloc.xml";
    const auto lines = linesFrom("Parsing file : " + path);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Language : en");
    const std::string named = r.named ? r.named : path;
    EXPECT_EQ(lines[2].rfind(std::string(r.report) + named + ") line,col (", 0), 0u) << lines[2];
    EXPECT_EQ(lines[2].back(), '\n');
    EXPECT_EQ(lines.back(), "CDDParserXML: ParseLocFile() failed!");
    // What the file gave before the failing point stays; the built-in labels are there; no
    // entity of another file was read.
    const auto* tag =
        dynamic_cast<const LabelledElement*>(model->model().declIndex.findChild("tag"));
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->label(), std::string(r.name) == "an element the schema lacks" ? "Kept" : "");
    EXPECT_EQ(model->model().builtInLabelRecords.size(), 26u);
  }
}

TEST_F(LocalisationFailure, AFailedSwitchShowsTheMessageAndAGoodFileReadsAgain) {
  ReadModel read(kLocalised, 1, false, localisation(kTwoLanguages));
  ASSERT_EQ(read.result, S_OK);
  EXPECT_EQ(CRVH__000GuiXmlReader::XmlReaderProbe::locErrors(read.model->model()).errors(), 0);
  read.files.write("vadadeloc.xml", "<LANGUAGE_SUPPORT>");
  testing_support::ScopedScriptedPrompt prompt;
  prompt->answerButton(plat::IDOK);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(read.model->OnLanguageIDChange("de", 0), S_FALSE);
  ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(prompt->questions().size(), 1u);
  EXPECT_EQ(prompt->questions()[0].text, read.store().dataDirectory + "vadade.xml");
  EXPECT_EQ(prompt->questions()[0].title, "Open failed!");
  // A good file again: the next read succeeds though the handler's counts never reset.
  read.files.write("vadadeloc.xml", localisation(kTwoLanguages));
  EXPECT_EQ(read.model->OnLanguageIDChange("en", 0), S_OK);
  EXPECT_EQ(read.model->OnLanguageIDChange("de", 0), S_OK);
  EXPECT_EQ(textOf(read, "label:tag"), "Marke");
}

}  // namespace
