// The echo chart's geometry: the level scale lined up with the probe, the signal scale and its
// Y numbers, the four markers along the curve, the trend panel's resize with the layout timer
// that waits for the chart to settle, and the zoom to a 1250 mm window.
#include <algorithm>
#include <limits>

#include "platform/errors/errors.h"
#include "sdkmodules/gwrecho/src/gwr_arith.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"
#include "sdkmodules/gwrecho/src/gwr_echo_design.h"

namespace TKCRVE5HEchoCurveGUI {

using plat::Variant;
namespace tr = chart::trend;
namespace sc = chart::scale;

namespace {

constexpr std::int32_t kWindow = 1250;  // millimetres shown while zoomed
constexpr double kGeometryAxisTop = 530;

struct PlotArea {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};
PlotArea plotAreaOf(plat::Unknown* t) {
  PlotArea p;
  chart::call(t, tr::GetPlotArea,
              {Variant::byRef(&p.left), Variant::byRef(&p.top), Variant::byRef(&p.width),
               Variant::byRef(&p.height)});
  return p;
}

constexpr std::string_view kMarkers[] = {"picLevelPosition", "picFiducialPosition",
                                         "picBlockingDistancePosition",
                                         "picInterfaceLevelPosition"};

}  // namespace

void TKCVEchoCtrl::placeMarker(std::string_view name, std::int32_t position) {
  const clsECSummaryData& s = summaryRecord();
  const std::int32_t margin = chart::get(scale1(), sc::MarginHeight).toI4();
  const double l =
      left("Scale1") + margin +
      arith::divide(static_cast<double>(position) - s.SensorReferencePoint, m_dUnitsPerPixel) - 1;
  const double t = top("Scale1") - height(name) * 0.59;
  place(name, l, t, width(name), height(name));
}

void TKCVEchoCtrl::LayoutScalesAndMarkers() {
  clsECSummaryData& s = summaryRecord();
  plat::Unknown* const t = trend();
  // 1. The plot area and the margins.
  const PlotArea plot = plotAreaOf(t);
  m_iPlotLeft = plot.left;
  m_iRightMargin = arith::toLong(width("trEchoCurveDisplay") - plot.left - plot.width - 5);
  UpdateUnitsPerPixel();
  // 2.
  double reference = s.SensorReferencePoint;
  if (reference < 0) reference = 0;
  plat::Unknown* const x = scale1();
  chart::put(x, sc::Mirrored, Variant(true));
  // 3. The scale spans the probe: from the reference point to the end of the probe.
  const double u = m_dUnitsPerPixel;
  if (u > 0) {
    chart::put(x, sc::MarginHeight, Variant(arith::toLong(reference / u + plot.left)));
    const double low = s.EndOfProbe < s.EchoWidth
                           ? (static_cast<double>(s.EchoWidth) - s.EndOfProbe) / u + m_iRightMargin
                           : m_iRightMargin;
    chart::put(x, sc::MarginLow, Variant(arith::toLong(low)));
  } else {
    chart::put(x, sc::MarginHeight, Variant(plot.left));
    chart::put(x, sc::MarginLow, Variant(m_iRightMargin));
  }
  // 4.
  ApplyLevelUnit();
  // 5.
  const std::int32_t y20 = arith::toLong(20 / kGeometryAxisTop * plot.height);
  // 6. The level scale below the plot.
  const double chartHeight = height("trEchoCurveDisplay");
  const double scaleTop = plot.top + plot.height + 2;
  setTop("Scale1", scaleTop);
  setHeight("Scale1", scaleTop + 2 < chartHeight ? chartHeight - scaleTop - 2 : chartHeight - 2);
  // 7. The signal scale at the plot's left.
  place("Scale2", plot.left - width("Scale2") + 18 + 1, 1.0, 44.0, height("Scale2"));
  plat::Unknown* const y = scale2();
  chart::put(y, sc::MarginLow,
             Variant(arith::toLong(chartHeight - 9 - plot.height - plot.top + y20)));
  chart::put(y, sc::MarginHeight, Variant(plot.top + 1));
  // 8. The markers of the level, the fiducial and the blocking distance.
  for (std::string_view name :
       {"picLevelPosition", "picFiducialPosition", "picBlockingDistancePosition"})
    show(name, false);
  if (u > 0) {
    const std::pair<std::string_view, std::int32_t> markers[] = {
        {"picLevelPosition", s.LevelPosition},
        {"picFiducialPosition", s.FiducialPosition},
        {"picBlockingDistancePosition", s.BlockingDistancePosition}};
    for (const auto& [name, position] : markers)
      if (position >= 0 && position <= s.EchoWidth) {
        placeMarker(name, position);
        show(name, m_dZoom <= 1.0 && u != 0);
      }
  }
  // 9. The Y numbers beside the signal scale.
  const plat::HWND back = Controls().windowOf("picTrendBack");
  const auto pixelOf = [&](double value) {
    double a = 0, b = 0;
    chart::call(y, sc::ValueToPixel,
                {Variant(static_cast<std::int32_t>(back)), Variant(value), Variant::byRef(&a),
                 Variant::byRef(&b)});
    return b;
  };
  double span = pixelOf(0) - pixelOf(100);
  if (span < -20) span = -20;
  place("picScaleYNums", plot.left - 11, plot.top - 10, width("picScaleYNums"), span + 20);
  show("picScaleYNums", true);
  // Each number at its own share of the span: a step rounded once and multiplied would carry
  // its rounding down the column, up to 5 pixels off the scale's ticks at the bottom, where the
  // last number then hangs out of the panel.
  for (int i = 0; i < kYNumberLabels; ++i) {
    const plat::ComPtr<plat::IDispatch> label = extender("lbl255", i);
    const double h = plat::getProperty(label.get(), "Height").toR8();
    plat::putProperty(label.get(), "Left", Variant(0.0));
    plat::putProperty(label.get(), "Top",
                      Variant(h / 2 - 1 + arith::toLong(span * i / (kYNumberLabels - 1))));
  }
  // 10. The scroll bar under the plot, inside its strip: the plot reaches nearly to the chart's
  // right edge, and the bar would stand out past the strip's.
  const double barLeft = left("trEchoCurveDisplay") + plot.left - 15;
  place("ctrlHScroll", barLeft, top("ctrlHScroll"),
        std::min<double>(plot.width + 29, width("picScroll") - barLeft), height("ctrlHScroll"));
}

void TKCVEchoCtrl::PlaceInterfaceMarker() {
  show("picInterfaceLevelPosition", false);
  const clsECSummaryData& s = summaryRecord();
  const double u = m_dUnitsPerPixel;
  if (!interfaceTicked() || !(u > 0) || s.InterfaceLevelPosition < 0 ||
      s.InterfaceLevelPosition > s.EchoWidth)
    return;
  placeMarker("picInterfaceLevelPosition", s.InterfaceLevelPosition);
  // Each marker shows by the zoom while its position lies on the curve.
  const bool visible = m_dZoom <= 1.0 && u != 0;
  const std::pair<std::string_view, std::int32_t> markers[] = {
      {"picLevelPosition", s.LevelPosition},
      {"picFiducialPosition", s.FiducialPosition},
      {"picBlockingDistancePosition", s.BlockingDistancePosition},
      {"picInterfaceLevelPosition", s.InterfaceLevelPosition}};
  for (const auto& [name, position] : markers)
    show(name, visible && position >= 0 && position <= s.EchoWidth);
}

void TKCVEchoCtrl::resizeTrendBack() {
  const double w = width("picTrendBack"), h = height("picTrendBack");
  double chartWidth = width("trEchoCurveDisplay"), chartHeight = height("trEchoCurveDisplay");
  plat::ignoreErrors(
      [&] { setLeft("Scale1", 19.0); },
      [&] {
        setProperty("picCrv", "Picture",
                    plat::getProperty(
                        plat::callByName(
                            plat::getProperty(item("ImgListDevice"), "ListImages").object().get(),
                            "Item", {Variant(1)})
                            .object()
                            .get(),
                        "Picture"));
        setHeight("picCrv", h - 3);
      },
      [&] {
        if (w > 700) {
          setWidth("Scale1", w - 3 - 6 - 18);
          chartWidth = w - 3 - 18;
        } else {
          setWidth("Scale1", 673.0);
          chartWidth = 679;
        }
      },
      [&] {
        if (top("picStatusBack") > 300) {
          setHeight("Scale2", h - top("trEchoCurveDisplay") - 10);
          chartHeight = h - top("trEchoCurveDisplay") - 2;
        }
      },
      [&] { place("trEchoCurveDisplay", 19, 1, chartWidth, chartHeight); },
      [&] {
        for (std::string_view name : {"Scale1", "Scale2", "picScaleYNums"}) show(name, false);
        for (std::string_view name : kMarkers) show(name, false);
        if (!property("tmrWorkAround", "Enabled").toBool())
          setProperty("tmrWorkAround", "Enabled", Variant(true));
      });
}

void TKCVEchoCtrl::workAroundTick() {
  std::int32_t l = 0, t = 0, w = 0, h = 0;
  plat::ignoreErrors([&] {
    l = arith::toLong(left("trEchoCurveDisplay"));
    t = arith::toLong(top("trEchoCurveDisplay"));
    w = arith::toLong(width("trEchoCurveDisplay"));
    h = arith::toLong(height("trEchoCurveDisplay"));
  });
  plat::ignoreErrors([&] {
    if (!property("tmrWorkAround", "Enabled").toBool()) return;
    if (l != m_iLastLeft || t != m_iLastTop || w != m_iLastWidth || h != m_iLastHeight) return;
    setProperty("tmrWorkAround", "Enabled", Variant(false));
    // The level scale stays hidden while zoomed in, as Zoom In left it: a tick after the click
    // would show it over the zoomed window, with Zoom In disabled.
    plat::ignoreErrors([&] { LayoutScalesAndMarkers(); }, [&] { PlaceInterfaceMarker(); },
                       [&] { show("Scale1", m_dZoom <= 1.0); }, [&] { show("Scale2", true); });
  });
  m_iLastLeft = l;
  m_iLastTop = t;
  m_iLastWidth = w;
  m_iLastHeight = h;
}

// ---- zoom --------------------------------------------------------------------------------------

void TKCVEchoCtrl::zoomInClicked() {
  m_dZoom = arith::divide(summaryRecord().EchoWidth, kWindow);
  ApplyZoom();
  UpdateZoomInEnabled();
  enable("cmdRefresh", false);
}

void TKCVEchoCtrl::zoomOutClicked() {
  m_dZoom = 1.0;
  ApplyZoom();
  UpdateZoomInEnabled();
  if (m_bPartialReadDone) {
    m_bPartialReadDone = false;
    Refresh();
  }
  enable("cmdRefresh", true);
}

void TKCVEchoCtrl::ApplyZoom() {
  // The bar and the window's ends are 16-bit values: a wider curve scrolls as far as they
  // reach (a curve narrower than the window not at all).
  const std::int32_t widest = std::clamp<std::int32_t>(
      summaryRecord().EchoWidth - kWindow, 0, std::numeric_limits<std::int16_t>::max() - kWindow);
  setProperty("ctrlHScroll", "Min", Variant(std::int16_t{0}));
  setProperty("ctrlHScroll", "Max", Variant(static_cast<std::int16_t>(widest)));
  setProperty("ctrlHScroll", "LargeChange", Variant(static_cast<std::int16_t>(kWindow)));
  setProperty("ctrlHScroll", "SmallChange", Variant(static_cast<std::int16_t>(kWindow)));
  const bool zoomed = m_dZoom > 1.0;
  enable("cmdZoomOut", zoomed);
  show("ctrlHScroll", true);
  show("Scale1", !zoomed);
  PlaceInterfaceMarker();
  enable("ctrlHScroll", zoomed);
  ApplyAxes(false, true);
}

void TKCVEchoCtrl::UpdateZoomInEnabled() {
  // The width shown as a 16-bit number: a curve beyond those offers no zoom.
  const double shown = arith::divide(summaryRecord().EchoWidth, m_dZoom);
  const bool fits = shown > std::numeric_limits<std::int16_t>::min() - 0.5 &&
                    shown < std::numeric_limits<std::int16_t>::max() + 0.5;
  enable("cmdZoomIn", fits && arith::toInteger(shown) > kWindow);
}

bool TKCVEchoCtrl::StartCurveRead() {
  if (!m_pBO) return false;
  std::int32_t started = 0;
  if (m_dZoom <= 1.0) {
    m_iPartialIndex = -1;
    plat::check(m_pBO->MakeTransaction(m_hCurveClient, &started), kEchoControlSource);
    return started != 0;
  }
  plat::Unknown* const t = trend();
  const Variant value = property("ctrlHScroll", "Value");
  const double x2 = value.toR8() + property("ctrlHScroll", "LargeChange").toR8();
  const std::int32_t i1 =
      chart::call(t, tr::FindCurvePoint, {Variant(0), value, Variant(-1.0)}).toI4();
  const std::int32_t i2 =
      chart::call(t, tr::FindCurvePoint, {Variant(0), Variant(x2), Variant(-1.0)}).toI4();
  if (i1 < 0 || i2 < 0) return false;
  // The part's points land at their own places: from point i1 on.
  m_iPartialIndex = i1;
  m_dNextX = i1 * m_dXStep;
  plat::check(m_pBO->MakePartialTransaction(m_hCurveClient, i1, i2 - i1, &started),
              kEchoControlSource);
  if (started == 0) m_iPartialIndex = -1;
  return started != 0;
}

}  // namespace TKCRVE5HEchoCurveGUI
