// clsXmlLabels: the texts the save-to-file module shows, by key from its messages file
// "CVSaveDataMessages.xml" in DataPath (the file's format: sdkmodules/support/module_messages.h).
//
// Contract:
// - DataPath (the folder with its trailing separator) and LanguageID are plain texts, empty at
//   first; a new LanguageID counts from the next GetLabel on (the file is not read again).
// - ReadLabels reads the file, replacing what was read before; false for a missing, unreadable
//   or broken file, which leaves every text empty.
// - Text(id): the first Message of the key in the section of LanguageID, else in the "en"
//   section, else "", as the file holds it (what the module writes into a report). A key or
//   language holding a double quote answers the key itself, as the path query quoting it would
//   fail. Never raises.
// - GetLabel(id): Text(id) as the window shows it: for LanguageID exactly "ru" passed through
//   convertUnicode2Win1251 (the English fallback too).
// - convertUnicode2Win1251(text): the Windows-1251 bytes of the text, one a character: code
//   points up to U+00FF are their own byte; those above it that the code page holds become its
//   byte (U+0410 to U+044F: 0xC0 to 0xFF, U+0401: 0xA8, U+2116: 0xB9, U+20AC: 0x88); every other
//   one is dropped. The answer is each byte read as the character it is in the thread locale's
//   ANSI code page (under 1251 Cyrillic text comes back as it was; under 1252 a font of
//   character set 204 shows it).
#pragma once

#include <string>
#include <string_view>

#include "sdkmodules/support/module_messages.h"

namespace TKCRVSaveToFile {

inline constexpr std::string_view kSaveMessagesFile = "CVSaveDataMessages.xml";

std::string convertUnicode2Win1251(std::string_view Text);

class clsXmlLabels {
 public:
  std::string DataPath;
  std::string LanguageID;

  bool ReadLabels();
  bool ReadLabelsFromText(std::string_view text) { return messages_.loadText(text); }
  std::string Text(std::string_view id) const;
  std::string GetLabel(std::string_view id) const;

 private:
  SdkModuleSupport::ModuleMessages messages_;
};

}  // namespace TKCRVSaveToFile
