// The multi-language texts of the methods around the loop current that several models carry
// with the same words, English first, then the French ("|fr|"), German ("|de|") and Japanese
// ("|kt|", transcribed) parts; each is held once.
#pragma once

#include <string_view>

namespace DriverFramework::LoopTexts {

// Giving up after a refused command.
inline constexpr std::string_view kAbortingOnError =
    "Aborting method due to last error|fr|Abandon dû à la dernière erreur|de|Abbruch Vorgang wg. "
    "letzt. Fehler|kt|era-niyori tyuusisimasita";
// The loop test: the question, its options, the entry of another level and the level fixed.
inline constexpr std::string_view kChooseLevel =
    "Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert Analogausgang "
    "wählen|kt|anarogusyuturyoku reberuwo senntakusitekudasai";
inline constexpr std::string_view kLevels =
    "4mA;20mA;Other;End|fr|4mA;20mA;Autre;Fin|de|4mA;20mA;Anderer Wert;Ende|kt|4.b.mA;20mA;.e."
    "sonota;syuuryou";
inline constexpr std::string_view kOutput = "Output|fr|Sortie|de|Ausgang|kt|syuturyoku";
inline constexpr std::string_view kFixedAt =
    "Fld dev output is fixed at %0 mA|fr|La sortie de l'instrument est fixée à %0 mA|de|Ausgang "
    "Feldgerät fest auf %0 mA|kt|fwi-rudodebaisuno syuturyokuwo %0 .b.mA.e.ni koteisiteimasu";
// Leaving a fixed loop current.
inline constexpr std::string_view kReturningOutput =
    "Returning fld dev to original output|fr|Rétablissement signal de sortie originel|de|"
    "Feldgerät zurück zu Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu";
// The DAC trim: the reference meter, the levels set, the meter's reading and the question.
inline constexpr std::string_view kConnectMeter =
    "Connect reference meter|fr|Relier indicateur de réf|de|Referenzanzeige anschl|kt|kizyunnno "
    "sokuteikini setuzokusimasu";
inline constexpr std::string_view kSetting4mA =
    "Setting fld dev output to 4mA|fr|Réglage de la sortie de l'instrument à 4mA|de|Setzen "
    "Ausg.Feldgerät auf 4mA|kt|fwi-rudodebaisuno syuturyokuwo 4.b.mA.e.nisimasu";
inline constexpr std::string_view kSetting20mA =
    "Setting fld dev output to 20mA|fr|Réglage de la sortie de l'instrument à 20 mA|de|Setzen "
    "Ausg.Feldgerät auf 20mA|kt|fwi-rudodebaisuno syuturyokuwo 20.b.mA.e.nisimasu";
inline constexpr std::string_view kEnterMeterValue =
    "Enter meter value|fr|Saisir la valeur de l'indicateur|de|Wert Anzeige eing|kt|me-ta-no "
    "suutiwo nyuuryokusitekudasai";
inline constexpr std::string_view kEqualToMeter =
    "Fld dev output %0 mA equal to reference meter?|fr|%0 mA instrument égal à référence "
    "?|de|Ausg.Feldgerät %0 mA gleich m. Ref. Anzeige?|kt|fwi-rudodebaisuno syuturyoku %0 "
    ".b.mA.e.to dennryuukeino hyouziha altuteimasuka?";
inline constexpr std::string_view kYesNo = "Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.";

}  // namespace DriverFramework::LoopTexts
