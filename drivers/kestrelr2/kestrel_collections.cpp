// The model's collections, in DD order: the readings of its process and derived values and
// its totalizers; DTMData is the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/member_collection.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/kestrelr2_texts.h"
#include "drivers/shared/shared_content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace SharedContent::KestrelR2Texts;

namespace {

constexpr auto kCollectionNames =
    names({"level_reading", "volume_reading", "distance_reading", "echo_strength_reading",
           "flow_reading", "head_reading", "totalizerNR_reading", "totalizerR_reading", "DTMData"});
static_assert(kCollectionNames.size() == 9);

constexpr Ref var(std::string_view name) { return {name}; }

// Descriptions with their language parts.
constexpr std::string_view kUnit = "Unit|fr|Unité phys|de|Phys.Einheit|kt|tanni";
constexpr std::string_view kSensorUnit =
    "Snsr unit|fr|Unité capt|de|Sensoreinheit|kt|sennsa-rimiltuto";
constexpr std::string_view kUsl = "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
constexpr std::string_view kLsl = "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";
constexpr std::string_view kMinSpan = "Min span|fr|EMR mini|de|Min.Meßspanne|kt|saisyou supann";
constexpr std::string_view kTransfer = "Xfer fnctn|fr|Fonct tr|de|Uebertr.funkt.|kt|dennsou taipu";
constexpr std::string_view kRangeUnit = "Rnge unit|fr|Unité échelle|de|Einheit|kt|rennzi tanni";

constexpr MemberRecord kLevelMembers[] = {
    {"DIGITAL_UNITS", var("level_units"), nullptr, kUnit, kUnitHelp},
    {"DIGITAL_VALUE", var("level"), nullptr, "", kValueHelp},
    {"DIGITAL_VALUE_TREND", var("level_Trend"), nullptr, "", kValueHelp},
    {"SENSOR_UNITS", var("UnitDummy"), nullptr, kSensorUnit, kSensorUnitHelp},
    {"UPPER_SENSOR_LIMIT", var("lvl_upper_sensor_limit"), nullptr, kUsl, kUpperSensorLimitHelp},
    {"LOWER_SENSOR_LIMIT", var("lvl_lower_sensor_limit"), nullptr, kLsl, kLowerSensorLimitHelp},
    {"MINIMUM_SPAN", var("lvl_minimum_span"), nullptr, kMinSpan, kMinimumSpanHelp},
    {"DAMPING_VALUE", var("damping")},
    {"ANALOG_VALUE", var("current"), nullptr, "Loop", kAnalogValueHelp},
    {"ALARM_CODE", var("SysFault"), nullptr, " ", kAlarmCodeHelp},
    {"PERCENT_RANGE", var("percent_range"), nullptr, "% Output", kPercentRangeHelp},
    {"TRANSFER_FUNCTION", var("level_transfer_function"), nullptr, kTransfer,
     kTransferFunctionHelp},
    {"RANGE_UNITS", var("LevelUnitAlternate"), nullptr, kRangeUnit, kRangeUnitHelp},
    {"UPPER_RANGE_VALUE", var("lvl_set20mA"), nullptr, "Lvl 20 mA Set Point", kUpperRangeHelp},
    {"LOWER_RANGE_VALUE", var("lvl_set4mA"), nullptr, "Lvl 4 mA Set Point", kLowerRangeHelp},
    {"SENSOR_SERIAL_NUMBER", var("sensor_serial_number"), nullptr, kSensorSerialNumberText},
};

// Volume and flow: the same identifiers, their own variables and set-point texts.
struct Reading {
  std::string_view units, value, trend, upperLimit, lowerLimit, span, transfer, rangeUnits, upper,
      lower, upperText, lowerText;
};
constexpr std::array<MemberRecord, 16> readingMembers(const Reading& r) {
  return {{
      {"DIGITAL_UNITS", var(r.units)},
      {"DIGITAL_VALUE", var(r.value), nullptr, "", kValueHelp},
      {"DIGITAL_VALUE_TREND", var(r.trend), nullptr, "", kValueHelp},
      {"SENSOR_UNITS", var("UnitDummy")},
      {"UPPER_SENSOR_LIMIT", var(r.upperLimit), nullptr, kUsl},
      {"LOWER_SENSOR_LIMIT", var(r.lowerLimit), nullptr, kLsl},
      {"MINIMUM_SPAN", var(r.span), nullptr, "Min Span"},
      {"DAMPING_VALUE", var("damping")},
      {"ANALOG_VALUE", var("current"), nullptr, "Loop", kAnalogValueHelp},
      {"ALARM_CODE", var("SysFault"), nullptr, " ", kAlarmCodeHelp},
      {"PERCENT_RANGE", var("percent_range")},
      {"TRANSFER_FUNCTION", var(r.transfer)},
      {"RANGE_UNITS", var(r.rangeUnits)},
      {"UPPER_RANGE_VALUE", var(r.upper), nullptr, r.upperText, kUpperRangeHelp},
      {"LOWER_RANGE_VALUE", var(r.lower), nullptr, r.lowerText, kLowerRangeHelp},
      {"SENSOR_SERIAL_NUMBER", var("sensor_serial_number"), nullptr, kSensorSerialNumberText},
  }};
}
constexpr auto kVolumeMembers = readingMembers(
    {"volume_units", "volume_value", "volume_value_Trend", "vol_upper_sensor_limit",
     "vol_lower_sensor_limit", "vol_minimum_span", "transfer_function", "VolumeUnitAlternate",
     "vol_set20mA", "vol_set4mA", "Vol 20 mA Set Point", "Vol 4 mA Set Point"});
constexpr auto kFlowMembers = readingMembers(
    {"flow_units", "flow_value", "flow_value_Trend", "flow_upper_sensor_limit",
     "flow_lower_sensor_limit", "flow_minimum_span", "transfer_function", "FlowUnitAlternate",
     "flow_set20mA", "flow_set4mA", "Flow 20 mA Set Point", "Flow 4 mA Set Point"});

constexpr MemberRecord kDistanceMembers[] = {
    {"DIGITAL_UNITS", var("level_units")},
    {"DIGITAL_VALUE", var("distance_value"), nullptr, "", kValueHelp},
    {"DIGITAL_VALUE_TREND", var("distance_value_Trend"), nullptr, "", kValueHelp}};
constexpr MemberRecord kEchoStrengthMembers[] = {
    {"DIGITAL_UNITS", var("echo_strength_units")},
    {"DIGITAL_VALUE", var("echo_strength_value"), nullptr, "", kValueHelp}};

constexpr MemberRecord kTotalizerNrMembers[] = {
    {"DIGITAL_UNITS", var("totalizer_units"), nullptr, "Totalizer Units"},
    {"DIGITAL_VALUE", var("totalizerNR_value")}};
constexpr MemberRecord kTotalizerRMembers[] = {
    {"DIGITAL_UNITS", var("totalizer_units"), nullptr, "Totalizer Units"},
    {"DIGITAL_VALUE", var("totalizerR_value")}};

constexpr MemberCollectionRecord kLevelReading{
    kLevelMembers, "Level|fr|Niveau|de|Füllstand|kt|reberu", "Level of material in vessel"};
constexpr MemberCollectionRecord kVolumeReading{kVolumeMembers, "Volume"};
constexpr MemberCollectionRecord kDistanceReading{kDistanceMembers, "Distance"};
constexpr MemberCollectionRecord kEchoStrengthReading{kEchoStrengthMembers, "Echo Strength"};
constexpr MemberCollectionRecord kFlowReading{kFlowMembers, "Flow"};

constexpr MemberCollectionRecord kTotalizerNrReading{kTotalizerNrMembers,
                                                     "Non-resettable Totalizer"};
constexpr MemberCollectionRecord kTotalizerRReading{kTotalizerRMembers, "Resettable Totalizer"};

constexpr Binding<_CCollection> kOwn[] = {
    memberCollection("level_reading", kLevelReading),
    memberCollection("volume_reading", kVolumeReading),
    memberCollection("distance_reading", kDistanceReading),
    memberCollection("echo_strength_reading", kEchoStrengthReading),
    memberCollection("flow_reading", kFlowReading),
    memberCollection("totalizerNR_reading", kTotalizerNrReading),
    memberCollection("totalizerR_reading", kTotalizerRReading),
};

constexpr SharedBinding<_CCollection> kShared[] = {
    {"DTMData", &SharedContent::kVireo3xR2Collections},
    // Its own that other models bind, kept in the shared content.
    {"head_reading", &SharedContent::kKestrelR2Collections}};

}  // namespace

const CollectionBlock kCollectionBlock{kCollectionNames, kOwn, kShared};

}  // namespace KestrelR2
