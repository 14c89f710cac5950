// The chart component the trend page and the bar controls draw with: a trend chart of up to
// twelve curves over a time axis and six value scales, and a single value axis. Both classes
// are controls hosted by ProgID and reached only late bound, by the dispatch identifiers
// below (a member's identifier is part of the contract; names answer too).
//
// Contract (the behaviour of each member is told at the class's implementation):
// - "CURVIXLib.Scale": an axis drawn from MarginLeft to the width less MarginRight, with ticks
//   on a 1-2-5 step, their labels and the caption beneath. Event ActualRangeChanged() when the
//   user zooms (wheel) or scrolls (drag) an interactive scale; never for a change by code.
// - "CURVIXLib.Trend": curves 0 to 11, value scales 1 to 6, points (time, value, status) in
//   the automation runtime's date numbers. Events CurveColorChanged(curve) and
//   ScaleColorChanged(scale) when the user recolours one.
#pragma once

#include <string_view>

#include "platform/dispatch/dispatch.h"

namespace CURVIXLib {

inline constexpr std::string_view kScaleProgId = "CURVIXLib.Scale";
inline constexpr std::string_view kTrendProgId = "CURVIXLib.Trend";

// The default interfaces: late bound only.
struct _DScale : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{5B0E3C61-2A7D-4E9B-8C14-6F3A9D2E7B01}",
                       "{5B0E3C61-2A7D-4E9B-8C14-6F3A9D2E7B02}");
};
struct _DTrend : plat::IDispatch {
  PLAT_CLASS_INTERFACE(plat::IDispatch, "{5B0E3C61-2A7D-4E9B-8C14-6F3A9D2E7B11}",
                       "{5B0E3C61-2A7D-4E9B-8C14-6F3A9D2E7B12}");
};

namespace scale_id {
inline constexpr plat::DispId Caption = -518, Font = -512, TickSize = 9, MarginRight = 13,
                              MarginLeft = 14, RangeMin = 15, RangeMax = 16, Resolution = 17,
                              ActualMin = 18, ActualMax = 19, Interactive = 27, ValueToPoint = 43;
inline constexpr plat::DispId ActualRangeChangedEvent = 20;
}  // namespace scale_id

namespace trend_id {
inline constexpr plat::DispId UpdateLock = 1, DisplayOption17 = 17, DisplayOption18 = 18,
                              DisplayOption19 = 19, DisplayOption22 = 22, BorderStyle = -504,
                              LoopZoom = 20, DialogsAllowed = 27, TimeTitle = 42, LanguageId = 61,
                              TimeMin = 47, TimeMax = 48, TimeDataMin = 49, TimeDataMax = 50,
                              Picture = 62, AddPointTime = 65, AddPointValue = 66, ClearCurve = 67,
                              CurvePointCount = 68, CurveSampleCount = 69, GetPointTime = 74,
                              GetPointValue = 75, GetCurveExtent = 78, ToChartTime = 87,
                              SaveDisplayState = 93, RestoreDisplayState = 94, DrawToDC = 95,
                              ShowConfigDialog = 96, ScaleTitle = 98, ScaleColor = 99,
                              ScaleRangeMin = 100, ScaleRangeMax = 101, ScaleMin = 103,
                              ScaleMax = 104, ScaleValueMin = 105, ScaleValueMax = 106,
                              ScaleHasData = 111, CurveLabel = 119, CurveColor = 120,
                              NewPointTime = 125, NewPointValue = 126, NewPointStatus = 127,
                              CurveScale = 130, CurveStyle = 132;
inline constexpr plat::DispId CurveColorChangedEvent = 19, ScaleColorChangedEvent = 20;
inline constexpr int kCurves = 12, kScales = 6;
}  // namespace trend_id

}  // namespace CURVIXLib
