// The echo curve control's view: which stretch of the curve the chart shows, the zoom into a
// page of 1250 mm and the scrolling through it, the two scales lined up with the chart's plot,
// the length unit of the horizontal scale, the markers and the repaint of the panels.
#include <algorithm>
#include <array>
#include <limits>

#include "platform/errors/errors.h"
#include "sdkmodules/echocurve/src/echo_arithmetic.h"
#include "sdkmodules/echocurve/src/echo_chart.h"
#include "sdkmodules/echocurve/src/echo_control.h"

namespace ECHO_CURVE_GUI {

using plat::Variant;

namespace {

// The page of the zoom: the window shown while zoomed in and both steps of the scroll bar.
constexpr std::int32_t kPageSize = 1250;
constexpr std::int32_t kLeastZoomedWidth = kPageSize + 1;
constexpr double kAmplitudeTop = 105;
constexpr double kShiftedAmplitude = 5;

struct LengthUnit {
  std::int32_t code;
  double divider;  // millimetres per unit
  std::string_view label;
};
constexpr LengthUnit kMetres{45, 1000, "lblUnitM"};
constexpr LengthUnit kLengthUnits[] = {
    {44, 304.8, "lblUnitFT"}, kMetres, {47, 25.4, "lblUnitIN"}, {48, 10, "lblUnitCM"}};

const LengthUnit& lengthUnit(std::int32_t code) {
  for (const LengthUnit& u : kLengthUnits)
    if (u.code == code) return u;
  return kMetres;
}

// The marker pictures of the horizontal scale, with the value each marks.
enum class DistanceMarker { BlockingDistance, MediaPosition, LevelOffset };
constexpr std::pair<std::string_view, DistanceMarker> kDistanceMarkers[] = {
    {"picBlockingDistancePosition", DistanceMarker::BlockingDistance},
    {"picMediaPosition", DistanceMarker::MediaPosition},
    {"picLevelOffset", DistanceMarker::LevelOffset},
};

std::int32_t markedValue(const clsECSummaryData& s, DistanceMarker m) {
  switch (m) {
    case DistanceMarker::BlockingDistance: return s.BlockingDistancePosition;
    case DistanceMarker::MediaPosition: return s.MediaPosition;
    case DistanceMarker::LevelOffset:
      return BuildTraits::kScaleFromReference ? s.LevelOffset
                                              : arith::subtractLong(s.EndOfRange, s.LevelOffset);
  }
  return 0;
}

// The plot of the chart in its own pixels.
struct PlotArea {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};
PlotArea plotAreaOf(plat::Unknown* t) {
  PlotArea p;
  chart::call(t, chart::trend::GetPlotArea,
              {Variant::byRef(&p.left), Variant::byRef(&p.top), Variant::byRef(&p.width),
               Variant::byRef(&p.height)});
  return p;
}

}  // namespace

// ---- zoom and scrolling ------------------------------------------------------------------------

void TKCVEchoCtrl::zoomInClicked() {
  m_ZoomFactor = arith::divide(summaryRecord().EchoCurveWidth, kPageSize);
  UpdateScrollInformation();
  UpdateZoomInButton();
  enable("cmdRefresh", false);
}

void TKCVEchoCtrl::zoomOutClicked() {
  m_ZoomFactor = 1.0;
  UpdateScrollInformation();
  UpdateZoomInButton();
  if (m_PartialReadDone) {
    Refresh();
    m_PartialReadDone = false;
  }
  enable("cmdRefresh", true);
}

void TKCVEchoCtrl::UpdateScrollInformation() {
  const std::int32_t widest = arith::subtractLong(summaryRecord().EchoCurveWidth, kPageSize);
  setProperty("ctrlHScroll", "Min", Variant(0));
  // The bar holds 16-bit values: a wider curve scrolls no further than they reach.
  setProperty("ctrlHScroll", "Max",
              Variant(std::clamp<std::int32_t>(widest, std::numeric_limits<std::int16_t>::min(),
                                               std::numeric_limits<std::int16_t>::max())));
  setProperty("ctrlHScroll", "LargeChange", Variant(kPageSize));
  setProperty("ctrlHScroll", "SmallChange", Variant(kPageSize));
  UpdateZoomOutButton();
  UpdateScrollBarEnabled();
  UpdateView(false);
}

void TKCVEchoCtrl::UpdateScrollBarEnabled() {
  const bool wide = summaryRecord().EchoCurveWidth > kPageSize;
  const bool zoomed = BuildTraits::kScrollsUnzoomed || m_ZoomFactor > 1.0;
  enable("ctrlHScroll", wide && !m_TransactionRunning && zoomed);
}

void TKCVEchoCtrl::UpdateZoomOutButton() {
  const bool zoomedOut = m_ZoomFactor > 1.0 && !m_TransactionRunning;
  enable("cmdZoomOut", zoomedOut);
  ShowZoomedLayout(zoomedOut);
}

void TKCVEchoCtrl::UpdateZoomInButton() {
  // The width shown as a 16-bit number: a curve beyond those offers no zoom.
  const double shown = arith::divide(summaryRecord().EchoCurveWidth, m_ZoomFactor);
  const bool fits = shown >= std::numeric_limits<std::int16_t>::min() - 0.5 &&
                    shown < std::numeric_limits<std::int16_t>::max() + 0.5;
  enable("cmdZoomIn", fits && arith::toInteger(shown) >= kLeastZoomedWidth);
}

void TKCVEchoCtrl::ShowZoomedLayout(bool bZoomed) {
  show("ctrlHScroll", true);
  show("picLabelX", !bZoomed);
  show("Scale1", !bZoomed);
  show("cbxChangeMode", !bZoomed);
  updateIndicators(!bZoomed, false, -1);
}

// ---- the scales --------------------------------------------------------------------------------

void TKCVEchoCtrl::DynUpdateScales() {
  m_dScaleWidth = width("Scale1") - m_iXHScaleMargin - m_iXLScaleMargin;
  if (m_dScaleWidth != 0)
    m_dScaleStep = arith::divide(summaryRecord().EchoCurveWidth, m_dScaleWidth);
}

void TKCVEchoCtrl::UpdateView(bool bUpdateView) {
  clsECSummaryData& s = summaryRecord();
  plat::Unknown* const t = trend();
  namespace tr = chart::trend;
  if (m_ZoomFactor <= 1.0) {
    const Variant width(s.EchoCurveWidth), zero(0);
    chart::put(t, tr::XScRangeMin, zero);
    chart::put(t, tr::XScRangeMax, width);
    chart::put(t, tr::XScActualRangeMin, zero);
    chart::put(t, tr::XScActualRangeMax, width);
    chart::put(t, tr::XScDataRangeMin, zero);
    chart::put(t, tr::XScDataRangeMax, width);
  } else {
    const Variant value = property("ctrlHScroll", "Value");
    const Variant end(
        arith::addInteger(value.toI2(), property("ctrlHScroll", "LargeChange").toI2()));
    chart::put(t, tr::XScRangeMax, end);
    chart::put(t, tr::XScRangeMin, value);
    chart::put(t, tr::XScActualRangeMax, end);
    chart::put(t, tr::XScActualRangeMin, value);
    chart::put(t, tr::XScDataRangeMax, end);
    chart::put(t, tr::XScDataRangeMin, value);
  }
  chart::put(t, tr::XScDataRangeEnabled, Variant(true));
  const Variant top(kAmplitudeTop), bottom(0.0);
  for (std::int32_t k = 1; k <= 5; ++k) {
    chart::put(t, tr::YScActualRangeMax, k, top);
    chart::put(t, tr::YScActualRangeMin, k, bottom);
    chart::put(t, tr::YScDataRangeMax, k, top);
    chart::put(t, tr::YScDataRangeMin, k, bottom);
    chart::put(t, tr::YScRangeMax, k, top);
    chart::put(t, tr::YScRangeMin, k, bottom);
    chart::put(t, tr::YScDataRangeEnabled, k, Variant(true));
  }
  if (bUpdateView) {
    CopyDataFromCompleteCurve(0, 3);
    CopyDataFromCompleteCurve(1, 4);
    chart::call(t, tr::ClearCurve, {Variant(2)});
    addAdditionalCurves();
  }
  const std::int32_t end = BuildTraits::kScaleFromReference
                               ? arith::subtractLong(s.EndOfRange, s.SensorReferncePoint)
                               : s.EndOfRange;
  const Variant r(arith::divide(end, s.LevelUnitsDivider)), zero(0.0);
  plat::Unknown* const x = scale1();
  namespace sc = chart::scale;
  chart::put(x, sc::LockUpdate, Variant(true));
  chart::put(x, sc::RangeMin, zero);
  chart::put(x, sc::RangeMax, r);
  chart::put(x, sc::ActualRangeMin, zero);
  chart::put(x, sc::ActualRangeMax, r);
  chart::put(x, sc::DataRangeMin, zero);
  chart::put(x, sc::DataRangeMax, r);
  chart::put(x, sc::DataRangeEnabled, Variant(true));
  chart::put(x, sc::LockUpdate, Variant(false));
  UpdateScalePositions();
}

void TKCVEchoCtrl::UpdateScalePositions() {
  clsECSummaryData& s = summaryRecord();
  const PlotArea plot = plotAreaOf(trend());
  m_iXHScaleMargin = plot.left;
  m_iXLScaleMargin = arith::toLong(width("trEchoCurveDisplay") - plot.left - plot.width - 5);
  DynUpdateScales();
  std::int32_t lMH = m_iXHScaleMargin;
  std::int32_t lML = m_iXLScaleMargin;
  if (m_dScaleStep > 0) {
    lML = arith::toLong(
        arith::divide(arith::subtractLong(s.EchoCurveWidth, s.EndOfRange), m_dScaleStep) +
        m_iXLScaleMargin);
    if (BuildTraits::kScaleFromReference)
      lMH = arith::toLong(arith::divide(s.SensorReferncePoint, m_dScaleStep) + m_iXHScaleMargin);
  }
  SetXScaleUnits();
  plat::Unknown* const x = scale1();
  namespace sc = chart::scale;
  chart::put(x, sc::Mirrored, Variant(m_LevelScale));
  chart::put(x, sc::MarginHeight, Variant(m_LevelScale ? lMH : lML));
  chart::put(x, sc::MarginLow, Variant(m_LevelScale ? lML : lMH));
  setTop("Scale1", plot.top + plot.height + 2);
  place("ctrlHScroll", left("trEchoCurveDisplay") + plot.left - 15, top("ctrlHScroll"),
        plot.width + 29, height("ctrlHScroll"));
  m_iYShiftPixels = arith::toLong(kShiftedAmplitude / kAmplitudeTop * plot.height);
  place("Scale2", plot.left - width("Scale2") + 78 + 1, 1, 54, height("Scale2"));
  plat::Unknown* const y = scale2();
  chart::put(y, sc::MarginLow,
             Variant(height("trEchoCurveDisplay") - 9 - plot.height - plot.top + m_iYShiftPixels));
  chart::put(y, sc::MarginHeight, Variant(plot.top + 1));
  show("Scale2", true);
  updateIndicators(true, true, lMH);
}

void TKCVEchoCtrl::SetXScaleUnits() {
  clsECSummaryData& s = summaryRecord();
  const LengthUnit& unit = lengthUnit(s.LevelUnits);
  const std::string text = m_Labels->GetLabel(unit.label);
  s.LevelUnitsDivider = unit.divider;
  s.StrLevelUnits = text;
  caption("lblXCaption", "[" + text + "]");
  m_FillingModeList = true;
  m_IsInternalChangingEchoMode = true;
  plat::Unknown* const list = item("cbxChangeMode");
  plat::callByName(list, "Clear");
  plat::callByName(list, "AddItem", {Variant(m_Labels->GetLabel("lblScaleDistance"))});
  plat::callByName(list, "AddItem", {Variant(m_Labels->GetLabel("lblScaleLevel"))});
  plat::putProperty(list, "ListIndex", Variant(m_LevelScale ? kLevelItem : kDistanceItem));
  m_FillingModeList = false;
  m_IsInternalChangingEchoMode = false;
}

void TKCVEchoCtrl::UpdateXScale() {
  if (m_FillingModeList) return;
  m_LevelScale = property("cbxChangeMode", "ListIndex").toI4() == kLevelItem;
  UpdateScalePositions();
}

// ---- the markers -------------------------------------------------------------------------------

void TKCVEchoCtrl::updateIndicators(bool bShow, bool vReposition, std::int32_t lXOffset) {
  if (!(m_ZoomFactor <= 1.0 && m_dScaleStep != 0 && bShow)) {
    for (const auto& [name, marker] : kDistanceMarkers) show(name, false);
    return;
  }
  const clsECSummaryData& s = summaryRecord();
  const std::int32_t t = s.TargetAmplitude;
  const bool amplitudeShown = t >= 0 && t <= 100;
  if (amplitudeShown && vReposition) {
    plat::Unknown* const y = scale2();
    const std::int32_t h = chart::get(y, chart::scale::MarginHeight).toI4();
    const std::int32_t l = chart::get(y, chart::scale::MarginLow).toI4();
    place("picTargetAmplitude", left("Scale2") + width("Scale2") - 10,
          top("Scale2") + h + (height("Scale2") - h - l) * (100 - t) / 100.0,
          width("picTargetAmplitude"), height("picTargetAmplitude"));
  }
  show("picTargetAmplitude", amplitudeShown);
  for (const auto& [name, marker] : kDistanceMarkers) {
    const std::int32_t v = markedValue(s, marker);
    const bool inRange = v >= 0 && v <= s.EchoCurveWidth;
    if (inRange && vReposition) {
      const double from = BuildTraits::kScaleFromReference ? v - s.SensorReferncePoint : v;
      place(name, left("Scale1") + lXOffset + arith::divide(from, m_dScaleStep) - 1,
            top("Scale1") - 0.59 * height(name), width(name), height(name));
    }
    show(name, inRange);
  }
}

// ---- the repaint -------------------------------------------------------------------------------

void TKCVEchoCtrl::UserControl_Paint(plat::Canvas&) {
  RefreshCrvPanel();
  RefreshHeaderPanel();
  RefreshStatusPanel();
  RefreshTrendPanel();
}

void TKCVEchoCtrl::RefreshCrvPanel() { repaint("picCrv"); }

void TKCVEchoCtrl::RefreshHeaderPanel() {
  for (std::string_view name : {"picHeader2", "imgIcon", "picHeader", "imgIndicator"})
    repaint(name);
}

void TKCVEchoCtrl::RefreshStatusPanel() {
  constexpr std::string_view kStatusControls[] = {"picStatusBack",
                                                  "picStatus",
                                                  "picChecks",
                                                  "chkCyclicUpdate",
                                                  "chkDisplayEchoRejection",
                                                  "cmdZoomIn",
                                                  "cmdZoomOut",
                                                  "cmdSave",
                                                  "cmdPrint",
                                                  "cmdTR",
                                                  "cmdComments",
                                                  "cmdRefresh",
                                                  "picLabelX",
                                                  "cbxChangeMode",
                                                  "picProgress",
                                                  "picProgress2",
                                                  "ProgressBar1",
                                                  "picScrollBack",
                                                  "picScroll",
                                                  "ctrlHScroll",
                                                  "lblBlockingDistancePosition",
                                                  "lblEchoCurvePoints",
                                                  "lblMediaPosition",
                                                  "lblLevelOffset",
                                                  "lblPeakThreashold",
                                                  "lblEchoRejectionCurve",
                                                  "picLabelX",
                                                  "Line1",
                                                  "Line2",
                                                  "Line3",
                                                  "picLegBlockingDistance",
                                                  "picLegMediaPosition",
                                                  "picLegLevelOffset"};
  for (std::string_view name : kStatusControls) repaint(name);
}

void TKCVEchoCtrl::RefreshTrendPanel() {
  repaint("picTrendBack");
  if (property("tmrWorkAround", "Enabled").toBool())
    for (plat::Unknown* c : {trend(), scale1(), scale2()}) {
      chart::put(c, chart::trend::LockUpdate, Variant(true));
      chart::put(c, chart::trend::LockUpdate, Variant(false));
    }
  for (std::string_view name : {"picYLabels", "picTargetAmplitude", "picBlockingDistancePosition",
                                "picMediaPosition", "picLevelOffset"})
    repaint(name);
}

}  // namespace ECHO_CURVE_GUI
