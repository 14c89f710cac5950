// The echo curve control's layout: a canvas (picBack) of at least 802 x 600 pixels holding the
// header, the trend panel with the chart, the scroll strip and the status panel, arranged
// whenever the control or a panel changes its size; a control smaller than the canvas shows
// its window's scroll bars, which move the canvas. A panel resized raises its own resize
// handler before the next step of the one that resized it runs, so the steps cascade.
#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "sdkmodules/echocurve/src/echo_arithmetic.h"
#include "sdkmodules/echocurve/src/echo_control.h"

namespace ECHO_CURVE_GUI {

namespace {

constexpr double kLeastCanvasWidth = 800, kLeastCanvasHeight = 600;
constexpr double kButtonMargin = 12, kButtonGap = 10;

}  // namespace

void TKCVEchoCtrl::UserControl_Resize() {
  if (created_) resizeControl();
}

// Errors of a step are ignored and the next step runs.
void TKCVEchoCtrl::resizeControl() {
  const double innerWidth = ScaleWidth(), innerHeight = ScaleHeight();
  const double canvasHeight = innerHeight > kLeastCanvasHeight ? innerHeight : kLeastCanvasHeight;
  const double canvasWidth = innerWidth > kLeastCanvasWidth ? innerWidth : kLeastCanvasWidth;
  bool resetLeft = false, resetTop = false;
  // A bar of the window shows while the inner size is at most the canvas's least, its page
  // the inner size; otherwise it goes and the canvas returns to its place.
  const auto bar = [&](bool horizontal, double inner, double least, bool& reset) {
    if (!m_oVScroll) return;
    const bool shown = inner <= least;
    horizontal ? m_oVScroll->HScroll(shown) : m_oVScroll->VScroll(shown);
    if (shown)
      horizontal ? m_oVScroll->HPage(arith::toLong(inner))
                 : m_oVScroll->VPage(arith::toLong(inner));
    reset = !shown;
  };
  plat::ignoreErrors(
      [&] { setHeight("picBack", canvasHeight); }, [&] { setWidth("picBack", canvasWidth + 2); },
      [&] { bar(true, innerWidth, kLeastCanvasWidth, resetLeft); },
      [&] { bar(false, innerHeight, kLeastCanvasHeight, resetTop); }, [&] { plat::DoEvents(); },
      [&] {
        if (resetLeft) setLeft("picBack", 0);
      },
      [&] {
        if (resetTop) setTop("picBack", 2);
      });
}

void TKCVEchoCtrl::resizeBack() {
  const double w = width("picBack"), h = height("picBack");
  plat::ignoreErrors(
      [&] {
        if (BuildTraits::kStatusOrigin == 0) setLeft("picStatus", 1);
      },
      [&] { place("picHeaderBack", 1, 1, w - 2, height("picHeaderBack")); },
      [&] {
        place("picStatusBack", 1, h - height("picStatusBack") - 1, w - 2, height("picStatusBack"));
      },
      [&] {
        place("picScrollBack", 1, top("picStatusBack") - height("picScrollBack") - 1, w - 2,
              height("picScrollBack"));
      },
      [&] {
        place("picTrendBack", left("picTrendBack"), top("picTrendBack"), w - 2,
              h - 5 - height("picHeaderBack") - height("picStatusBack") - height("picScrollBack"));
      });
}

void TKCVEchoCtrl::resizeHeaderBack() {
  plat::ignoreErrors(
      [&] {
        place("picHeader", 1, 1, width("picHeaderBack") - 3 - width("picHeader2"),
              height("picHeader"));
      },
      [&] { setLeft("picHeader2", left("picHeader") + width("picHeader")); },
      [&] { repaint("picHeader2"); }, [&] { repaint("imgIcon"); });
}

void TKCVEchoCtrl::resizeHeader() {
  setWidth("lblHeader", width("picHeader") - left("lblHeader") - 12);
}

void TKCVEchoCtrl::resizeScrollBack() {
  place("picScroll", 1, 1, width("picScrollBack") - 3, height("picScrollBack") - 3);
}

void TKCVEchoCtrl::resizeStatusBack() {
  // A button row from the right: each button left of the one before, kButtonGap apart.
  const auto row = [&](std::initializer_list<std::string_view> rightToLeft) {
    double rightEdge = width("picStatus") - kButtonMargin;
    for (std::string_view name : rightToLeft) {
      setLeft(name, rightEdge - width(name));
      rightEdge = left(name) - kButtonGap;
    }
  };
  // A check box stays shown while its right edge is left of the first button.
  const auto checkBox = [&](std::string_view name) {
    const auto rightEdge = static_cast<float>(left(name) + width(name));
    show(name, rightEdge < left("cmdZoomOut"));
  };
  plat::ignoreErrors([&] { setWidth("picStatus", width("picStatusBack") - 3); },
                     [&] {
                       row({"cmdTR", "cmdComments", "cmdZoomIn", "cmdZoomOut"});
                     },
                     [&] {
                       row({"cmdRefresh", "cmdPrint", "cmdSave"});
                     },
                     [&] { setWidth("picProgress", left("cmdSave") - left("picProgress") - 30); },
                     [&] { setWidth("picProgress2", width("picProgress") - 2); },
                     [&] { setWidth("ProgressBar1", width("picProgress2")); },
                     [&] { checkBox("chkCyclicUpdate"); },
                     [&] { checkBox("chkDisplayEchoRejection"); });
}

void TKCVEchoCtrl::resizeTrendBack() {
  const double w = width("picTrendBack"), h = height("picTrendBack");
  std::int32_t chartLeft = 0, chartTop = 0, chartWidth = 0, chartHeight = 0;
  plat::ignoreErrors(
      [&] {
        setLeft("Scale1", 79);
        chartLeft = 79;
        chartTop = 1;
      },
      [&] { setHeight("picCrv", h - 3); },
      [&] {
        setWidth("Scale1", w - 3 - 6 - 78 - 20);
        chartWidth = arith::toLong(w - 3 - 78 - 20);
      },
      [&] {
        setHeight("Scale2", h - top("trEchoCurveDisplay") - 10);
        chartHeight = arith::toLong(h - top("trEchoCurveDisplay") - 2);
      },
      [&] { place("picTrendGrayBack", 1, 1, w - 3, h - 3); },
      [&] { place("trEchoCurveDisplay", chartLeft, chartTop, chartWidth, chartHeight); },
      [&] {
        setTop("picLabelX", h - height("picLabelX") - 3 - 3);
        setLeft("picLabelX", (width("trEchoCurveDisplay") - width("picLabelX")) / 2 + 80);
      },
      [&] {
        for (std::string_view name : {"Scale1", "Scale2", "ctrlHScroll", "picYLabels", "picLabelX"})
          show(name, false);
        updateIndicators(false, false, -1);
      },
      [&] {
        if (!property("tmrWorkAround", "Enabled").toBool())
          setProperty("tmrWorkAround", "Enabled", plat::Variant(true));
      });
}

// The window's scroll bars move the canvas.
void TKCVEchoCtrl::HChange(std::int32_t nCurPos) { setLeft("picBack", -nCurPos); }
void TKCVEchoCtrl::HScroll(std::int32_t nCurPos) { setLeft("picBack", -nCurPos); }
void TKCVEchoCtrl::VChange(std::int32_t nCurPos) { setTop("picBack", -nCurPos); }
void TKCVEchoCtrl::VScroll(std::int32_t nCurPos) { setTop("picBack", -nCurPos); }

}  // namespace ECHO_CURVE_GUI
