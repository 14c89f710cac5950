// The model's collections, in DD order: DTMData is the Vireo 3x R2's; the readings of level,
// volume, interface level and interface volume are the model's own, fifteen members each.
#include <array>
#include <string_view>

#include "drivers/common/member_collection.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/shared/kestrel1_texts.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;
using namespace SharedContent::Kestrel1Texts;

namespace {

constexpr auto kCollectionNames =
    names({"DTMData", "level_reading", "volume_reading", "ifclvl_reading", "ifcvol_reading"});
static_assert(kCollectionNames.size() == 5);

constexpr std::string_view kUsl = "USL|fr|MaxG|de|Ob.Meßb.grenze|kt|.b.USL.e.";
constexpr std::string_view kLsl = "LSL|fr|MinG|de|Unt.Meßb.grenze|kt|.b.LSL.e.";

// The variables a reading's members name; the members themselves are the same in all four.
struct Quantity {
  std::string_view units, value, upperLimit, lowerLimit, minimumSpan, upperRange, lowerRange;
};
constexpr Quantity kLevel{"level_units",
                          "level_value",
                          "lvl_upper_sensor_limit",
                          "lvl_lower_sensor_limit",
                          "lvl_minimum_span",
                          "lvl_set20mA",
                          "lvl_set4mA"};
constexpr Quantity kVolume{"volume_units",
                           "volume_value",
                           "vol_upper_sensor_limit",
                           "vol_lower_sensor_limit",
                           "vol_minimum_span",
                           "vol_set20mA",
                           "vol_set4mA"};
constexpr Quantity withValue(Quantity q, std::string_view value) {
  q.value = value;
  return q;
}

constexpr std::array<MemberRecord, 15> membersOf(const Quantity& q) {
  return {{{"DIGITAL_UNITS", {q.units}},
           {"DIGITAL_VALUE", {q.value}, nullptr, "", kValueHelp},
           {"SENSOR_UNITS", {q.units}},
           {"UPPER_SENSOR_LIMIT", {q.upperLimit}, nullptr, kUsl},
           {"LOWER_SENSOR_LIMIT", {q.lowerLimit}, nullptr, kLsl},
           {"MINIMUM_SPAN", {q.minimumSpan}, nullptr, "Min Span"},
           {"DAMPING_VALUE", {"damping"}},
           {"ANALOG_VALUE", {"current"}, nullptr, "Loop", kAnalogValueHelp},
           {"ALARM_CODE", {"sysfault"}},
           {"PERCENT_RANGE", {"percent_range"}},
           {"TRANSFER_FUNCTION", {"transfer_function"}},
           {"RANGE_UNITS", {q.units}},
           {"UPPER_RANGE_VALUE", {q.upperRange}, nullptr, "20mA Set Point", kUpperRangeHelp},
           {"LOWER_RANGE_VALUE", {q.lowerRange}, nullptr, "4mA Set Point", kLowerRangeHelp},
           {"SENSOR_SERIAL_NUMBER", {"sensor_serial_number"}}}};
}
constexpr auto kLevelMembers = membersOf(kLevel);
constexpr auto kVolumeMembers = membersOf(kVolume);
constexpr auto kIfcLvlMembers = membersOf(withValue(kLevel, "ifclvl_value"));
constexpr auto kIfcVolMembers = membersOf(withValue(kVolume, "ifcvol_value"));

// Label and members only: the help stays as the collection has it.
constexpr MemberCollectionRecord kLevelReading{kLevelMembers, "Level"};
constexpr MemberCollectionRecord kVolumeReading{kVolumeMembers, "Volume"};
constexpr MemberCollectionRecord kIfcLvlReading{kIfcLvlMembers, "IfcLvl"};
constexpr MemberCollectionRecord kIfcVolReading{kIfcVolMembers, "IfcVol"};

constexpr Binding<_CCollection> kOwn[] = {
    memberCollection("level_reading", kLevelReading),
    memberCollection("volume_reading", kVolumeReading),
    memberCollection("ifclvl_reading", kIfcLvlReading),
    memberCollection("ifcvol_reading", kIfcVolReading),
};

constexpr SharedBinding<_CCollection> kShared[] = {
    {"DTMData", &SharedContent::kVireo3xR2Collections}};

}  // namespace

const CollectionBlock kCollectionBlock{kCollectionNames, kOwn, kShared};

}  // namespace Vireo3x2
