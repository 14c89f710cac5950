// The messages reader on files of the test's own: the lookups by language with the fallback,
// the rules of the file, and files that are missing, broken or too large.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/dispatch/dispatch.h"
#include "sdkmodules/echocurve/src/echo_list_modes.h"
#include "sdkmodules/echocurve/src/xml_labels.h"
#include "testing/temp_folder.h"

namespace {

using ECHO_CURVE_GUI::clsXmlLabels;

constexpr std::string_view kLabelsFixture = R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <LCID id="en">
    <Message id="cmdRefresh">Refresh</Message>
    <Message id="OnlyEnglish">Only in English</Message>
    <Message id="Twice">First</Message>
    <Message id="Twice">Second</Message>
    <Message id="Spaced">  kept as written </Message>
    <Message id="Mixed">a<![CDATA[<b>]]>c</Message>
    <Message>no id</Message>
    <VarName id="VarName.InALanguage">in_a_language</VarName>
    <VarValue id="VarValue.InALanguage">3</VarValue>
  </LCID>
  <LCID id="de">
    <Message id="cmdRefresh">Aktualisieren</Message>
    <Message id="Twice">Erste</Message>
    <Message id="Twice">Zweite</Message>
  </LCID>
  <LCID id="ru">
    <Message id="cmdRefresh">Обновить</Message>
  </LCID>
  <LCID id="">
    <Message id="NoLanguage">the section without a language</Message>
  </LCID>
  <LCID>
    <Message id="cmdSave">a section without an id</Message>
  </LCID>
  <Other>
    <Message id="cmdPrint">outside any LCID</Message>
  </Other>
  <VAR_NAMES>
    <VarName id="VarName.Tag">tag</VarName>
    <VarName id="VarName.Tag">second_tag</VarName>
    <VarName id="varname.tag">lower_case_tag</VarName>
    <VarValue id="VarValue.AmongTheNames">4</VarValue>
  </VAR_NAMES>
  <VAR_VALUES>
    <VarValue id="VarValue.Mode">1</VarValue>
    <VarValue id="VarValue.Mode">2</VarValue>
    <VarName id="VarName.AmongTheValues">among_the_values</VarName>
  </VAR_VALUES>
</Root>
)";

class XmlLabelsTest : public ::testing::Test {
 protected:
  XmlLabelsTest() : labels(plat::makeObject<clsXmlLabels>()) {
    labels->DataPath(folder.path() + "/");
  }
  void write(std::string_view text) {
    std::ofstream(folder.path() + "/CVEchoMessages.xml", std::ios::binary) << text;
  }

  testing_support::TempFolder folder;
  plat::ComPtr<clsXmlLabels> labels;
};

TEST_F(XmlLabelsTest, LookupsFollowTheLanguageWithEnglishAsTheFallback) {
  write(kLabelsFixture);
  ASSERT_TRUE(labels->ReadLabels());
  struct Case {
    std::string_view language;
    std::string_view id;
    std::string_view label;
  };
  const Case cases[] = {
      {"", "cmdRefresh", "Refresh"},  // never set: the "en" section
      {"en", "cmdRefresh", "Refresh"},
      {"de", "cmdRefresh", "Aktualisieren"},
      {"ru", "cmdRefresh", "Обновить"},
      {"de", "OnlyEnglish", "Only in English"},
      {"fr", "cmdRefresh", "Refresh"},  // a language the file lacks
      {"DE", "cmdRefresh", "Refresh"},  // languages compare exactly
      {"de", "cmdrefresh", ""},         // so do identifiers
      {"de", "Missing", ""},            // neither in the language nor in "en"
      {"en", "Twice", "First"},         // the first of an id counts
      {"de", "Twice", "Erste"},
      {"en", "Spaced", "  kept as written "},
      {"en", "Mixed", "a<b>c"},
      {"", "NoLanguage", "the section without a language"},  // LanguageId "" names it
      {"en", "NoLanguage", ""},
      {"en", "cmdSave", ""},   // its section has no id
      {"en", "cmdPrint", ""},  // not inside an LCID section
      {"en", "VarName.Tag", ""},
      {"en", "Cmd\"Refresh", ""},  // a quote finds nothing
      {"de\"", "cmdRefresh", ""},  // not even the fallback
      {"en", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " / " + std::string(c.id));
    labels->LanguageId(c.language);
    EXPECT_EQ(labels->GetLabel(c.id), c.label);
  }
}

