// The model's item arrays, in DD order, and their dispatch table.
#include <string_view>

#include "drivers/common/tables.h"
#include "drivers/vireo3xr2/content.h"

namespace Vireo3xR2 {

using namespace VXRHartTypes;
using namespace DriverFramework;

namespace {

constexpr std::string_view kNames[] = {"yvalues",
                                       "adjyvalues",
                                       "xvalues",
                                       "event_row",
                                       "dynamic_variables",
                                       "PVdeviceVariables",
                                       "deviceVariables",
                                       "trimDeviceVariables",
                                       "loop_warning_variables",
                                       "critical_param_list",
                                       "factory_protection_array",
                                       "MarkerArray",
                                       "Status_eventArray",
                                       "Time_OccurredArray",
                                       "Occurred_unitsArray",
                                       "DurationArray",
                                       "Duration_unitsArray"};
static_assert(std::size(kNames) == 17);

}  // namespace

const ArrayBlock kArrayBlock{kNames, {}};

}  // namespace Vireo3xR2
