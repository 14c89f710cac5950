// The long help texts of the earlier Kestrel's arrays and collections, each with its language
// parts; the Vireo 3x 2's give them too.
#pragma once

#include <string_view>

#include "drivers/common/reading_texts.h"
#include "drivers/shared/kestrelr2_texts.h"

namespace SharedContent::Kestrel1Texts {

// The same words as the Kestrel R2's.
using KestrelR2Texts::kUpperSensorLimitHelp;

inline constexpr std::string_view kDynamicVariablesHelp =
    "Field Device Variable- Digital measurement that changes with respect to time without use"
    "r intervention.|fr|Variable d'instrument- Mesure numérique qui varie dans le temps sans "
    "intervention de l'utilisateur.|de|Feldgeräte Variable- digitaler Meßwert der ohne Zutun "
    "des Bedieners zeitweise seinen Wert ändern kann.|kt|fwi-rudodebaisu bariaburu - dezitaru"
    "tiha zikannni ookikukannkeisi yu-za-no kannsyouniha eikyousaremasenn.";
inline constexpr std::string_view kPrimaryHelp =
    "Primary Variable- Digital representation that tracks the Analog Output(if it exists) Num"
    "ber 1, under normal operating modes.|fr|Variable primaire- Représentation numérique qui,"
    " dans les modes de fonctionnement normaux, suit la sortie analogique numéro 1 (si elle e"
    "xiste).|de|Hauptvariable- digitaler Meßwert der den analogen Ausgang Nr.1 steuert (falls"
    " vorhanden), bei normaler Betriebsart.|kt|itizi hennsuu - no-maru opere-thinngu mo-doden"
    "o anarogusyuturyoku(sonnzaisurubaai).b.No.1.e.no dezitaruhyouzidesu.";
inline constexpr std::string_view kSecondaryHelp =
    "Secondary Variable- Digital representation that tracks the Analog Output(if it exists) N"
    "umber 2, under normal operating modes.|fr|Variable secondaire- Représentation numérique "
    "qui, dans les modes de fonctionnement normaux, suit la sortie analogique numéro 2 (si el"
    "le existe).|de|Zweite Variable- digitaler Meßwert der den analogen Ausgang Nr.2 steuert "
    "(falls vorhanden), bei normaler Betriebsart.|kt|nizi hennsuu - no-maru opere-thinngu mo-"
    "dodeno anarogusyuturyoku(sonnzaisurubaai).b.No.2.e.no dezitaruhyouzidesu.";
inline constexpr std::string_view kTertiaryHelp =
    "Tertiary Variable- Digital representation that tracks Analog Output(if it exists) Number"
    " 3, under normal operating modes.|fr|Variable tertiaire- Représentation numérique qui, d"
    "ans les modes de fonctionnement normaux, suit la sortie analogique numéro 3 (si elle exi"
    "ste).|de|Dritte Variable- digitaler Meßwert der den analogen Ausgang Nr.3 steuert (falls"
    " vorhanden), bei normaler Betriebsart.|kt|sannzi hennsuu - no-maru opere-thinngu mo-dode"
    "no anarogusyuturyoku(sonnzaisurubaai).b.No.3.e.no dezitaruhyouzidesu.";
inline constexpr std::string_view kFourthHelp =
    "4th Variable- Digital representation that tracks Analog Output(if it exists) Number 4, u"
    "nder normal operating modes.|fr|Variable quatrième- Représentation numérique qui, dans l"
    "es modes de fonctionnement normaux, suit la sortie analogique numéro 4 (si elle existe)."
    "|de|Vierte Variable- digitaler Meßwert der den Ausgang Nr.4 steuert (falls vorhanden), b"
    "ei normaler Betriebsart.|kt|yozi hennsuu - no-maru opere-thinngu mo-dodeno anarogusyutur"
    "yoku(sonnzaisurubaai).b.No.4.e.no dezitaruhyouzidesu.";
inline constexpr std::string_view kUnitHelp =
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value repr"
    "esentation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and "
    "Upper Sensor Limit.|fr|Unité de variable d'instrument- Unité physique à afficher avec la"
    " représentation numérique, l'étendue de mesure réglée minimum, la valeur haute d'échelle"
    ", la valeur basse d'échelle, le maxi de gamme et le mini de gamme.|de|Einheit Variable F"
    "eldgerät- Physikal.Einheit angezeigt mit dem digitalen Wert für min.Meßspanne, Meßende, "
    "Meßanfang, untere Meßbereichsgrenze und obere Meßbereichsgrenze.|kt|fwi-rudodebaisu bari"
    "aburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennz"
    "iti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu"
    ".";
inline constexpr std::string_view kValueHelp = DriverFramework::ReadingTexts::kValueHelp;
inline constexpr std::string_view kSensorUnitHelp =
    "Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upp"
    "er Sensor Limit, Lower Sensor Limit, and Minimum Span.|fr|Unité de maxi/mini de gamme et"
    " unité d'étendue de mesure réglée minimum- Unité physique à afficher avec le maxi de gam"
    "me, le mini de gamme et l'étendue de mesure réglée minimum.|de|Einheiten Meßgrenzen des "
    "Sensors und min.Meßspanne- Physikal.Einheit angezeigt mit unterer und oberer Meßbereichs"
    "grenze und min.Meßspanne.|kt|sennsa-rimiltuto tanni oyobi saisyousupann tanni - .b.Upper"
    "/Lower .e.sennsa-rimiltuto oyobi saisyousupannwo hyouzisurutokino tannidesu.";
inline constexpr std::string_view kLowerSensorLimitHelp =
    "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr"
    "|Mini de gamme de capteur- Valeur maximum qu'on peut donner à la valeur basse de l'échel"
    "le.|de|Wert untere Meßbereichsgrenze- bestimmt den min.nutzbaren Wert für den Meßanfang."
    "|kt|.b.LSL.e.ti (roua- sennsa- rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyou"
    "no ataiwo simesiteimasu.";
inline constexpr std::string_view kSensorSerialNumberText =
    "Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value repres"
    "entation or Field Device variable is primarily derived.|fr|Numéro de série de capteur- I"
    "dentifie de façon unique le capteur pour lequel la représentation numérique ou la variab"
    "le d'instrument sont définies.|de|Sensor Seriennummer- bestimmt eindeutig den Sensor von"
    " dem der digitale Wert oder die Variable des Feldgerätes hauptsächlich erlangt wird.";
inline constexpr std::string_view kMinimumSpanHelp =
    "Minimum Span Value- Defines the smallest allowable difference between the Upper Range Va"
    "lue and the Lower Range Value.|fr|Etendue de mesure réglée minimum- Ecart minimum admiss"
    "ible entre les valeurs haute et basse de l'échelle.|de|Wert min.Meßspanne- bestimmt die "
    "kleinste zulässige Differenz zwischen Meßanfang und Meßende.|kt|saisyou supann - .b.Lowe"
    "r .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru saisyouhabawo simesiteimasu.";
inline constexpr std::string_view kAnalogValueHelp =
    "Analog Output Value- Value that tracks the Digital Value representation, under normal op"
    "erating modes.|fr|Valeur de sortie analogique- Valeur qui suit la représentation numériq"
    "ue dans les modes de fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt der "
    "digitalen Variable folgt, unter normalen Betriebsbedingungen.|kt|.b.AO (.e.anarogusyutur"
    "yokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.";
inline constexpr std::string_view kAlarmCodeHelp =
    "Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Devi"
    "ce detects that the Analog Output may not be tracking the associated Field Device Variab"
    "le. NOTE- The Digital Value representation may not be determinate.|fr|Type d'alarme de s"
    "ortie analogique- Définit la façon dont se comporte la sortie analogique quand l'instrum"
    "ent détecte qu'il n'est pas certain que la sortie analogique suive la variable d'instrum"
    "ent correspondante. NOTA- La représentation numérique peut être indéterminée.|de|Analoga"
    "usgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldgerät feststell"
    "t, daß der Analogausgang möglicherweise nicht mehr in Uebereinstimmung mit der Variablen"
    " des Feldgeräts ist. ANMERKUNG- Der digitale Wert kann unbestimmt sein.|kt|.b.AO .e.ara-"
    "mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu bariaburun"
    "i tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - .e.dezitarut"
    "i hyouziniha eikyousimasenn.";
inline constexpr std::string_view kPercentRangeHelp =
    "Percent of Range- Variable that tracks the Digital Value representation with respect to "
    "the range defined by the Lower Range Value and Upper Range Value, for normal operating m"
    "odes. The units of this variable are always in percent.|fr|Pourcentage d'échelle- Variab"
    "le qui, dans les modes de fonctionnement normaux, suit la représentation numérique sur l"
    "'étendue de mesure définie par les valeurs haute et basse de l'échelle. Cette variable e"
    "st toujours exprimée en pourcentage.|de|Prozent Meßspanne- Variable, die den dig. Wert d"
    "arstellt mit Bezug zur Meßspanne, die durch Meßanfang und Meßende bestimmt ist. Für norm"
    "ale Betriebsbedinungen. Die Einheit ist immer Prozent.|kt|%rennzi - no-maru opere-thinng"
    "u mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti hyouzidesu. tanniha tuneni pa-se"
    "nntodesu.";
inline constexpr std::string_view kTransferFunctionHelp =
    "Transfer Function- Defines the transformation function that will be applied from the Fie"
    "ld Device Variable to the Analog Output, and Percent Range. The Transfer Function does n"
    "ot affect the Digital Value representation.|fr|Fonction de transfert- Relation entre la "
    "variable d'instrument et la sortie analogique ou le pourcentage de l'échelle. La fonctio"
    "n de transfert est sans effet sur la représentation numérique.|de|Uebertragungsfunktion-"
    " bestimmt die Umrechnungsfunktion im Feldgerät zum analogen Ausgang und Prozentwert der "
    "Meßspanne. Die Uebertragungsfunktion beeinflußt den digitalen Wert nicht.|kt|dennsou tai"
    "pu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo teigisimasu"
    ". koreha dezitaruti hyouziniha eikyousimasenn.";
inline constexpr std::string_view kRangeUnitHelp =
    "Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range "
    "Value.|fr|Unité d'échelle- Unité physique à afficher avec les valeurs haute et basse de "
    "l'échelle.|de|Einheit- angezeigte physikal.Einheit mit den Werten für Meßanfang und Meße"
    "nde.|kt|rennzi tanni - tanniha .b.Upper .e.rennzitito .b.Lower .e.rennzitino hyouzini si"
    "yousaremasu.";
inline constexpr std::string_view kUpperRangeHelp =
    "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the"
    " 100% point of the Percent Range are derived. In addition, the Upper Range Value defines"
    " an operational endpoint which the alarms associated with the Analog Value, and the alar"
    "ms associated with the Digital Value representation are derived.|fr|Valeur haute échelle"
    "- Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle"
    " et les alarmes correspondantes sont définis.|de|Meßende- bestimmt den Endpunkt für das "
    "analoge Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zusätzlic"
    "h bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, "
    "als auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.URV (.e.altupa- ren"
    "nzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennt"
    "o rennzino 100%ni soutousimasu.";
inline constexpr std::string_view kLowerRangeHelp =
    "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the"
    " 0% point of the Percent Range are derived. In addition, the Lower Range Value defines a"
    "n operational endpoint which the alarms associated with the Analog Value, and the alarms"
    " associated with the Digital Value representation are derived.|fr|Valeur basse échelle- "
    "Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle et "
    "les alarmes correspondantes sont définis.|de|Meßanfang- bestimmt den Anfangspunkt für da"
    "s analoge Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zusätzlic"
    "h bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang"
    ", als auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.LRV (.e.roua- ren"
    "nzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennt"
    "o rennzino 0%ni soutousimasu.";

}  // namespace SharedContent::Kestrel1Texts