TEST_F(XmlLabelsTest, DdNamesComeFromTheVariableSectionWhateverTheLanguage) {
  write(kLabelsFixture);
  ASSERT_TRUE(labels->ReadLabels());
  for (std::string_view language : {"", "en", "de", "xx"}) {
    SCOPED_TRACE(language);
    labels->LanguageId(language);
    EXPECT_EQ(labels->GetVarName("VarName.Tag"), "tag") << "the first of an id counts";
    EXPECT_EQ(labels->GetVarName("varname.tag"), "lower_case_tag");
    EXPECT_EQ(labels->GetVarName("VarName.InALanguage"), "") << "inside an LCID: none";
    EXPECT_EQ(labels->GetVarName("cmdRefresh"), "") << "a message is no DD name";
    EXPECT_EQ(labels->GetVarName("VarName.\"Tag"), "");
  }
}

TEST_F(XmlLabelsTest, DeviceValuesComeFromTheirOwnSectionOnly) {
  write(kLabelsFixture);
  ASSERT_TRUE(labels->ReadLabels());
  EXPECT_EQ(labels->GetVarValue("VarValue.Mode"), "1") << "the first of an id counts";
  EXPECT_EQ(labels->GetVarValue("VarValue.InALanguage"), "") << "inside an LCID: none";
  EXPECT_EQ(labels->GetVarValue("VarValue.AmongTheNames"), "");
  EXPECT_EQ(labels->GetVarName("VarName.AmongTheValues"), "");
  EXPECT_EQ(labels->GetVarValue("VarName.Tag"), "") << "a DD name is no value";
  EXPECT_EQ(labels->GetVarValue("VarValue.\"Mode"), "");
}

// The values of the echo list mode: a pair of different whole numbers of 16 bits is taken as the
// file gives it; anything else is the pair of 0 for distance and 1 for level.
TEST_F(XmlLabelsTest, TheEchoListModesAreTheFilesPairOrZeroForDistanceAndOneForLevel) {
  const struct Case {
    std::string_view distance, level;  // the texts in the file ("-": none)
    std::int16_t distanceValue, levelValue;
  } cases[] = {
      {"-", "-", 0, 1},     {"1", "0", 1, 0},
      {"0", "1", 0, 1},     {"2", "-5", 2, -5},
      {"1", "-", 0, 1},     {"-", "0", 0, 1},
      {"1", "1", 0, 1},     {"one", "0", 0, 1},
      {"1", "", 0, 1},      {" 1", "0", 0, 1},
      {"1.0", "0", 0, 1},   {"+1", "0", 0, 1},
      {"70000", "0", 0, 1}, {"32767", "-32768", 32767, -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.distance) + " / " + std::string(c.level));
    std::string text = "<Root><LCID id=\"en\"/><VAR_VALUES>";
    const auto entry = [&](std::string_view id, std::string_view value) {
      if (value != "-")
        text += "<VarValue id=\"VarValue.EchoListMode." + std::string(id) + "\">" +
                std::string(value) + "</VarValue>";
    };
    entry("Distance", c.distance);
    entry("Level", c.level);
    write(text + "</VAR_VALUES></Root>");
    ASSERT_TRUE(labels->ReadLabels());
    const ECHO_CURVE_GUI::EchoListModes modes = ECHO_CURVE_GUI::echoListModesOf(*labels);
    EXPECT_EQ(modes.distance, c.distanceValue);
    EXPECT_EQ(modes.level, c.levelValue);
    EXPECT_EQ(modes.itemOf(c.distanceValue), ECHO_CURVE_GUI::kDistanceItem);
    EXPECT_EQ(modes.itemOf(c.levelValue), ECHO_CURVE_GUI::kLevelItem);
    EXPECT_EQ(modes.valueOf(ECHO_CURVE_GUI::kDistanceItem), c.distanceValue);
    EXPECT_EQ(modes.valueOf(ECHO_CURVE_GUI::kLevelItem), c.levelValue);
  }
  const ECHO_CURVE_GUI::EchoListModes modes{1, 0};
  EXPECT_EQ(modes.itemOf(2), std::nullopt) << "a value that means neither";
  EXPECT_EQ(modes.valueOf(-1), std::nullopt) << "no item selected";
  EXPECT_EQ(modes.valueOf(2), std::nullopt);
}

