// The echo control's window: a canvas (picBack) of at least 700 x 588 pixels holding the
// header, the trend panel, the scroll strip and the status panel, arranged whenever the control
// or a panel changes its size (a smaller control scrolls the canvas with its window's bars);
// the repaint; the texts of the messages file and the legend laid out to fit them.
#include "platform/errors/errors.h"
#include "platform/win/win.h"
#include "sdkmodules/gwrecho/src/gwr_arith.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"
#include "sdkmodules/gwrecho/src/gwr_echo_design.h"

namespace TKCRVE5HEchoCurveGUI {

using plat::Variant;

namespace {

constexpr double kLeastWidth = kLeastCanvasWidth, kLeastHeight = kLeastCanvasHeight;
constexpr double kButtonGap = 12;

// The texts of the controls by key.
constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"lblHeader", "Message.Header"},
    {"lblEchoCurve", "Message.lblEchoCurve"},
    {"lblThreshold", "Message.lblThreshold"},
    {"lblInterfaceThreshold", "Message.lblInterfaceThreshold"},
    {"lblEoPThreshold", "Message.lblEoPThreshold"},
    {"lblFiducialPosition", "Message.lblFiducialPosition"},
    {"lblBlockingDistancePosition", "Message.lblBlockingDistancePosition"},
    {"lblLevelPosition", "Message.lblLevelPosition"},
    {"lblInterfaceLevelPosition", "Message.lblInterfaceLevelPosition"},
    {"cmdComments", "Message.cmdComments"},
    {"cmdSave", "Message.cmdSave"},
    {"cmdPrint", "Message.cmdPrint"},
    {"chkCyclicUpdate", "Message.chkCyclicUpdate"},
    {"chkInterfaceIndicators", "Message.chkInterfaceIndicators"},
};

}  // namespace

void TKCVEchoCtrl::UserControl_Resize() {
  if (created_) resizeControl();
}

void TKCVEchoCtrl::resizeControl() {
  const double innerWidth = ScaleWidth(), innerHeight = ScaleHeight();
  const double h = innerHeight > kLeastHeight ? innerHeight : kLeastHeight;
  const double w = innerWidth > kLeastWidth ? innerWidth : kLeastWidth;
  bool resetLeft = false, resetTop = false;
  plat::ignoreErrors([&] { setHeight("picBack", h); }, [&] { setWidth("picBack", w + 2); },
                     [&] {
                       if (innerWidth > kLeastWidth) {
                         m_oVScroll->HScroll(false);
                         resetLeft = true;
                       } else {
                         m_oVScroll->HScroll(true);
                         m_oVScroll->HPage(arith::toLong(innerWidth));
                       }
                     },
                     [&] {
                       if (innerHeight > kLeastHeight) {
                         m_oVScroll->VScroll(false);
                         resetTop = true;
                       } else {
                         m_oVScroll->VScroll(true);
                         m_oVScroll->VPage(arith::toLong(innerHeight));
                       }
                     },
                     [&] { plat::DoEvents(); },
                     [&] {
                       if (resetLeft) setLeft("picBack", 0);
                     },
                     [&] {
                       if (resetTop) setTop("picBack", 2);
                     });
}

void TKCVEchoCtrl::HChange(std::int32_t nCurPos) { setLeft("picBack", -nCurPos); }
void TKCVEchoCtrl::HScroll(std::int32_t nCurPos) { setLeft("picBack", -nCurPos); }
void TKCVEchoCtrl::VChange(std::int32_t nCurPos) { setTop("picBack", -nCurPos); }
void TKCVEchoCtrl::VScroll(std::int32_t nCurPos) { setTop("picBack", -nCurPos); }

