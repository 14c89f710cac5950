// The model's relations, in DD order (refresh, unit and write-as-one interleaved): its own, and
// those that are the Vireo 3x R2's. Each own relation is rebuilt, not extended, at every fill.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/shared/shared_content.h"
#include "drivers/vireo3x2/vireo3x2_content.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3x2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr auto kRelationItems = [] {
  std::array<Item, 38> r{};
  std::size_t at = 0;
  for (const Item i : {Item{"unit_rt", ddoKUnitDef}, Item{"UnitRelLastRead", ddoKUnitDef},
                       Item{"RefreshRelLastRead", ddoKRefreshDef}})
    r[at++] = i;
  for (std::string_view n : kRun<"lvl_vol_", 1, 20, 2>) r[at++] = {n, ddoKWriteAsOneDef};
  for (const Item i : {
           Item{"distance_units_relation", ddoKUnitDef},
           Item{"distance_units_relation2", ddoKUnitDef},
           Item{"distance_units_relation3", ddoKUnitDef},
           Item{"distance_units_relation4", ddoKUnitDef},
           Item{"volume_units_relation", ddoKUnitDef},
           Item{"primary_variable_code_refresh_relation", ddoKRefreshDef},
           Item{"ProbeModel_refresh", ddoKRefreshDef},
           Item{"DielRange_refresh", ddoKRefreshDef},
           Item{"TargCal_refresh", ddoKRefreshDef},
           Item{"LvlPnt_refresh", ddoKRefreshDef},
           Item{"VolPnt_refresh", ddoKRefreshDef},
           Item{"UprDielectric_refresh", ddoKRefreshDef},
           Item{"MeasType_refresh", ddoKRefreshDef},
           Item{"Factory_Param1_refresh", ddoKRefreshDef},
           Item{"second_pv_unit_relation", ddoKUnitDef},
       })
    r[at++] = i;
  return r;
}();

// ---- refresh relations ----------------------------------------------------------------------

// A change of the primary variable's code makes both ranges, both unit variables and the four
// PV variables stale; the 4 mA set points stand before the 20 mA ones here.
constexpr std::string_view kPrimaryCode[] = {"primary_variable_code"};
constexpr std::string_view kPrimaryCodeReread[] = {"level_units",
                                                   "lvl_minimum_span",
                                                   "lvl_upper_sensor_limit",
                                                   "lvl_lower_sensor_limit",
                                                   "lvl_set4mA",
                                                   "lvl_set20mA",
                                                   "volume_units",
                                                   "vol_minimum_span",
                                                   "vol_upper_sensor_limit",
                                                   "vol_lower_sensor_limit",
                                                   "vol_set4mA",
                                                   "vol_set20mA",
                                                   "pv_digital_units",
                                                   "pv_digital_value",
                                                   "pv_analog_value",
                                                   "pv_percent_range"};
constexpr std::string_view kProbeModel[] = {"ProbeModel"};
constexpr std::string_view kProbeModelReread[] = {"ProbeLength",   "FiducialType",  "Sensitivity",
                                                  "BlockingDist",  "CompMode",      "NegThreshAmpl",
                                                  "PosThreshAmpl", "IfcThreshAmpl", "Fid_Gain"};
// The thresholds and gains that the dielectric, the measurement type and the first factory
// parameter decide.
constexpr std::string_view kGainReread[] = {"Sensitivity", "NegThreshAmpl", "PosThreshAmpl",
                                            "IfcThreshAmpl", "Fid_Gain"};
constexpr std::string_view kDielRange[] = {"DielRange"};
constexpr std::string_view kUprDielectric[] = {"UprDielectric"};
constexpr std::string_view kMeasType[] = {"MeasType"};
constexpr std::string_view kFactoryParam1[] = {"Factory_Param1"};

