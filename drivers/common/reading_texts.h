// The multi-language texts of the process-value readings (the collections of a value with its
// unit, limits and range) that several models carry with the same words, English first, then
// the French ("|fr|"), German ("|de|") and Japanese ("|kt|", transcribed) parts; each is held
// once.
#pragma once

#include <string_view>

namespace DriverFramework::ReadingTexts {

// The help of a reading's value member (DIGITAL_VALUE and its trend copy).
inline constexpr std::string_view kValueHelp =
    "Field Device Variable Value- Digital value that changes magnitude with respect to time with "
    "no user intervention.|fr|Valeur de variable d'instrument- Valeur numérique qui varie dans le "
    "temps sans l'intervention de l'utilisateur.|de|Wert Variable Feldgerät- digitaler Wert, der "
    "sich ohne Zutun des Anwenders zeitweise verändert.|kt|fwi-rudodebaisu bariaburu - "
    "dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";

}  // namespace DriverFramework::ReadingTexts
