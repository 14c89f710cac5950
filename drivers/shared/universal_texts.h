// The multi-language texts of the universal variables that several models give with the same
// words, English first, then the French ("|fr|"), German ("|de|") and Japanese ("|kt|",
// transcribed) parts; each is held once.
#pragma once

#include <string_view>

namespace SharedContent::UniversalTexts {

// The help of the percent of range.
inline constexpr std::string_view kPercentHelp =
    "Percent of Range- Variable that tracks the Digital Value representation with respect to the "
    "range defined by the Lower Range Value and Upper Range Value, for normal operating modes. "
    "The units of this variable are always in percent."
    "|fr|Pourcentage d'échelle- Variable qui suit la représentation numérique de la valeur par "
    "rapport à l'échelle définie par la valeur basse et la valeur haute d'échelle, dans les modes "
    "de fonctionnement normaux. Cette variable est toujours exprimée en pourcentage."
    "|de|Prozent vom Messbereich- Variable, die den digitalen Messwert bezogen auf den durch "
    "Messanfang und Messende festgelegten Bereich bei normaler Betriebsart wiedergibt. Die "
    "Einheit dieser Variablen ist immer Prozent."
    "|kt|rennzi pa-sennto - no-maru opere-thinngu mo-dodeno kagennti to zyougennti de "
    "teigisareta rennzi ni taisuru dezitaruhyouzi desu. tanni wa tuneni .b.%.e. desu.";
// The help of the device's identification (device_id).
inline constexpr std::string_view kDeviceIdHelp =
    "Field Device Identification- Uniquely identifies the Field Device when combined with the "
    "Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by "
    "the Host user."
    "|fr|Identification de l'appareil- Identifie l'appareil de terrain de manière unique en "
    "combinaison avec l'identification du fabricant et le type d'appareil. Cette variable ne "
    "peut donc pas être modifiée par l'utilisateur."
    "|de|Geräte-Identifikation- Kennzeichnet das Feldgerät zusammen mit der Herstellerkennung "
    "und dem Gerätetyp eindeutig. Diese Variable kann daher vom Anwender nicht geändert werden."
    "|kt|fi-rudo debaisu sikibetu - me-ka- sikibetu to debaisu taipu to kumiawasete fi-rudo "
    "debaisu wo itii ni sikibetusimasu. sitagatte kono hennsuu wa yu-za- ga hennkou dekimasenn.";
// The help of the lower range value (the 4 mA set point).
inline constexpr std::string_view kLowerRangeHelp =
    "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% "
    "point of the Percent Range are derived. In addition, the Lower Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived."
    "|fr|Valeur basse d'échelle- Définit le point de fonctionnement dont sont dérivés la valeur "
    "analogique et le point 0% du pourcentage d'échelle. La valeur basse d'échelle définit en "
    "outre le point de fonctionnement dont sont dérivées les alarmes de la valeur analogique et "
    "de la représentation numérique de la valeur."
    "|de|Messanfang- Legt den Betriebsendpunkt fest, aus dem der Analogwert und der 0%-Punkt des "
    "Prozentbereichs abgeleitet werden. Außerdem legt der Messanfang den Betriebsendpunkt fest, "
    "aus dem die Alarme des Analogwerts und des digitalen Messwerts abgeleitet werden."
    "|kt|kagennti - anarogu ti to pa-sennto rennzi no .b.0%.e. tenn no kizyunn to naru sadouten "
    "wo teigisimasu. mata anarogu ti to dezitaruhyouzi no ara-mu no kizyunn to naru sadouten mo "
    "teigisimasu.";
// The help of the upper range value (the 20 mA set point).
inline constexpr std::string_view kUpperRangeHelp =
    "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "100% point of the Percent Range are derived. In addition, the Upper Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived."
    "|fr|Valeur haute d'échelle- Définit le point de fonctionnement dont sont dérivés la valeur "
    "analogique et le point 100% du pourcentage d'échelle. La valeur haute d'échelle définit en "
    "outre le point de fonctionnement dont sont dérivées les alarmes de la valeur analogique et "
    "de la représentation numérique de la valeur."
    "|de|Messende- Legt den Betriebsendpunkt fest, aus dem der Analogwert und der 100%-Punkt des "
    "Prozentbereichs abgeleitet werden. Außerdem legt das Messende den Betriebsendpunkt fest, aus "
    "dem die Alarme des Analogwerts und des digitalen Messwerts abgeleitet werden."
    "|kt|zyougennti - anarogu ti to pa-sennto rennzi no .b.100%.e. tenn no kizyunn to naru "
    "sadouten wo teigisimasu. mata anarogu ti to dezitaruhyouzi no ara-mu no kizyunn to naru "
    "sadouten mo teigisimasu.";
// The help of the lower sensor limit.
inline constexpr std::string_view kLowerLimitHelp =
    "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value."
    "|fr|Limite basse du capteur- Définit la plus petite valeur utilisable pour la valeur basse "
    "d'échelle."
    "|de|Untere Sensorgrenze- Legt den kleinsten zulässigen Wert für den Messanfang fest."
    "|kt|sennsa- kagenn - kagennti ni siyou dekiru saisyouti wo teigisimasu.";
// The help of the minimum span.
inline constexpr std::string_view kMinimumSpanHelp =
    "Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value "
    "and the Lower Range Value."
    "|fr|Échelle minimale- Définit le plus petit écart admis entre la valeur haute et la valeur "
    "basse d'échelle."
    "|de|Minimale Messspanne- Legt den kleinsten zulässigen Abstand zwischen Messende und "
    "Messanfang fest."
    "|kt|saisyou supann - zyougennti to kagennti no saisyou no sa wo teigisimasu.";

}  // namespace SharedContent::UniversalTexts