void TKCVEchoCtrl::resizeBack() {
  const double w = width("picBack"), h = height("picBack");
  plat::ignoreErrors(
      [&] { place("picHeaderBack", 1, 1, w - 2, height("picHeaderBack")); },
      [&] {
        place("picStatusBack", 1, h - height("picStatusBack") - 1, w - 2, height("picStatusBack"));
        setLeft("picStatus", 1);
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
  // A button row from the right, each button 12 pixels left of the one before.
  const auto row = [&](std::initializer_list<std::string_view> rightToLeft) {
    double rightEdge = width("picStatus") - kButtonGap;
    for (std::string_view name : rightToLeft) {
      setLeft(name, rightEdge - width(name));
      rightEdge = left(name) - kButtonGap;
    }
  };
  plat::ignoreErrors(
      [&] {
        const double w = width("picStatusBack");
        setWidth("picStatus", w > 700 ? w - 3 : 697);
      },
      [&] {
        row({"cmdComments", "cmdZoomIn", "cmdZoomOut"});
      },
      [&] {
        row({"cmdRefresh", "cmdPrint", "cmdSave"});
      },
      [&] { setWidth("picProgress", left("cmdSave") - left("picProgress") - 10); },
      [&] { setWidth("picProgress2", width("picProgress") - 2); },
      [&] { setWidth("ProgressBar1", width("picProgress2")); },
      [&] {
        const double room = left("cmdSave") - 12 - left("picChecks");
        if (room > 0) setWidth("picChecks", room);
        show("picChecks", room >= 10);
      });
}

// ---- the repaint -------------------------------------------------------------------------------

void TKCVEchoCtrl::UserControl_Paint(plat::Canvas&) {
  plat::ignoreErrors([&] {
    repaint("picCrv");
    for (std::string_view name : {"picHeader2", "imgIcon", "picHeader", "imgIndicator"})
      repaint(name);
    constexpr std::string_view kStatus[] = {"picStatusBack",
                                            "picStatus",
                                            "picChecks",
                                            "chkCyclicUpdate",
                                            "chkInterfaceIndicators",
                                            "cmdComments",
                                            "cmdZoomIn",
                                            "cmdZoomOut",
                                            "cmdRefresh",
                                            "cmdPrint",
                                            "cmdSave",
                                            "picProgress",
                                            "picProgress2",
                                            "ProgressBar1",
                                            "picScrollBack",
                                            "picScroll",
                                            "ctrlHScroll",
                                            "lblEchoCurve",
                                            "lblThreshold",
                                            "lblInterfaceThreshold",
                                            "lblEoPThreshold",
                                            "lblFiducialPosition",
                                            "lblBlockingDistancePosition",
                                            "lblLevelPosition",
                                            "lblInterfaceLevelPosition",
                                            "lineEchoCurve",
                                            "lineThreshold",
                                            "lineInterfaceThreshold",
                                            "lineEoPThreshold",
                                            "lineFiducialPosition",
                                            "lineBlockingDistancePosition",
                                            "lineLevelPosition",
                                            "lineInterfaceLevelPosition"};
    for (std::string_view name : kStatus) repaint(name);
    repaint("picTrendBack");
    if (!property("tmrWorkAround", "Enabled").toBool())
      for (plat::Unknown* c : {trend(), scale1(), scale2()}) {
        chart::put(c, chart::trend::LockUpdate, Variant(true));
        chart::put(c, chart::trend::LockUpdate, Variant(false));
      }
    for (std::string_view name : {"picFiducialPosition", "picBlockingDistancePosition",
                                  "picLevelPosition", "picInterfaceLevelPosition", "picScaleYNums"})
      repaint(name);
    for (int i = 0; i < kYNumberLabels; ++i)
      plat::callByName(Controls().Item("lbl255", i), "Refresh");
  });
}

// ---- the texts ---------------------------------------------------------------------------------

void TKCVEchoCtrl::ApplyTexts() {
  clsXmlLabels& l = labels();
  for (const auto& [control, key] : kTexts) caption(control, l.GetLabel(key));
  caption("cmdRefresh", l.GetLabel(m_bBusy ? "Message.cmdCancel" : "Message.cmdRefresh"));
  chart::put(scale2(), chart::scale::Caption, Variant(l.GetLabel("Message.lblScaleSignal")));
  layOutLegend();
  ApplyLevelUnit();
}

void TKCVEchoCtrl::layOutLegend() {
  plat::Unknown* const screen = item("picTrendScreen");
  const auto textWidth = [&](std::string_view label) {
    return plat::callByName(screen, "TextWidth", {property(label, "Caption")}).toR8();
  };
  const auto horizontal = [&](std::string_view line, double x) {
    setProperty(line, "X1", Variant(x));
    setProperty(line, "X2", Variant(x + 30));
  };
  const auto vertical = [&](std::string_view line, double x) {
    setProperty(line, "X1", Variant(x));
    setProperty(line, "X2", Variant(x));
  };
  // A row: the first entry where it is, each next one after the line of the one before.
  const auto row = [&](std::initializer_list<std::pair<std::string_view, std::string_view>> entries,
                       bool lines, double advance) {
    double x = 0;
    bool first = true;
    for (const auto& [label, line] : entries) {
      if (!first) setLeft(label, x);
      first = false;
      setWidth(label, textWidth(label));
      x = left(label) + width(label) + 10;
      lines ? horizontal(line, x) : vertical(line, x);
      x += advance;
    }
  };
  row({{"lblEchoCurve", "lineEchoCurve"},
       {"lblThreshold", "lineThreshold"},
       {"lblInterfaceThreshold", "lineInterfaceThreshold"},
       {"lblEoPThreshold", "lineEoPThreshold"}},
      true, 65);
  row({{"lblFiducialPosition", "lineFiducialPosition"},
       {"lblBlockingDistancePosition", "lineBlockingDistancePosition"},
       {"lblLevelPosition", "lineLevelPosition"},
       {"lblInterfaceLevelPosition", "lineInterfaceLevelPosition"}},
      false, 35);
}

}  // namespace TKCRVE5HEchoCurveGUI
