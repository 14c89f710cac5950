// The string table: well-formed multi-language entries in real Unicode, found by id and
// reduced to one language by the language selection.
#include <gtest/gtest.h>

#include <set>

#include "platform/automation/text.h"
#include "stdlib/infra/dd_constants.h"
#include "stdlib/infra/dd_printf.h"
#include "stdlib/infra/string_table.h"

namespace VXRHCRVH__000Vav {
namespace {

std::string inLanguage(std::int32_t id, const char* lang) {
  return modDDPrintF::SelectLanguageText(DDConstants::GetResString(id), plat::Variant(lang));
}

TEST(StringTable, ResourceTextsInTheRequestedLanguage) {
  struct Case {
    std::int32_t id;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {100, "es", "Proceso anulado"},
      {100, "kt", "Process Aborted"},  // no "kt" part: the English one
      {100, "ru", "Процесс прерван"},
      {100, "it", "Processo terminato"},
      {1051, "de", "Verbindungsaufbau gescheitert"},
      {1051, "fr", "could not establish a connection"},
      {1101, "kt", "baltufwa- o-ba-huro-"},
      {1101, "fr", "Débordement tampon"},
      {1000, "ru", "Переменная \"%{s}\" не определена!"},
      {1362, "de", "OK"},
      {1362, "ru", "OK"},
      {1400, "de", "Kommando-Fehler"},
      {1400, "ru", "Ошибка команды"},
      {1201, "en", "impossible to read variable from device"},
      {1804, "kt", "purosesu bariaburu"},
      {22006, "ru", "Download Failed!"},
      {25001, "en", "Unknown persistent data stream version. "},
      {3001, "ru", "Не соединён"},
      // The bottom bar's tooltips.
      {1610, "de", "druckt die angezeigten Daten"},
      {1612, "de", "setzt die Defaulwerte für den persistenten Datensatz"},
      {1614, "de", "Öffnet die DTM Benutzerhandbuch"},
      {1612, "en", "set all persistent variables to the default value"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(inLanguage(c.id, c.lang), c.expected) << c.id << " " << c.lang;
}

TEST(StringTable, MissingIdsGiveEmptyTexts) {
  for (std::int32_t id : {0, -1, 99, 1014, 1102, 2000, 25026, 2147483647}) {
    EXPECT_EQ(DDConstants::GetResString(id), "") << id;
    EXPECT_EQ(findString(id), "") << id;
  }
  EXPECT_EQ(DDConstants::GetResString(idDDErrorCodes + 1).substr(0, 39),
            "impossible to read variable from device");
}

TEST(StringTable, EntriesAreWellFormedMultiLanguageTexts) {
  static const std::set<std::string> kCodes{"de", "fr", "it", "es", "ru", "kt"};
  std::int32_t previous = 0;
  for (const StringTableEntry& e : stringTable()) {
    SCOPED_TRACE(e.id);
    EXPECT_GT(e.id, previous);
    previous = e.id;
    EXPECT_TRUE(plat::isValidUtf8(e.text));
    ASSERT_FALSE(e.text.empty());
    EXPECT_NE(e.text.front(), '|') << "the English part comes first";
    // Split into parts and check each code and its text.
    std::size_t p = e.text.find('|');
    std::set<std::string> seen;
    while (p != std::string_view::npos) {
      std::size_t close = e.text.find('|', p + 1);
      ASSERT_NE(close, std::string_view::npos);
      std::string code(e.text.substr(p + 1, close - p - 1));
      EXPECT_TRUE(kCodes.count(code)) << code;
      EXPECT_TRUE(seen.insert(code).second) << "code twice: " << code;
      std::size_t next = e.text.find('|', close + 1);
      std::string_view part =
          e.text.substr(close + 1, next == std::string_view::npos ? next : next - close - 1);
      EXPECT_FALSE(part.empty()) << code;
      if (code == "ru") {
        // Real Cyrillic, never code page bytes shown as Latin letters.
        std::size_t pos = 0;
        bool cyrillic = false;
        while (pos < part.size()) {
          char32_t cp = plat::nextCodePoint(part, &pos);
          EXPECT_FALSE(cp >= 0xC0 && cp <= 0xFF) << "Latin-1 letter in a Russian part";
          cyrillic = cyrillic || (cp >= 0x400 && cp <= 0x4FF);
        }
        EXPECT_TRUE(cyrillic);
      }
      if (code == "kt") {
        for (char c : part)
          EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << "kt parts are plain ASCII";
      }
      p = next;
    }
  }
}

TEST(StringTable, EveryResourceNumberOfTheEnumerationHasText) {
  const std::int32_t withoutText[] = {idStrOnlineDialog};
  for (std::int32_t id :
       {idStrAbort, idErrMethodNotInList, idErrSynchronizationFailed, idHelpCriticalSyntaxError,
        idMessageTimeOutError, idDeviceMalfunction, idDDErrorCodes, idInitialValue, idSHelp,
        idResponsCode, idMenuAdjustSetValue, idButtonHelpHelp, idVarLastCommErrorTitle,
        idErrCommunicationAborted, idResponseCodeEntry})
    EXPECT_FALSE(findString(id).empty()) << id;
  for (std::int32_t id : withoutText) EXPECT_TRUE(findString(id).empty()) << id;
}

}  // namespace
}  // namespace VXRHCRVH__000Vav
