// Item keys, language texts, the single-byte Cyrillic form and the font character set.
#include <gtest/gtest.h>

#include "platform/automation/codepage.h"
#include "platform/automation/locale.h"
#include "stdctrl/support/std_code_ctl_compat.h"
#include "stdctrl/tools/tests/tools_fixture.h"
#include "stdctrl/tools/tools_module.h"
#include "testing/locales.h"

namespace tools_tests {
namespace {

namespace tm = VXRHCRVH__000Ctrl::ToolsModule;

// UTF-8 of one character.
std::string ch(char32_t c) {
  return plat::utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c)));
}

TEST(ToolsItemKeys, JoinNamePositionAndSuffix) {
  struct Case {
    std::string key, expected;
  };
  const Case cases[] = {
      {tm::MenuItemKey("damping", 7), "damping^I0007"},
      {tm::MenuItemKey("damping", 12345), "damping^I12345"},
      {tm::EditItemKey("limit", 2), "limit^I0002^EditItem"},
      {tm::DisplayItemKey("pv", 1), "pv^I0001^DisplayItem"},
      {tm::WriteAsOneItemKey("damping", 2, 3), "damping^I0002^WAO0003"},
      // Joined as given: nothing is escaped or checked.
      {tm::MenuItemKey("a^Ib", 1), "a^Ib^I0001"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.key, c.expected);
}

TEST(ToolsItemKeys, PrefixFindsEveryItemOfAnObjectWithoutRegardToCase) {
  const std::string prefix = tm::ItemKeyPrefix("pv");
  struct Case {
    std::string key;
    bool found;
  };
  const Case cases[] = {
      {tm::MenuItemKey("pv", 3), true},       {tm::EditItemKey("PV", 1), true},
      {tm::DisplayItemKey("Pv", 9), true},    {tm::WriteAsOneItemKey("pv", 1, 2), true},
      {tm::MenuItemKey("pv_unit", 1), false}, {tm::MenuItemKey("p", 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(tm::keyHasPrefix(c.key, prefix), c.found) << c.key;
}

TEST(ToolsCyrillicText, EachCodeUnitByTheFourRules) {
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {ch(0x0416), ch(0x00C6)},  // a letter: the ANSI character of its code page 1251 byte
      {ch(0x0401), ch(0x00A8)},
      {ch(0x0410) + ch(0x044F), ch(0x00C0) + ch(0x00FF)},
      {ch(0x2116), ch(0x00B9)},  // the numero sign is in code page 1251 too
      {ch(0x04E0), " "},         // other Cyrillic: a blank
      {ch(0x2015), ""},          // anything else is dropped
      {"A" + ch(0x4E2D) + "B", "AB"},
      {ch(0x00E9), ch(0x00E9)},  // high byte 0: the ANSI character of the low byte
      {"Level & flow", "Level & flow"},
  };
  for (const Case& c : cases) EXPECT_EQ(tm::ConvertCyrillicText(c.text), c.expected) << c.text;
}

TEST(ToolsCyrillicText, SingleByteFormSurvivesASecondConversion) {
  const std::string once = tm::ConvertCyrillicText("Сохранить изображение");
  EXPECT_EQ(tm::ConvertCyrillicText(once), once);
  EXPECT_EQ(plat::fromUtf8(once, plat::CP_WINDOWS_1252),
            plat::fromUtf8("Сохранить изображение", plat::CP_WINDOWS_1251));
}

TEST(ToolsCyrillicText, LowBytesFollowTheThreadsAnsiCodePage) {
  plat::LocaleScope russian(testing_support::russianLocale());  // ANSI code page 1251
  EXPECT_EQ(tm::ConvertCyrillicText(ch(0x0416)), ch(0x0416));
  EXPECT_EQ(tm::ConvertCyrillicText(ch(0x00C6)), ch(0x0416));
}

TEST(ToolsDoubleAmpersands, DoublesEveryAmpersandInPlace) {
  EXPECT_EQ(tm::DoubleAmpersands("A&B && C"), "A&&B &&&& C");
  EXPECT_EQ(tm::DoubleAmpersands("no accelerator"), "no accelerator");
  EXPECT_EQ(tm::DoubleAmpersands("&"), "&&");
  EXPECT_EQ(tm::DoubleAmpersands(""), "");
}

class ToolsLanguageText : public ToolsTest {};

constexpr std::string_view kSaveText =
    "Save image to file|de|Das Bild in Datei speichern|ru|Сохранить изображение в файл";

TEST_F(ToolsLanguageText, PartOfTheGivenOrCurrentLanguage) {
  const std::string russianSingleByte = tm::ConvertCyrillicText("Сохранить изображение в файл");
  struct Case {
    std::string_view current, given, text;
    std::string expected;
  };
  const Case cases[] = {
      {"", "", kSaveText, "Save image to file"},
      {"|de", "", kSaveText, "Das Bild in Datei speichern"},
      {"|ru", "", kSaveText, russianSingleByte},
      {"", "|ru", kSaveText, russianSingleByte},
      // "ru" without the bar selects the part but adds no conversion of its own.
      {"|ru", "ru", kSaveText, "Сохранить изображение в файл"},
      {"|de", "ru", kSaveText, "Сохранить изображение в файл"},
      // A text without "ru|" is not converted.
      {"|ru", "", "Прибор", "Прибор"},
      {"|ru", "", "Level|de|Pegel", "Level"},
  };
  for (const Case& c : cases) {
    LanguageScope language(c.current);
    EXPECT_EQ(tm::GetLangText(c.text, c.given), c.expected) << c.current << " " << c.given;
  }
}

TEST_F(ToolsLanguageText, LocalTextAnswersAsGetLangText) {
  for (std::string_view key : {"|ru", "|de", ""}) {
    LanguageScope language(key);
    for (std::string_view text :
         {kSaveText, std::string_view("Level|de|Pegel"), std::string_view("Прибор")})
      EXPECT_EQ(VXRHCRVH__000Ctrl::StdCodeCtlCompat::LocalText(text), tm::GetLangText(text))
          << key << " " << text;
  }
}

TEST_F(ToolsLanguageText, CharacterSetIsCyrillicOnlyForRussian) {
  struct Case {
    std::string_view key;
    std::int16_t charset;
  };
  const Case cases[] = {{"|ru", 204}, {"|de", 0}, {"|en", 0}, {"", 0}, {"ru", 0}, {"|RU", 0}};
  for (const Case& c : cases) {
    LanguageScope language(c.key);
    EXPECT_EQ(tm::GetLangCharset(), c.charset) << c.key;
  }
}

}  // namespace
}  // namespace tools_tests