constexpr RefreshRecord kPrimaryCodeRecord{kPrimaryCode, kPrimaryCodeReread};
constexpr RefreshRecord kProbeModelRecord{kProbeModel, kProbeModelReread};
constexpr RefreshRecord kDielRangeRecord{kDielRange, kGainReread};
constexpr RefreshRecord kUprDielectricRecord{kUprDielectric, kGainReread};
constexpr RefreshRecord kMeasTypeRecord{kMeasType, kGainReread};
constexpr RefreshRecord kFactoryParam1Record{kFactoryParam1, kGainReread};
constexpr Binding<_CRefresh> kRefresh[] = {
    refresh("primary_variable_code_refresh_relation", kPrimaryCodeRecord),
    refresh("ProbeModel_refresh", kProbeModelRecord),
    refresh("DielRange_refresh", kDielRangeRecord),
    refresh("UprDielectric_refresh", kUprDielectricRecord),
    refresh("MeasType_refresh", kMeasTypeRecord),
    refresh("Factory_Param1_refresh", kFactoryParam1Record),
};

// ---- unit relations -------------------------------------------------------------------------

// Here the 20 mA set points stand before the 4 mA ones.
constexpr auto kDistanceMembers =
    join(names({"level_value", "ifclvl_value", "lvl_minimum_span", "lvl_upper_sensor_limit",
                "lvl_lower_sensor_limit", "lvl_set20mA", "lvl_set4mA", "LevelOffset", "TrimLevel",
                "TrimLevel2", "BlockingDist", "SZHeight", "SZHysteresis"}),
         kRun<"LvlPt", 1, 20, 2>);
static_assert(kDistanceMembers.size() == 33);
constexpr auto kVolumeMembers =
    join(names({"volume_value", "ifcvol_value", "vol_minimum_span", "vol_upper_sensor_limit",
                "vol_lower_sensor_limit", "vol_set20mA", "vol_set4mA"}),
         kRun<"VolPt", 1, 20, 2>, names({"volume_value_header"}));
static_assert(kVolumeMembers.size() == 28);
constexpr std::string_view kLevelTrendMember[] = {"level_value_Trend"};
constexpr std::string_view kProbeLengthMember[] = {"ProbeLength"};
constexpr std::string_view kProbeLength2Member[] = {"ProbeLength2"};

constexpr UnitRecord kDistanceUnitRecord{"level_units", kDistanceMembers};
constexpr UnitRecord kLevelTrendUnitRecord{"level_units", kLevelTrendMember};
constexpr UnitRecord kProbeLengthUnitRecord{"level_units", kProbeLengthMember};
constexpr UnitRecord kProbeLength2UnitRecord{"level_units", kProbeLength2Member};
constexpr UnitRecord kVolumeUnitRecord{"volume_units", kVolumeMembers};
constexpr Binding<_CUnit> kUnit[] = {
    unit("distance_units_relation", kDistanceUnitRecord),
    unit("distance_units_relation2", kLevelTrendUnitRecord),
    unit("distance_units_relation3", kProbeLengthUnitRecord),
    unit("distance_units_relation4", kProbeLength2UnitRecord),
    unit("volume_units_relation", kVolumeUnitRecord),
};

// ---- the relations of the Vireo 3x R2 -------------------------------------------------------

constexpr const auto* kVireoRefresh = &Vireo3xR2::kRelationBlock.refresh;
constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"RefreshRelLastRead", &SharedContent::kVireo3xR2Refresh},
    {"TargCal_refresh", kVireoRefresh},
    {"LvlPnt_refresh", kVireoRefresh},
    {"VolPnt_refresh", kVireoRefresh}};
// UnitRelLastRead is the Vireo's mended relation: unit Lastreadunit, reread Lastread.
constexpr SharedBinding<_CUnit> kSharedUnit[] = {
    {"unit_rt", &SharedContent::kVireo3xR2Units},
    {"UnitRelLastRead", &SharedContent::kVireo3xR2Units},
    {"second_pv_unit_relation", &SharedContent::kVireo3xR2Units}};
// Each level point of the strapping table written with its volume, as the Vireo writes them.
constexpr auto kSharedWriteAsOne = [] {
  std::array<SharedBinding<_CWriteAsOne>, 20> out{};
  const auto names = kRun<"lvl_vol_", 1, 20, 2>;
  for (std::size_t i = 0; i < 20; ++i) out[i] = {names[i], &Vireo3xR2::kRelationBlock.writeAsOne};
  return out;
}();

}  // namespace

const RelationBlock kRelationBlock{kRelationItems, kRefresh,         kUnit, {}, kSharedRefresh,
                                   kSharedUnit,    kSharedWriteAsOne};

}  // namespace Vireo3x2
