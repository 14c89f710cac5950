// The model's arrays, in DD order: the device variables by transmitter variable code, the four
// dynamic variables worked out at each fill, the variables the loop warning lists; the history
// arrays are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/item_array.h"
#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/shared/kestrel1_texts.h"
#include "drivers/shared/shared_content.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kArrayNames =
    names({"MarkerArray", "Status_eventArray", "Time_OccurredArray", "Occurred_unitsArray",
           "DurationArray", "Duration_unitsArray", "transmitter_variables", "primary_variables",
           "secondary_variables", "tertiary_variables", "fourth_variables", "dynamic_variables",
           "loop_warning_variables"});
static_assert(kArrayNames.size() == 13);

using Element = ListedElement;
constexpr Ref reading(std::string_view name) { return {name, ddoKCollectionDef}; }

// The device variables by transmitter variable code; the primary variable may be the first two.
constexpr Element kMeasurements[] = {{0, reading("level_reading"), "Level"},
                                     {1, reading("volume_reading"), "Volume"},
                                     {2, reading("distance_reading"), "Distance"},
                                     {3, reading("echo_strength_reading"), "Echo Strength"}};
constexpr ListedArrayRecord kMeasurementArray{kMeasurements};
constexpr ListedArrayRecord kPrimaryArray{std::span<const Element>(kMeasurements).first(2)};

// The four dynamic variables: the device variable each code selects, found at every fill.
constexpr Reference kPrimary{
    .array = "primary_variables", .indexVariable = "primary_variable_code", .element = {8422, 41}};
constexpr Reference kSecondary{.array = "secondary_variables",
                               .indexVariable = "secondary_variable_code",
                               .element = {8423, 41}};
constexpr Reference kTertiary{.array = "tertiary_variables",
                              .indexVariable = "tertiary_variable_code",
                              .element = {8424, 41}};
constexpr Reference kFourth{
    .array = "fourth_variables", .indexVariable = "fourth_variable_code", .element = {8425, 41}};
constexpr Element kDynamicVariables[] = {
    {1, {}, "", SharedContent::Kestrel1Texts::kPrimaryHelp, &kPrimary},
    {2,
     {},
     "SV|fr|SV|de|SV|kt|.b.SV.e.",
     SharedContent::Kestrel1Texts::kSecondaryHelp,
     &kSecondary},
    {3, {}, "TV|fr|TV|de|TV|kt|.b.TV.e.", SharedContent::Kestrel1Texts::kTertiaryHelp, &kTertiary},
    {4, {}, "4V|fr|Var 4|kt|4.b.V.e.", SharedContent::Kestrel1Texts::kFourthHelp, &kFourth}};
constexpr ListedArrayRecord kDynamicVariablesArray{
    kDynamicVariables, "Fld dev var|fr|Var instr|de|Variable Feldg.|kt|fwi-rudo debaisu bariaburu",
    SharedContent::Kestrel1Texts::kDynamicVariablesHelp};

constexpr auto kLoopWarningItems = join(names({"current",
                                               "polling_address",
                                               "AntennaMount",
                                               "SensorOffset",
                                               "TankTop",
                                               "TankHeight",
                                               "BlockingDistance",
                                               "LevelOffset",
                                               "Dielectric",
                                               "Turbulence",
                                               "RateChange",
                                               "Foam",
                                               "lvl_set4mA",
                                               "lvl_set20mA",
                                               "SysFault",
                                               "LOEFault",
                                               "primary_variable_code",
                                               "SZFault",
                                               "SZHeight",
                                               "TrimLevel",
                                               "PipeID",
                                               "Algorithm",
                                               "ConversionFactor",
                                               "ScaleOffset",
                                               "window",
                                               "SystemGain",
                                               "RunAverage",
                                               "TVG_min",
                                               "TVG_max",
                                               "vol_set4mA",
                                               "vol_set20mA",
                                               "echo_rejection_status",
                                               "measure_type",
                                               "damping",
                                               "PeakDetectReference",
                                               "PeakDetectThreshold",
                                               "MaxDistanceJump",
                                               "MaxRate"}),
                                        kRun<"LvlVolPt", 1, 20, 2>, kRun<"VolPt", 1, 20, 2>);
static_assert(kLoopWarningItems.size() == 78);
constexpr ItemArrayRecord kLoopWarningArray{0, ddoKVariableDef, kLoopWarningItems};

constexpr Binding<_CArray> kOwn[] = {
    listedArray("transmitter_variables", kMeasurementArray),
    listedArray("primary_variables", kPrimaryArray),
    listedArray("secondary_variables", kMeasurementArray),
    listedArray("tertiary_variables", kMeasurementArray),
    listedArray("fourth_variables", kMeasurementArray),
    listedArray("dynamic_variables", kDynamicVariablesArray),
    itemArray("loop_warning_variables", kLoopWarningArray),
};

constexpr const auto* kVireo = &SharedContent::kVireo3xR2Arrays;
constexpr SharedBinding<_CArray> kShared[] = {
    {"MarkerArray", kVireo},        {"Status_eventArray", kVireo},
    {"Time_OccurredArray", kVireo}, {"Occurred_unitsArray", kVireo},
    {"DurationArray", kVireo},      {"Duration_unitsArray", kVireo}};

}  // namespace

const ArrayBlock kArrayBlock{kArrayNames, kOwn, kShared};

}  // namespace Kestrel
