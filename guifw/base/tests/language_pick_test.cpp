// One language's part of a multi-language text, and the Russian part's characters of the
// 0x80 to 0xFF range read through code page 1251.
#include <gtest/gtest.h>

#include <string>

#include "guifw/base/language_pick.h"

using GuiFrameworkBase::PickLanguageText;

namespace {

TEST(LanguageText, ThePartOfTheLanguageElseEnglishElseTheLeadingText) {
  struct Case {
    std::string text, language, part;
  };
  const Case cases[] = {
      {"Level|de|F\xC3\xBCllstand|fr|Niveau", "de", "F\xC3\xBCllstand"},
      {"Level|de|F\xC3\xBCllstand|fr|Niveau", "fr", "Niveau"},
      {"Level|de|F\xC3\xBCllstand|fr|Niveau", "en", "Level"},
      {"Level|de|F\xC3\xBCllstand|fr|Niveau", "", "Level"},
      {"Level|de|F\xC3\xBCllstand|fr|Niveau", "it", "Level"},
      {"Level|en|Level (en)|de|F\xC3\xBCllstand", "it", "Level (en)"},
      {"Level|de|", "de", ""},
      {"A|de|B", "DE", "A"},  // codes compare exactly
      {"Plain", "de", "Plain"},
      {"", "de", ""},
      {"|de|B", "fr", ""},
      {"A|d|B", "d", "B"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickLanguageText(c.text, c.language), c.part) << c.text << " / " << c.language;
}

TEST(LanguageText, TheRussianKeyReadsTheHighCharactersOfAnyPartTakenAsCodePage1251) {
  struct Case {
    std::string text, part;
  };
  const Case cases[] = {
      // U+00C0 and U+00B8 of the English text, as a text from code page 1251 held byte for
      // character, become U+0410 and U+0451.
      {"\xC3\x80\xC2\xB8|de|x", "\xD0\x90\xD1\x91"},
      {"x|ru|\xC3\x80", "\xD0\x90"},
      // 0x98 has no character in the code page and stays.
      {"\xC2\x98", "\xC2\x98"},
      // Real Unicode (the drivers' Russian parts) and ASCII pass unchanged.
      {"x|ru|\xD0\x9B\xD0\xB5\xD0\xB2", "\xD0\x9B\xD0\xB5\xD0\xB2"},
      {"Level|ru|abc", "abc"},
      // A byte that is no part of well-formed UTF-8 is read as the code page's byte too.
      {"\xC0", "\xD0\x90"},
  };
  for (const Case& c : cases) EXPECT_EQ(PickLanguageText(c.text, "ru"), c.part) << c.text;
  EXPECT_EQ(PickLanguageText("\xC3\x80|ru|y", "de"), "\xC3\x80") << "only for the Russian key";
}

}  // namespace
