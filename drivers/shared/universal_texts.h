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

}  // namespace SharedContent::UniversalTexts
