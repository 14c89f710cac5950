// The Kestrel R2's multi-language texts that more than one item uses (a collection member's help
// and a variable's help of the same English text, its own or a later model's): each is held once,
// English first, then the French ("|fr|"), German ("|de|") and Japanese ("|kt|", transcribed)
// parts.
#pragma once

#include <string_view>

#include "drivers/common/reading_texts.h"

namespace SharedContent::KestrelR2Texts {

inline constexpr std::string_view kUnitHelp =
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value "
    "representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and "
    "Upper Sensor Limit.|fr|Unité de la variable d'instrument- Unité physique affichée avec la "
    "valeur numérique, l'étendue minimale, les valeurs haute et basse de l'échelle et les "
    "limites basse et haute du capteur.|de|Einheit der Feldgerätevariablen- Physikalische "
    "Einheit, die mit dem Digitalwert, der minimalen Meßspanne, dem Meßende, dem Meßanfang und "
    "den unteren und oberen Meßbereichsgrenzen angezeigt wird.|kt|fwi-rudo debaisu bariaburuno "
    "tanni- dezitaru ti, saisyou supann, rennzi zyougennti, rennzi kagennti, sennsa- "
    "rimiltutotoni hyouzi sareru kougaku tannidesu.";
// The help of a reading's value member, the one the Heron's and the Kestrel's readings give.
inline constexpr std::string_view kValueHelp = DriverFramework::ReadingTexts::kValueHelp;
inline constexpr std::string_view kSensorUnitHelp =
    "Sensor Limit Units and Minimum Span Units- Engineering unit to be displayed with the Upper "
    "Sensor Limit, Lower Sensor Limit, and Minimum Span.|fr|Unité des limites du capteur et de "
    "l'étendue minimale- Unité physique affichée avec les limites haute et basse du capteur et "
    "l'étendue minimale.|de|Einheit der Meßbereichsgrenzen und der minimalen Meßspanne- "
    "Physikalische Einheit, die mit den oberen und unteren Meßbereichsgrenzen und der minimalen "
    "Meßspanne angezeigt wird.|kt|sennsa- rimiltuto to saisyou supannno tanni- sennsa- "
    "rimiltuto to saisyou supanntotomoni hyouzi sareru kougaku tannidesu.";
// Also the help of the upper sensor limit variables.
inline constexpr std::string_view kUpperSensorLimitHelp =
    "Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|"
    "Maxi de gamme de capteur- Valeur maximum qu'on peut donner à la valeur haute de "
    "l'échelle.|de|Wert obere Meßbereichsgrenze- bestimmt den max.nutzbaren Wert für das "
    "Meßende.|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper .e.rennzitide "
    "siyoudekiru saikouno ataiwo simesiteimasu.";
inline constexpr std::string_view kLowerSensorLimitHelp =
    "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|"
    "Mini de gamme de capteur- Valeur minimum qu'on peut donner à la valeur basse de "
    "l'échelle.|de|Wert untere Meßbereichsgrenze- bestimmt den min.nutzbaren Wert für den "
    "Meßanfang.|kt|.b.LSL.e.ti (lowa- sennsa- rimiltutoti) - .b.Lower .e.rennzitide "
    "siyoudekiru saiteino ataiwo simesiteimasu.";
inline constexpr std::string_view kMinimumSpanHelp =
    "Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value "
    "and the Lower Range Value.|fr|Etendue minimale- Plus petite différence admise entre les "
    "valeurs haute et basse de l'échelle.|de|Minimale Meßspanne- bestimmt die kleinste "
    "zulässige Differenz zwischen Meßende und Meßanfang.|kt|saisyou supannti- .b.Upper "
    ".e.rennzi to .b.Lower .e.rennzino saisyouno sawo simesiteimasu.";
inline constexpr std::string_view kAnalogValueHelp =
    "Analog Output Value- Value that tracks the Digital Value representation, under normal "
    "operating modes.|fr|Valeur de la sortie analogique- Valeur qui suit la valeur numérique "
    "en mode de fonctionnement normal.|de|Wert des Analogausgangs- Wert, der im normalen "
    "Betrieb dem Digitalwert folgt.|kt|.b.Analog Output .e.no ti- tuuzyouno unntenn mo-dode "
    "dezitaru tini tuizyuu suru tidesu.";
inline constexpr std::string_view kAlarmCodeHelp =
    "Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device "
    "detects that the Analog Output may not be tracking the associated Field Device Variable. "
    "NOTE- The Digital Value representation may not be determinate.|fr|Type d'alarme de la "
    "sortie analogique- Définit la réaction de la sortie analogique lorsque l'instrument "
    "détecte qu'elle ne suit peut-être plus la variable d'instrument associée. REMARQUE- La "
    "valeur numérique peut être indéterminée.|de|Alarmtyp des Analogausgangs- Legt fest, wie "
    "der Analogausgang reagiert, wenn das Feldgerät erkennt, dass der Analogausgang der "
    "zugeordneten Feldgerätevariablen möglicherweise nicht folgt. HINWEIS- Der Digitalwert "
    "kann unbestimmt sein.|kt|.b.Analog Output .e.no ara-mu taipu- fwi-rudodebaisuga "
    "anarogu syuturyokuno tuizyuu ijouwo kennsyutusita tokino anarogu syuturyokuno dousawo "
    "teigisimasu. tyuui- dezitaru tiha futeino baaiga arimasu.";
// Also the help of percent_range.
inline constexpr std::string_view kPercentRangeHelp =
    "Percent of Range- Variable that tracks the Digital Value representation with respect to "
    "the range defined by the Lower Range Value and Upper Range Value, for normal operating "
    "modes. The units of this variable are always in percent.|fr|Pourcentage de l'échelle- "
    "Variable qui suit la valeur numérique par rapport à l'échelle définie par les valeurs "
    "basse et haute, en mode de fonctionnement normal. Cette variable est toujours exprimée en "
    "pour cent.|de|Prozent des Meßbereichs- Variable, die im normalen Betrieb dem Digitalwert "
    "bezogen auf den durch Meßanfang und Meßende bestimmten Bereich folgt. Die Einheit ist "
    "immer Prozent.|kt|rennzi pa-sennto- tuuzyouno unntenn mo-dode .b.Lower .e.rennzi to "
    ".b.Upper .e.rennzide teigi sareta rennzini taisuru dezitaru tino wariaiwo simesimasu. "
    "tanniha tuneni pa-sennto desu.";
inline constexpr std::string_view kTransferFunctionHelp =
    "Transfer Function- Defines the transformation function that will be applied from the Field "
    "Device Variable to the Analog Output, and Percent Range. The Transfer Function does not "
    "affect the Digital Value representation.|fr|Fonction de transfert- Définit la fonction "
    "appliquée de la variable d'instrument à la sortie analogique et au pourcentage de "
    "l'échelle. Elle n'agit pas sur la valeur numérique.|de|Übertragungsfunktion- bestimmt "
    "die Funktion, die von der Feldgerätevariablen auf den Analogausgang und den Prozentbereich "
    "angewendet wird. Sie wirkt nicht auf den Digitalwert.|kt|dennsou kannsuu- fwi-rudo "
    "debaisu bariaburukara anarogu syuturyoku to rennzi pa-senntoheno hennkann kannsuuwo "
    "teigisimasu. dezitaru tiniha eikyousimasenn.";
inline constexpr std::string_view kRangeUnitHelp =
    "Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range "
    "Value.|fr|Unité d'échelle- Unité physique affichée avec les valeurs haute et basse de "
    "l'échelle.|de|Bereichseinheit- Physikalische Einheit, die mit Meßende und Meßanfang "
    "angezeigt wird.|kt|rennzi tanni- .b.Upper .e.rennzi to .b.Lower .e.rennzitotomoni "
    "hyouzi sareru kougaku tannidesu.";
// Also the help of the three 20 mA and the three 4 mA set points.
inline constexpr std::string_view kUpperRangeHelp =
    "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "100% point of the Percent Range are derived. In addition, the Upper Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived.|fr|Valeur haute de "
    "l'échelle- Définit l'extrémité de fonctionnement dont sont déduits la valeur analogique et "
    "le point 100 % du pourcentage de l'échelle, ainsi que les alarmes associées à la valeur "
    "analogique et à la valeur numérique.|de|Meßende- bestimmt den Betriebsendpunkt, aus dem "
    "der Analogwert und der 100%-Punkt des Prozentbereichs abgeleitet werden, sowie die Alarme "
    "des Analogwerts und des Digitalwerts.|kt|.b.Upper .e.rennzi- anarogu ti to rennzi "
    "pa-sennto 100% tenno motoninaru unntennno tanntenn desu. anarogu ti to dezitaru tino "
    "ara-muno motonimo narimasu.";
inline constexpr std::string_view kLowerRangeHelp =
    "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% "
    "point of the Percent Range are derived. In addition, the Lower Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived.|fr|Valeur basse de "
    "l'échelle- Définit l'extrémité de fonctionnement dont sont déduits la valeur analogique et "
    "le point 0 % du pourcentage de l'échelle, ainsi que les alarmes associées à la valeur "
    "analogique et à la valeur numérique.|de|Meßanfang- bestimmt den Betriebsendpunkt, aus dem "
    "der Analogwert und der 0%-Punkt des Prozentbereichs abgeleitet werden, sowie die Alarme "
    "des Analogwerts und des Digitalwerts.|kt|.b.Lower .e.rennzi- anarogu ti to rennzi "
    "pa-sennto 0% tenno motoninaru unntennno tanntenn desu. anarogu ti to dezitaru tino "
    "ara-muno motonimo narimasu.";
// French and German parts only.
inline constexpr std::string_view kSensorSerialNumberText =
    "Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value "
    "representation or Field Device variable is primarily derived.|fr|Numéro de série du "
    "capteur- Identifie de façon unique le capteur dont est principalement déduite la valeur "
    "numérique ou la variable d'instrument.|de|Seriennummer des Sensors- Kennzeichnet eindeutig "
    "den Sensor, aus dem der Digitalwert oder die Feldgerätevariable hauptsächlich abgeleitet "
    "wird.";

}  // namespace SharedContent::KestrelR2Texts
