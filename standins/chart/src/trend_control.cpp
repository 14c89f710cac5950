#include "standins/chart/src/trend_control.h"

#include "standins/chart/src/chart_language.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/automation/oledate.h"
#include "platform/draw/gdi.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/raster_target.h"
#include "platform/draw/scale_modes.h"
#include "platform/ui/input_router.h"
#include "platform/win/clock.h"
#include "platform/win/prompt.h"

namespace CURVIXLib {
namespace {

constexpr plat::EventArgument kCurveArg[] = {{"Curve", plat::VT_I4, false}};
constexpr plat::EventArgument kScaleArg[] = {{"Scale", plat::VT_I4, false}};
constexpr plat::ControlEvent kTrendEvents[] = {
    plat::describeEvent("CurveColorChanged", trend_id::CurveColorChangedEvent, kCurveArg),
    plat::describeEvent("ScaleColorChanged", trend_id::ScaleColorChangedEvent, kScaleArg),
};
constexpr std::int32_t kLeastZoom = 3;  // pixels a zoom rectangle spans at least
constexpr plat::UINT_PTR kFollowTimer = 0x7E4D;
constexpr plat::UINT kFollowMs = 1000;
constexpr std::string_view kPositionAxisWidth = "PositionAxisWidth";

using TrendSelf = TrendControl;
using plat::DispatchArgs;
using plat::Variant;
constexpr std::uint16_t kTrendGet = plat::DISPATCH_PROPERTYGET,
                        kTrendPut = plat::DISPATCH_PROPERTYPUT,
                        kTrendPutRef = plat::DISPATCH_PROPERTYPUTREF,
                        kTrendCall = plat::DISPATCH_METHOD;

TrendSelf& trendOf(void* p) { return *static_cast<TrendSelf*>(p); }
TrendModel& modelOf(void* p) { return trendOf(p).model(); }

[[noreturn]] void invalidTrendValue() { plat::raiseError(380, "Trend", "Invalid property value"); }

double finite(const Variant& v) {
  const double d = v.toR8();
  if (!std::isfinite(d)) invalidTrendValue();
  return d;
}

int curveIndex(const DispatchArgs& a, std::size_t i = 0) {
  const std::int32_t c = a.value(i).toI4();
  if (c < 0 || c >= kCurveCount) plat::raiseError(plat::rt::SubscriptOutOfRange, "Trend");
  return c;
}
int scaleIndex(const DispatchArgs& a) {
  const std::int32_t k = a.value(0).toI4();
  if (k < 1 || k > kScaleCount) plat::raiseError(plat::rt::SubscriptOutOfRange, "Trend");
  return k;
}
const TrendPoint& pointAt(void* p, const DispatchArgs& a) {
  const auto& points = modelOf(p).curves[curveIndex(a)].points;
  const std::int32_t k = a.value(1).toI4();
  if (k < 1 || static_cast<std::size_t>(k) > points.size())
    plat::raiseError(plat::rt::SubscriptOutOfRange, "Trend");
  return points[static_cast<std::size_t>(k - 1)];
}

// A Boolean display setting: 0 to 3 the options 17, 18, 19, 22.
template <int Option>
Variant optionMember(void* p, std::uint16_t kind, DispatchArgs& a) {
  if (kind == kTrendGet) return Variant(modelOf(p).options[Option]);
  modelOf(p).options[Option] = a.putValue().toBool();
  trendOf(p).redraw();
  return {};
}

template <bool TrendModel::*Flag>
Variant flagMember(void* p, std::uint16_t kind, DispatchArgs& a) {
  if (kind == kTrendGet) return Variant(modelOf(p).*Flag);
  modelOf(p).*Flag = a.putValue().toBool();
  return {};
}

template <double TrendModel::*Field>
Variant timeMember(void* p, std::uint16_t kind, DispatchArgs& a) {
  if (kind == kTrendGet) return Variant(modelOf(p).*Field);
  modelOf(p).*Field = finite(a.putValue());
  trendOf(p).redraw();
  return {};
}

template <double ValueScale::*Field>
Variant scaleNumber(void* p, std::uint16_t kind, DispatchArgs& a) {
  ValueScale& s = modelOf(p).scales[scaleIndex(a) - 1];
  if (kind == kTrendGet) return Variant(s.*Field);
  s.*Field = finite(a.putValue());
  trendOf(p).redraw();
  return {};
}

// The data range of a value scale: what was put, while the scale's data range is enabled; else
// the extent of the values drawn against it.
template <bool Largest>
Variant scaleValues(void* p, std::uint16_t kind, DispatchArgs& a) {
  const int k = scaleIndex(a);
  ValueScale& s = modelOf(p).scales[k - 1];
  if (kind != kTrendGet) {
    (Largest ? s.dataMax : s.dataMin) = finite(a.putValue());
    trendOf(p).redraw();
    return {};
  }
  if (s.dataEnabled) return Variant(Largest ? s.dataMax : s.dataMin);
  const TrendModel::Extent e = modelOf(p).valuesOfScale(k);
  return Variant(Largest ? e.valueMax : e.valueMin);
}

// An end of the reachable x range: its first setting puts the chart in the position style.
template <double TrendModel::*Field>
Variant positionMember(void* p, std::uint16_t kind, DispatchArgs& a) {
  if (kind == kTrendGet) return Variant(modelOf(p).*Field);
  modelOf(p).*Field = finite(a.putValue());
  modelOf(p).positionStyle = true;
  trendOf(p).redraw();
  return {};
}

// The data range switch of the x axis: its setting puts the chart in the position style.
Variant xDataRangeSwitch(void* p, std::uint16_t kind, DispatchArgs& a) {
  if (kind == kTrendGet) return Variant(modelOf(p).xDataEnabled);
  modelOf(p).xDataEnabled = a.putValue().toBool();
  modelOf(p).positionStyle = true;
  trendOf(p).redraw();
  return {};
}

// The data range switch of a value scale.
Variant scaleDataRangeSwitch(void* p, std::uint16_t kind, DispatchArgs& a) {
  ValueScale& s = modelOf(p).scales[scaleIndex(a) - 1];
  if (kind == kTrendGet) return Variant(s.dataEnabled);
  s.dataEnabled = a.putValue().toBool();
  return {};
}

// A member of value scale s (the first argument) that, asked with scale 0, is the time axis's
// member TimeAxis, called with the arguments after the scale.
template <plat::DispatchFn TimeAxis, plat::DispatchFn Scale>
Variant scaleOrTimeAxis(void* p, std::uint16_t kind, DispatchArgs& a) {
  if (a.value(0).toI4() != 0) return Scale(p, kind, a);
  std::vector<Variant> rest;
  for (std::size_t i = 1; i < a.count(); ++i) rest.push_back(a.raw(i));
  DispatchArgs timeAxisArgs(rest);
  return TimeAxis(p, kind, timeAxisArgs);
}

// The zero-based place of the curve's point nearest to x, the earlier of two as near; -1 for a
// curve without points.
std::int32_t nearestPoint(const TrendCurve& curve, double x) {
  std::int32_t best = -1;
  double distance = 0;
  for (std::size_t i = 0; i < curve.points.size(); ++i) {
    const double d = std::fabs(curve.points[i].time - x);
    if (best < 0 || d < distance) {
      best = static_cast<std::int32_t>(i);
      distance = d;
    }
  }
  return best;
}

// A block argument's by-reference target: an array of at least count elements of the element
// type or of Variants (from its lower bound), or for a count of 1 a scalar of that type or a
// Variant; anything else raises 5 before anything is read or written.
struct BlockTarget {
  plat::Variant* array = nullptr;  // the Variant holding the array; null for a scalar
  std::int32_t lower = 0;
};
BlockTarget blockTarget(const DispatchArgs& a, std::size_t i, std::int32_t count,
                        plat::VarType element) {
  const Variant& raw = a.raw(i);
  if (!raw.isByRef()) plat::raiseError(plat::rt::InvalidCall, "Trend", "A block goes by reference");
  if (Variant* target = raw.refTarget(); target && target->isArray()) {
    const plat::SafeArray& array = target->array();
    if (array.dims() != 1 ||
        (array.elementVt() != element && array.elementVt() != plat::VT_VARIANT) ||
        array.count() < static_cast<std::uint32_t>(count))
      plat::raiseError(plat::rt::InvalidCall, "Trend", "The block's array does not hold it");
    return {target, array.lower()};
  }
  const bool scalar = raw.refTarget() != nullptr || raw.vt() == (plat::VT_BYREF | element);
  if (!scalar || count != 1)
    plat::raiseError(plat::rt::InvalidCall, "Trend", "A block of more than one point needs arrays");
  return {};
}

// A block's curve, its first point (from 1) and its count, checked before anything moves: 5
// for a count below 1, 9 for a block that is not within the curve's points.
struct Block {
  TrendCurve* curve = nullptr;
  std::size_t first = 0;  // zero-based
  std::int32_t count = 0;
  BlockTarget values, statuses;
};
Block blockOf(TrendModel& model, const DispatchArgs& a) {
  Block b;
  b.curve = &model.curves[curveIndex(a)];
  const std::int32_t start = a.value(1).toI4();
  b.count = a.value(5, Variant(std::int32_t{1})).toI4();
  if (b.count < 1)
    plat::raiseError(plat::rt::InvalidCall, "Trend", "A block holds a point at least");
  b.values = blockTarget(a, 2, b.count, plat::VT_R8);
  b.statuses = blockTarget(a, 3, b.count, plat::VT_I4);
  if (start < 1 || static_cast<std::int64_t>(start) - 1 + b.count >
                       static_cast<std::int64_t>(b.curve->points.size()))
    plat::raiseError(plat::rt::SubscriptOutOfRange, "Trend");
  b.first = static_cast<std::size_t>(start - 1);
  return b;
}

// The values and statuses of consecutive points into the caller's arrays (or scalars).
void readBlock(TrendModel& model, DispatchArgs& a) {
  const Block b = blockOf(model, a);
  for (std::int32_t i = 0; i < b.count; ++i) {
    const TrendPoint& point = b.curve->points[b.first + static_cast<std::size_t>(i)];
    if (b.values.array)
      b.values.array->arrayForWrite().put(b.values.lower + i, Variant(point.value));
    else
      a.setRef(2, Variant(point.value));
    if (b.statuses.array)
      b.statuses.array->arrayForWrite().put(b.statuses.lower + i, Variant(point.status));
    else
      a.setRef(3, Variant(point.status));
  }
}

// The values and statuses of consecutive points from the caller's arrays (or scalars): all read
// first, so that one that does not convert changes nothing.
void writeBlock(TrendModel& model, DispatchArgs& a) {
  const Block b = blockOf(model, a);
  std::vector<std::pair<double, std::int32_t>> taken;
  taken.reserve(static_cast<std::size_t>(b.count));
  for (std::int32_t i = 0; i < b.count; ++i)
    taken.emplace_back(
        b.values.array ? b.values.array->array().get(b.values.lower + i).toR8() : a.value(2).toR8(),
        b.statuses.array ? b.statuses.array->array().get(b.statuses.lower + i).toI4()
                         : a.value(3).toI4());
  for (std::int32_t i = 0; i < b.count; ++i) {
    TrendPoint& point = b.curve->points[b.first + static_cast<std::size_t>(i)];
    point.value = taken[static_cast<std::size_t>(i)].first;
    point.status = taken[static_cast<std::size_t>(i)].second;
  }
}

template <std::int32_t TrendCurve::*Field, bool Redraw>
Variant curveNumber(void* p, std::uint16_t kind, DispatchArgs& a) {
  TrendCurve& c = modelOf(p).curves[curveIndex(a)];
  if (kind == kTrendGet) return Variant(c.*Field);
  const std::int32_t v = a.putValue().toI4();
  if (Field == &TrendCurve::scale && (v < 0 || v > kScaleCount)) invalidTrendValue();
  c.*Field = v;
  if (Redraw) trendOf(p).redraw();
  return {};
}

Variant colorValue(plat::COLORREF c) { return Variant(static_cast<std::int32_t>(c)); }
// A colour 0x00BBGGRR, or a system colour (0x800000nn), kept as given.
plat::COLORREF colorOf(const Variant& v) {
  const auto c = static_cast<std::uint32_t>(v.toI4());
  if (c > 0xFFFFFF && (c & 0xFFFFFF00u) != 0x80000000u) invalidTrendValue();
  return c;
}

// The chart itself, a scale or a curve, as a member's arguments name it.
TrendModel& chartItem(void* p, const DispatchArgs&) { return modelOf(p); }
ValueScale& scaleItem(void* p, const DispatchArgs& a) {
  return modelOf(p).scales[scaleIndex(a) - 1];
}
TrendCurve& curveItem(void* p, const DispatchArgs& a) { return modelOf(p).curves[curveIndex(a)]; }

Variant asVariant(const std::string& v) { return Variant(v); }
Variant asVariant(plat::COLORREF v) { return colorValue(v); }
void fromPut(const Variant& v, std::string& field) { field = v.toText(); }
void fromPut(const Variant& v, plat::COLORREF& field) { field = colorOf(v); }

// A text, number or colour of the chart, a scale or a curve, shown at once when set.
template <class Item, Item& (*At)(void*, const DispatchArgs&), class T, T Item::*Field>
Variant shownMember(void* p, std::uint16_t kind, DispatchArgs& a) {
  Item& item = At(p, a);
  if (kind == kTrendGet) return asVariant(item.*Field);
  T value{};
  fromPut(a.putValue(), value);
  item.*Field = std::move(value);
  trendOf(p).redraw();
  return {};
}

}  // namespace

const plat::DispatchTable& TrendControl::dispatchTable() {
  static const plat::DispatchTable table{
      chartMember(trend_id::UpdateLock, kTrendGet | kTrendPut, 0, 0,
                  [](void* p, std::uint16_t k, DispatchArgs& a) {
                    if (k == kTrendGet) return Variant(trendOf(p).updateLock());
                    trendOf(p).updateLock(a.putValue().toBool());
                    return Variant();
                  }),
      chartMember(trend_id::DisplayOption17, kTrendGet | kTrendPut, 0, 0, &optionMember<0>),
      chartMember(trend_id::DisplayOption18, kTrendGet | kTrendPut, 0, 0, &optionMember<1>),
      chartMember(trend_id::DisplayOption19, kTrendGet | kTrendPut, 0, 0, &optionMember<2>),
      chartMember(trend_id::DisplayOption22, kTrendGet | kTrendPut, 0, 0, &optionMember<3>),
      chartMember(trend_id::BorderStyle, kTrendGet | kTrendPut, 0, 0,
                  [](void* p, std::uint16_t k, DispatchArgs& a) {
                    if (k == kTrendGet) return Variant(modelOf(p).borderStyle);
                    const std::int32_t v = a.putValue().toI4();
                    if (v != 0 && v != 1) invalidTrendValue();
                    modelOf(p).borderStyle = v;
                    trendOf(p).redraw();
                    return Variant();
                  }),
      chartMember(trend_id::Font, kTrendGet | kTrendPut | kTrendPutRef, 0, 0, &fontMember),
      chartMember(trend_id::LoopZoom, kTrendGet | kTrendPut, 0, 0,
                  &flagMember<&TrendModel::loopZoom>),
      chartMember(trend_id::IdenticalXData, kTrendGet | kTrendPut, 0, 0,
                  &flagMember<&TrendModel::identicalXData>),
      chartMember(trend_id::DialogsAllowed, kTrendGet | kTrendPut, 0, 0,
                  &flagMember<&TrendModel::dialogsAllowed>),
      chartMember(trend_id::TimeTitle, kTrendGet | kTrendPut, 0, 0,
                  &shownMember<TrendModel, &chartItem, std::string, &TrendModel::timeTitle>),
      chartMember(trend_id::LanguageId, kTrendGet | kTrendPut, 0, 0,
                  [](void* p, std::uint16_t kind, DispatchArgs& a) {
                    TrendModel& m = modelOf(p);
                    if (kind == kTrendGet) return Variant(m.languageId);
                    m.languageId = a.putValue().toI4();
                    m.dateFormat = chartLanguageTexts(m.languageId).dateFormat;
                    trendOf(p).redraw();
                    return Variant();
                  }),
      chartMember(trend_id::TimeMin, kTrendGet | kTrendPut, 0, 0,
                  &timeMember<&TrendModel::timeMin>),
      chartMember(trend_id::TimeMax, kTrendGet | kTrendPut, 0, 0,
                  &timeMember<&TrendModel::timeMax>),
      chartMember(trend_id::TimeDataMin, kTrendGet | kTrendPut, 0, 0,
                  &timeMember<&TrendModel::timeDataMin>),
      chartMember(trend_id::TimeDataMax, kTrendGet | kTrendPut, 0, 0,
                  &timeMember<&TrendModel::timeDataMax>),
      chartMember(trend_id::XScRangeMin, kTrendGet | kTrendPut, 0, 0,
                  &positionMember<&TrendModel::xLimitMin>),
      chartMember(trend_id::XScRangeMax, kTrendGet | kTrendPut, 0, 0,
                  &positionMember<&TrendModel::xLimitMax>),
      chartMember(trend_id::XScDataRangeEnabled, kTrendGet | kTrendPut, 0, 0, &xDataRangeSwitch),
      chartMember(trend_id::Picture, kTrendGet, 0, 0,
                  [](void* p, std::uint16_t, DispatchArgs&) {
                    return Variant::dispatch(plat::ComPtr<plat::Unknown>(trendOf(p).picture()));
                  }),
      chartMember(trend_id::AddPointTime, kTrendCall, 2, 3,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    const int c = curveIndex(a);
                    modelOf(p).place(c, finite(a.value(1)));
                    trendOf(p).redraw();
                    return Variant(true);
                  }),
      chartMember(trend_id::AddPointValue, kTrendCall, 2, 5,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    auto& points = modelOf(p).curves[curveIndex(a)].points;
                    if (points.empty()) plat::raiseError(plat::rt::InvalidCall, "Trend");
                    const double value = a.value(1).toR8();
                    const std::int32_t status = a.value(2, Variant(std::int32_t{0})).toI4();
                    points.back().value = value;
                    points.back().status = status;
                    trendOf(p).redraw();
                    return Variant(true);
                  }),
      chartMember(trend_id::ClearCurve, kTrendCall, 1, 1,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    modelOf(p).clear(curveIndex(a));
                    trendOf(p).redraw();
                    return Variant();
                  }),
      chartMember(trend_id::CurvePointCount, kTrendGet | kTrendCall, 1, 1,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    const std::size_t n = modelOf(p).curves[curveIndex(a)].points.size();
                    return Variant(n == 0 ? std::int32_t{-1} : static_cast<std::int32_t>(n));
                  }),
      chartMember(trend_id::CurveSampleCount, kTrendGet | kTrendCall, 1, 1,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    return Variant(modelOf(p).curves[curveIndex(a)].samples);
                  }),
      chartMember(trend_id::GetPointTime, kTrendCall, 3, 4,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    a.setRef(2, Variant(pointAt(p, a).time));
                    return Variant(true);
                  }),
      chartMember(trend_id::GetPointValue, kTrendCall, 4, 6,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    readBlock(modelOf(p), a);
                    return Variant(true);
                  }),
      chartMember(trend_id::SetCurveY, kTrendCall, 4, 6,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    writeBlock(modelOf(p), a);
                    trendOf(p).redraw();
                    return Variant(true);
                  }),
      chartMember(trend_id::FindCurvePoint, kTrendCall | kTrendGet, 2, 3,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    return Variant(
                        nearestPoint(modelOf(p).curves[curveIndex(a)], a.value(1).toR8()));
                  }),
      chartMember(trend_id::GetPlotArea, kTrendCall, 4, 4,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    const plat::RECT plot = trendOf(p).plotArea();
                    a.setRef(0, Variant(plot.left));
                    a.setRef(1, Variant(plot.top));
                    a.setRef(2, Variant(plot.width()));
                    a.setRef(3, Variant(plot.height()));
                    return Variant();
                  }),
      chartMember(trend_id::GetCurveExtent, kTrendCall, 5, 5,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    const TrendModel::Extent e = modelOf(p).extentOf(curveIndex(a));
                    a.setRef(1, Variant(e.timeMin));
                    a.setRef(2, Variant(e.timeMax));
                    a.setRef(3, Variant(e.valueMin));
                    a.setRef(4, Variant(e.valueMax));
                    return Variant(e.any);
                  }),
      chartMember(trend_id::ToChartTime, kTrendCall | kTrendGet, 6, 7,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    const int year = a.value(0).toI4(), month = a.value(1).toI4(),
                              day = a.value(2).toI4(), hour = a.value(3).toI4(),
                              minute = a.value(4).toI4(), second = a.value(5).toI4();
                    const auto date = plat::partsToDate(year, month, day);
                    if (!date || !plat::partsToDate(year, month, day, hour, minute, second))
                      plat::raiseError(plat::rt::InvalidCall, "Trend");
                    const double ms = a.value(6, Variant(0.0)).toR8();
                    return Variant(chartTimeOf(*date) + hour * 3600.0 + minute * 60.0 + second +
                                   ms / 1000.0);
                  }),
      chartMember(
          trend_id::SaveDisplayState, kTrendCall | kTrendGet, 0, 0,
          [](void* p, std::uint16_t, DispatchArgs&) { return Variant(modelOf(p).encodeState()); }),
      chartMember(trend_id::RestoreDisplayState, kTrendCall, 1, 2,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    trendOf(p).restoreState(a.value(0).toText(),
                                            a.value(1, Variant(true)).toBool());
                    return Variant();
                  }),
      chartMember(trend_id::DrawToDC, kTrendCall, 5, 7,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    trendOf(p).drawToDC(static_cast<plat::HDC>(a.value(0).toI4()),
                                        a.value(1).toI4(), a.value(2).toI4(), a.value(3).toI4(),
                                        a.value(4).toI4());
                    return Variant();
                  }),
      chartMember(trend_id::ShowConfigDialog, kTrendCall, 0, 0,
                  [](void* p, std::uint16_t, DispatchArgs&) {
                    trendOf(p).showConfigDialog();
                    return Variant();
                  }),
      chartMember(trend_id::ScaleTitle, kTrendGet | kTrendPut, 1, 1,
                  &scaleOrTimeAxis<
                      &shownMember<TrendModel, &chartItem, std::string, &TrendModel::timeTitle>,
                      &shownMember<ValueScale, &scaleItem, std::string, &ValueScale::title>>),
      chartMember(trend_id::ScaleColor, kTrendGet | kTrendPut, 1, 1,
                  &shownMember<ValueScale, &scaleItem, plat::COLORREF, &ValueScale::color>),
      chartMember(trend_id::ScaleRangeMin, kTrendGet | kTrendPut, 1, 1,
                  &scaleOrTimeAxis<&positionMember<&TrendModel::xLimitMin>,
                                   &scaleNumber<&ValueScale::rangeMin>>),
      chartMember(trend_id::ScaleRangeMax, kTrendGet | kTrendPut, 1, 1,
                  &scaleOrTimeAxis<&positionMember<&TrendModel::xLimitMax>,
                                   &scaleNumber<&ValueScale::rangeMax>>),
      chartMember(
          trend_id::ScaleMin, kTrendGet | kTrendPut, 1, 1,
          &scaleOrTimeAxis<&timeMember<&TrendModel::timeMin>, &scaleNumber<&ValueScale::min>>),
      chartMember(
          trend_id::ScaleMax, kTrendGet | kTrendPut, 1, 1,
          &scaleOrTimeAxis<&timeMember<&TrendModel::timeMax>, &scaleNumber<&ValueScale::max>>),
      chartMember(trend_id::ScaleValueMin, kTrendGet | kTrendPut, 1, 1,
                  &scaleOrTimeAxis<&timeMember<&TrendModel::timeDataMin>, &scaleValues<false>>),
      chartMember(trend_id::ScaleValueMax, kTrendGet | kTrendPut, 1, 1,
                  &scaleOrTimeAxis<&timeMember<&TrendModel::timeDataMax>, &scaleValues<true>>),
      chartMember(trend_id::YScDataRangeEnabled, kTrendGet | kTrendPut, 1, 1,
                  &scaleOrTimeAxis<&xDataRangeSwitch, &scaleDataRangeSwitch>),
      chartMember(trend_id::ScaleHasData, kTrendGet, 1, 1,
                  [](void* p, std::uint16_t, DispatchArgs& a) {
                    return Variant(modelOf(p).valuesOfScale(scaleIndex(a)).any);
                  }),
      chartMember(trend_id::CurveLabel, kTrendGet | kTrendPut, 1, 1,
                  &shownMember<TrendCurve, &curveItem, std::string, &TrendCurve::label>),
      chartMember(trend_id::CurveColor, kTrendGet | kTrendPut, 1, 1,
                  &shownMember<TrendCurve, &curveItem, plat::COLORREF, &TrendCurve::color>),
      chartMember(trend_id::NewPointTime, kTrendGet | kTrendPut, 1, 1,
                  [](void* p, std::uint16_t k, DispatchArgs& a) {
                    const int c = curveIndex(a);
                    const auto& points = modelOf(p).curves[c].points;
                    if (k == kTrendGet) return Variant(points.empty() ? 0.0 : points.back().time);
                    modelOf(p).appendLive(c, finite(a.putValue()));
                    trendOf(p).redraw();
                    return Variant();
                  }),
      chartMember(trend_id::NewPointValue, kTrendGet | kTrendPut, 1, 1,
                  [](void* p, std::uint16_t k, DispatchArgs& a) {
                    TrendCurve& c = modelOf(p).curves[curveIndex(a)];
                    if (k == kTrendGet) return Variant(c.newValue);
                    c.newValue = a.putValue().toR8();
                    return Variant();
                  }),
      chartMember(trend_id::NewPointStatus, kTrendGet | kTrendPut, 1, 1,
                  [](void* p, std::uint16_t k, DispatchArgs& a) {
                    const int c = curveIndex(a);
                    if (k == kTrendGet) return Variant(modelOf(p).statusToShow(c));
                    modelOf(p).curves[c].pendingStatus = a.putValue().toI4();
                    return Variant();
                  }),
      chartMember(trend_id::CurveVisible, kTrendGet | kTrendPut, 1, 1,
                  [](void* p, std::uint16_t k, DispatchArgs& a) {
                    const int c = curveIndex(a);
                    if (k == kTrendGet) return Variant(modelOf(p).scaleOfDrawn(c) != 0);
                    modelOf(p).curves[c].visible = a.putValue().toBool();
                    trendOf(p).redraw();
                    return Variant();
                  }),
      chartMember(trend_id::CurveScale, kTrendGet | kTrendPut, 1, 1,
                  &curveNumber<&TrendCurve::scale, true>),
      chartMember(trend_id::CurveOption2, kTrendGet | kTrendPut, 1, 1,
                  &curveNumber<&TrendCurve::option2, false>),
      chartMember(trend_id::CurveStyle, kTrendGet | kTrendPut, 1, 1,
                  &curveNumber<&TrendCurve::style, true>),
  };
  return table;
}

