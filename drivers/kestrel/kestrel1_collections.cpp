// The model's collections, in DD order: the readings of level, volume and echo strength;
// distance_reading is the Kestrel R2's and DTMData the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/member_collection.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/kestrel1_texts.h"
#include "drivers/shared/shared_content.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace SharedContent::Kestrel1Texts;

namespace {

constexpr auto kCollectionNames = names(
    {"level_reading", "volume_reading", "distance_reading", "echo_strength_reading", "DTMData"});
static_assert(kCollectionNames.size() == 5);

constexpr Ref var(std::string_view name) { return {name}; }

// Descriptions with their language parts.
constexpr std::string_view kUsl = "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
constexpr std::string_view kLsl = "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";

constexpr MemberRecord kLevelMembers[] = {
    {"DIGITAL_UNITS", var("level_units"), nullptr, "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni",
     kUnitHelp},
    {"DIGITAL_VALUE", var("level"), nullptr, "", kValueHelp},
    {"DIGITAL_VALUE_TREND", var("level_Trend"), nullptr, "", kValueHelp},
    {"SENSOR_UNITS", var("level_units"), nullptr,
     "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto", kSensorUnitHelp},
    {"UPPER_SENSOR_LIMIT", var("lvl_upper_sensor_limit"), nullptr, kUsl, kUpperSensorLimitHelp},
    {"LOWER_SENSOR_LIMIT", var("lvl_lower_sensor_limit"), nullptr, kLsl, kLowerSensorLimitHelp},
    {"SENSOR_SERIAL_NUMBER", var("sensor_serial_number"), nullptr, kSensorSerialNumberText, ""},
    {"MINIMUM_SPAN", var("lvl_minimum_span"), nullptr,
     "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann", kMinimumSpanHelp},
    {"DAMPING_VALUE", var("damping"), nullptr, "", ""},
    {"ANALOG_VALUE", var("current"), nullptr, "Loop", kAnalogValueHelp},
    {"ALARM_CODE", var("SysFault"), nullptr, " ", kAlarmCodeHelp},
    {"PERCENT_RANGE", var("percent_range"), nullptr, "% Output", kPercentRangeHelp},
    {"TRANSFER_FUNCTION", var("level_transfer_function"), nullptr,
     "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu", kTransferFunctionHelp},
    {"RANGE_UNITS", var("level_units"), nullptr,
     "Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni", kRangeUnitHelp},
    {"UPPER_RANGE_VALUE", var("lvl_set20mA"), nullptr, "Lvl 20 mA Set Point", kUpperRangeHelp},
    {"LOWER_RANGE_VALUE", var("lvl_set4mA"), nullptr, "Lvl 4 mA Set Point", kLowerRangeHelp},
};
static_assert(std::size(kLevelMembers) == 16);

constexpr MemberRecord kVolumeMembers[] = {
    {"DIGITAL_UNITS", var("volume_units"), nullptr, "", ""},
    {"DIGITAL_VALUE", var("volume_value"), nullptr, "", kValueHelp},
    {"DIGITAL_VALUE_TREND", var("volume_value_Trend"), nullptr, "", kValueHelp},
    {"SENSOR_UNITS", var("volume_units"), nullptr, "", ""},
    {"UPPER_SENSOR_LIMIT", var("vol_upper_sensor_limit"), nullptr, kUsl, ""},
    {"LOWER_SENSOR_LIMIT", var("vol_lower_sensor_limit"), nullptr, kLsl, ""},
    {"MINIMUM_SPAN", var("vol_minimum_span"), nullptr, "Min Span", ""},
    {"DAMPING_VALUE", var("damping"), nullptr, "", ""},
    {"ANALOG_VALUE", var("current"), nullptr, "Loop", kAnalogValueHelp},
    {"ALARM_CODE", var("SysFault"), nullptr, " ", kAlarmCodeHelp},
    {"PERCENT_RANGE", var("percent_range"), nullptr, "", ""},
    {"TRANSFER_FUNCTION", var("transfer_function"), nullptr, "", ""},
    {"RANGE_UNITS", var("volume_units"), nullptr, "", ""},
    {"UPPER_RANGE_VALUE", var("vol_set20mA"), nullptr, "Vol 20 mA Set Point", kUpperRangeHelp},
    {"LOWER_RANGE_VALUE", var("vol_set4mA"), nullptr, "Vol 4 mA Set Point", kLowerRangeHelp},
    {"SENSOR_SERIAL_NUMBER", var("sensor_serial_number"), nullptr, kSensorSerialNumberText, ""},
};
static_assert(std::size(kVolumeMembers) == 16);

// Both value members name the one echo strength; there is no trend of its own.
constexpr MemberRecord kEchoStrengthMembers[] = {
    {"DIGITAL_UNITS", var("echo_strength_units"), nullptr, "", ""},
    {"DIGITAL_VALUE", var("echo_strength_value"), nullptr, "", kValueHelp},
    {"DIGITAL_VALUE_TREND", var("echo_strength_value"), nullptr, "", kValueHelp},
};

constexpr MemberCollectionRecord kLevelReading{
    kLevelMembers, "Level|fr|Niveau|de|Füllstand|kt|reberu", "Level of material in vessel"};
constexpr MemberCollectionRecord kVolumeReading{kVolumeMembers, "Volume"};
constexpr MemberCollectionRecord kEchoStrengthReading{kEchoStrengthMembers, "Echo Strength"};

constexpr Binding<_CCollection> kOwn[] = {
    memberCollection("level_reading", kLevelReading),
    memberCollection("volume_reading", kVolumeReading),
    memberCollection("echo_strength_reading", kEchoStrengthReading),
};

constexpr SharedBinding<_CCollection> kShared[] = {
    {"distance_reading", &KestrelR2::kCollectionBlock.attrs},
    {"DTMData", &SharedContent::kVireo3xR2Collections}};

}  // namespace

const CollectionBlock kCollectionBlock{kCollectionNames, kOwn, kShared};

}  // namespace Kestrel
