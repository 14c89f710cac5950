// The chart's texts of a language: its settings dialog's title and buttons and the date form of
// its time title. Russian (language 25) comes from the language library "TrendLangRu.so" in
// the chart's own folder, taken only when its identification answers as expected; any other
// language, and Russian without the library, is English.
#pragma once

#include <cstdint>
#include <string>

namespace CURVIXLib {

inline constexpr std::int32_t kRussianLanguage = 25;
inline constexpr const char* kRussianLibrary = "TrendLangRu.so";
inline constexpr const char* kLanguageLibraryIdentification =
    "Curvescope - Language Library (Version 1.2)";

struct ChartLanguageTexts {
  std::string settingsTitle = "Chart";
  std::string ok = "OK", cancel = "Cancel", apply = "Apply";
  std::string dateFormat;  // "" for the form of the language number
  bool fromLibrary = false;
};

// The texts of a language number; the library is read once for the process.
const ChartLanguageTexts& chartLanguageTexts(std::int32_t languageId);
// The texts a library file holds (English where it cannot be read or identified).
ChartLanguageTexts languageTextsOfLibrary(const std::string& path);

}  // namespace CURVIXLib