TrendControl::TrendControl() {
  ScaleMode(plat::vbPixels);
  BackColor(0xFFFFFF);
  font(plat::makeFont(Font()));
  model_.timeMax = chartTimeOf(plat::currentClock().now());
  model_.timeMin = model_.timeMax - kShownSpan;
}

plat::EventTable TrendControl::Events() { return kTrendEvents; }

plat::HWND TrendControl::CreateControlWindow(plat::HWND parent) {
  const plat::HWND h = UserControl::CreateControlWindow(parent);
  if (h) plat::SetTimer(h, kFollowTimer, kFollowMs, &TrendControl::followTick);
  return h;
}

void TrendControl::followTick(plat::HWND h, plat::UINT, plat::UINT_PTR, plat::DWORD) {
  auto* chart = dynamic_cast<TrendControl*>(plat::UserControl::fromWindow(h));
  if (chart && chart->model_.followTo(chartTimeOf(plat::currentClock().now()))) chart->redraw();
}

void TrendControl::fontChanged() {
  Font(font()->spec());
  redraw();
}

void TrendControl::updateLock(bool on) {
  updateLock_ = on;
  redraw();
}

void TrendControl::redraw() {
  if (!updateLock_ && hWnd()) plat::InvalidateRect(hWnd(), nullptr);
}

