// The model's relations, in DD order (refresh, unit and write-as-one
// interleaved); those that are the Vireo 3x R2's.
#include <array>
#include <string_view>

#include "drivers/common/name_lists.h"
#include "drivers/common/tables.h"
#include "drivers/kestrelr2/kestrel_content.h"
#include "drivers/vireo3xr2/content.h"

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
  for (std::string_view n : kRun<"lvl_vol_", 1, 20, 2>)
    r[at++] = {n, ddoKWriteAsOneDef};
  for (std::string_view n : kRun<"lvl_flow_", 1, 20, 2>)
    r[at++] = {n, ddoKWriteAsOneDef};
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

constexpr SharedBinding<_CRefresh> kSharedRefresh[] = {
    {"RefreshRelLastRead", &Vireo3xR2::kRelationBlock.refresh}};
// UnitRelLastRead is the Vireo's mended relation: unit Lastreadunit, reread
// Lastread.
constexpr SharedBinding<_CUnit> kSharedUnit[] = {
    {"unit_rt", &Vireo3xR2::kRelationBlock.unit},
    {"UnitRelLastRead", &Vireo3xR2::kRelationBlock.unit},
    {"second_pv_unit_relation", &Vireo3xR2::kRelationBlock.unit}};

} // namespace

const RelationBlock kRelationBlock{kRelationItems, {},         {}, {},
                                   kSharedRefresh, kSharedUnit};

} // namespace KestrelR2
