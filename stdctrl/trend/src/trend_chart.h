// The trend chart as the trend page reaches it: the outside chart control "CURVIXLib.Trend",
// called late bound by the dispatch identifiers of its members.
//
// Contract:
// - get/put/call raise the chart's error unchanged (91 for a null chart).
// - Curve c (0 to 5) of the page is drawn against value scale c + 1; scale 0 is the time axis.
// - titleOfScale(k) / setTitleOfScale(k): the title of value scale k, the time axis's title for
//   k = 0.
// - objectOf raises 91 for a null object instead of calling through it.
// - presentChartTime: the clock's present local time to the whole second, as the chart's
//   ToChartTime converts it (milliseconds 0).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/dispatch/dispatch.h"
#include "platform/errors/errors.h"

namespace VXRHCRVH__000Ctrl::trend {

inline constexpr std::string_view kTrendProgId = "CURVIXLib.Trend";
inline constexpr int kCurves = 6;

namespace id {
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
}  // namespace id

inline plat::Variant get(plat::Unknown* chart, plat::DispId member,
                         std::initializer_list<plat::Variant> index = {}) {
  return plat::invokeById(chart, member, plat::DISPATCH_PROPERTYGET, index);
}
// An indexed property put: the index, then the value.
void put(plat::Unknown* chart, plat::DispId member, const plat::Variant& value);
void put(plat::Unknown* chart, plat::DispId member, std::int32_t index, const plat::Variant& value);
inline plat::Variant call(plat::Unknown* chart, plat::DispId member,
                          std::initializer_list<plat::Variant> args = {}) {
  return plat::invokeById(chart, member, plat::DISPATCH_METHOD, args);
}

std::string titleOfScale(plat::Unknown* chart, int scale);
void setTitleOfScale(plat::Unknown* chart, int scale, std::string_view title);
double presentChartTime(plat::Unknown* chart);

// The object a pointer holds; raises 91 (object not set) for none, as a call on Nothing does.
template <class T>
T* objectOf(const plat::ComPtr<T>& p) {
  if (!p) plat::raiseError(plat::rt::ObjectNotSet);
  return p.get();
}

// UpdateLock True for the object's life, False again on every way out (errors ignored).
class ChartUpdateLock {
 public:
  explicit ChartUpdateLock(plat::Unknown* chart);
  ~ChartUpdateLock();
  ChartUpdateLock(const ChartUpdateLock&) = delete;
  ChartUpdateLock& operator=(const ChartUpdateLock&) = delete;

 private:
  plat::Unknown* chart_;
};

}  // namespace VXRHCRVH__000Ctrl::trend
