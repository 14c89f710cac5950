// The chart component as the echo curve control reaches it: the trend chart "CURVIXLib.Trend"
// and the value axis "CURVIXLib.Scale", called late bound by the dispatch identifiers of the
// members the control uses. Every call raises the chart's error unchanged (91 for no chart).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/dispatch/dispatch.h"
#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/support/late_bound.h"

namespace ECHO_CURVE_GUI::chart {

inline constexpr std::string_view kTrendProgId = "CURVIXLib.Trend";
inline constexpr std::string_view kScaleProgId = "CURVIXLib.Scale";

// The trend chart: curves from 0, positions in millimetres, y scales 1 to 6.
namespace trend {
inline constexpr plat::DispId LockUpdate = 1, XScRangeMin = 44, XScRangeMax = 45,
                              XScActualRangeMin = 47, XScActualRangeMax = 48, XScDataRangeMin = 49,
                              XScDataRangeMax = 50, XScDataRangeEnabled = 51, AddCurveX = 65,
                              AddCurveY = 66, ClearCurve = 67, CurveValueCount = 68,
                              FindCurvePoint = 70, GetCurveX = 74, GetCurveY = 75, SetCurveY = 77,
                              Picture = 62, GetPlotArea = 92, DrawTrendTo = 95, YScForeColor = 99,
                              YScRangeMin = 100, YScRangeMax = 101, YScActualRangeMin = 103,
                              YScActualRangeMax = 104, YScDataRangeMin = 105, YScDataRangeMax = 106,
                              YScDataRangeEnabled = 107, CurveColor = 120, CurveVisible = 128,
                              CurveScale = 130, CurveOption2 = 131, CurveOption = 132;
}  // namespace trend

// The value axis.
namespace scale {
inline constexpr plat::DispId LockUpdate = 1, Caption = -518, MarginLow = 13, MarginHeight = 14,
                              RangeMin = 15, RangeMax = 16, ActualRangeMin = 18,
                              ActualRangeMax = 19, DataRangeMin = 20, DataRangeMax = 21,
                              DataRangeEnabled = 22, Mirrored = 23, ScaleImage = 42,
                              DrawScaleTo = 56;
}  // namespace scale

// The calls by identifier (the modules' shared late-bound calls).
using SdkModuleSupport::late_bound::call;
using SdkModuleSupport::late_bound::get;
using SdkModuleSupport::late_bound::put;

}  // namespace ECHO_CURVE_GUI::chart