plat::RECT TrendControl::clientArea() const {
  return {0, 0, static_cast<std::int32_t>(ScaleWidth()), static_cast<std::int32_t>(ScaleHeight())};
}

TrendLayout TrendControl::layout() const {
  plat::Canvas measure(1, 1);
  measure.setFont(Font());
  return layoutTrend(model_, measure, clientArea());
}

plat::RECT TrendControl::plotArea() const { return layout().plot; }

void TrendControl::UserControl_ReadProperties(plat::ControlPropertyBag& bag) {
  model_.positionAxisBand = bag.readLong(kPositionAxisWidth, kPositionAxisBand);
}

void TrendControl::UserControl_WriteProperties(plat::ControlPropertyBag& bag) {
  bag.WriteProperty(kPositionAxisWidth, plat::Variant(model_.positionAxisBand),
                    plat::Variant(kPositionAxisBand));
}

void TrendControl::UserControl_Paint(plat::Canvas& canvas) {
  paintTrend(model_, canvas, clientArea());
}

void TrendControl::drawToDC(plat::HDC dc, std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height) {
  plat::Canvas* canvas = plat::canvasOf(dc);
  if (!canvas) plat::raiseError(plat::rt::InvalidCall, "Trend", "Invalid device context");
  canvas->setFont(Font());
  paintTrend(model_, *canvas, {x, y, x + std::max(width, 0), y + std::max(height, 0)});
}

