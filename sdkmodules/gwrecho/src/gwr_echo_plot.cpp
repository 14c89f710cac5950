// The echo control's summary and plot: the record stored and converted, the x step, the
// chart's curves (0 the echo curve, 1 the threshold, 2 the interface threshold while the
// interface box is ticked, 3 the end-of-probe threshold), the axes and the level unit.
// Amplitudes a are drawn at 2a + 20 on Y axes of 0 to 530.
#include "platform/errors/errors.h"
#include "sdkmodules/gwrecho/src/gwr_arith.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"

namespace TKCRVE5HEchoCurveGUI {

using plat::Variant;
namespace tr = chart::trend;
namespace sc = chart::scale;

namespace {

constexpr std::int32_t kEchoCurve = 0, kThresholdCurve = 1, kInterfaceCurve = 2, kEoPCurve = 3;
constexpr double kPlotAxisTop = 530;
constexpr std::int32_t kScaleForeColour = static_cast<std::int32_t>(0x8000000Fu);

struct LevelUnit {
  std::int32_t code;
  double factor;  // millimetres per unit
  std::string_view label;
};
constexpr LevelUnit kMetre{45, 1000.0, "Message.lblUnitM"};
constexpr LevelUnit kLevelUnits[] = {kMetre,
                                     {48, 10.0, "Message.lblUnitCM"},
                                     {44, 304.8, "Message.lblUnitFT"},
                                     {47, 25.4, "Message.lblUnitIN"}};

const LevelUnit& levelUnit(std::int32_t code) {
  for (const LevelUnit& u : kLevelUnits)
    if (u.code == code) return u;
  return kMetre;
}

double plotted(double amplitude) { return 2 * amplitude + 20; }

void appendPoint(plat::Unknown* t, std::int32_t curve, double x, double y) {
  std::int32_t status = 0;
  chart::call(t, tr::AddCurveX, {Variant(curve), Variant::byRef(&x), Variant(1)});
  chart::call(
      t, tr::AddCurveY,
      {Variant(curve), Variant::byRef(&y), Variant::byRef(&status), Variant(false), Variant(1)});
}

std::int32_t pointCount(plat::Unknown* t, std::int32_t curve) {
  return chart::call(t, tr::CurveValueCount, {Variant::byRef(&curve)}).toI4();
}

}  // namespace

bool TKCVEchoCtrl::interfaceTicked() const {
  return property("chkInterfaceIndicators", "Value").toI4() == 1;
}

void TKCVEchoCtrl::StoreSummary(const Variant& record) {
  clsECSummaryData& s = summaryRecord();
  s.Store(record);
  m_dNextX = 0;
  if (s.EchoPoints > 1) m_dXStep = arith::divide(s.EchoWidth, s.EchoPoints - 1.0);
  UpdateUnitsPerPixel();
}

void TKCVEchoCtrl::UpdateUnitsPerPixel() {
  m_dScalePixelWidth = width("Scale1") - m_iPlotLeft - m_iRightMargin;
  if (m_dScalePixelWidth != 0)
    m_dUnitsPerPixel = arith::divide(summaryRecord().EchoWidth, m_dScalePixelWidth);
}

void TKCVEchoCtrl::ResetSummary() {
  clsECSummaryData& s = summaryRecord();
  s.Reset();
  m_dZoom = 1.0;
  setProperty("ctrlHScroll", "Value", Variant(0));
  m_dNextX = 0;
  m_dXStep = arith::divide(s.EchoWidth, s.EchoPoints);
  if (width("Scale1") - m_iPlotLeft - m_iRightMargin > 0) UpdateUnitsPerPixel();
}

void TKCVEchoCtrl::SetUpChart() {
  plat::Unknown* const t = trend();
  constexpr std::int32_t kColours[] = {0x000000, static_cast<std::int32_t>(plat::RGB(0, 0, 255)), 0,
                                       static_cast<std::int32_t>(plat::RGB(0, 255, 0))};
  for (std::int32_t c = 0; c <= 6; ++c) chart::put(t, tr::CurveVisible, c, Variant(c <= 3));
  for (std::int32_t c = 0; c <= 3; ++c)
    chart::put(
        t, tr::CurveColor, c,
        Variant(c == kInterfaceCurve ? static_cast<std::int32_t>(m_InterfaceColour) : kColours[c]));
  for (std::int32_t c = 0; c <= 3; ++c) chart::put(t, tr::CurveOption2, c, Variant(1));
  for (std::int32_t y = 1; y <= 4; ++y)
    chart::put(t, tr::YScForeColor, y, Variant(kScaleForeColour));
  for (std::int32_t c = 0; c <= 3; ++c) chart::put(t, tr::CurveOption, c, Variant(-1));
  ResetSummary();
  ApplyAxes(false, false);
}

void TKCVEchoCtrl::addThresholdLine(std::int32_t curve, std::int32_t threshold) {
  plat::Unknown* const t = trend();
  const double y = plotted(threshold);
  appendPoint(t, curve, 0, y);
  appendPoint(t, curve, summaryRecord().EchoWidth + 1.0, y);
}

void TKCVEchoCtrl::ApplyAxes(bool redraw, bool layout) {
  clsECSummaryData& s = summaryRecord();
  plat::Unknown* const t = trend();
  // 1. The X axis: the zoomed window or the whole curve.
  Variant low(0), high(s.EchoWidth);
  if (m_dZoom > 1.0) {
    const std::int16_t v = property("ctrlHScroll", "Value").toI2();
    const std::int16_t w = property("ctrlHScroll", "LargeChange").toI2();
    low = Variant(v);
    high = Variant(arith::toInteger(static_cast<double>(v) + w));
  }
  chart::put(t, tr::XScRangeMin, low);
  chart::put(t, tr::XScRangeMax, high);
  chart::put(t, tr::XScActualRangeMin, low);
  chart::put(t, tr::XScActualRangeMax, high);
  chart::put(t, tr::XScDataRangeMin, low);
  chart::put(t, tr::XScDataRangeMax, high);
  chart::put(t, tr::XScDataRangeEnabled, Variant(true));
  // 2. The Y axes.
  const Variant top(kPlotAxisTop), bottom(0.0);
  for (std::int32_t y = 1; y <= 4; ++y) {
    chart::put(t, tr::YScRangeMin, y, bottom);
    chart::put(t, tr::YScRangeMax, y, top);
    chart::put(t, tr::YScActualRangeMin, y, bottom);
    chart::put(t, tr::YScActualRangeMax, y, top);
    chart::put(t, tr::YScDataRangeMin, y, bottom);
    chart::put(t, tr::YScDataRangeMax, y, top);
    chart::put(t, tr::YScDataRangeEnabled, y, Variant(true));
  }
  // 3. The level scale over the probe.
  const Variant levelMax(arith::divide(
      static_cast<double>(s.EndOfProbe) + s.LevelOffset - s.SensorReferencePoint, m_dUnitFactor));
  const Variant levelMin(arith::divide(s.LevelOffset, m_dUnitFactor));
  plat::Unknown* const x = scale1();
  chart::put(x, sc::RangeMax, levelMax);
  chart::put(x, sc::RangeMin, levelMin);
  chart::put(x, sc::ActualRangeMax, levelMax);
  chart::put(x, sc::ActualRangeMin, levelMin);
  chart::put(x, sc::DataRangeMax, levelMax);
  chart::put(x, sc::DataRangeMin, levelMin);
  chart::put(x, sc::DataRangeEnabled, Variant(true));
  // 4. and 5.
  if (layout) LayoutScalesAndMarkers();
  PlaceInterfaceMarker();
  // 6. Fresh threshold lines.
  if (redraw) {
    for (std::int32_t c = 0; c <= 3; ++c) chart::call(t, tr::ClearCurve, {Variant(c)});
    m_iStoredCount = 0;
    addThresholdLine(kThresholdCurve, s.Threshold);
    if (interfaceTicked()) addThresholdLine(kInterfaceCurve, s.InterfaceThreshold);
    addThresholdLine(kEoPCurve, s.EoPThreshold);
  }
}

void TKCVEchoCtrl::AppendCurvePoints(const Variant& points) {
  const Variant data = points.deref();
  if (!data.isArray() || data.array().dims() != 1)
    plat::raiseError(plat::rt::TypeMismatch, std::string(kEchoControlSource));
  const plat::SafeArray& a = data.array();
  plat::Unknown* const t = trend();
  for (std::int32_t i = a.lower(); i <= a.upper(); ++i) {
    const double y = plotted(a.get(i).toR8());
    if (m_iPartialIndex < 0) {
      // A full read: every point appended, the first 1999 kept.
      if (m_iStoredCount < kMostStoredPoints) {
        m_dStoredX[m_iStoredCount] = m_dNextX;
        m_dStoredY[m_iStoredCount] = y;
        ++m_iStoredCount;
      }
      appendPoint(t, kEchoCurve, m_dNextX, y);
    } else {
      // A partial read: each point in its own place, appended past the end.
      const std::int32_t k = m_iPartialIndex++;
      if (k < m_iStoredCount) {
        m_dStoredY[k] = y;
      } else if (m_iStoredCount < kMostStoredPoints) {
        m_dStoredX[m_iStoredCount] = m_dNextX;
        m_dStoredY[m_iStoredCount] = y;
        ++m_iStoredCount;
      }
      if (k < pointCount(t, kEchoCurve)) {
        double value = y;
        std::int32_t status = 0;
        chart::call(t, tr::SetCurveY,
                    {Variant(kEchoCurve), Variant(k + 1), Variant::byRef(&value),
                     Variant::byRef(&status), Variant(false), Variant(1)});
      } else {
        appendPoint(t, kEchoCurve, m_dNextX, y);
      }
    }
    m_dNextX += m_dXStep;
  }
}

void TKCVEchoCtrl::interfaceIndicatorsClicked() {
  if (!m_bSummaryValid) return;
  PlaceInterfaceMarker();
  const clsECSummaryData& s = summaryRecord();
  plat::Unknown* const t = trend();
  if (interfaceTicked()) {
    chart::call(t, tr::ClearCurve, {Variant(kInterfaceCurve)});
    addThresholdLine(kInterfaceCurve, s.InterfaceThreshold);
    return;
  }
  for (std::int32_t c = 0; c <= 3; ++c) chart::call(t, tr::ClearCurve, {Variant(c)});
  for (std::int32_t i = 0; i < m_iStoredCount; ++i)
    appendPoint(t, kEchoCurve, m_dStoredX[i], m_dStoredY[i]);
  addThresholdLine(kThresholdCurve, s.Threshold);
  addThresholdLine(kEoPCurve, s.EoPThreshold);
}

void TKCVEchoCtrl::ApplyLevelUnit() {
  const LevelUnit& unit = levelUnit(m_iLevelUnit);
  m_dUnitFactor = unit.factor;
  m_bstrUnitLabel = labels().GetLabel(unit.label);
  chart::put(scale1(), sc::Caption,
             Variant(labels().GetLabel("Message.lblScaleLevel") + " [" + m_bstrUnitLabel + "]"));
}

}  // namespace TKCRVE5HEchoCurveGUI
