// Multi-language texts: language parts, fallbacks, Russian byte texts, control characters.
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/variant.h"
#include "stdlib/infra/dd_printf.h"

namespace {

using plat::Variant;
using namespace VXRHCRVH__000Vav::modDDPrintF;

// "Прибор" held as Windows-1251 bytes, one per character.
const std::string kRussianBytes = "\xC3\x8F\xC3\xB0\xC3\xA8\xC3\xA1\xC3\xAE\xC3\xB0";  // "Ïðèáîð"

struct Selection {
  std::string text;
  Variant language;
  std::string expected;
};

TEST(LanguageText, SelectsThePartsOfTheLanguageWithFallbacks) {
  const std::string device = "Device|de|Gerät|fr|Appareil";
  const Selection cases[] = {
      {device, "de", "Gerät"},
      {device, "fr", "Appareil"},
      {device, "en", "Device"},
      // No part for the language: the English part, else the first part.
      {device, "it", "Device"},
      {"|de|Gerät|001Device|fr|Appareil", "es", "Device"},
      {"|de|Gerät|fr|Appareil", "it", "Gerät"},
      // Telephone country codes.
      {"Level|049Füllstand|033Niveau", "de", "Füllstand"},
      {"Level|049Füllstand|033Niveau", "fr", "Niveau"},
      {"Level|039Livello|034Nivel", "es", "Nivel"},
      // An unknown country code stays as its three characters.
      {"Level|044Level (UK)", "44", "Level (UK)"},
      {"Level|044Level (UK)", "de", "Level"},
      // Every part whose code contains the language, joined in order; codes compare with case.
      {"A|de|B|049C", "de", "BC"},
      {"A|de|B|de-CH|C", "de", "BC"},
      {"A|de|B", "DE", "A"},
      // An empty language matches every coded part; Null matches none.
      {"A|de|B|fr|C", "", "ABC"},
      {"A|de|B|fr|C", Variant::null(), "A"},
      // An empty part ends the scan, so the parts behind it are never seen.
      {"Device|de||fr|Appareil", "fr", "Device"},
      {"|de||fr|Appareil", "fr", ""},
      // A leading bar without a closing one, and a remainder too short for a code.
      {"|abc", "de", "abc"},
      // The shortness counts characters, not bytes: three characters in five bytes are too
      // short for a code, four in seven are not.
      {"|éé", "de", ""},
      {"|ééé", "de", "ééé"},
      {"Device|de", "de", "Device"},
      {"", "de", ""},
  };
  for (const Selection& c : cases)
    EXPECT_EQ(SelectLanguageText(c.text, c.language), c.expected)
        << c.text << " / " << c.language.toText();
}

// The selection as a view answers what the selection as a text answers, or declines.
TEST(LanguageText, ASelectionThatIsOnePieceIsViewedInPlace) {
  struct Case {
    std::string_view text, language;
    bool inPlace;
  };
  const std::string_view device = "Device|de|Gerät|fr|Appareil";
  const Case cases[] = {
      {device, "de", true},
      {device, "fr", true},
      {device, "en", true},
      {device, "it", true},
      {device, "", false},  // every coded part, joined
      {"|de|Gerät|001Device|fr|Appareil", "es", true},
      {"|de|Gerät|fr|Appareil", "it", true},
      {"Level|049Füllstand|033Niveau", "de", true},
      {"A|de|B|049C", "de", false},
      {"A|en|B|de|C", "fr", false},  // two English parts, joined
      {"A|de|B", "DE", true},
      {"Device|de||fr|Appareil", "fr", true},
      {"|de||fr|Appareil", "fr", true},
      {"|abc", "de", true},
      {"|éé", "de", true},
      {"Device|de", "de", true},
      {"", "de", true},
      {"Device|ru|Прибор", "ru", false},  // a Russian part may be converted
      {"Device|de|Gerät", "ru", false},
  };
  for (const Case& c : cases) {
    std::string_view part = "left over";
    const bool inPlace = SelectLanguagePartFor(c.text, c.language, part);
    EXPECT_EQ(inPlace, c.inPlace) << c.text << " / " << c.language;
    if (!inPlace) continue;
    EXPECT_EQ(std::string(part), SelectLanguageTextFor(c.text, c.language))
        << c.text << " / " << c.language;
    EXPECT_TRUE(part.empty() || (part.data() >= c.text.data() &&
                                 part.data() + part.size() <= c.text.data() + c.text.size()))
        << c.text << " / " << c.language;
  }
}

TEST(LanguageText, LongTextsHaveNoPositionLimit) {
  const std::string english(40000, 'a');
  EXPECT_EQ(SelectLanguageText(english + "|de|Gerät", "de"), "Gerät");
  EXPECT_EQ(SelectLanguageText(english + "|de|Gerät", "fr"), english);

  // Many parts: every German part is joined, and taking the parts off one by one ends on
  // an empty text.
  std::string many = "Value";
  for (int k = 0; k < 3000; ++k) many += k % 2 ? "|de|W" : "|fr|V";
  EXPECT_EQ(SelectLanguageText(many, "de"), std::string(1500, 'W'));
  std::string code, part;
  int parts = 0;
  while (NextLanguagePart(many, code, part)) ++parts;
  EXPECT_EQ(parts, 3001);
  EXPECT_EQ(many, "");
}

TEST(LanguageText, RussianPartsAreConvertedOnlyWhenFoundForRussian) {
  EXPECT_EQ(SelectLanguageText("Device|ru|" + kRussianBytes, "ru"), "Прибор");
  EXPECT_EQ(SelectLanguageText("Device|ru|Прибор|de|Gerät", "ru"), "Прибор");
  // A fallback part is left as it is.
  EXPECT_EQ(SelectLanguageText(kRussianBytes + "|de|Gerät", "ru"), kRussianBytes);
  EXPECT_EQ(SelectLanguageText("|de|Gerät|fr|" + kRussianBytes, "ru"), "Gerät");
}

TEST(LanguageText, NextPartConsumesTheText) {
  std::string text = "Device|de|Gerät|049Füllstand";
  std::string code, part;
  ASSERT_TRUE(NextLanguagePart(text, code, part));
  EXPECT_EQ(code, "en");
  EXPECT_EQ(part, "Device");
  EXPECT_EQ(text, "|de|Gerät|049Füllstand");
  ASSERT_TRUE(NextLanguagePart(text, code, part));
  EXPECT_EQ(code, "de");
  EXPECT_EQ(part, "Gerät");
  ASSERT_TRUE(NextLanguagePart(text, code, part));
  EXPECT_EQ(code, "de");
  EXPECT_EQ(part, "Füllstand");
  EXPECT_EQ(text, "");
  EXPECT_FALSE(NextLanguagePart(text, code, part));

  // Too short for a code: nothing changes.
  text = "|de";
  code = "x";
  part = "y";
  EXPECT_FALSE(NextLanguagePart(text, code, part));
  EXPECT_EQ(text, "|de");
  EXPECT_EQ(code, "x");
  EXPECT_EQ(part, "y");

  // Three characters in four bytes are too short all the same.
  text = "|dé";
  EXPECT_FALSE(NextLanguagePart(text, code, part));
  EXPECT_EQ(text, "|dé");
  EXPECT_EQ(code, "x");

  // An empty part answers false but is taken off the text.
  text = "|de||fr|x";
  EXPECT_FALSE(NextLanguagePart(text, code, part));
  EXPECT_EQ(code, "de");
  EXPECT_EQ(part, "");
  EXPECT_EQ(text, "|fr|x");

  // Country codes count characters, not bytes.
  text = "|0é5Text";
  ASSERT_TRUE(NextLanguagePart(text, code, part));
  EXPECT_EQ(code, "0é5");
  EXPECT_EQ(part, "Text");
}

TEST(LanguageText, CyrillicConversionLeavesRealUnicodeAlone) {
  const std::pair<std::string, std::string> cases[] = {
      {kRussianBytes, "Прибор"},
      {"Ur " + kRussianBytes + " 4-20", "Ur Прибор 4-20"},
      {"\xC3\xA0\xC3\xBF \xC2\xB9", "ая №"},  // 0xE0 0xFF 0xB9
      {"\xC2\x88", "€"},                      // 0x88 is the euro sign in 1251
      {"plain ASCII", "plain ASCII"},
      {"Прибор", "Прибор"},
      {"м³/ч", "м³/ч"},
      {"", ""},
  };
  for (const auto& [in, expected] : cases) {
    EXPECT_EQ(ConvertCyrillicText(in), expected) << in;
    EXPECT_EQ(ConvertCyrillicText(ConvertCyrillicText(in)), expected) << "twice: " << in;
  }
  // Raw 1251 bytes (not UTF-8) convert the same way.
  EXPECT_EQ(ConvertCyrillicText("\xCF\xF0\xE8\xE1\xEE\xF0"), "Прибор");
  // Long texts have no length limit.
  std::string longText;
  for (int k = 0; k < 20000; ++k) longText += kRussianBytes;
  std::string converted = ConvertCyrillicText(longText);
  EXPECT_EQ(converted.substr(converted.size() - 12), "Прибор");
  EXPECT_EQ(converted.size(), 20000u * 12u);
}

TEST(LanguageText, ControlCharactersBecomeOneBlankAndTheArgumentIsConsumed) {
  struct Case {
    std::string in;
    std::string expected;
    std::string left;  // what the argument holds afterwards
  };
  const Case cases[] = {
      {"a\t\r\nb", "a b", ""},
      {"\tx", " x", ""},
      {"a \tb", "a b", ""},
      {"a\x01\x1F", "a ", ""},
      {std::string("ab\0cd\0e", 7), "ab", std::string("cd\0e", 4)},
      {std::string("\0x", 2), "", "x"},
      {"Прибор\x01мир ü\x7F", "Прибор мир ü\x7F", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string arg = c.in;
    EXPECT_EQ(FilterCtrlChars(arg), c.expected) << c.in;
    EXPECT_EQ(arg, c.left) << c.in;
  }
}

}  // namespace
