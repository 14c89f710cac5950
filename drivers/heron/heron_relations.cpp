// The model's relations, in DD order (write-as-one first, then unit and refresh interleaved);
// those that are the Vireo 3x R2's, the Kestrel R2's and the Plover 2x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/refresh_list.h"
#include "drivers/common/tables.h"
#include "drivers/heron/heron_content.h"
#include "drivers/shared/shared_content.h"

namespace Heron {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kRelationItems = [] {
  std::array<Item, 60> r{};
  std::size_t at = 0;
  for (std::string_view n : kRun<"lvl_vol_", 1, 20, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (std::string_view n : kRun<"lvl_flow_", 1, 20, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (const Item i : {
           Item{"distance_units_relation", ddoKUnitDef},
           Item{"volume_units_relation", ddoKUnitDef},
           Item{"flow_units_relation", ddoKUnitDef},
           Item{"totalizer_units_relation", ddoKUnitDef},
           Item{"temperature_units_relation", ddoKUnitDef},
           Item{"custom_units_relation", ddoKUnitDef},
           Item{"primary_variable_code_refresh_relation", ddoKRefreshDef},
           Item{"level_units_refresh", ddoKRefreshDef},
           Item{"LvlVolPnt_refresh", ddoKRefreshDef},
           Item{"VolPnt_refresh", ddoKRefreshDef},
           Item{"HeadFlowPnt_refresh", ddoKRefreshDef},
           Item{"FlowPnt_refresh", ddoKRefreshDef},
           Item{"Echo_List_Mode_refresh", ddoKRefreshDef},
           Item{"Range_refresh", ddoKRefreshDef},
           Item{"Measurement_Type_refresh", ddoKRefreshDef},
           Item{"items_for_Max_Head_refresh", ddoKRefreshDef},
           Item{"unit_rt", ddoKUnitDef},
           Item{"UnitRelLastRead", ddoKUnitDef},
           Item{"RefreshRelLastRead", ddoKRefreshDef},
           Item{"head_unit_rel", ddoKUnitDef},
       })
    r[at++] = i;
  return r;
}();

// ---- unit relations -------------------------------------------------------------------------

// Levels, distances (the trend's copies of the level and the distance too), the head, the
// strapping tables' levels and the echo levels all follow the level unit.
constexpr auto kDistanceUnitVariables =
    join(names({"level_value",
                "level_value_Trend",
                "lvl_minimum_span",
                "lvl_upper_sensor_limit",
                "lvl_lower_sensor_limit",
                "lvl_set20mA",
                "lvl_set4mA",
                "head_value",
                "distance_value",
                "distance_value_Trend",
                "Range",
                "RangeCopy",
                "radius",
                "ellipse_height",
                "conical_height",
                "width",
                "length",
                "ellipse_end",
                "crest_length",
                "level_offset",
                "TrimLevel",
                "blocking_dist",
                "ref_dist",
                "max_head",
                "low_flow_cutoff",
                "SZHeight"}),
         kRun<"LvlVolPt", 1, 20, 2>, kRun<"HeadFlowPt", 1, 20, 2>,
         names({"ftr_saved_location", "new_saved_location"}), kRun<"echo", 1, 9, 1, "_level">);
static_assert(kDistanceUnitVariables.size() == 77);
constexpr auto kVolumeUnitVariables =
    join(names({"volume_value", "volume_value_Trend", "vol_minimum_span", "vol_upper_sensor_limit",
                "vol_lower_sensor_limit", "vol_set20mA", "vol_set4mA"}),
         kRun<"VolPt", 1, 20, 2>);
static_assert(kVolumeUnitVariables.size() == 27);
constexpr auto kFlowUnitVariables =
    join(names({"flow_value", "flow_value_Trend", "flow_minimum_span", "flow_upper_sensor_limit",
                "flow_lower_sensor_limit", "flow_set20mA", "flow_set4mA", "max_flow"}),
         kRun<"FlowPt", 1, 20, 2>);
static_assert(kFlowUnitVariables.size() == 28);
constexpr std::string_view kTotalizerUnitVariables[] = {"totalizerNR_value", "totalizerR_value",
                                                        "totalizerNR_value2", "totalizerR_value2"};
constexpr std::string_view kTemperatureUnitVariables[] = {"transducer_temp", "temp_offset",
                                                          "max_temp", "min_temp"};
constexpr std::string_view kHeaderUnitVariables[] = {"header_meas_value"};

constexpr UnitRecord kDistanceUnitsRelation{"level_units", kDistanceUnitVariables};
constexpr UnitRecord kVolumeUnitsRelation{"volume_units", kVolumeUnitVariables};
constexpr UnitRecord kFlowUnitsRelation{"flow_units", kFlowUnitVariables};
constexpr UnitRecord kTotalizerUnitsRelation{"totalizer_units", kTotalizerUnitVariables};
constexpr UnitRecord kTemperatureUnitsRelation{"temperature_units", kTemperatureUnitVariables};
constexpr UnitRecord kHeadUnitRel{"header_unit", kHeaderUnitVariables};
constexpr Binding<_CUnit> kUnit[] = {
    unit("distance_units_relation", kDistanceUnitsRelation),
    unit("volume_units_relation", kVolumeUnitsRelation),
    unit("flow_units_relation", kFlowUnitsRelation),
    unit("totalizer_units_relation", kTotalizerUnitsRelation),
    unit("temperature_units_relation", kTemperatureUnitsRelation),
    unit("head_unit_rel", kHeadUnitRel),
};

// ---- refresh relations ----------------------------------------------------------------------

// The six range members of the primary variable's reading (element 1 of dynamic_variables),
// each checked on a line of its own: a missing element is reported twice there, a member other
// than a variable as such.
constexpr Reference primaryMember(const MemberStep (&member)[1]) {
  return {.array = "dynamic_variables",
          .index = 1,
          .element = member[0].site,
          .members = member,
          .target = Target::Variable,
          .variableSite = member[0].site,
          .wrongKind = kMustBeVariables};
}
constexpr MemberStep kPrimaryUnits[] = {{"DIGITAL_UNITS", {9619, 40}}};
constexpr MemberStep kPrimarySpan[] = {{"MINIMUM_SPAN", {9620, 40}}};
constexpr MemberStep kPrimaryUsl[] = {{"UPPER_SENSOR_LIMIT", {9621, 40}}};
constexpr MemberStep kPrimaryLsl[] = {{"LOWER_SENSOR_LIMIT", {9622, 40}}};
constexpr MemberStep kPrimaryUrv[] = {{"UPPER_RANGE_VALUE", {9623, 40}}};
constexpr MemberStep kPrimaryLrv[] = {{"LOWER_RANGE_VALUE", {9624, 40}}};
constexpr Reference kPrimaryRange[] = {primaryMember(kPrimaryUnits), primaryMember(kPrimarySpan),
                                       primaryMember(kPrimaryUsl),   primaryMember(kPrimaryLsl),
                                       primaryMember(kPrimaryUrv),   primaryMember(kPrimaryLrv)};
constexpr RefreshEntry kPrimaryRangeEntries[] = {
    RefreshEntry(kPrimaryRange[0]), RefreshEntry(kPrimaryRange[1]), RefreshEntry(kPrimaryRange[2]),
    RefreshEntry(kPrimaryRange[3]), RefreshEntry(kPrimaryRange[4]), RefreshEntry(kPrimaryRange[5])};
constexpr RefreshEntry kPrimaryCode[] = {"primary_variable_code"};

template <std::size_t N>
constexpr std::array<RefreshEntry, N> entries(const std::array<std::string_view, N>& names) {
  std::array<RefreshEntry, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = RefreshEntry(names[i]);
  return out;
}
constexpr RefreshEntry kTemperatureUnits[] = {"temperature_units"};
constexpr RefreshEntry kLevelUnits[] = {"level_units"};
constexpr auto kEchoLevels = entries(kRun<"echo", 1, 9, 1, "_level">);
constexpr RefreshEntry kEchoListMode[] = {"echo_list_mode"};
constexpr RefreshEntry kRefDist[] = {"ref_dist"};
constexpr RefreshEntry kRange[] = {"Range"};
constexpr RefreshEntry kRangeAndAlgorithm[] = {"Range", "Algorithm"};
constexpr RefreshEntry kMeasureType[] = {"measure_type"};
constexpr RefreshEntry kMaxHead[] = {"max_head"};
constexpr RefreshEntry kFlowGeometry[] = {"blocking_dist", "crest_length", "flow_element",
                                          "ref_dist"};

constexpr RefreshListRecord kPrimaryVariableCodeRefresh{kPrimaryRangeEntries, kPrimaryCode};
constexpr RefreshListRecord kLevelUnitsRefresh{kTemperatureUnits, kLevelUnits};
constexpr RefreshListRecord kEchoListModeRefresh{kEchoLevels, kEchoListMode};
constexpr RefreshListRecord kRangeRefresh{kRefDist, kRange};
constexpr RefreshListRecord kMeasurementTypeRefresh{kRangeAndAlgorithm, kMeasureType};
constexpr RefreshListRecord kMaxHeadRefresh{kMaxHead, kFlowGeometry};
constexpr Binding<_CRefresh> kRefresh[] = {
    refreshList("primary_variable_code_refresh_relation", kPrimaryVariableCodeRefresh),
    refreshList("level_units_refresh", kLevelUnitsRefresh),
    refreshList("Echo_List_Mode_refresh", kEchoListModeRefresh),
    refreshList("Range_refresh", kRangeRefresh),
    refreshList("Measurement_Type_refresh", kMeasurementTypeRefresh),
    refreshList("items_for_Max_Head_refresh", kMaxHeadRefresh),
};

// ---- relations of other models --------------------------------------------------------------

// The Vireo's run-time unit and its last-read relations (UnitRelLastRead its mended one: unit
// Lastreadunit, reread Lastread), the Plover's custom unit, the Kestrel's strapping-table
// refreshes and its forty write-as-one relations, under the same names.
constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"LvlVolPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"VolPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"HeadFlowPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"FlowPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"RefreshRelLastRead", &SharedContent::kVireo3xR2Refresh}};
constexpr SharedBinding<_CUnit> kSharedUnit[] = {
    {"custom_units_relation", &SharedContent::kPlover2xR2Units},
    {"unit_rt", &SharedContent::kVireo3xR2Units},
    {"UnitRelLastRead", &SharedContent::kVireo3xR2Units}};
constexpr auto kSharedWriteAsOne = [] {
  std::array<SharedBinding<_CWriteAsOne>, 40> out{};
  const auto names = join(kRun<"lvl_vol_", 1, 20, 2>, kRun<"lvl_flow_", 1, 20, 2>);
  for (std::size_t i = 0; i < 40; ++i) out[i] = {names[i], &SharedContent::kKestrelR2WriteAsOne};
  return out;
}();

}  // namespace

const RelationBlock kRelationBlock{kRelationItems, kRefresh,         kUnit, {}, kSharedRefresh,
                                   kSharedUnit,    kSharedWriteAsOne};

}  // namespace Heron
