// The model's collections, in DD order: the readings of its process values, totalizers,
// temperature and custom unit; DTMData is the Vireo 3x R2's, head_reading the Kestrel R2's.
#include <array>
#include <string_view>

#include "drivers/common/member_collection.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/reading_texts.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/shared/shared_content.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kCollectionNames =
    names({"DTMData", "level_reading", "volume_reading", "flow_reading", "head_reading",
           "distance_reading", "totalizerNR_reading", "totalizerR_reading", "temperature_reading",
           "custom_unit_reading"});
static_assert(kCollectionNames.size() == 10);

// ---- texts ----------------------------------------------------------------------------------

using ReadingTexts::kValueHelp;
constexpr std::string_view kAnalogValueHelp =
    "Analog Output Value- Value that tracks the Digital Value representation, under normal "
    "operating modes.|fr|Valeur de sortie analogique- Valeur qui suit la représentation "
    "numérique dans les modes de fonctionnement normaux.|de|Wert Analogausgang- Wert der direkt "
    "der digitalen Variable folgt, unter normalen Betriebsbedingungen.|kt|.b.AO "
    "(.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.";
constexpr std::string_view kUpperRangeHelp =
    "Upper Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "100% point of the Percent Range are derived. In addition, the Upper Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived.|fr|Valeur haute échelle- "
    "Valeur extrême par rapport à laquelle la valeur analogique, le point 100% de l'échelle et "
    "les alarmes correspondantes sont définis.|de|Meßende- bestimmt den Endpunkt für das "
    "analoge Ausgangssignal und den 100% Punkt des entsprechenden Prozentbereiches. Zusätzlich "
    "bestimmt das Meßende einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als "
    "auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.URV (.e.altupa- rennzi "
    "baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto "
    "rennzino 100%ni soutousimasu.";
constexpr std::string_view kLowerRangeHelp =
    "Lower Range Value- Defines the operational endpoint from which the Analog Value, and the "
    "0% point of the Percent Range are derived. In addition, the Lower Range Value defines an "
    "operational endpoint which the alarms associated with the Analog Value, and the alarms "
    "associated with the Digital Value representation are derived.|fr|Valeur basse échelle- "
    "Valeur extrême par rapport à laquelle la valeur analogique, le point 0% de l'échelle et les "
    "alarmes correspondantes sont définis.|de|Meßanfang- bestimmt den Anfangspunkt für das "
    "analoge Ausgangssignal und den 0% Punkt des entsprechenden Prozentbereiches. Zusätzlich "
    "bestimmt der Meßanfang einen Arbeits-Endpunkt von dem die Alarme für den Analogausgang, als "
    "auch für den entsprechenden digitalen Wert erlangt werden.|kt|.b.LRV (.e.roua- rennzi "
    "baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno enndopoinntonokotode pa-sennto "
    "rennzino 0%ni soutousimasu.";
constexpr std::string_view kUpperLimit = "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
constexpr std::string_view kLowerLimit = "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";

// ---- the three process readings: the same fifteen members --------------------------------------

struct ProcessReading {
  std::string_view units, value, upperLimit, lowerLimit, span, upperRange, lowerRange;
  std::string_view upperRangeText, lowerRangeText;
};

constexpr std::array<MemberRecord, 15> processMembers(const ProcessReading& r) {
  return {{{"DIGITAL_UNITS", {r.units}},
           {"DIGITAL_VALUE", {r.value}, nullptr, "", kValueHelp},
           {"SENSOR_UNITS", {r.units}},
           {"UPPER_SENSOR_LIMIT", {r.upperLimit}, nullptr, kUpperLimit},
           {"LOWER_SENSOR_LIMIT", {r.lowerLimit}, nullptr, kLowerLimit},
           {"MINIMUM_SPAN", {r.span}, nullptr, "Min Span"},
           {"DAMPING_VALUE", {"damping"}},
           {"ANALOG_VALUE", {"current"}, nullptr, "Loop", kAnalogValueHelp},
           {"ALARM_CODE", {"sysfault"}},
           {"PERCENT_RANGE", {"percent_range"}},
           {"TRANSFER_FUNCTION", {"transfer_function"}},
           {"RANGE_UNITS", {r.units}},
           {"UPPER_RANGE_VALUE", {r.upperRange}, nullptr, r.upperRangeText, kUpperRangeHelp},
           {"LOWER_RANGE_VALUE", {r.lowerRange}, nullptr, r.lowerRangeText, kLowerRangeHelp},
           {"SENSOR_SERIAL_NUMBER", {"sensor_serial_number"}}}};
}

