// The module's texts: the messages file, the re-encoding for Russian, the parameters' labels
// and value texts, the extra text of an enumeration and the variable list, each a table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/locale.h"
#include "platform/automation/variant.h"
#include "platform/errors/errors.h"
#include "sdkmodules/savetofile/src/parameter_texts.h"
#include "sdkmodules/savetofile/src/save_messages.h"
#include "sdkmodules/savetofile/tests/item_lists.h"
#include "testing/error_of.h"
#include "testing/locales.h"
#include "testing/temp_folder.h"

namespace save_to_file_tests {
namespace {

using plat::Variant;
using TKCRVSaveToFile::clsXmlLabels;
using TKCRVSaveToFile::clsXmlParameters;
using TKCRVSaveToFile::convertUnicode2Win1251;
using TKCRVSaveToFile::FindExtInfoText;
using TKCRVSaveToFile::kLineToken;
using TKCRVSaveToFile::kSepToken;

const std::string kTextsLineToken(kLineToken);
const std::string kTextsSepToken(kSepToken);

constexpr const char* kMessages = R"(<?xml version="1.0" encoding="utf-8"?>
<Root>
  <LCID id="en">
    <Message id="Message.Ready">Ready</Message>
    <Message id="Message.Only">English only</Message>
    <Message id="Message.Ready">Second ready</Message>
  </LCID>
  <LCID id="de"><Message id="Message.Ready">Bereit</Message></LCID>
  <LCID id="ru"><Message id="Message.Ready">Готово</Message></LCID>
</Root>)";

TEST(SaveMessages, GetLabelTakesTheLanguageThenEnglishAndReEncodesRussian) {
  struct LabelCase {
    const char* language;
    const char* key;
    const char* text;
  };
  constexpr LabelCase kCases[] = {
      {"de", "Message.Ready", "Bereit"},
      {"de", "Message.Only", "English only"},
      {"en", "Message.Ready", "Ready"},  // the first of a key
      {"fr", "Message.Missing", ""},
      {"de", "Message.\"Ready", "Message.\"Ready"},  // a quote breaks the query
      {"\"de", "Message.Ready", "Message.Ready"},
      {"ru", "Message.Ready", "\xC3\x83\xC3\xAE\xC3\xB2\xC3\xAE\xC3\xA2\xC3\xAE"},  // as 1252
      {"ru", "Message.Only", "English only"},  // the fallback passes the conversion too
      {"RU", "Message.Ready", "Ready"},        // no "RU" section, and no conversion
  };
  clsXmlLabels labels;
  ASSERT_TRUE(labels.ReadLabelsFromText(kMessages));
  for (const LabelCase& c : kCases) {
    labels.LanguageID = c.language;
    EXPECT_EQ(labels.GetLabel(c.key), c.text) << c.language << " " << c.key;
  }
  // What a report writes is the text as the file holds it.
  labels.LanguageID = "ru";
  EXPECT_EQ(labels.Text("Message.Ready"), "Готово");
  EXPECT_EQ(labels.Text("Message.Only"), "English only");
  EXPECT_EQ(labels.Text("Message.\"Ready"), "Message.\"Ready");
}

TEST(SaveMessages, AFileThatIsNotReadGivesEmptyTexts) {
  testing_support::TempFolder folder;
  clsXmlLabels labels;
  labels.DataPath = folder.path() + "/";
  EXPECT_FALSE(labels.ReadLabels()) << "no file";
  EXPECT_EQ(labels.GetLabel("Message.Ready"), "");
  folder.make("CVSaveDataMessages.xml", "<Root><LCID id=\"en\">");
  EXPECT_FALSE(labels.ReadLabels()) << "broken";
  EXPECT_EQ(labels.GetLabel("Message.Ready"), "");
  folder.make("CVSaveDataMessages.xml", kMessages);
  EXPECT_TRUE(labels.ReadLabels());
  EXPECT_EQ(labels.GetLabel("Message.Ready"), "Ready");
}

TEST(SaveMessages, ConvertUnicode2Win1251GivesTheCodePageBytesAsTheLocaleShowsThem) {
  struct ConvertCase {
    const char* text;
    const char* as1252;  // the bytes read in code page 1252 (the default locale)
    const char* as1251;  // read in code page 1251
  };
  constexpr ConvertCase kCases[] = {
      {"A\xD0\x96", "A\xC3\x86", "A\xD0\x96"},                               // U+0416 is byte 0xC6
      {"\xD0\x81\xE2\x84\x96", "\xC2\xA8\xC2\xB9", "\xD0\x81\xE2\x84\x96"},  // U+0401, U+2116
      {"\xE2\x82\xAC", "\xCB\x86", "\xE2\x82\xAC"},                          // U+20AC: byte 0x88
      {"x\xE4\xB8\x80y", "xy", "xy"},                                        // U+4E00 is dropped
      {"\xC3\xA9", "\xC3\xA9", "\xD0\xB9"},  // U+00E9 stays byte 0xE9
  };
  for (const ConvertCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(convertUnicode2Win1251(c.text), c.as1252);
    plat::LocaleScope russian(testing_support::russianLocale());
    EXPECT_EQ(convertUnicode2Win1251(c.text), c.as1251);
  }
}

constexpr const char* kLocalisation = R"(<?xml version="1.0" encoding="UTF-8"?>
<LANGUAGE_SUPPORT>
  <LANG ID="en">
    <SCOPE ID="parameter"><ID NAME="level"><LABEL>Not global</LABEL></ID></SCOPE>
    <SCOPE ID="GLOBAL">
      <ID NAME="level"><LABEL>Level</LABEL></ID>
      <ID NAME="mode"><LABEL>Mode</LABEL><ENUM ID="1">One</ENUM>
        <ENUM ID="2" DDSTRING="x">Two of x</ENUM><ENUM ID="2">Two</ENUM></ID>
      <ID NAME="flags"><ENUM ID="1">Bit one</ENUM><ENUM ID="4">Bit four</ENUM>
        <ENUM ID="128">Bit eight</ENUM></ID>
      <ID NAME="flags"><LABEL>Flags</LABEL><ENUM ID="2">Of the second element</ENUM></ID>
    </SCOPE>
  </LANG>
  <LANG ID="de"><SCOPE ID="GLOBAL"><ID NAME="level"><LABEL>Füllstand</LABEL></ID></SCOPE></LANG>
</LANGUAGE_SUPPORT>)";

