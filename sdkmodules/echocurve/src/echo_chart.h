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
                              GetPlotArea = 92, YScForeColor = 99, YScRangeMin = 100,
                              YScRangeMax = 101, YScActualRangeMin = 103, YScActualRangeMax = 104,
                              YScDataRangeMin = 105, YScDataRangeMax = 106,
                              YScDataRangeEnabled = 107, CurveColor = 120, CurveVisible = 128,
                              CurveScale = 130, CurveOption2 = 131, CurveOption = 132;
}  // namespace trend

// The value axis.
namespace scale {
inline constexpr plat::DispId LockUpdate = 1, Caption = -518, MarginLow = 13, MarginHeight = 14,
                              RangeMin = 15, RangeMax = 16, ActualRangeMin = 18,
                              ActualRangeMax = 19, DataRangeMin = 20, DataRangeMax = 21,
                              DataRangeEnabled = 22, Mirrored = 23;
}  // namespace scale

inline plat::Variant get(plat::Unknown* o, plat::DispId id,
                         std::initializer_list<plat::Variant> index = {}) {
  return plat::invokeById(o, id, plat::DISPATCH_PROPERTYGET, index);
}
// A property put: the index (when the property has one), then the value.
inline void put(plat::Unknown* o, plat::DispId id, const plat::Variant& value) {
  const plat::Variant args[] = {value};
  plat::invokeById(o, id, plat::DISPATCH_PROPERTYPUT, args);
}
inline void put(plat::Unknown* o, plat::DispId id, std::int32_t index, const plat::Variant& value) {
  const plat::Variant args[] = {plat::Variant(index), value};
  plat::invokeById(o, id, plat::DISPATCH_PROPERTYPUT, args);
}
inline plat::Variant call(plat::Unknown* o, plat::DispId id,
                          std::initializer_list<plat::Variant> args = {}) {
  return plat::invokeById(o, id, plat::DISPATCH_METHOD, args);
}

}  // namespace ECHO_CURVE_GUI::chart
