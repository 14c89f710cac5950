// The chart component the trend page, the bar controls and the SDK modules draw with: a trend
// chart of up to twelve curves over a time or position axis and six value scales, and a single
// value axis. Both classes are controls hosted by ProgID and reached only late bound, by the
// dispatch identifiers below (a member's identifier is part of the contract; its names answer
// too, each member by each of its names).
//
// Contract (the behaviour of each member is told at the class's implementation):
// - "CURVIXLib.Scale": an axis between its margins, horizontal (low end left) or, when the
//   control is taller than wide, vertical (low end at the bottom), Mirrored swapping the ends;
//   ticks on a 1-2-5 step, their labels and the caption. Event ActualRangeChanged() when the
//   user zooms (wheel) or scrolls (drag) an interactive scale; never for a change by code.
// - "CURVIXLib.Trend": curves 0 to 11, value scales 1 to 6, points (x, value, status): x in
//   seconds since 1970-01-01 00:00:00 (no time zone; ToChartTime / DateToX makes them), or
//   positions once the chart is in the position style (the first put of XScRangeMin,
//   XScRangeMax or XScDataRangeEnabled). A member of a value scale asked with scale 0 is the
//   time axis's counterpart where it has one (ScaleTitle is TimeTitle, the ranges and the data
//   range switch the x ones). Events CurveColorChanged(curve) and ScaleColorChanged(scale) when
//   the user recolours one.
// - What the callers leave to the chart: a scale draws only the labels that fit (ticks and font
//   shrunk where the scale is low, src/axis.h), the trend chart's shown time range follows the
//   present while it is fed live (a recording read back stays where it is shown), its legend and
//   its scales' titles flow in lines and its axis bands fit their labels (src/trend_model.h). The
//   trend page and the trend recorder module both make x by ToChartTime / DateToX, so either reads
//   the other's recordings at their true times.
// - Each class's names are one table here (kScaleMemberNames, kTrendMemberNames): a row per
//   identifier with its name and, where it has one, its other name. A new member is a constant
//   below, a row of its class's table and a row of the class's member table (src/).
#pragma once

#include <span>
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
// 13 and 14 are the margins at the low- and the high-value end of the axis.
inline constexpr plat::DispId LockUpdate = 1, Caption = -518, Font = -512, TickSize = 9,
                              MarginRight = 13, MarginLeft = 14, RangeMin = 15, RangeMax = 16,
                              Resolution = 17, ActualMin = 18, ActualMax = 19, DataRangeMin = 20,
                              DataRangeMax = 21, DataRangeEnabled = 22, Mirrored = 23,
                              Interactive = 27, ScaleImage = 42, ValueToPoint = 43,
                              DrawScaleTo = 56;
inline constexpr plat::DispId ActualRangeChangedEvent = 20;
}  // namespace scale_id

namespace trend_id {
inline constexpr plat::DispId UpdateLock = 1, DisplayOption17 = 17, DisplayOption18 = 18,
                              DisplayOption19 = 19, DisplayOption22 = 22, BorderStyle = -504,
                              Font = -512, LoopZoom = 20, IdenticalXData = 23, DialogsAllowed = 27,
                              TimeTitle = 42, LanguageId = 61, XScRangeMin = 44, XScRangeMax = 45,
                              TimeMin = 47, TimeMax = 48, TimeDataMin = 49, TimeDataMax = 50,
                              XScDataRangeEnabled = 51, Picture = 62, AddPointTime = 65,
                              AddPointValue = 66, ClearCurve = 67, CurvePointCount = 68,
                              CurveSampleCount = 69, FindCurvePoint = 70, GetPointTime = 74,
                              GetPointValue = 75, SetCurveY = 77, GetCurveExtent = 78,
                              ToChartTime = 87, GetPlotArea = 92, SaveDisplayState = 93,
                              RestoreDisplayState = 94, DrawToDC = 95, ShowConfigDialog = 96,
                              ScaleTitle = 98, ScaleColor = 99, ScaleRangeMin = 100,
                              ScaleRangeMax = 101, ScaleMin = 103, ScaleMax = 104,
                              ScaleValueMin = 105, ScaleValueMax = 106, YScDataRangeEnabled = 107,
                              ScaleHasData = 111, CurveLabel = 119, CurveColor = 120,
                              NewPointTime = 125, NewPointValue = 126, NewPointStatus = 127,
                              CurveVisible = 128, CurveScale = 130, CurveOption2 = 131,
                              CurveStyle = 132;
inline constexpr plat::DispId CurveColorChangedEvent = 19, ScaleColorChangedEvent = 20;
inline constexpr int kCurves = 12, kScales = 6;
}  // namespace trend_id

// A member of a chart class: its identifier and its names.
struct ChartMemberName {
  plat::DispId id;
  std::string_view name;
  std::string_view otherName = {};
};

inline constexpr ChartMemberName kScaleMemberNames[] = {
    {scale_id::LockUpdate, "LockUpdate"},
    {scale_id::Caption, "Caption"},
    {scale_id::Font, "Font"},
    {scale_id::TickSize, "TickSize"},
    {scale_id::MarginRight, "MarginRight", "MarginLow"},
    {scale_id::MarginLeft, "MarginLeft", "MarginHeight"},
    {scale_id::RangeMin, "RangeMin"},
    {scale_id::RangeMax, "RangeMax"},
    {scale_id::Resolution, "Resolution"},
    {scale_id::ActualMin, "ActualMin", "ActualRangeMin"},
    {scale_id::ActualMax, "ActualMax", "ActualRangeMax"},
    {scale_id::DataRangeMin, "DataRangeMin"},
    {scale_id::DataRangeMax, "DataRangeMax"},
    {scale_id::DataRangeEnabled, "DataRangeEnabled"},
    {scale_id::Mirrored, "Mirrored"},
    {scale_id::Interactive, "Interactive"},
    {scale_id::ScaleImage, "ScaleImage"},
    {scale_id::ValueToPoint, "ValueToPoint", "ValueToPixel"},
    {scale_id::DrawScaleTo, "DrawScaleTo"},
};