plat::ComPtr<plat::IPicture> TrendControl::picture() {
  const plat::RECT area = clientArea();
  const std::int32_t width = std::max(area.width(), 1), height = std::max(area.height(), 1);
  plat::Canvas canvas(width, height);
  canvas.setRecording(false);
  canvas.setFont(Font());
  plat::RasterTarget image(width, height, plat::resolveColor(BackColor()));
  canvas.attach(&image);
  paintTrend(model_, canvas, {0, 0, width, height});
  canvas.detach(&image);
  return plat::makeImagePicture(plat::PictureType::Bitmap, image.snapshot());
}

void TrendControl::restoreState(std::string_view state, bool redrawNow) {
  if (!model_.decodeState(state))
    plat::raiseError(plat::rt::InvalidCall, "Trend", "Not a display state of this chart");
  if (redrawNow) redraw();
}

void TrendControl::showConfigDialog() {
  std::string text;
  for (int c = 0; c < kCurveCount; ++c) {
    const TrendCurve& curve = model_.curves[c];
    if (model_.scaleOfDrawn(c) == 0) continue;
    char line[96];
    std::snprintf(line, sizeof line, "Curve %d: colour &H%06X, scale %d: ", c,
                  static_cast<unsigned>(curve.color), model_.scaleOfDrawn(c));
    text += line + curve.label + "\n";
  }
  if (text.empty()) text = "No curve is drawn.";
  const ChartLanguageTexts& texts = chartLanguageTexts(model_.languageId);
  if (texts.fromLibrary) text += texts.ok + " | " + texts.cancel + " | " + texts.apply + "\n";
  plat::MessageBox(hWnd(), text, texts.settingsTitle, plat::MB_OK);
}

