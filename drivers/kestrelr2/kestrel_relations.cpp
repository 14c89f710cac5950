// The model's relations, in DD order (refresh, unit and write-as-one interleaved); those that
// are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace KestrelR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kRelationItems = [] {
  std::array<Item, 74> r{};
  std::size_t at = 0;
  for (const Item i : {
           Item{"unit_rt", ddoKUnitDef},
           Item{"UnitRelLastRead", ddoKUnitDef},
           Item{"RefreshRelLastRead", ddoKRefreshDef},
       })
    r[at++] = i;
  for (std::string_view n : kRun<"lvl_vol_", 1, 20, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (std::string_view n : kRun<"lvl_flow_", 1, 20, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (const Item i : {
           Item{"distance_units_relation", ddoKUnitDef},
           Item{"distance_units_relation_Trend", ddoKUnitDef},
           Item{"volume_units_relation", ddoKUnitDef},
           Item{"volume_units_relation_Trend", ddoKUnitDef},
           Item{"PV_unit_to_range_units", ddoKRefreshDef},
           Item{"flow_units_relation", ddoKUnitDef},
           Item{"totalizer_units_relation", ddoKUnitDef},
           Item{"signal_units_relation", ddoKUnitDef},
           Item{"PV_selection_refresh_relation", ddoKRefreshDef},
           Item{"measurement_type_refresh_relation", ddoKRefreshDef},
           Item{"pipe_id_refresh_relation", ddoKRefreshDef},
           Item{"tank_top_refresh_relation", ddoKRefreshDef},
           Item{"dielectric_range_refresh_relation", ddoKRefreshDef},
           Item{"turbulence_refresh_relation", ddoKRefreshDef},
           Item{"user_rate_of_change_refresh_relation", ddoKRefreshDef},
           Item{"foam_refresh_relation", ddoKRefreshDef},
           Item{"antenna_mount_refresh_relation", ddoKRefreshDef},
           Item{"system_gain_refresh_relation", ddoKRefreshDef},
           Item{"Echo_List_Mode_refresh", ddoKRefreshDef},
           Item{"echo_rej_status_refresh_relation1", ddoKRefreshDef},
           Item{"echo_rej_status_refresh_relation2", ddoKRefreshDef},
           Item{"LvlVolPnt_refresh", ddoKRefreshDef},
           Item{"VolPnt_refresh", ddoKRefreshDef},
           Item{"HeadFlowPnt_refresh", ddoKRefreshDef},
           Item{"FlowPnt_refresh", ddoKRefreshDef},
           Item{"flow_element_refresh_relation", ddoKRefreshDef},
           Item{"BlockingDistance_refresh_relation", ddoKRefreshDef},
           Item{"crest_length_refresh_relation", ddoKRefreshDef},
           Item{"ref_dist_refresh_relation", ddoKRefreshDef},
           Item{"second_pv_unit_relation", ddoKUnitDef},
           Item{"limits_refresh", ddoKRefreshDef},
       })
    r[at++] = i;
  return r;
}();

// ---- refresh relations ----------------------------------------------------------------------

// The primary variable's code, read anew for each comparison.
bool primaryIs(const Context& c, std::int16_t code) {
  ComPtr<_CVariable> v =
      c.kernel->ReadVariable(definition("primary_variable_code", ddoKVariableDef).get());
  if (!v) plat::raiseError(plat::rt::ObjectNotSet);
  return plat::compare(v->Value(), plat::Variant(code)) == plat::VarCmp::Eq;
}

// Per primary variable code (0 level, 1 volume, 4 flow) the variables it rereads.
struct ByPrimary {
  std::int16_t code;
  std::array<std::string_view, 2> reread;
};

ComPtr<_CVariableDefinitionSet> rereadByPrimary(const Context& c, std::span<const ByPrimary> rows) {
  auto set = create<_CVariableDefinitionSet>();
  for (const ByPrimary& row : rows)
    if (primaryIs(c, row.code))
      for (std::string_view n : row.reread)
        if (!n.empty()) set->Insert(definition(n, ddoKVariableDef).get());
  return set;
}

constexpr ByPrimary kSetPoints[] = {{0, {"lvl_set4mA", "lvl_set20mA"}},
                                    {1, {"vol_set4mA", "vol_set20mA"}},
                                    {4, {"flow_set4mA", "flow_set20mA"}}};
constexpr ByPrimary kAlternateUnits[] = {
    {0, {"LevelUnitAlternate"}}, {1, {"VolumeUnitAlternate"}}, {4, {"FlowUnitAlternate"}}};

ComPtr<_CRefresh> pvSelection(const Context& c, _CRefresh* obj) {
  obj->Reread(rereadByPrimary(c, kSetPoints).get());
  auto changed = create<_CVariableDefinitionSet>();
  changed->Insert(definition("primary_variable_code", ddoKVariableDef).get());
  obj->Changed(changed.get());
  return obj;
}

// The unit of the primary variable: member DIGITAL_UNITS of element 1 of dynamic_variables.
constexpr MemberStep kDigitalUnitsStep[] = {{"DIGITAL_UNITS", {11525, 32}}};
constexpr Reference kPrimaryUnits{.array = "dynamic_variables",
                                  .index = 1,
                                  .element = {11525, 32},
                                  .members = kDigitalUnitsStep,
                                  .target = Target::Variable,
                                  .variableSite = {11525, 32},
                                  .wrongKind = kMustBeVariables};

ComPtr<_CRefresh> pvUnitToRangeUnits(const Context& c, _CRefresh* obj) {
  obj->Reread(rereadByPrimary(c, kAlternateUnits).get());
  auto changed = create<_CVariableDefinitionSet>();
  obj->Changed(changed.get());
  if (ComPtr<_CDefinition> unit = resolve(c, kPrimaryUnits)) changed->Insert(unit.get());
  return obj;
}

constexpr auto kEchoLevels =
    join(kRun<"echo", 1, 9, 1, "_level">, kRun<"echorej", 1, 9, 1, "_level">);
constexpr std::string_view kEchoRejectionParameters[] = {
    "TankHeight",   "BlockingDistance", "SensorOffset", "PipeID",
    "Dielectric",   "Turbulence",       "RateChange",   "Foam",
    "AntennaMount", "TVG_min",          "TVG_max",      "SystemGain",
    "window",       "ConversionFactor", "ScaleOffset",  "MinThreshold"};
constexpr std::string_view kMeasureType[] = {"measure_type"};
constexpr std::string_view kPipeId[] = {"PipeID"};
constexpr std::string_view kTankTop[] = {"TankTop"};
constexpr std::string_view kDielectric[] = {"Dielectric"};
constexpr std::string_view kTurbulence[] = {"Turbulence"};
constexpr std::string_view kRateChange[] = {"RateChange"};
constexpr std::string_view kFoam[] = {"Foam"};
constexpr std::string_view kAntennaMount[] = {"AntennaMount"};
constexpr std::string_view kSystemGain[] = {"SystemGain"};
constexpr std::string_view kEchoListMode[] = {"echo_list_mode"};
constexpr std::string_view kEchoRejectionStatus[] = {"echo_rejection_status"};
constexpr std::string_view kFlowElement[] = {"flow_element"};
constexpr std::string_view kBlockingDistance[] = {"BlockingDistance"};
constexpr std::string_view kCrestLength[] = {"crest_length"};
constexpr std::string_view kRefDist[] = {"ref_dist"};
constexpr std::string_view kPrimaryAndMeasure[] = {"primary_variable_code", "measure_type"};

constexpr std::string_view kPrimaryAndMaxHead[] = {"primary_variable_code", "max_head"};
constexpr std::string_view kTvgAndAlgorithm[] = {"TVG_max", "TVG_min", "Algorithm"};
constexpr std::string_view kAlgorithm[] = {"Algorithm"};
constexpr std::string_view kDielectricReread[] = {"TVG_min", "TVG_max", "PeakDetectReference",
                                                  "Algorithm"};
constexpr std::string_view kTurbulenceReread[] = {"TVG_min", "TVG_max", "RunAverage",
                                                  "AdaptiveAverage"};
constexpr std::string_view kRateChangeReread[] = {"MaxDistanceJump", "MaxRate", "RunAverage",
                                                  "AdaptiveAverage", "SZHeight"};
constexpr std::string_view kTvg[] = {"TVG_min", "TVG_max"};
constexpr std::string_view kBlockingReread[] = {"BlockingDistance"};
constexpr std::string_view kPeakDetectThreshold[] = {"PeakDetectThreshold"};

constexpr std::string_view kMaxHead[] = {"max_head"};
constexpr std::string_view kAllSetPoints[] = {"lvl_set4mA",  "lvl_set20mA", "vol_set4mA",
                                              "vol_set20mA", "flow_set4mA", "flow_set20mA"};

constexpr RefreshRecord kMeasurementTypeRefreshRelationRecord{kMeasureType, kPrimaryAndMaxHead};
constexpr RefreshRecord kPipeIdRefreshRelationRecord{kPipeId, kTvgAndAlgorithm};
constexpr RefreshRecord kTankTopRefreshRelationRecord{kTankTop, kAlgorithm};
constexpr RefreshRecord kDielectricRangeRefreshRelationRecord{kDielectric, kDielectricReread};
constexpr RefreshRecord kTurbulenceRefreshRelationRecord{kTurbulence, kTurbulenceReread};
constexpr RefreshRecord kUserRateOfChangeRefreshRelationRecord{kRateChange, kRateChangeReread};
constexpr RefreshRecord kFoamRefreshRelationRecord{kFoam, kTvg};
constexpr RefreshRecord kAntennaMountRefreshRelationRecord{kAntennaMount, kBlockingReread};
constexpr RefreshRecord kSystemGainRefreshRelationRecord{kSystemGain, kTvg};
constexpr RefreshRecord kEchoListModeRefreshRecord{kEchoListMode, kEchoLevels};
constexpr RefreshRecord kEchoRejStatusRefreshRelation1Record{kEchoRejectionParameters,
                                                             kEchoRejectionStatus};
constexpr RefreshRecord kEchoRejStatusRefreshRelation2Record{kEchoRejectionStatus,
                                                             kPeakDetectThreshold};

constexpr RefreshRecord kFlowElementRefreshRelationRecord{kFlowElement, kMaxHead};
constexpr RefreshRecord kBlockingDistanceRefreshRelationRecord{kBlockingDistance, kMaxHead};
constexpr RefreshRecord kCrestLengthRefreshRelationRecord{kCrestLength, kMaxHead};
constexpr RefreshRecord kRefDistRefreshRelationRecord{kRefDist, kMaxHead};
constexpr RefreshRecord kLimitsRefreshRecord{kPrimaryAndMeasure, kAllSetPoints};
constexpr Binding<_CRefresh> kRefresh[] = {
    {"PV_unit_to_range_units", &pvUnitToRangeUnits},
    {"PV_selection_refresh_relation", &pvSelection},
    refresh("measurement_type_refresh_relation", kMeasurementTypeRefreshRelationRecord),
    refresh("pipe_id_refresh_relation", kPipeIdRefreshRelationRecord),
    refresh("tank_top_refresh_relation", kTankTopRefreshRelationRecord),
    refresh("dielectric_range_refresh_relation", kDielectricRangeRefreshRelationRecord),
    refresh("turbulence_refresh_relation", kTurbulenceRefreshRelationRecord),
    refresh("user_rate_of_change_refresh_relation", kUserRateOfChangeRefreshRelationRecord),
    refresh("foam_refresh_relation", kFoamRefreshRelationRecord),
    refresh("antenna_mount_refresh_relation", kAntennaMountRefreshRelationRecord),
    refresh("system_gain_refresh_relation", kSystemGainRefreshRelationRecord),
    refresh("Echo_List_Mode_refresh", kEchoListModeRefreshRecord),
    refresh("echo_rej_status_refresh_relation1", kEchoRejStatusRefreshRelation1Record),
    refresh("echo_rej_status_refresh_relation2", kEchoRejStatusRefreshRelation2Record),
    refresh("flow_element_refresh_relation", kFlowElementRefreshRelationRecord),
    refresh("BlockingDistance_refresh_relation", kBlockingDistanceRefreshRelationRecord),
    refresh("crest_length_refresh_relation", kCrestLengthRefreshRelationRecord),
    refresh("ref_dist_refresh_relation", kRefDistRefreshRelationRecord),
    refresh("limits_refresh", kLimitsRefreshRecord),
};

// ---- unit relations -------------------------------------------------------------------------

constexpr auto kDistanceMembers =
    join(names({"level",
                "distance_value",
                "PipeID",
                "lvl_upper_sensor_limit",
                "lvl_lower_sensor_limit",
                "lvl_minimum_span",
                "lvl_set20mA",
                "lvl_set4mA",
                "head_value",
                "SensorOffset",
                "TankHeight",
                "Range",
                "BlockingDistance",
                "LevelOffset",
                "ref_dist",
                "max_head",
                "low_flow_cutoff",
                "crest_length",
                "SZHeight",
                "TrimLevel",
                "radius",
                "ellipse_height",
                "conical_height",
                "width",
                "length",
                "ellipse_end",
                "ESIZTop",
                "ESIZBtm",
                "rate_of_change"}),
         kRun<"LvlVolPt", 1, 20, 2>, kRun<"HeadFlowPt", 1, 20, 2>, kRun<"echo", 1, 9, 1, "_level">,
         kRun<"echorej", 1, 9, 1, "_level">, names({"ftr_saved_location"}));
static_assert(kDistanceMembers.size() == 88);
constexpr std::string_view kDistanceTrendMembers[] = {"level_Trend", "distance_value_Trend"};
constexpr auto kVolumeMembers =
    join(names({"volume_value", "vol_minimum_span", "vol_upper_sensor_limit",
                "vol_lower_sensor_limit", "vol_set20mA", "vol_set4mA"}),
         kRun<"VolPt", 1, 20, 2>);
static_assert(kVolumeMembers.size() == 26);
constexpr std::string_view kVolumeTrendMembers[] = {"volume_value_Trend"};
constexpr auto kFlowMembers =
    join(names({"flow_value", "flow_minimum_span", "flow_upper_sensor_limit",
                "flow_lower_sensor_limit", "flow_set20mA", "flow_set4mA", "max_flow"}),
         kRun<"FlowPt", 1, 20, 2>, names({"flow_value_Trend"}));
static_assert(kFlowMembers.size() == 28);
constexpr std::string_view kTotalizerMembers[] = {"totalizerNR_value", "totalizerR_value"};
constexpr auto kSignalMembers = kRun<"echofact", 1, 9, 1, "_strength">;

constexpr UnitRecord kDistanceUnitsRelationRecord{"level_units", kDistanceMembers};
constexpr UnitRecord kDistanceUnitsRelationTrendRecord{"level_units", kDistanceTrendMembers};
constexpr UnitRecord kVolumeUnitsRelationRecord{"volume_units", kVolumeMembers};
constexpr UnitRecord kVolumeUnitsRelationTrendRecord{"volume_units", kVolumeTrendMembers};
constexpr UnitRecord kFlowUnitsRelationRecord{"flow_units", kFlowMembers};
constexpr UnitRecord kTotalizerUnitsRelationRecord{"totalizer_units", kTotalizerMembers};
constexpr UnitRecord kSignalUnitsRelationRecord{"disp_signal_units", kSignalMembers};
constexpr Binding<_CUnit> kUnit[] = {
    unit("distance_units_relation", kDistanceUnitsRelationRecord),
    unit("distance_units_relation_Trend", kDistanceUnitsRelationTrendRecord),
    unit("volume_units_relation", kVolumeUnitsRelationRecord),
    unit("volume_units_relation_Trend", kVolumeUnitsRelationTrendRecord),
    unit("flow_units_relation", kFlowUnitsRelationRecord),
    unit("totalizer_units_relation", kTotalizerUnitsRelationRecord),
    unit("signal_units_relation", kSignalUnitsRelationRecord),
};

// ---- relations of other models ---------------------------------------------------------------

constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"RefreshRelLastRead", &SharedContent::kVireo3xR2Refresh},
    // Its own strapping tables' relations, kept in the shared content.
    {"LvlVolPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"VolPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"HeadFlowPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"FlowPnt_refresh", &SharedContent::kKestrelR2Refresh}};
// UnitRelLastRead is the Vireo's mended relation: unit Lastreadunit, reread Lastread.
constexpr SharedBinding<_CUnit> kSharedUnit[] = {
    {"unit_rt", &SharedContent::kVireo3xR2Units},
    {"UnitRelLastRead", &SharedContent::kVireo3xR2Units},
    {"second_pv_unit_relation", &SharedContent::kVireo3xR2Units}};

}  // namespace

// The strapping tables' write-as-one pairs, kept in the shared content.
constexpr auto kSharedWriteAsOne =
    shareEach(&SharedContent::kKestrelR2WriteAsOne, SharedContent::kKestrelR2WriteAsOneNames);

const RelationBlock kRelationBlock{kRelationItems, kRefresh,         kUnit, {}, kSharedRefresh,
                                   kSharedUnit,    kSharedWriteAsOne};

}  // namespace KestrelR2
