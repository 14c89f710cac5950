// The model's arrays, in DD order; the history arrays are the Vireo 3x R2's.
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

constexpr auto kArrayNames = names(
    {"MarkerArray", "Status_eventArray", "Time_OccurredArray", "Occurred_unitsArray",
     "DurationArray", "Duration_unitsArray", "critical_param_list", "factory_protection_array",
     "transmitter_variables", "primary_variables", "secondary_variables", "tertiary_variables",
     "fourth_variables", "dynamic_variables", "loop_warning_variables"});
static_assert(kArrayNames.size() == 15);

constexpr const auto* kVireo = &Vireo3xR2::kArrayBlock.attrs;
constexpr SharedBinding<_CArray> kShared[] = {
    {"MarkerArray", kVireo},        {"Status_eventArray", kVireo},
    {"Time_OccurredArray", kVireo}, {"Occurred_unitsArray", kVireo},
    {"DurationArray", kVireo},      {"Duration_unitsArray", kVireo}};

}  // namespace

const ArrayBlock kArrayBlock{kArrayNames, {}, kShared};

}  // namespace KestrelR2
