// The control library's current language and the current-language part of its texts.
//
// Contract:
// - LanguageKey is one text per thread, empty at start: "|" followed by the two-letter language
//   code of the last language any window of the library on that thread was given. Setting it on
//   one thread changes nothing on another.
// - LocalText answers the part of a multi-language text for the thread's current code (the
//   English part for a code the text lacks, and for an empty key) as ToolsModule::GetLangText
//   gives it without a language of its own (a Russian part in the single-byte form shown with
//   Cyrillic fonts); raises what creating the standard-code library's Tools class raises.
// - LocalString answers the current-language part of an entry of the library's string table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat {

const std::string& LanguageKey();
void LanguageKey(std::string_view key);

std::string LocalText(std::string_view text);
std::string LocalString(std::int32_t id);

}  // namespace VXRHCRVH__000Ctrl::StdCodeCtlCompat