TEST(SaveParameters, GetLabelTakesTheGlobalScopeThenEnglishThenTheName) {
  struct LabelCase {
    const char* language;
    const char* name;
    const char* label;
  };
  constexpr LabelCase kCases[] = {
      {"de", "level", "Füllstand"}, {"en", "level", "Level"},
      {"de", "mode", "Mode"},       {"en", "flags", "Flags"},  // the first element with a label
      {"fr", "unknown", "unknown"}, {"en", "le\"vel", "le\"vel"},
  };
  clsXmlParameters parameters;
  EXPECT_EQ(parameters.GetLabel("level"), "level") << "nothing read: the name";
  ASSERT_TRUE(parameters.ReadLabelsFromText(kLocalisation));
  for (const LabelCase& c : kCases) {
    parameters.LanguageID = c.language;
    EXPECT_EQ(parameters.GetLabel(c.name), c.label) << c.language << " " << c.name;
  }
  EXPECT_FALSE(parameters.ReadLabelsFromText("<LANGUAGE_SUPPORT>"));
  EXPECT_EQ(parameters.GetLabel("level"), "level") << "a broken file keeps nothing";
}

TEST(SaveParameters, ParceValueIntTakesTheItemsThenTheValueThenTheLocalisation) {
  struct ValueCase {
    const char* what;
    const char* name;
    Variant value;
    std::int32_t type;
    Variant items;
    std::string text;
  };
  const ValueCase kCases[] = {
      {"an item of the value", "mode", Variant(2), 13, textItems({"1:One", "2:Two"}), "Two"},
      {"the later of two equal keys", "mode", Variant(3), 13, textItems({"3:First", "3:Second"}),
       "Second"},
      {"every item sharing a bit", "flags", Variant(5), 17, textItems({"1:A", "2:B", "4:C"}),
       "A" + kTextsLineToken + "C"},
      {"an item without a colon", "mode", Variant(1), 13, textItems({"1:One", "B"}), ""},
      {"a key that is no number", "mode", Variant(1), 13, textItems({"x:One"}), ""},
      {"the marks cleaned up", "mode", Variant(2), 13, textItems({"2:Warn,#ing,#"}), "Warning"},
      {"a comma at the end", "mode", Variant(1), 13, textItems({"1:One,"}), "One"},
      {"no items: the value", "level", Variant(12.5), 1, Variant(), "12.5"},
      {"an empty item list: the value", "level", Variant(12.5), 1, textItems({}), "12.5"},
      {"no item: the first enum element", "mode", Variant(2), 13, textItems({"64:Other"}),
       "Two of x"},
      {"no item: the enum element", "mode", Variant(1), 13, textItems({"64:Other"}), "One"},
      {"no item and no element", "mode", Variant(7), 13, textItems({"64:Other"}), ""},
      {"bits of the first element", "flags", Variant(5), 16, textItems({"64:Other"}),
       "Bit one" + kTextsLineToken + "Bit four" + kTextsLineToken},
      {"a bit without an element", "flags", Variant(6), 16, textItems({"64:Other"}), ""},
      {"the lowest eight bits only", "flags", Variant(256 + 128), 16, textItems({"64:Other"}),
       "Bit eight" + kTextsLineToken},
      {"a bit enumeration of 32 bits", "flags", Variant(128), 19, textItems({"64:Other"}),
       "Bit eight" + kTextsLineToken},
      {"another type", "flags", Variant(1), 6, textItems({"64:Other"}), ""},
      {"a name in no language", "nothing", Variant(1), 13, textItems({"64:Other"}), ""},
  };
  clsXmlParameters parameters;
  ASSERT_TRUE(parameters.ReadLabelsFromText(kLocalisation));
  for (const ValueCase& c : kCases)
    EXPECT_EQ(parameters.ParceValueInt(c.name, c.value, c.type, "en", c.items), c.text) << c.what;
}

