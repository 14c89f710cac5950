// The model's relations, in DD order (refresh, unit and write-as-one interleaved): its own, and
// those that are the Kestrel R2's and the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/references.h"
#include "drivers/common/tables.h"
#include "drivers/kestrel/kestrel1_content.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/shared/shared_content.h"

namespace Kestrel {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kRelationItems = [] {
  std::array<Item, 53> r{};
  std::size_t at = 0;
  for (const Item i : {
           Item{"unit_rt", ddoKUnitDef},
           Item{"UnitRelLastRead", ddoKUnitDef},
           Item{"RefreshRelLastRead", ddoKRefreshDef},
       })
    r[at++] = i;
  for (std::string_view n : kRun<"lvl_vol_", 1, 20, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (const Item i : {
           Item{"distance_units_relation2", ddoKUnitDef},
           Item{"distance_units_relation3", ddoKUnitDef},
           Item{"distance_units_relation", ddoKUnitDef},
           Item{"volume_units_relation", ddoKUnitDef},
           Item{"signal_units_relation", ddoKUnitDef},
           Item{"PV_selection_refresh_relation", ddoKRefreshDef},
           Item{"measurement_type_refresh_relation", ddoKRefreshDef},
           Item{"sensor_offset_refresh_relation", ddoKRefreshDef},
           Item{"tank_top_refresh_relation", ddoKRefreshDef},
           Item{"tank_height_refresh_relation", ddoKRefreshDef},
           Item{"blocking_distance_refresh_relation", ddoKRefreshDef},
           Item{"dielectric_range_refresh_relation", ddoKRefreshDef},
           Item{"turbulence_refresh_relation", ddoKRefreshDef},
           Item{"user_rate_of_change_refresh_relation", ddoKRefreshDef},
           Item{"foam_refresh_relation", ddoKRefreshDef},
           Item{"echo_rej_status_refresh_relation", ddoKRefreshDef},
           Item{"pipe_id_refresh_relation", ddoKRefreshDef},
           Item{"antenna_mount_refresh_relation", ddoKRefreshDef},
           Item{"tvg_min_refresh_relation", ddoKRefreshDef},
           Item{"tvg_max_refresh_relation", ddoKRefreshDef},
           Item{"run_average_refresh_relation", ddoKRefreshDef},
           Item{"window_refresh_relation", ddoKRefreshDef},
           Item{"system_gain_refresh_relation", ddoKRefreshDef},
           Item{"Echo_List_Mode_refresh", ddoKRefreshDef},
           Item{"echo_rej_status_refresh_relation1", ddoKRefreshDef},
           Item{"echo_rej_status_refresh_relation2", ddoKRefreshDef},
           Item{"LvlVolPnt_refresh", ddoKRefreshDef},
           Item{"VolPnt_refresh", ddoKRefreshDef},
           Item{"second_pv_unit_relation", ddoKUnitDef},
           Item{"limits_refresh", ddoKRefreshDef},
       })
    r[at++] = i;
  return r;
}();

// ---- refresh relations ----------------------------------------------------------------------

// The range values of the primary variable: members of element 1 of dynamic_variables, each
// checked at its own site.
constexpr MemberStep kLowerRangeStep[] = {{"LOWER_RANGE_VALUE", {8788, 32}}};
constexpr MemberStep kUpperRangeStep[] = {{"UPPER_RANGE_VALUE", {8789, 32}}};
constexpr Reference kLowerRange{.array = "dynamic_variables",
                                .index = 1,
                                .element = {8788, 32},
                                .members = kLowerRangeStep,
                                .target = Target::Variable,
                                .variableSite = {8788, 32},
                                .wrongKind = kMustBeVariables};
constexpr Reference kUpperRange{.array = "dynamic_variables",
                                .index = 1,
                                .element = {8789, 32},
                                .members = kUpperRangeStep,
                                .target = Target::Variable,
                                .variableSite = {8789, 32},
                                .wrongKind = kMustBeVariables};

ComPtr<_CRefresh> pvSelection(const Context& c, _CRefresh* obj) {
  auto reread = create<_CVariableDefinitionSet>();
  obj->Reread(reread.get());
  for (const Reference* range : {&kLowerRange, &kUpperRange})
    if (ComPtr<_CDefinition> d = resolve(c, *range)) reread->Insert(d.get());
  auto changed = create<_CVariableDefinitionSet>();
  changed->Insert(definition("primary_variable_code", ddoKVariableDef).get());
  obj->Changed(changed.get());
  return obj;
}

constexpr std::string_view kEchoRejection[] = {"echo_rejection_status", "PeakDetectThreshold"};
constexpr std::string_view kMeasureType[] = {"measure_type"};
constexpr std::string_view kPrimaryCode[] = {"primary_variable_code"};
constexpr std::string_view kSensorOffset[] = {"SensorOffset"};
constexpr std::string_view kTankHeight[] = {"TankHeight"};
constexpr std::string_view kBlockingDistance[] = {"BlockingDistance"};
constexpr std::string_view kRateChange[] = {"RateChange"};
constexpr std::string_view kRateChangeReread[] = {"MaxDistanceJump", "MaxRate", "RunAverage",
                                                  "AdaptiveAverage"};
constexpr std::string_view kPipeId[] = {"PipeID"};
constexpr std::string_view kPipeIdReread[] = {"TVG_max", "TVG_min", "echo_rejection_status",
                                              "PeakDetectThreshold"};
constexpr std::string_view kTvgMin[] = {"TVG_min"};
constexpr std::string_view kTvgMax[] = {"TVG_max"};
constexpr std::string_view kRunAverage[] = {"RunAverage"};
constexpr std::string_view kWindow[] = {"window"};
constexpr std::string_view kEchoListMode[] = {"echo_list_mode"};
constexpr auto kEchoLevels =
    join(kRun<"echo", 1, 9, 1, "_level">, kRun<"echorej", 1, 9, 1, "_level">,
         kRun<"echorej", 1, 9, 1, "_level2">);
static_assert(kEchoLevels.size() == 27);
constexpr std::string_view kPrimaryAndMeasure[] = {"primary_variable_code", "measure_type"};
constexpr std::string_view kSetPoints[] = {"lvl_set4mA", "lvl_set20mA", "vol_set4mA",
                                           "vol_set20mA"};

constexpr RefreshRecord kMeasurementTypeRecord{kMeasureType, kPrimaryCode};
constexpr RefreshRecord kSensorOffsetRecord{kSensorOffset, kEchoRejection};
constexpr RefreshRecord kTankHeightRecord{kTankHeight, kEchoRejection};
constexpr RefreshRecord kBlockingDistanceRecord{kBlockingDistance, kEchoRejection};
constexpr RefreshRecord kUserRateOfChangeRecord{kRateChange, kRateChangeReread};
constexpr RefreshRecord kPipeIdRecord{kPipeId, kPipeIdReread};
constexpr RefreshRecord kTvgMinRecord{kTvgMin, kEchoRejection};
constexpr RefreshRecord kTvgMaxRecord{kTvgMax, kEchoRejection};
constexpr RefreshRecord kRunAverageRecord{kRunAverage, kEchoRejection};
constexpr RefreshRecord kWindowRecord{kWindow, kEchoRejection};
constexpr RefreshRecord kEchoListModeRecord{kEchoListMode, kEchoLevels};
constexpr RefreshRecord kLimitsRecord{kPrimaryAndMeasure, kSetPoints};
constexpr Binding<_CRefresh> kRefresh[] = {
    {"PV_selection_refresh_relation", &pvSelection},
    refresh("measurement_type_refresh_relation", kMeasurementTypeRecord),
    refresh("sensor_offset_refresh_relation", kSensorOffsetRecord),
    refresh("tank_height_refresh_relation", kTankHeightRecord),
    refresh("blocking_distance_refresh_relation", kBlockingDistanceRecord),
    refresh("user_rate_of_change_refresh_relation", kUserRateOfChangeRecord),
    refresh("pipe_id_refresh_relation", kPipeIdRecord),
    refresh("tvg_min_refresh_relation", kTvgMinRecord),
    refresh("tvg_max_refresh_relation", kTvgMaxRecord),
    refresh("run_average_refresh_relation", kRunAverageRecord),
    refresh("window_refresh_relation", kWindowRecord),
    refresh("Echo_List_Mode_refresh", kEchoListModeRecord),
    refresh("limits_refresh", kLimitsRecord),
};

// ---- unit relations -------------------------------------------------------------------------

constexpr auto kDistanceMembers = join(
    names({"level", "level_Trend", "distance_value_Trend", "distance_value", "PipeID",
           "lvl_upper_sensor_limit", "lvl_lower_sensor_limit", "lvl_minimum_span", "lvl_set20mA",
           "lvl_set4mA", "SensorOffset", "BlockingDistance", "LevelOffset", "SZHeight", "TrimLevel",
           "rate_of_change"}),
    kRun<"LvlVolPt", 1, 20, 2>, kRun<"echo", 1, 9, 1, "_level">, kRun<"echorej", 1, 9, 1, "_level">,
    kRun<"echorej", 1, 9, 1, "_level2">, names({"ftr_saved_location"}));
static_assert(kDistanceMembers.size() == 64);
constexpr auto kVolumeMembers =
    join(names({"volume_value", "volume_value_Trend", "vol_minimum_span", "vol_upper_sensor_limit",
                "vol_lower_sensor_limit", "vol_set20mA", "vol_set4mA"}),
         kRun<"VolPt", 1, 20, 2>, names({"header_meas_value"}));
static_assert(kVolumeMembers.size() == 28);
constexpr std::string_view kTankHeightMember[] = {"TankHeight"};
constexpr std::string_view kTankHeight2Member[] = {"TankHeight2"};

constexpr UnitRecord kTankHeightUnitRecord{"level_units", kTankHeightMember};
constexpr UnitRecord kTankHeight2UnitRecord{"level_units", kTankHeight2Member};
constexpr UnitRecord kDistanceUnitRecord{"level_units", kDistanceMembers};
constexpr UnitRecord kVolumeUnitRecord{"volume_units", kVolumeMembers};
constexpr Binding<_CUnit> kUnit[] = {
    unit("distance_units_relation2", kTankHeightUnitRecord),
    unit("distance_units_relation3", kTankHeight2UnitRecord),
    unit("distance_units_relation", kDistanceUnitRecord),
    unit("volume_units_relation", kVolumeUnitRecord),
};

// ---- the relations of other models ----------------------------------------------------------

constexpr const auto* kKestrelR2Refresh = &KestrelR2::kRelationBlock.refresh;
constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"RefreshRelLastRead", &SharedContent::kVireo3xR2Refresh},
    {"tank_top_refresh_relation", kKestrelR2Refresh},
    {"dielectric_range_refresh_relation", kKestrelR2Refresh},
    {"turbulence_refresh_relation", kKestrelR2Refresh},
    {"foam_refresh_relation", kKestrelR2Refresh},
    {"echo_rej_status_refresh_relation", kKestrelR2Refresh, "echo_rej_status_refresh_relation2"},
    {"antenna_mount_refresh_relation", kKestrelR2Refresh},
    {"system_gain_refresh_relation", kKestrelR2Refresh},
    {"echo_rej_status_refresh_relation1", kKestrelR2Refresh},
    {"echo_rej_status_refresh_relation2", kKestrelR2Refresh},
    {"LvlVolPnt_refresh", &SharedContent::kKestrelR2Refresh},
    {"VolPnt_refresh", &SharedContent::kKestrelR2Refresh}};
// UnitRelLastRead is the Vireo's mended relation: unit Lastreadunit, reread Lastread.
constexpr SharedBinding<_CUnit> kSharedUnit[] = {
    {"unit_rt", &SharedContent::kVireo3xR2Units},
    {"UnitRelLastRead", &SharedContent::kVireo3xR2Units},
    {"signal_units_relation", &KestrelR2::kRelationBlock.unit},
    {"second_pv_unit_relation", &SharedContent::kVireo3xR2Units}};
// Each level point of the strapping table written with its volume: the Kestrel R2's relations
// of the same names and content.
constexpr auto kSharedWriteAsOne = [] {
  std::array<SharedBinding<_CWriteAsOne>, 20> out{};
  const auto names = kRun<"lvl_vol_", 1, 20, 2>;
  for (std::size_t i = 0; i < 20; ++i) out[i] = {names[i], &SharedContent::kKestrelR2WriteAsOne};
  return out;
}();

}  // namespace

const RelationBlock kRelationBlock{kRelationItems, kRefresh,         kUnit, {}, kSharedRefresh,
                                   kSharedUnit,    kSharedWriteAsOne};

}  // namespace Kestrel