TEST_F(XmlLabelsTest, ARootAnywhereCountsAndOnlyThere) {
  write(R"(<Outer><Root><LCID id="en"><Message id="a">nested root</Message></LCID>
           <VAR_NAMES><VarName id="v">nested_name</VarName></VAR_NAMES></Root>
           <LCID id="en"><Message id="b">no root above</Message></LCID></Outer>)");
  ASSERT_TRUE(labels->ReadLabels());
  EXPECT_EQ(labels->GetLabel("a"), "nested root");
  EXPECT_EQ(labels->GetLabel("b"), "");
  EXPECT_EQ(labels->GetVarName("v"), "nested_name");
}

TEST_F(XmlLabelsTest, AFileThatCannotBeReadLeavesEveryLookupEmpty) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty", ""},
      {"broken", R"(<Root><LCID id="en"><Message id="cmdRefresh">Refresh</Message></Root>)"},
      {"not XML", "\x01\x02 plain bytes"},
      {"too large", "<Root><LCID id=\"en\"><Message id=\"cmdRefresh\">" +
                        std::string(ECHO_CURVE_GUI::kLargestMessagesFile, 'x') +
                        "</Message></LCID></Root>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write(kLabelsFixture);
    ASSERT_TRUE(labels->ReadLabels());
    ASSERT_EQ(labels->GetLabel("cmdRefresh"), "Refresh");
    write(c.text);
    EXPECT_FALSE(labels->ReadLabels());
    EXPECT_EQ(labels->GetLabel("cmdRefresh"), "") << "the file read before is forgotten";
    EXPECT_EQ(labels->GetVarName("VarName.Tag"), "");
  }
}

TEST_F(XmlLabelsTest, AMissingFileOrFolderReadsNothing) {
  EXPECT_EQ(labels->GetLabel("cmdRefresh"), "") << "nothing before the first read";
  EXPECT_FALSE(labels->ReadLabels()) << "no file in the folder";
  labels->DataPath(folder.path() + "/missing/");
  EXPECT_FALSE(labels->ReadLabels());
  labels->DataPath(folder.path());  // without its separator: another file name
  write(kLabelsFixture);
  EXPECT_FALSE(labels->ReadLabels());
  labels->DataPath(folder.path() + "\\");  // a separator as the components write it
  EXPECT_TRUE(labels->ReadLabels());
  EXPECT_EQ(labels->GetLabel("cmdRefresh"), "Refresh");
}

TEST_F(XmlLabelsTest, TheMembersAnswerLateBoundByName) {
  write(kLabelsFixture);
  plat::Unknown* o = labels.get();
  plat::putProperty(o, "DataPath", plat::Variant(folder.path() + "/"));
  plat::putProperty(o, "LanguageId", plat::Variant("de"));
  EXPECT_EQ(plat::getProperty(o, "LanguageId").toText(), "de");
  EXPECT_EQ(plat::getProperty(o, "DataPath").toText(), folder.path() + "/");
  EXPECT_TRUE(plat::callByName(o, "ReadLabels").toBool());
  EXPECT_EQ(plat::callByName(o, "GetLabel", {plat::Variant("cmdRefresh")}).toText(),
            "Aktualisieren");
  EXPECT_EQ(plat::callByName(o, "GetVarName", {plat::Variant("VarName.Tag")}).toText(), "tag");
  EXPECT_EQ(plat::callByName(o, "GetVarValue", {plat::Variant("VarValue.Mode")}).toText(), "1");
  EXPECT_TRUE(plat::query<ECHO_CURVE_GUI::_clsXmlLabels>(o));
}

}  // namespace