TEST(SaveParameters, ParceValueWritesDatesAndFallsBackToEnglish) {
  clsXmlParameters parameters;
  ASSERT_TRUE(parameters.ReadLabelsFromText(kLocalisation));
  parameters.LanguageID = "de";
  const auto date = [](int day, int month, int yearByte) {
    return Variant(std::int32_t{(day << 16) | (month << 8) | yearByte});
  };
  // In the locale's short date, as the report's other dates; a date the calendar lacks too.
  EXPECT_EQ(parameters.ParceValue("d", date(5, 3, 109), 20, Variant()), "3/5/2009");
  EXPECT_EQ(parameters.ParceValue("d", date(0, 0, 0), 20, Variant()), "0/0/1900");
  {
    const plat::LocaleScope german(testing_support::germanLocale());
    EXPECT_EQ(parameters.ParceValue("d", date(5, 3, 109), 20, Variant()), "05.03.2009");
    EXPECT_EQ(parameters.ParceValue("d", date(15, 12, 110), 20, Variant()), "15.12.2010");
    EXPECT_EQ(parameters.ParceValue("d", date(31, 2, 255), 20, Variant()), "31.02.2155");
  }
  EXPECT_EQ(testing_support::errorOf(
                [&] { parameters.ParceValue("d", Variant(std::string("soon")), 20, Variant()); }),
            plat::rt::TypeMismatch)
      << "a date that is no number raises";
  EXPECT_EQ(parameters.ParceValue("mode", Variant(1), 13, textItems({"64:Other"})), "One")
      << "no German element of the name: the English one";
}

TEST(SaveParameters, FindExtInfoTextTakesOnlyElementsBetweenTwoTokens) {
  struct ExtraCase {
    std::string info;
    const char* key;
    const char* text;
  };
  const ExtraCase kCases[] = {
      {"head:0" + kTextsSepToken + "a:1" + kTextsSepToken + " b : 2 " + kTextsSepToken + "tail:3",
       "b", "2"},
      {"head:0" + kTextsSepToken + "a:1" + kTextsSepToken + "tail:3", " a ", "1"},
      {"head:0" + kTextsSepToken + "a:1" + kTextsSepToken + "tail:3", "head",
       ""},  // before the first token
      {"head:0" + kTextsSepToken + "a:1" + kTextsSepToken + "tail:3", "tail",
       ""},  // after the last token
      {"x" + kTextsSepToken + "no colon" + kTextsSepToken + ":empty key" + kTextsSepToken, "",
       "empty key"},
      {"a:1", "a", ""},  // no token at all
  };
  for (const ExtraCase& c : kCases)
    EXPECT_EQ(FindExtInfoText(Variant(c.info), c.key), c.text) << c.info << " / " << c.key;
  EXPECT_EQ(FindExtInfoText(textItems({kTextsSepToken + "a:1" + kTextsSepToken}), "a"), "")
      << "an array is no text";
}

TEST(SaveParameters, TheVariableListHandsOutItsNamesWithTheShareHandedOut) {
  testing_support::TempFolder folder;
  folder.make("Varlist_online.xml",
              "<varlist><var value=\"a\"/><var value=\"b\"/><var/><var value=\"c\"/></varlist>");
  std::string many = "<varlist>";
  for (int i = 0; i < 400; ++i) many += "<var value=\"v" + std::to_string(i) + "\"/>";
  folder.make("Varlist_offline.xml", many + "</varlist>");
  clsXmlParameters parameters;
  std::vector<std::int16_t> shares;
  parameters.OnProgress = [&](std::int16_t share) { shares.push_back(share); };
  EXPECT_EQ(parameters.GetNextVariable(), "") << "before the first";
  parameters.DataPath = folder.path() + "/";
  ASSERT_TRUE(parameters.ReadVariables(true));
  std::vector<std::string> names{parameters.GetFirstVariable()};
  for (int i = 0; i < 4; ++i) names.push_back(parameters.GetNextVariable());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "", "c", ""}))
      << "an element without a value gives an empty name";
  EXPECT_EQ(shares, (std::vector<std::int16_t>{0, 25, 50, 50, 75}));

  ASSERT_TRUE(parameters.ReadVariables(false));
  int handedOut = parameters.GetFirstVariable().empty() ? 0 : 1;
  while (!parameters.GetNextVariable().empty()) ++handedOut;
  EXPECT_EQ(handedOut, 328) << "the share's 16-bit product ends the list";

  folder.make("Varlist_online.xml", "<varlist><var/><var value=\"b\"/></varlist>");
  ASSERT_TRUE(parameters.ReadVariables(true));
  EXPECT_EQ(parameters.GetFirstVariable(), "") << "a first element without a value ends it";
}

}  // namespace
}  // namespace save_to_file_tests