void TrendControl::UserControl_MouseDown(int button, int, float x, float y) {
  lastPress_ = {static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)};
  zooming_ = model_.loopZoom && button == plat::vbLeftButton;
  zoomFrom_ = lastPress_;
}

// The dragged rectangle, within the plot, becomes the shown time range and every drawn
// scale's shown range.
void TrendControl::UserControl_MouseUp(int button, int, float x, float y) {
  if (!zooming_ || button != plat::vbLeftButton) return;
  zooming_ = false;
  const plat::RECT plot = plotArea();
  auto clampX = [&](double v) { return std::clamp<double>(v, plot.left, plot.right - 1); };
  auto clampY = [&](double v) { return std::clamp<double>(v, plot.top, plot.bottom - 1); };
  const double x0 = clampX(std::min<double>(zoomFrom_.x, x)),
               x1 = clampX(std::max<double>(zoomFrom_.x, x));
  const double y0 = clampY(std::min<double>(zoomFrom_.y, y)),
               y1 = clampY(std::max<double>(zoomFrom_.y, y));
  if (x1 - x0 < kLeastZoom || y1 - y0 < kLeastZoom) return;
  const double width = plot.right - 1 - plot.left, height = plot.bottom - 1 - plot.top;
  const double t0 = model_.timeMin, t1 = model_.timeMax;
  model_.timeMin = t0 + (t1 - t0) * (x0 - plot.left) / width;
  model_.timeMax = t0 + (t1 - t0) * (x1 - plot.left) / width;
  for (int k : model_.drawnScales()) {
    ValueScale& s = model_.scales[k - 1];
    const double lo = s.min, hi = s.max;
    s.min = lo + (hi - lo) * (plot.bottom - 1 - y1) / height;
    s.max = lo + (hi - lo) * (plot.bottom - 1 - y0) / height;
  }
  redraw();
}

