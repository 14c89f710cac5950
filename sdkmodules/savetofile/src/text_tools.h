// Small text helpers of the module: blanks trimmed, a double quote found, a text replaced
// throughout.
#pragma once

#include <string>
#include <string_view>

namespace TKCRVSaveToFile {

// Without leading and trailing blanks (spaces only, as the automation runtime's Trim).
inline std::string_view trimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whether a text would break the path query that quotes it.
inline bool holdsQuote(std::string_view text) { return text.find('"') != std::string_view::npos; }

// Every occurrence of what in text replaced by with, left to right, never in what was put.
inline void replaceAll(std::string& text, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  for (std::size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace TKCRVSaveToFile