constexpr auto kLevelMembers = processMembers(
    {"level_units", "level_value", "lvl_upper_sensor_limit", "lvl_lower_sensor_limit",
     "lvl_minimum_span", "lvl_set20mA", "lvl_set4mA", "Lvl 20 mA Set Point", "Lvl 4 mA Set Point"});
constexpr auto kFlowMembers =
    processMembers({"flow_units", "flow_value", "flow_upper_sensor_limit",
                    "flow_lower_sensor_limit", "flow_minimum_span", "flow_set20mA", "flow_set4mA",
                    "Flow 20 mA Set Point", "Flow 4 mA Set Point"});
constexpr auto kVolumeMembers = processMembers(
    {"volume_units", "volume_value", "vol_upper_sensor_limit", "vol_lower_sensor_limit",
     "vol_minimum_span", "vol_set20mA", "vol_set4mA", "Vol 20 mA Set Point", "Vol 4 mA Set Point"});

constexpr MemberCollectionRecord kLevelReading{kLevelMembers, "Level"};
constexpr MemberCollectionRecord kFlowReading{kFlowMembers, "Flow"};
constexpr MemberCollectionRecord kVolumeReading{kVolumeMembers, "Volume"};

// ---- the two-member readings ----------------------------------------------------------------

constexpr MemberRecord kTotalizerRMembers[] = {
    {"DIGITAL_UNITS", {"totalizer_units"}, nullptr, "Totalizer Units"},
    {"DIGITAL_VALUE", {"totalizerR_value"}}};
constexpr MemberRecord kTotalizerNRMembers[] = {
    {"DIGITAL_UNITS", {"totalizer_units"}, nullptr, "Totalizer Units"},
    {"DIGITAL_VALUE", {"totalizerNR_value"}}};
constexpr MemberRecord kCustomUnitMembers[] = {
    {"DIGITAL_UNITS", {"custom_unit_text_fake"}},
    {"DIGITAL_VALUE", {"custom_unit_value"}, nullptr, "", kValueHelp}};
constexpr MemberRecord kDistanceMembers[] = {
    {"DIGITAL_UNITS", {"level_units"}},
    {"DIGITAL_VALUE", {"distance_value"}, nullptr, "", kValueHelp}};
constexpr MemberRecord kTemperatureMembers[] = {
    {"DIGITAL_UNITS", {"temperature_units"}},
    {"DIGITAL_VALUE", {"transducer_temp"}, nullptr, "", kValueHelp}};

// The resettable totalizer's reading has no label of its own.
constexpr MemberCollectionRecord kTotalizerRReading{kTotalizerRMembers};
constexpr MemberCollectionRecord kTotalizerNRReading{kTotalizerNRMembers, "Totalizer"};
constexpr MemberCollectionRecord kCustomUnitReading{kCustomUnitMembers, "Custom Unit"};
constexpr MemberCollectionRecord kDistanceReading{kDistanceMembers, "Distance"};
constexpr MemberCollectionRecord kTemperatureReading{kTemperatureMembers, "Temperature"};

constexpr Binding<_CCollection> kOwn[] = {
    memberCollection("level_reading", kLevelReading),
    memberCollection("volume_reading", kVolumeReading),
    memberCollection("flow_reading", kFlowReading),
    memberCollection("distance_reading", kDistanceReading),
    memberCollection("totalizerNR_reading", kTotalizerNRReading),
    memberCollection("totalizerR_reading", kTotalizerRReading),
    memberCollection("temperature_reading", kTemperatureReading),
    memberCollection("custom_unit_reading", kCustomUnitReading),
};

constexpr SharedBinding<_CCollection> kShared[] = {
    {"DTMData", &SharedContent::kVireo3xR2Collections},
    {"head_reading", &SharedContent::kKestrelR2Collections}};

}  // namespace

const CollectionBlock kCollectionBlock{kCollectionNames, kOwn, kShared};

}  // namespace Heron