void TrendControl::UserControl_DblClick() {
  if (!model_.dialogsAllowed) return;
  const TrendLayout l = layout();
  auto inside = [&](const plat::RECT& r) {
    return lastPress_.x >= r.left && lastPress_.x < r.right && lastPress_.y >= r.top &&
           lastPress_.y < r.bottom;
  };
  auto askColour = [&](plat::COLORREF now) {
    plat::Prompt question;
    question.kind = plat::PromptKind::Colour;
    question.owner = hWnd();
    question.colour = now;
    return plat::userPrompt().ask(question).colour;
  };
  for (const auto& [k, band] : l.axisBands) {
    if (!inside(band)) continue;
    const auto chosen = askColour(plat::resolveColor(model_.scales[k - 1].color));
    if (!chosen) return;
    model_.scales[k - 1].color = *chosen & 0xFFFFFF;
    redraw();
    Variant args[] = {Variant(static_cast<std::int32_t>(k))};
    RaiseEvent(kTrendEvents[1], args);
    return;
  }
  for (const LegendEntry& entry : l.legend) {
    const int c = entry.curve;
    if (!inside(entry.place)) continue;
    const auto chosen = askColour(plat::resolveColor(model_.curves[c].color));
    if (!chosen) return;
    model_.curves[c].color = *chosen & 0xFFFFFF;
    redraw();
    Variant args[] = {Variant(static_cast<std::int32_t>(c))};
    RaiseEvent(kTrendEvents[0], args);
    return;
  }
}

}  // namespace CURVIXLib
