// The collections of the model Vireo 3x R2: the DTM data, the analog channel, the range, the
// four dynamic variables and the four device variables of the transmitter.
#include "drivers/vireo3xr2/collection_block.h"
#include "drivers/common/shared_bindings.h"
#include "drivers/shared/shared_content.h"

#include "drivers/common/member_collection.h"
#include "drivers/vireo3xr2/content.h"

#include <array>

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using DriverFramework::Binding;
using DriverFramework::Context;
using DriverFramework::definition;
using DriverFramework::recordOf;
using DriverFramework::Ref;
using DriverFramework::SharedBinding;

namespace {

using CollectionRecord = DriverFramework::MemberCollectionRecord;
using DriverFramework::MemberRecord;

constexpr Binding<_CCollection> collection(std::string_view name, const CollectionRecord& r) {
  return DriverFramework::memberCollection(name, r);
}

constexpr Ref collectionRef(std::string_view name) { return {name, ddoKCollectionDef}; }

// The run-time members: the device variable a dynamic variable's code selects, and the unit of
// the primary variable's device variable (any item: a collection, a variable).
constexpr DriverFramework::Reference kPrimaryDeviceVariable{
    .array = "PVdeviceVariables",
    .indexVariable = "primary_variable_code",
    .element = {225, 67, kUniversalSource}};
constexpr DriverFramework::Reference kSecondaryDeviceVariable{
    .array = "deviceVariables",
    .indexVariable = "secondary_variable_code",
    .element = {233, 65, kUniversalSource}};
constexpr DriverFramework::Reference kTertiaryDeviceVariable{
    .array = "deviceVariables",
    .indexVariable = "tertiary_variable_code",
    .element = {241, 65, kUniversalSource}};
constexpr DriverFramework::Reference kQuaternaryDeviceVariable{
    .array = "deviceVariables",
    .indexVariable = "quaternary_variable_code",
    .element = {249, 65, kUniversalSource}};
constexpr DriverFramework::MemberStep kDigitalUnits[] = {
    {"DIGITAL_UNITS", {269, 73, kUniversalSource}}};
constexpr DriverFramework::Reference kScalingRangeUnits{.array = "deviceVariables",
                                                        .indexVariable = "primary_variable_code",
                                                        .element = {269, 73, kUniversalSource},
                                                        .members = kDigitalUnits};

// ---- texts ----------------------------------------------------------------------------------

constexpr std::string_view kAnalogLabel = "AI|fr|EA|de|AE|kt|anarogu nyuuryoku";
constexpr std::string_view kAnalogHelp =
    "Analog Input- Takes a process input that has engineering units and may perform the "
    "following operations to that input: scale to create a percent range, apply a transfer "
    "function, ...|fr|Entrée analogique- Reçoit une entrée de procédé en unités physiques et "
    "peut lui appliquer les opérations suivantes : mise à l'échelle en pourcentage de "
    "l'étendue, application d'une fonction de transfert, ...|de|Analogeingang- Übernimmt einen "
    "Prozesseingang in physikalischen Einheiten und kann darauf folgende Operationen anwenden: "
    "Skalierung auf einen Prozentbereich, Anwendung einer Übertragungsfunktion, ...";

constexpr MemberRecord kAnalogIo[] = {
    {"ALARM_CODE",
     {"loop_alarm_code"},
     nullptr,
     "Alarm type",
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
     "teigisimasu. tyuui- dezitaru tiha futeino baaiga arimasu."},
    {"ANALOG_VALUE",
     {"loopCurrent"},
     nullptr,
     "Loop current",
     "Analog Output Value- Value that tracks the Digital Value representation, under normal "
     "operating modes.|fr|Valeur de la sortie analogique- Valeur qui suit la valeur numérique "
     "en mode de fonctionnement normal.|de|Wert des Analogausgangs- Wert, der im normalen "
     "Betrieb dem Digitalwert folgt.|kt|.b.Analog Output .e.no ti- tuuzyouno unntenn mo-dode "
     "dezitaru tini tuizyuu suru tidesu."},
    {"ANALOG_CHANNEL_FLAGS",
     {"loop_flags"},
     nullptr,
     "Channel flags",
     "Analog Channel Flags- Defines the characteristics of the Analog Channel."},
};

constexpr MemberRecord kPrimaryVariable[] = {
    {"DEVICE_VARIABLE", {}, &kPrimaryDeviceVariable},
    {"RANGING", collectionRef("scaling")},
    {"DAQ", collectionRef("analog_io")},
};
constexpr MemberRecord kSecondaryVariable[] = {{"DEVICE_VARIABLE", {}, &kSecondaryDeviceVariable}};
constexpr MemberRecord kTertiaryVariable[] = {{"DEVICE_VARIABLE", {}, &kTertiaryDeviceVariable}};
constexpr MemberRecord kQuaternaryVariable[] = {
    {"DEVICE_VARIABLE", {}, &kQuaternaryDeviceVariable}};

constexpr MemberRecord kScaling[] = {
    {"RANGE_UNITS",
     {},
     &kScalingRangeUnits,
     "Rnge unit|fr|Unité éch|de|Meßber.Einh|kt|rennzi tanni",
     "Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range "
     "Value.|fr|Unité de l'échelle- Unité physique affichée avec les valeurs haute et basse de "
     "l'échelle.|de|Meßbereichseinheit- Physikalische Einheit, die mit Meßende und Meßanfang "
     "angezeigt wird.|kt|rennzi tanni- .b.Upper .e.rennzino ataito .b.Lower .e.rennzino ataito "
     "issyoni hyouzisareru kougaku tannidesu."},
    {"PERCENT_RANGE",
     {"percentRange"},
     nullptr,
     "%Range",
     "Percent of Range- Variable that tracks the Digital Value representation with respect to "
     "the range defined by the Lower Range Value and Upper Range Value, for normal operating "
     "modes. The units of this variable are always in percent.|fr|Pourcentage de l'échelle- "
     "Variable qui suit la valeur numérique par rapport à l'échelle définie par les valeurs "
     "basse et haute, en mode de fonctionnement normal. L'unité de cette variable est toujours "
     "le pourcentage.|de|Prozent vom Meßbereich- Variable, die im normalen Betrieb dem "
     "Digitalwert bezogen auf den durch Meßanfang und Meßende festgelegten Bereich folgt. Die "
     "Einheit dieser Variablen ist immer Prozent.|kt|rennzi pa-sennto- tuuzyouno unntenn "
     "mo-dode .b.Lower .e.rennzito .b.Upper .e.rennzide teigisareta hanniniokeru dezitaru tini "
     "tuizyuu suru hennsuudesu. tanniha tuneni pa-sennto desu."},
    {"TRANSFER_FUNCTION",
     {"transfer_function"},
     nullptr,
     "Xfer fnctn|fr|Fonct transf|de|Übertr.fkt|kt|dennsoukannsuu",
     "Transfer Function- Defines the transformation function that will be applied from the "
     "Field Device Variable to the Analog Output, and Percent Range. The Transfer Function does "
     "not affect the Digital Value representation.|fr|Fonction de transfert- Définit la "
     "fonction appliquée de la variable d'instrument à la sortie analogique et au pourcentage de "
     "l'échelle. Elle n'agit pas sur la valeur numérique.|de|Übertragungsfunktion- Legt die "
     "Funktion fest, die von der Feldgerätevariablen auf den Analogausgang und den "
     "Prozentbereich angewendet wird. Sie wirkt nicht auf den Digitalwert.|kt|dennsoukannsuu- "
     "fwi-rudodebaisu hennsuukara anarogu syuturyokuto rennzi pa-sennto heno hennkann "
     "kannsuuwo teigisimasu. dezitaru tiniha eikyousimasenn."},
    {"UPPER_RANGE_VALUE",
     {"upperRange_value"},
     nullptr,
     "URV|fr|VHE|de|MEnd|kt|.b.URV.e.",
     "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the "
     "100% point of the Percent Range are derived. In addition, the Upper Range Value defines "
     "an operational endpoint which the alarms associated with the Analog Value, and the alarms "
     "associated with the Digital Value representation are derived.|fr|Valeur haute de "
     "l'échelle- Définit l'extrémité de fonctionnement dont sont dérivés la valeur analogique et "
     "le point 100 % du pourcentage de l'échelle. Elle définit aussi l'extrémité dont sont "
     "dérivées les alarmes de la valeur analogique et de la valeur numérique.|de|Meßende- Legt "
     "den Betriebsendpunkt fest, aus dem der Analogwert und der 100-%-Punkt des Prozentbereichs "
     "abgeleitet werden. Außerdem leiten sich aus ihm die Alarme des Analogwerts und des "
     "Digitalwerts ab.|kt|.b.Upper .e.rennzino ati- anarogu tito rennzi pa-sennto 100% tennno "
     "motoninaru unntenn syuutennwo teigisimasu. anarogu tito dezitaru tino ara-munomo motoni "
     "narimasu."},
    {"LOWER_RANGE_VALUE",
     {"lowerRange_value"},
     nullptr,
     "LRV|fr|VBE|de|MAnf|kt|.b.LRV.e.",
     "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the "
     "0% point of the Percent Range are derived. In addition, the Lower Range Value defines an "
     "operational endpoint which the alarms associated with the Analog Value, and the alarms "
     "associated with the Digital Value representation are derived.|fr|Valeur basse de "
     "l'échelle- Définit l'extrémité de fonctionnement dont sont dérivés la valeur analogique et "
     "le point 0 % du pourcentage de l'échelle. Elle définit aussi l'extrémité dont sont "
     "dérivées les alarmes de la valeur analogique et de la valeur numérique.|de|Meßanfang- "
     "Legt den Betriebsendpunkt fest, aus dem der Analogwert und der 0-%-Punkt des "
     "Prozentbereichs abgeleitet werden. Außerdem leiten sich aus ihm die Alarme des "
     "Analogwerts und des Digitalwerts ab.|kt|.b.Lower .e.rennzino ati- anarogu tito rennzi "
     "pa-sennto 0% tennno motoninaru unntenn sitennwo teigisimasu. anarogu tito dezitaru tino "
     "ara-munomo motoni narimasu."},
};

// ---- the device variables -------------------------------------------------------------------

// The variables of one device variable's 13 members, in member order.
struct DeviceVariableItems {
  std::array<std::string_view, 13> items;
  std::string_view minimumSpan;  // the description of MINIMUM_SPAN
};
constexpr std::string_view kMinSpan = "Min span|fr|Etendue min|de|Min.Spanne|kt|saisyou supann";

constexpr std::string_view kIdents[13] = {
    "DIGITAL_VALUE",        "DIGITAL_UNITS",  "DATA_QUALITY",  "LIMIT_STATUS",
    "DEVICE_FAMILY_STATUS", "CLASSIFICATION", "DEVICE_FAMILY", "UPPER_SENSOR_LIMIT",
    "LOWER_SENSOR_LIMIT",   "MINIMUM_SPAN",   "DAMPING_VALUE", "SIMULATED",
    "SENSOR_SERIAL_NUMBER"};
// Description and help of each member, in member order (MINIMUM_SPAN's description varies).
constexpr std::string_view kDescriptions[13] = {
    "",
    "Unit|fr|Unité|de|Einheit|kt|tanni",
    "PDQ",
    "LS",
    "Family status",
    "Class",
    "Device family",
    "USL|fr|LSC|de|OSG|kt|.b.USL.e.",
    "LSL|fr|LIC|de|USG|kt|.b.LSL.e.",
    "",
    "Damp|fr|Amort|de|Dämpf|kt|dannpu",
    "Simulate",
    "Snsr s/n|fr|N/S capt|de|Sens.S/N|kt|senn.b.s/n.e.",
};
constexpr std::string_view kHelps[13] = {
    "Field Device Variable Value- Digital value that changes magnitude with respect to time "
    "with no user intervention.|fr|Valeur de la variable d'instrument- Valeur numérique qui "
    "varie dans le temps sans intervention de l'utilisateur.|de|Wert der Feldgerätevariablen- "
    "Digitalwert, der sich ohne Eingriff des Anwenders mit der Zeit ändert.|kt|fwi-rudodebaisu "
    "hennsuuno ti- yu-zano sousanasini zikannto tomoni henkasuru dezitaru tidesu.",
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value "
    "representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, "
    "and Upper Sensor Limit.|fr|Unité de la variable d'instrument- Unité physique affichée avec "
    "la valeur numérique, l'étendue minimale, les valeurs haute et basse de l'échelle et les "
    "limites inférieure et supérieure du capteur.|de|Einheit der Feldgerätevariablen- "
    "Physikalische Einheit, die mit Digitalwert, minimaler Spanne, Meßende, Meßanfang, unterer "
    "und oberer Sensorgrenze angezeigt wird.|kt|fwi-rudodebaisu hennsuuno tanni- dezitaru ti, "
    "saisyou supann, .b.Upper .e.rennzi, .b.Lower .e.rennzi, senasa kagenn oyobi zyougenn to "
    "issyoni hyouzisareru kougaku tannidesu.",
    "Process Data Quality- Indicates the overall process data quality of the device variable "
    "value.",
    "Limit Status- Indicates whether the device variable is limited (i.e., not responding to a "
    "process).",
    "Device Family Status- Indicates additional status information on a device variable for a "
    "specific device family.",
    "Classification- Indicates the unit code expansion table used for a particular dynamic or "
    "device variable.",
    "Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the "
    "device variable belongs.",
    "Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|"
    "Limite supérieure du capteur- Définit la plus grande valeur utilisable pour la valeur "
    "haute de l'échelle.|de|Obere Sensorgrenze- Legt den größten zulässigen Wert für das "
    "Meßende fest.|kt|senasa zyougennti- .b.Upper .e.rennzino saidai siyou kanou tiwo "
    "teigisimasu.",
    "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|"
    "Limite inférieure du capteur- Définit la plus petite valeur utilisable pour la valeur "
    "basse de l'échelle.|de|Untere Sensorgrenze- Legt den kleinsten zulässigen Wert für den "
    "Meßanfang fest.|kt|senasa kagennti- .b.Lower .e.rennzino saisyou siyou kanou tiwo "
    "teigisimasu.",
    "Minimum Span Value- Defines the smallest allowable difference between the Upper Range "
    "Value and the Lower Range Value.|fr|Etendue minimale- Définit le plus petit écart permis "
    "entre les valeurs haute et basse de l'échelle.|de|Minimale Spanne- Legt die kleinste "
    "zulässige Differenz zwischen Meßende und Meßanfang fest.|kt|saisyou supann- .b.Upper "
    ".e.rennzito .b.Lower .e.rennzino saisyou kyoyou sawo teigisimasu.",
    "Damping Value- Damping time constant applied to both the Digital Value representation and "
    "Analog Value of the respective Analog Output. The units of this variable are always in "
    "seconds.|fr|Amortissement- Constante de temps d'amortissement appliquée à la valeur "
    "numérique et à la valeur analogique de la sortie analogique correspondante. L'unité de "
    "cette variable est toujours la seconde.|de|Dämpfung- Dämpfungszeitkonstante, die auf den "
    "Digitalwert und den Analogwert des zugehörigen Analogausgangs wirkt. Die Einheit dieser "
    "Variablen ist immer Sekunden.|kt|dannpinngu ti- taiousuru anarogu syuturyokuno dezitaru "
    "tito anarogu tino ryouhouni tekiyousareru dannpinngu zikann teisuudesu. tanniha tuneni "
    "byou desu.",
    "",
    "Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value "
    "representation or Field Device variable is primarily derived.|fr|Numéro de série du "
    "capteur- Identifie de façon unique le capteur dont sont principalement dérivées la valeur "
    "numérique ou la variable d'instrument.|de|Sensor-Seriennummer- Kennzeichnet eindeutig den "
    "Sensor, aus dem der Digitalwert oder die Feldgerätevariable hauptsächlich abgeleitet "
    "wird.",
};

constexpr DeviceVariableItems kLevel{
    {"level_value", "level_units", "level_PDQ", "level_LS", "level_Status", "level_Classification",
     "level_Family", "level_USL", "level_LSL", "level_MinimumSpan", "damping", "level_Simulated",
     "sensor_serial_number"},
    kMinSpan};
constexpr DeviceVariableItems kVolume{
    {"volume_value", "volume_units", "volume_PDQ", "volume_LS", "volume_Status",
     "volume_Classification", "volume_Family", "volume_USL", "volume_LSL", "volume_MinimumSpan",
     "damping", "volume_Simulated", "sensor_serial_number"},
    "Min Span"};
constexpr DeviceVariableItems kIfcLevel{
    {"ifclvl_value", "level_units", "ifclvl_PDQ", "ifclvl_LS", "ifclvl_Status",
     "level_Classification", "level_Family", "level_USL", "level_LSL", "level_MinimumSpan",
     "damping", "ifclvl_Simulated", "sensor_serial_number"},
    kMinSpan};
constexpr DeviceVariableItems kIfcVolume{
    {"ifcvol_value", "volume_units", "ifcvol_PDQ", "ifcvol_LS", "volume_Status",
     "volume_Classification", "volume_Family", "volume_USL", "volume_LSL", "volume_MinimumSpan",
     "damping", "ifcvol_Simulated", "sensor_serial_number"},
    "Min Span"};

constexpr std::array<MemberRecord, 13> deviceVariableMembers(const DeviceVariableItems& v) {
  std::array<MemberRecord, 13> m{};
  for (std::size_t i = 0; i < m.size(); ++i)
    m[i] = {kIdents[i],
            {v.items[i]},
            nullptr,
            kIdents[i] == "MINIMUM_SPAN" ? v.minimumSpan : kDescriptions[i],
            kHelps[i]};
  return m;
}
constexpr auto kLevelReading = deviceVariableMembers(kLevel);
constexpr auto kVolumeReading = deviceVariableMembers(kVolume);
constexpr auto kIfcLevelReading = deviceVariableMembers(kIfcLevel);
constexpr auto kIfcVolumeReading = deviceVariableMembers(kIfcVolume);

constexpr CollectionRecord kAnalogIoRecord{kAnalogIo, kAnalogLabel, kAnalogHelp};
constexpr CollectionRecord kScalingRecord{kScaling, kAnalogLabel, kAnalogHelp};
constexpr CollectionRecord kPrimaryRecord{kPrimaryVariable};
constexpr CollectionRecord kSecondaryRecord{kSecondaryVariable};
constexpr CollectionRecord kTertiaryRecord{kTertiaryVariable};
constexpr CollectionRecord kQuaternaryRecord{kQuaternaryVariable};
constexpr CollectionRecord kLevelRecord{kLevelReading, "Level"};
constexpr CollectionRecord kVolumeRecord{kVolumeReading, "Volume"};
constexpr CollectionRecord kIfcLevelRecord{kIfcLevelReading, "Ifc Level"};
constexpr CollectionRecord kIfcVolumeRecord{kIfcVolumeReading, "Volume"};

constexpr std::string_view kNames[] = {
    "DTMData",
    "analog_io",
    "scaling",
    "primary_variable",
    "secondary_variable",
    "tertiary_variable",
    "quaternary_variable",
    "level_reading",
    "volume_reading",
    "ifclvl_reading",
    "ifcvol_reading",
};
constexpr Binding<_CCollection> kBindings[] = {
    collection("analog_io", kAnalogIoRecord),
    collection("scaling", kScalingRecord),
    collection("primary_variable", kPrimaryRecord),
    collection("secondary_variable", kSecondaryRecord),
    collection("tertiary_variable", kTertiaryRecord),
    collection("quaternary_variable", kQuaternaryRecord),
    collection("level_reading", kLevelRecord),
    collection("volume_reading", kVolumeRecord),
    collection("ifclvl_reading", kIfcLevelRecord),
    collection("ifcvol_reading", kIfcVolumeRecord),
};
static_assert(std::size(kNames) == 11 && std::size(kBindings) == 11 - 1);

// The items a collection's fixed members name, for the consistency check.
void listMembers(std::span<const MemberRecord> members, std::vector<Ref>& out) {
  for (const MemberRecord& m : members)
    if (!m.reference) out.push_back(m.item);
}

// Its own that other models bind, kept in the shared content.
constexpr SharedBinding<_CCollection> kShared[] = {
    {"DTMData", &SharedContent::kVireo3xR2Collections}};

}  // namespace

const CollectionBlock kCollectionBlock{kNames, kBindings, kShared};

const DriverFramework::ContentBlocks kContentBlocks{kVariableBlock,  kCommandBlock,  kMenuBlock,
                                                    kMethodBlock,    kRelationBlock, kArrayBlock,
                                                    kCollectionBlock};

DriverFramework::ContentTables assembledContent() {
  return DriverFramework::assembleContent(kContentBlocks);
}

std::vector<Ref> collectionItems() {
  std::vector<Ref> out;
  for (const auto& b : kBindings)
    listMembers(static_cast<const CollectionRecord*>(b.record)->members, out);
  return out;
}

}  // namespace Vireo3xR2
