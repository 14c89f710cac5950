// The tank view's window: its designed controls and the rules that place them, in pixels.
#include <algorithm>
#include <cmath>

#include "platform/draw/canvas.h"
#include "platform/draw/image_picture.h"
#include "platform/errors/errors.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/win.h"
#include "sdkmodules/tankview/src/tank_view.h"
#include "sdkmodules/tankview/src/tank_view_design.h"

namespace CRVTankView_E4 {

using plat::Variant;

namespace {

namespace ui = plat::ui;

constexpr std::int32_t px(std::int32_t pixels) { return pixels * 15; }
constexpr std::int32_t colour(plat::COLORREF c) { return static_cast<std::int32_t>(c); }

// A borderless picture box that places its children in pixels.
constexpr plat::DesignProperty kPanel[] = {{"BorderStyle", 0}, {"ScaleMode", 3}};
constexpr plat::DesignProperty kInactivePanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", 3}, {"BackColor", colour(kSystemColour11)}};
constexpr plat::DesignProperty kWorkspacePanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", 3}, {"BackColor", colour(kSystemColour12)}};
constexpr plat::DesignProperty kTwipsPanel[] = {{"BorderStyle", 0}};
constexpr plat::DesignProperty kHiddenPanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", 3}, {"Visible", false}};
constexpr plat::DesignProperty kTankPicture[] = {
    {"BorderStyle", 0}, {"ScaleMode", 3}, {"BackColor", colour(kSystemColour5)}};
constexpr plat::DesignProperty kStretched[] = {{"Stretch", true}};
constexpr plat::DesignProperty kDevicePicture[] = {
    {"BorderStyle", 0}, {"ScaleMode", 3}, {"AutoSize", true}};
constexpr plat::DesignProperty kWarningText[] = {{"Caption", "- - -"}, {"Alignment", 2}};
constexpr plat::DesignProperty kHeaderText[] = {
    {"Caption", "- - -"}, {"FontName", "MS Sans Serif"}, {"FontSize", 12.0}, {"FontBold", true}};
constexpr plat::DesignProperty kDeviceName[] = {{"Caption", "---"},
                                                {"FontName", "Verdana"},
                                                {"FontSize", 12.75},
                                                {"FontBold", true},
                                                {"AutoSize", true}};
constexpr plat::DesignProperty kGroupCaption[] = {{"Caption", "  Parameters  "}};
constexpr plat::DesignProperty kLevelCaption[] = {{"Caption", "Level"}};
constexpr plat::DesignProperty kLevelUnit[] = {{"Caption", "m"}};
constexpr plat::DesignProperty kPercentCaption[] = {{"Caption", "Output"}};
constexpr plat::DesignProperty kPercentUnit[] = {{"Caption", "%"}};
constexpr plat::DesignProperty kValueField[] = {{"Locked", true}, {"Text", ""}};
constexpr plat::DesignProperty kLampTimer[] = {{"Interval", kLampOnMs}, {"Enabled", false}};
constexpr plat::DesignProperty kLampImages[] = {{"MaskColor", 0xFF00FF}, {"UseMaskColor", true}};

constexpr plat::DesignedControl kTankViewDesign[] = {
    {"tmrOffIndicator", ui::kTimerProgId, "", 0, 0, px(32), px(32), kLampTimer},
    {"imgListIndicator", ui::kImageListProgId, "", 0, 0, px(32), px(32), kLampImages},
    {"picBack", ui::kPictureBoxProgId, "", 0, px(2), px(1015), px(810), kInactivePanel},
    {"panelWarning", ui::kPictureBoxProgId, "picBack", px(56), px(560), px(806), px(139),
     kHiddenPanel},
    {"lblWarning", ui::kLabelProgId, "panelWarning", px(80), px(48), px(609), px(49), kWarningText},
    {"picHeaderBack", ui::kPictureBoxProgId, "picBack", px(1), px(1), px(641), px(49),
     kWorkspacePanel},
    {"picHeader", ui::kPictureBoxProgId, "picHeaderBack", px(1), px(1), px(514), px(46), kPanel},
    {"imgIndicator", ui::kImageProgId, "picHeader", px(8), px(8), px(32), px(32)},
    {"lblHeader", ui::kLabelProgId, "picHeader", px(56), px(14), px(425), px(25), kHeaderText},
    {"picHeader2", ui::kPictureBoxProgId, "picHeaderBack", px(515), px(1), px(49), px(46),
     kTwipsPanel},
    {"imgIcon", ui::kImageProgId, "picHeader2", px(16), px(16), px(16), px(16)},
    {"picParBack", ui::kPictureBoxProgId, "picBack", px(625), px(51), px(217), px(172),
     kWorkspacePanel},
    {"picPar", ui::kPictureBoxProgId, "picParBack", px(1), 0, px(214), px(169), kPanel},
    {"frmParameters", ui::kFrameProgId, "picPar", px(10), px(6), px(196), px(153), kGroupCaption},
    {"lblLevel", ui::kLabelProgId, "frmParameters", 320, 600, 975, 300, kLevelCaption},
    {"txtValue", ui::kTextBoxProgId, "frmParameters", 1440, 570, 975, 300, kValueField},
    {"lblLevelUnit", ui::kLabelProgId, "frmParameters", 2520, 600, 375, 255, kLevelUnit},
    {"lblPercent", ui::kLabelProgId, "frmParameters", 320, 1080, 1215, 300, kPercentCaption},
    {"txtPercent", ui::kTextBoxProgId, "frmParameters", 1440, 1050, 975, 300, kValueField},
    {"lblPercentUnit", ui::kLabelProgId, "frmParameters", 2520, 1080, 375, 255, kPercentUnit},
    {"picCrvBack", ui::kPictureBoxProgId, "picBack", px(625), px(224), px(217), px(415),
     kWorkspacePanel},
    {"picCrv", ui::kPictureBoxProgId, "picCrvBack", px(1), 0, px(214), px(299), kPanel},
    {"picDevice", ui::kPictureBoxProgId, "picCrv", px(24), px(8), px(145), px(160), kDevicePicture},
    {"lblCrv", ui::kLabelProgId, "picCrv", px(40), px(176), px(121), px(33), kDeviceName},
    {"picTankBack", ui::kPictureBoxProgId, "picBack", 0, px(51), px(623), px(404), kWorkspacePanel},
    {"picTank", ui::kPictureBoxProgId, "picTankBack", px(1), px(1), px(604), px(312), kTankPicture},
    // The tank picture itself, stretched over the canvas picTank gives it (fitTankPicture).
    {"imgTank", ui::kImageProgId, "picTank", 0, 0, px(604), px(312), kStretched},
};

// To the nearest whole pixel, halves to the even one.
double evenRound(double v) { return std::nearbyint(v); }

}  // namespace

std::span<const plat::DesignedControl> ctlTankView::designedControls() const {
  return kTankViewDesign;
}

void ctlTankView::UserControl_Resize() { resizeControl(); }

void ctlTankView::resizeControl() {
  if (!m_oVScroll) return;
  plat::ControlHost& c = Controls();
  const double width = ScaleWidth(), height = ScaleHeight();
  const bool wide = width > kScrollWidth, high = height > kScrollHeight;
  plat::ignoreErrors(
      [&] {
        m_oVScroll->HScroll(!wide);
        if (!wide) m_oVScroll->HPage(static_cast<std::int32_t>(width));
        c.Move("picBack", c.Left("picBack"), c.Top("picBack"), wide ? width - 1 : kScrollWidth - 1,
               c.Height("picBack"));
      },
      [&] {
        m_oVScroll->VScroll(!high);
        if (!high) m_oVScroll->VPage(static_cast<std::int32_t>(height));
        c.Move("picBack", c.Left("picBack"), c.Top("picBack"), c.Width("picBack"),
               high ? height - 3 : kScrollHeight - 3);
      });
  plat::DoEvents();
  plat::ignoreErrors(
      [&] {
        if (wide) c.Move("picBack", 0, c.Top("picBack"), c.Width("picBack"), c.Height("picBack"));
      },
      [&] {
        if (high) c.Move("picBack", c.Left("picBack"), 2, c.Width("picBack"), c.Height("picBack"));
      });
  // A bar shown or hidden changes the inner size without a resize of the control: the rule runs
  // again for the size the bars left (once more at the most; a bar that came stays).
  if ((ScaleWidth() != width || ScaleHeight() != height) && !resizingAgain_) {
    resizingAgain_ = true;
    resizeControl();
    resizingAgain_ = false;
  }
}

void ctlTankView::HChange(std::int32_t nCurPos) { HScroll(nCurPos); }
void ctlTankView::VChange(std::int32_t nCurPos) { VScroll(nCurPos); }

void ctlTankView::HScroll(std::int32_t nCurPos) {
  plat::ControlHost& c = Controls();
  c.Move("picBack", -nCurPos, c.Top("picBack"), c.Width("picBack"), c.Height("picBack"));
}

void ctlTankView::VScroll(std::int32_t nCurPos) {
  plat::ControlHost& c = Controls();
  c.Move("picBack", c.Left("picBack"), -nCurPos, c.Width("picBack"), c.Height("picBack"));
}

void ctlTankView::resizeBack() {
  plat::ControlHost& c = Controls();
  const double width = c.Width("picBack"), height = c.Height("picBack");
  plat::ignoreErrors(
      [&] { c.Move("picHeaderBack", 1, 1, width - 2, c.Height("picHeaderBack")); },
      [&] {
        c.Move("picParBack", width - c.Width("picParBack") - 1, c.Top("picParBack"),
               c.Width("picParBack"), c.Height("picParBack"));
      },
      [&] {
        c.Move("picCrvBack", width - c.Width("picCrvBack") - 1, c.Top("picCrvBack"),
               c.Width("picCrvBack"), c.Height("picCrvBack"));
      },
      [&] {
        c.Move("picTankBack", c.Left("picTankBack"), c.Top("picTankBack"),
               width - c.Width("picCrvBack") - 3, c.Height("picTankBack"));
      },
      [&] {
        const double tank = height - 2 - c.Height("picHeaderBack");
        const double parBottom = c.Top("picParBack") + c.Height("picParBack");
        const double tankTop = c.Top("picTankBack");
        if (parBottom + 1 < tankTop + c.Height("picTankBack") || parBottom < tankTop + tank)
          c.Move("picTankBack", c.Left("picTankBack"), tankTop, c.Width("picTankBack"), tank);
      },
      [&] {
        c.Move("picCrvBack", c.Left("picCrvBack"), c.Top("picCrvBack"), c.Width("picCrvBack"),
               height - 3 - c.Height("picHeaderBack") - c.Height("picParBack"));
      },
      [&] {
        c.Move("panelWarning", c.Left("picHeaderBack") + c.Left("picHeader"), c.Top("picTankBack"),
               width - 5, c.Height("picPar") + c.Height("picCrvBack") + 2);
      },
      [&] { ArrangeDeviceArea(); });
}

void ctlTankView::resizeHeaderBack() {
  plat::ControlHost& c = Controls();
  plat::ignoreErrors(
      [&] {
        c.Move("picHeader", 1, 1, c.Width("picHeaderBack") - 3 - c.Width("picHeader2"),
               c.Height("picHeader"));
      },
      [&] {
        c.Move("picHeader2", c.Left("picHeader") + c.Width("picHeader"), c.Top("picHeader2"),
               c.Width("picHeader2"), c.Height("picHeader2"));
      },
      [&] { plat::callByName(c.Extender("picHeader2").get(), "Refresh"); });
}

void ctlTankView::resizeCrvBack() {
  plat::ControlHost& c = Controls();
  plat::ignoreErrors([&] {
    c.Move("picCrv", c.Left("picCrv"), c.Top("picCrv"), c.Width("picCrv"),
           c.Height("picCrvBack") - 4);
  });
}

void ctlTankView::resizeTankBack() {
  plat::ControlHost& c = Controls();
  plat::ignoreErrors([&] {
    c.Move("picTank", c.Left("picTank"), c.Top("picTank"), c.Width("picTankBack") - 3,
           c.Height("picTankBack") - 4);
  });
  fitTankPicture();
}

// The tank picture as large as the canvas lets it be, its proportions kept, in the middle.
void ctlTankView::fitTankPicture() {
  plat::ControlHost& c = Controls();
  plat::ignoreErrors([&] {
    const double width = c.Width("picTank"), height = c.Height("picTank");
    double w = width, h = height;
    const auto pixels = tankPicturePixels();
    if (pixels && pixels->width > 0 && pixels->height > 0) {
      const double scale = std::min(width / pixels->width, height / pixels->height);
      w = evenRound(pixels->width * scale);
      h = evenRound(pixels->height * scale);
    }
    c.Move("imgTank", evenRound((width - w) / 2), evenRound((height - h) / 2), w, h);
  });
}

void ctlTankView::ArrangeDeviceArea() {
  plat::ControlHost& c = Controls();
  plat::ignoreErrors(
      [&] {
        const double area = c.Width("picCrvBack");
        c.Move("picDevice", evenRound((area - c.Width("picDevice")) / 2), 0, c.Width("picDevice"),
               c.Height("picDevice"));
      },
      [&] {
        const double area = c.Width("picCrvBack");
        c.Move("lblCrv", evenRound((area - c.Width("lblCrv")) / 2),
               c.Top("picDevice") + c.Height("picDevice"), c.Width("lblCrv"), c.Height("lblCrv"));
      },
      [&] {
        const double width = c.Width("panelWarning"), height = c.Height("panelWarning");
        c.Move("lblWarning", evenRound(width / 6), evenRound(height / 3), width / 6 * 4, height);
      });
}

}  // namespace CRVTankView_E4
