// The chart component "CURVIXLib.Trend" as the trend control reaches it: late bound, by the
// dispatch identifiers of the members it calls (the chart's contract; its names are in the
// comments, and trend_control_chart_test checks each identifier against the chart's own name).
//
// Contract:
// - get/put/call raise the chart's error unchanged (91 for a null chart). An indexed put takes
//   the index first, then the value.
// - Curves are numbered 0 to 5, Y scales 1 to 6; curve c is drawn against scale c + 1.
// - presentX answers DateToX of the clock's present time (plat::currentClock) cut to its whole
//   second, so that two samples within one second share their x.
// - UpdateLockBracket sets LockUpdate True for its life and False on every way out, a failing
//   chart call included (the False itself is tried once, its failure dropped), so that a
//   failure goes on to the caller without leaving the chart locked.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/dispatch/dispatch.h"

namespace CRVHARTSDKTrend2::chart {

inline constexpr std::string_view kTrendProgId = "CURVIXLib.Trend";
inline constexpr int kCurves = 6;

// The members, by the identifiers the chart answers for their names.
inline constexpr plat::DispId LockUpdate = 1, ZoomEnabled = 20, IdenticalXData = 23,
                              UserDialogEnabled = 27, XScText = 42, UserLanguage = 61, Font = -512,
                              XScActualRangeMin = 47, XScActualRangeMax = 48, XScDataRangeMin = 49,
                              XScDataRangeMax = 50, AddCurveX = 65, AddCurveY = 66, ClearCurve = 67,
                              CurveValueCount = 68, GetCurveX = 74, GetCurveY = 75,
                              GetCurveDataRange = 78, DateToX = 87, YScText = 98, YScForeColor = 99,
                              YScRangeMin = 100, YScRangeMax = 101, YScActualRangeMin = 103,
                              YScActualRangeMax = 104, YScDataRangeMin = 105, YScDataRangeMax = 106,
                              YScActive = 111, CurveText = 119, CurveColor = 120, CurveTime = 125,
                              CurveValue = 126, CurveValueInvalid = 127, CurveVisible = 128,
                              CurveScale = 130, CurveOption = 132, TrendImage = 62,
                              ShowSettingsDialog = 96;

// A member and the name the module calls it by, for the check against the chart.
struct MemberName {
  plat::DispId id;
  std::string_view name;
};
inline constexpr MemberName kMemberNames[] = {
    {LockUpdate, "LockUpdate"},
    {ZoomEnabled, "ZoomEnabled"},
    {IdenticalXData, "IdenticalXData"},
    {UserDialogEnabled, "UserDialogEnabled"},
    {XScText, "XScText"},
    {UserLanguage, "UserLanguage"},
    {Font, "Font"},
    {XScActualRangeMin, "XScActualRangeMin"},
    {XScActualRangeMax, "XScActualRangeMax"},
    {XScDataRangeMin, "XScDataRangeMin"},
    {XScDataRangeMax, "XScDataRangeMax"},
    {AddCurveX, "AddCurveX"},
    {AddCurveY, "AddCurveY"},
    {ClearCurve, "ClearCurve"},
    {CurveValueCount, "CurveValueCount"},
    {GetCurveX, "GetCurveX"},
    {GetCurveY, "GetCurveY"},
    {GetCurveDataRange, "GetCurveDataRange"},
    {DateToX, "DateToX"},
    {YScText, "YScText"},
    {YScForeColor, "YScForeColor"},
    {YScRangeMin, "YScRangeMin"},
    {YScRangeMax, "YScRangeMax"},
    {YScActualRangeMin, "YScActualRangeMin"},
    {YScActualRangeMax, "YScActualRangeMax"},
    {YScDataRangeMin, "YScDataRangeMin"},
    {YScDataRangeMax, "YScDataRangeMax"},
    {YScActive, "YScActive"},
    {CurveText, "CurveText"},
    {CurveColor, "CurveColor"},
    {CurveTime, "CurveTime"},
    {CurveValue, "CurveValue"},
    {CurveValueInvalid, "CurveValueInvalid"},
    {CurveVisible, "CurveVisible"},
    {CurveScale, "CurveScale"},
    {CurveOption, "CurveOption"},
    {TrendImage, "TrendImage"},
    {ShowSettingsDialog, "ShowSettingsDialog"},
};

inline plat::Variant get(plat::Unknown* chart, plat::DispId member,
                         std::initializer_list<plat::Variant> index = {}) {
  return plat::invokeById(chart, member, plat::DISPATCH_PROPERTYGET, index);
}
void put(plat::Unknown* chart, plat::DispId member, const plat::Variant& value);
void put(plat::Unknown* chart, plat::DispId member, std::int32_t index, const plat::Variant& value);
inline plat::Variant call(plat::Unknown* chart, plat::DispId member,
                          std::initializer_list<plat::Variant> args = {}) {
  return plat::invokeById(chart, member, plat::DISPATCH_METHOD, args);
}
inline double number(plat::Unknown* chart, plat::DispId member, std::int32_t index) {
  return get(chart, member, {plat::Variant(index)}).toR8();
}

double presentX(plat::Unknown* chart);

class UpdateLockBracket {
 public:
  explicit UpdateLockBracket(plat::Unknown* chart);
  ~UpdateLockBracket();
  UpdateLockBracket(const UpdateLockBracket&) = delete;
  UpdateLockBracket& operator=(const UpdateLockBracket&) = delete;

 private:
  plat::Unknown* chart_;
};

}  // namespace CRVHARTSDKTrend2::chart