inline constexpr ChartMemberName kTrendMemberNames[] = {
    {trend_id::UpdateLock, "UpdateLock", "LockUpdate"},
    {trend_id::DisplayOption17, "DisplayOption17"},
    {trend_id::DisplayOption18, "DisplayOption18"},
    {trend_id::DisplayOption19, "DisplayOption19"},
    {trend_id::DisplayOption22, "DisplayOption22"},
    {trend_id::BorderStyle, "BorderStyle"},
    {trend_id::Font, "Font"},
    {trend_id::LoopZoom, "LoopZoom", "ZoomEnabled"},
    {trend_id::IdenticalXData, "IdenticalXData"},
    {trend_id::DialogsAllowed, "DialogsAllowed", "UserDialogEnabled"},
    {trend_id::TimeTitle, "TimeTitle", "XScText"},
    {trend_id::LanguageId, "LanguageId", "UserLanguage"},
    {trend_id::XScRangeMin, "XScRangeMin"},
    {trend_id::XScRangeMax, "XScRangeMax"},
    {trend_id::TimeMin, "TimeMin", "XScActualRangeMin"},
    {trend_id::TimeMax, "TimeMax", "XScActualRangeMax"},
    {trend_id::TimeDataMin, "TimeDataMin", "XScDataRangeMin"},
    {trend_id::TimeDataMax, "TimeDataMax", "XScDataRangeMax"},
    {trend_id::XScDataRangeEnabled, "XScDataRangeEnabled"},
    {trend_id::Picture, "Picture", "TrendImage"},
    {trend_id::AddPointTime, "AddPointTime", "AddCurveX"},
    {trend_id::AddPointValue, "AddPointValue", "AddCurveY"},
    {trend_id::ClearCurve, "ClearCurve"},
    {trend_id::CurvePointCount, "CurvePointCount", "CurveValueCount"},
    {trend_id::CurveSampleCount, "CurveSampleCount"},
    {trend_id::FindCurvePoint, "FindCurvePoint"},
    {trend_id::GetPointTime, "GetPointTime", "GetCurveX"},
    {trend_id::GetPointValue, "GetPointValue", "GetCurveY"},
    {trend_id::SetCurveY, "SetCurveY"},
    {trend_id::GetCurveExtent, "GetCurveExtent", "GetCurveDataRange"},
    {trend_id::ToChartTime, "ToChartTime", "DateToX"},
    {trend_id::GetPlotArea, "GetPlotArea"},
    {trend_id::SaveDisplayState, "SaveDisplayState"},
    {trend_id::RestoreDisplayState, "RestoreDisplayState"},
    {trend_id::DrawToDC, "DrawToDC", "DrawTrendTo"},
    {trend_id::ShowConfigDialog, "ShowConfigDialog", "ShowSettingsDialog"},
    {trend_id::ScaleTitle, "ScaleTitle", "YScText"},
    {trend_id::ScaleColor, "ScaleColor", "YScForeColor"},
    {trend_id::ScaleRangeMin, "ScaleRangeMin", "YScRangeMin"},
    {trend_id::ScaleRangeMax, "ScaleRangeMax", "YScRangeMax"},
    {trend_id::ScaleMin, "ScaleMin", "YScActualRangeMin"},
    {trend_id::ScaleMax, "ScaleMax", "YScActualRangeMax"},
    {trend_id::ScaleValueMin, "ScaleValueMin", "YScDataRangeMin"},
    {trend_id::ScaleValueMax, "ScaleValueMax", "YScDataRangeMax"},
    {trend_id::YScDataRangeEnabled, "YScDataRangeEnabled"},
    {trend_id::ScaleHasData, "ScaleHasData", "YScActive"},
    {trend_id::CurveLabel, "CurveLabel", "CurveText"},
    {trend_id::CurveColor, "CurveColor"},
    {trend_id::NewPointTime, "NewPointTime", "CurveTime"},
    {trend_id::NewPointValue, "NewPointValue", "CurveValue"},
    {trend_id::NewPointStatus, "NewPointStatus", "CurveValueInvalid"},
    {trend_id::CurveVisible, "CurveVisible"},
    {trend_id::CurveScale, "CurveScale"},
    {trend_id::CurveOption2, "CurveOption2"},
    {trend_id::CurveStyle, "CurveStyle", "CurveOption"},
};

// The identifier a name of the table answers (either name of a row, without regard to ASCII
// case); DISP_E_UNKNOWNNAME and DISPID_UNKNOWN for a name the table lacks.
constexpr plat::HRESULT idOfMemberName(std::span<const ChartMemberName> names,
                                       std::string_view name, plat::DispId* id) {
  const auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size() || a.empty()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
      const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
      if (x != y) return false;
    }
    return true;
  };
  if (!id) return plat::E_POINTER;
  for (const ChartMemberName& m : names)
    if (same(m.name, name) || same(m.otherName, name)) {
      *id = m.id;
      return plat::S_OK;
    }
  *id = plat::DISPID_UNKNOWN;
  return plat::DISP_E_UNKNOWNNAME;
}

}  // namespace CURVIXLib
