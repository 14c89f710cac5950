// The chart component as the guided-wave radar echo control reaches it: the trend chart
// "CURVIXLib.Trend" and the value axis "CURVIXLib.Scale", called late bound by the dispatch
// identifiers of the members the control uses. Every call raises the chart's error unchanged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "sdkmodules/support/late_bound.h"

namespace TKCRVE5HEchoCurveGUI::chart {

inline constexpr std::string_view kTrendProgId = "CURVIXLib.Trend";
inline constexpr std::string_view kScaleProgId = "CURVIXLib.Scale";

// The trend chart: curves from 0, positions in millimetres, y scales from 1.
namespace trend {
inline constexpr plat::DispId LockUpdate = 1, XScRangeMin = 44, XScRangeMax = 45,
                              XScActualRangeMin = 47, XScActualRangeMax = 48, XScDataRangeMin = 49,
                              XScDataRangeMax = 50, XScDataRangeEnabled = 51, TrendImage = 62,
                              AddCurveX = 65, AddCurveY = 66, ClearCurve = 67, CurveValueCount = 68,
                              FindCurvePoint = 70, SetCurveY = 77, GetPlotArea = 92,
                              DrawTrendTo = 95, YScForeColor = 99, YScRangeMin = 100,
                              YScRangeMax = 101, YScActualRangeMin = 103, YScActualRangeMax = 104,
                              YScDataRangeMin = 105, YScDataRangeMax = 106,
                              YScDataRangeEnabled = 107, CurveColor = 120, CurveVisible = 128,
                              CurveOption2 = 131, CurveOption = 132;
}  // namespace trend

// The value axis.
namespace scale {
inline constexpr plat::DispId LockUpdate = 1, Caption = -518, MarginLow = 13, MarginHeight = 14,
                              RangeMin = 15, RangeMax = 16, ActualRangeMin = 18,
                              ActualRangeMax = 19, DataRangeMin = 20, DataRangeMax = 21,
                              DataRangeEnabled = 22, Mirrored = 23, ScaleImage = 42,
                              ValueToPixel = 43, DrawScaleTo = 56;
}  // namespace scale

// The calls by identifier (the modules' shared late-bound calls).
using SdkModuleSupport::late_bound::call;
using SdkModuleSupport::late_bound::get;
using SdkModuleSupport::late_bound::put;

}  // namespace TKCRVE5HEchoCurveGUI::chart
