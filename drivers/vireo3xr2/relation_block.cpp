// The unit, refresh and write-as-one relations of the model Vireo 3x R2.
#include "drivers/common/shared_bindings.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3xr2/collection_block.h"

#include <array>

#include "drivers/vireo3xr2/content.h"
#include "drivers/vireo3xr2/names.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using DriverFramework::Binding;
using DriverFramework::Context;
using DriverFramework::definition;
using DriverFramework::Item;
using DriverFramework::refresh;
using DriverFramework::RefreshRecord;
using DriverFramework::SharedBinding;
using DriverFramework::unit;
using DriverFramework::UnitRecord;
using DriverFramework::writeAsOne;
using DriverFramework::WriteAsOneRecord;

namespace {

// ---- unit relations -------------------------------------------------------------------------

// Event n of the history: its occurrence time and its duration, each with its unit variable.
constexpr auto kOccurredUnits = kRun<"Occurred_units", 1, 10>;
constexpr auto kTimeOccurred = kRun<"Time_Occurred", 1, 10>;
constexpr auto kDurationUnits = kRun<"Duration_units", 1, 10>;
constexpr auto kDuration = kRun<"Duration", 1, 10>;
constexpr auto kOccurred = [] {
  std::array<UnitRecord, 10> r{};
  for (std::size_t n = 0; n < r.size(); ++n) r[n] = {kOccurredUnits[n], {&kTimeOccurred[n], 1}};
  return r;
}();
constexpr auto kDurations = [] {
  std::array<UnitRecord, 10> r{};
  for (std::size_t n = 0; n < r.size(); ++n) r[n] = {kDurationUnits[n], {&kDuration[n], 1}};
  return r;
}();

constexpr std::string_view kRangeValues[] = {"upperRange_value", "lowerRange_value"};
constexpr DriverFramework::MemberStep kDigitalUnits[] = {
    {"DIGITAL_UNITS", {321, 52, kUniversalSource}}};
// The unit of the primary variable's device variable; a failed reference keeps the unit.
constexpr DriverFramework::Reference kScalingUnit{.array = "deviceVariables",
                                                  .indexVariable = "primary_variable_code",
                                                  .element = {321, 52, kUniversalSource},
                                                  .members = kDigitalUnits,
                                                  .target = DriverFramework::Target::Variable,
                                                  .variableSite = {321, 52, kUniversalSource}};
constexpr UnitRecord kScalingUnits{{}, kRangeValues, &kScalingUnit};

constexpr auto kLevelPoints = kRun<"LvlPt", 1, 20, 2>;
constexpr auto kVolumePoints = kRun<"VolPt", 1, 20, 2>;
constexpr auto kDistances =
    join(names({"level_value", "ifclvl_value", "level_MinimumSpan", "level_USL", "level_LSL",
                "lvl_set20mA", "lvl_set4mA", "ProbeLength", "LevelOffset", "TrimLevel",
                "BlockingDist", "SZHeight", "SZHysteresis"}),
         kLevelPoints, names({"minX", "maxX"}));
constexpr auto kVolumes = join(names({"volume_value", "ifcvol_value", "volume_MinimumSpan",
                                      "volume_USL", "volume_LSL", "vol_set20mA", "vol_set4mA"}),
                               kVolumePoints, names({"volume_value_header"}));
static_assert(kDistances.size() == 35 && kVolumes.size() == 28);
constexpr UnitRecord kDistanceUnits{"level_units", kDistances};
constexpr UnitRecord kVolumeUnits{"volume_units", kVolumes};

constexpr std::string_view kLevelRange[] = {"upperRange_value_1", "lowerRange_value_1"};
constexpr UnitRecord kLevelRangeUnits{"level_units", kLevelRange};
constexpr std::string_view kVolumeRange[] = {"upperRange_value_2", "lowerRange_value_2"};
constexpr UnitRecord kVolumeRangeUnits{"volume_units", kVolumeRange};

constexpr Binding<_CUnit> kUnitBindings[] = {
    unit("occurred_units_relation1", kOccurred[0]),
    unit("duration_units_relation1", kDurations[0]),
    unit("occurred_units_relation2", kOccurred[1]),
    unit("duration_units_relation2", kDurations[1]),
    unit("occurred_units_relation3", kOccurred[2]),
    unit("duration_units_relation3", kDurations[2]),
    unit("occurred_units_relation4", kOccurred[3]),
    unit("duration_units_relation4", kDurations[3]),
    unit("occurred_units_relation5", kOccurred[4]),
    unit("duration_units_relation5", kDurations[4]),
    unit("occurred_units_relation6", kOccurred[5]),
    unit("duration_units_relation6", kDurations[5]),
    unit("occurred_units_relation7", kOccurred[6]),
    unit("duration_units_relation7", kDurations[6]),
    unit("occurred_units_relation8", kOccurred[7]),
    unit("duration_units_relation8", kDurations[7]),
    unit("occurred_units_relation9", kOccurred[8]),
    unit("duration_units_relation9", kDurations[8]),
    unit("occurred_units_relation10", kOccurred[9]),
    unit("duration_units_relation10", kDurations[9]),
    unit("scaling_units_relation", kScalingUnits),
    unit("distance_units_relation", kDistanceUnits),
    unit("volume_units_relation", kVolumeUnits),
    unit("scaling_units_relation_level", kLevelRangeUnits),
    unit("scaling_units_relation_volume", kVolumeRangeUnits),
};
static_assert(std::size(kUnitBindings) == 29 - 4);

// ---- refresh relations ----------------------------------------------------------------------

constexpr std::string_view kPrimaryCode[] = {"primary_variable_code"};
constexpr std::string_view kPrimaryCodeReread[] = {
    "level_units", "lvl_set4mA",       "lvl_set20mA",      "volume_units",    "vol_set4mA",
    "vol_set20mA", "pv_digital_units", "pv_digital_value", "pv_analog_value", "pv_percent_range"};
constexpr std::string_view kProbeModel[] = {"ProbeModel"};
constexpr std::string_view kProbeModelReread[] = {"ProbeLength",   "FiducialType",  "Sensitivity",
                                                  "Fid_Gain",      "NegThreshAmpl", "PosThreshAmpl",
                                                  "IfcThreshAmpl", "BlockingDist",  "CompMode"};
constexpr std::string_view kProbeLength[] = {"ProbeLength"};
constexpr std::string_view kProbeLengthReread[] = {"Sensitivity", "NegThreshAmpl", "PosThreshAmpl",
                                                   "IfcThreshAmpl", "BlockingDist"};
constexpr std::string_view kMeasType[] = {"MeasType"};
constexpr std::string_view kMeasTypeReread[] = {
    "Sensitivity",   "Fid_Gain",     "NegThreshAmpl",    "PosThreshAmpl",
    "IfcThreshAmpl", "BlockingDist", "upperRange_value", "lowerRange_value"};
// The ninth entry: the unit of the primary variable's device variable, left out when the
// reference fails.
constexpr DriverFramework::MemberStep kRangingUnits[] = {{"RANGING", {6992, 40}},
                                                         {"RANGE_UNITS", {6992, 40}}};
constexpr DriverFramework::Reference kRangeUnitsEntry[] = {
    {.array = "dynamic_variables",
     .element = {6992, 32},
     .members = kRangingUnits,
     .target = DriverFramework::Target::Variable,
     .variableSite = {6992, 40}}};
constexpr std::string_view kDielRange[] = {"DielRange", "Factory_Param1", "UprDielectric"};
constexpr std::string_view kDielRangeReread[] = {"Sensitivity",   "Fid_Gain",      "NegThreshAmpl",
                                                 "PosThreshAmpl", "IfcThreshAmpl", "BlockingDist"};
constexpr std::string_view kTargetCalValue[] = {"TargetCalValue"};
constexpr std::string_view kTargOperMode[] = {"TargOperMode"};
constexpr std::string_view kStrapTblLength[] = {"StrapTblLength"};

constexpr RefreshRecord kPrimaryCodeRefresh{kPrimaryCode, kPrimaryCodeReread};
constexpr RefreshRecord kProbeModelRefresh{kProbeModel, kProbeModelReread};
constexpr RefreshRecord kProbeLengthRefresh{kProbeLength, kProbeLengthReread};
constexpr RefreshRecord kMeasTypeRefresh{kMeasType, kMeasTypeReread, kRangeUnitsEntry};
constexpr RefreshRecord kDielRangeRefresh{kDielRange, kDielRangeReread};
constexpr RefreshRecord kTargCalRefresh{kTargetCalValue, kTargOperMode};
constexpr RefreshRecord kLvlPntRefresh{kLevelPoints, kStrapTblLength};
constexpr RefreshRecord kVolPntRefresh{kVolumePoints, kStrapTblLength};

constexpr Binding<_CRefresh> kRefreshBindings[] = {
    refresh("primary_variable_code_refresh_relation", kPrimaryCodeRefresh),
    refresh("ProbeModel_refresh", kProbeModelRefresh),
    refresh("ProbeLength_refresh", kProbeLengthRefresh),
    refresh("MeasType_refresh", kMeasTypeRefresh),
    refresh("DielRange_refresh", kDielRangeRefresh),
    refresh("TargCal_refresh", kTargCalRefresh),
    refresh("LvlPnt_refresh", kLvlPntRefresh),
    refresh("VolPnt_refresh", kVolPntRefresh),
};
static_assert(std::size(kRefreshBindings) == 9 - 1);

// ---- write-as-one relations -----------------------------------------------------------------

constexpr WriteAsOneRecord kScalingWao{kRangeValues};
// Point p's level and volume are written as one.
constexpr auto kPointPairs = [] {
  std::array<std::array<std::string_view, 2>, 20> n{};
  for (std::size_t p = 0; p < n.size(); ++p) n[p] = {kLevelPoints[p], kVolumePoints[p]};
  return n;
}();
constexpr auto kPointRecords = [] {
  std::array<WriteAsOneRecord, 20> r{};
  for (std::size_t p = 0; p < r.size(); ++p) r[p] = {kPointPairs[p]};
  return r;
}();

constexpr Binding<_CWriteAsOne> kWriteAsOneBindings[] = {
    writeAsOne("scaling_wao", kScalingWao),      writeAsOne("lvl_vol_01", kPointRecords[0]),
    writeAsOne("lvl_vol_02", kPointRecords[1]),  writeAsOne("lvl_vol_03", kPointRecords[2]),
    writeAsOne("lvl_vol_04", kPointRecords[3]),  writeAsOne("lvl_vol_05", kPointRecords[4]),
    writeAsOne("lvl_vol_06", kPointRecords[5]),  writeAsOne("lvl_vol_07", kPointRecords[6]),
    writeAsOne("lvl_vol_08", kPointRecords[7]),  writeAsOne("lvl_vol_09", kPointRecords[8]),
    writeAsOne("lvl_vol_10", kPointRecords[9]),  writeAsOne("lvl_vol_11", kPointRecords[10]),
    writeAsOne("lvl_vol_12", kPointRecords[11]), writeAsOne("lvl_vol_13", kPointRecords[12]),
    writeAsOne("lvl_vol_14", kPointRecords[13]), writeAsOne("lvl_vol_15", kPointRecords[14]),
    writeAsOne("lvl_vol_16", kPointRecords[15]), writeAsOne("lvl_vol_17", kPointRecords[16]),
    writeAsOne("lvl_vol_18", kPointRecords[17]), writeAsOne("lvl_vol_19", kPointRecords[18]),
    writeAsOne("lvl_vol_20", kPointRecords[19]),
};
static_assert(std::size(kWriteAsOneBindings) == 21);

// ---- registration order ---------------------------------------------------------------------

// The run-time and last-read relations and the second PV's unit, kept in the shared content,
// stand in their places.
constexpr auto kRelations = [] {
  std::array<Item, 59> r{};
  std::size_t i = 0;
  r[i++] = {"runtime_units_relation", ddoKUnitDef};
  for (std::size_t u = 0; u < 21; ++u) r[i++] = {kUnitBindings[u].name, ddoKUnitDef};
  for (const auto& w : kWriteAsOneBindings) r[i++] = {w.name, ddoKWriteAsOneDef};
  for (std::size_t u = 21; u < 23; ++u) r[i++] = {kUnitBindings[u].name, ddoKUnitDef};
  for (std::size_t f = 0; f < 8; ++f) r[i++] = {kRefreshBindings[f].name, ddoKRefreshDef};
  r[i++] = {"unit_rt", ddoKUnitDef};
  r[i++] = {"UnitRelLastRead", ddoKUnitDef};
  r[i++] = {"RefreshRelLastRead", ddoKRefreshDef};
  r[i++] = {"second_pv_unit_relation", ddoKUnitDef};
  for (std::size_t u = 23; u < 25; ++u) r[i++] = {kUnitBindings[u].name, ddoKUnitDef};
  return r;
}();
static_assert(kRelations[21].name == "scaling_units_relation" &&
              kRelations[22].name == "scaling_wao" &&
              kRelations[45].name == "primary_variable_code_refresh_relation" &&
              kRelations[55].name == "RefreshRelLastRead" &&
              kRelations[58].name == "scaling_units_relation_volume");

// Its own that other models bind, kept in the shared content; the run-time relation is unit_rt.
constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"RefreshRelLastRead", &SharedContent::kVireo3xR2Refresh}};
constexpr SharedBinding<_CUnit> kSharedUnits[] = {
    {"runtime_units_relation", &SharedContent::kVireo3xR2Units, "unit_rt"},
    {"unit_rt", &SharedContent::kVireo3xR2Units},
    {"UnitRelLastRead", &SharedContent::kVireo3xR2Units},
    {"second_pv_unit_relation", &SharedContent::kVireo3xR2Units}};

}  // namespace

const RelationBlock kRelationBlock{
    kRelations, kRefreshBindings, kUnitBindings, kWriteAsOneBindings, kSharedRefresh, kSharedUnits,
    {}};

}  // namespace Vireo3xR2
