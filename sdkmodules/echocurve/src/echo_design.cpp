#include "sdkmodules/echocurve/src/echo_design.h"

#include <cstdint>

#include "platform/ui/intrinsic_controls.h"
#include "sdkmodules/echocurve/src/echo_chart.h"
#include "sdkmodules/support/echo_design_parts.h"

namespace ECHO_CURVE_GUI {
namespace {

using plat::DesignedControl;
using plat::DesignProperty;
using namespace SdkModuleSupport::echo_design;
namespace ui = plat::ui;

constexpr std::int32_t kWindowBackground = systemColour(0x80000005u);
constexpr std::int32_t kButtonHighlight = systemColour(0x80000014u);

constexpr DesignProperty kHiddenWindowPanel[] = {{"BorderStyle", 0},
                                                 {"ScaleMode", kPixels},
                                                 {"BackColor", kWindowBackground},
                                                 {"Visible", false}};

// The scales and the device picture's panel are drawn on the chart's own white: the signal
// scale reaches below the level scale (its height follows the trend panel, the level scale's
// top the plot) and the level scale's left end lies over the device picture's panel, so a
// coloured scale or panel would stand out there as a block beside the chart.
constexpr DesignProperty kScaleOnChart[] = {{"BackColor", kWindowBackground}};
constexpr DesignProperty kWindowPanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", kPixels}, {"BackColor", kWindowBackground}};

// The unit caption grows with its text: the fonts here are wider than the designer's.
constexpr DesignProperty kXCaption[] = {{"Caption", "[in]"}, {"AutoSize", true}};
constexpr DesignProperty kModeList[] = {{"Style", 2}};

constexpr DesignProperty kComments[] = {{"Caption", "Comments"}};
constexpr DesignProperty kEchoRej[] = {{"Caption", "Echo Rej"}};
constexpr DesignProperty kRefresh[] = {{"Caption", "Refresh"}, {"BackColor", kButtonHighlight}};
constexpr DesignProperty kRejection[] = {{"Caption", "Display Target Rejection Profile"}};

constexpr DesignProperty kEchoCurveLabel[] = {{"Caption", "Echo Curve Points"}};
constexpr DesignProperty kThresholdLabel[] = {{"Caption", "Peak Threashold"}};
constexpr DesignProperty kRejectionLabel[] = {{"Caption", "Echo Rejection Curve"}};
constexpr DesignProperty kBlockingLabel[] = {{"Caption", "Deadband"}};
constexpr DesignProperty kMediaLabel[] = {{"Caption", "Media Position"}};
constexpr DesignProperty kLevelOffsetLabel[] = {{"Caption", "Level Offset"}};
constexpr DesignProperty kLine1[] = {{"X1", 136.0}, {"Y1", 71.0},       {"X2", 174.0},
                                     {"Y2", 71.0},  {"BorderWidth", 2}, {"BorderColor", 0}};
constexpr DesignProperty kLine2[] = {{"X1", 368.0}, {"Y1", 71.0},       {"X2", 406.0},
                                     {"Y2", 71.0},  {"BorderWidth", 2}, {"BorderColor", 0xFF0000}};
constexpr DesignProperty kLine3[] = {{"X1", 600.0}, {"Y1", 71.0},       {"X2", 638.0},
                                     {"Y2", 71.0},  {"BorderWidth", 2}, {"BorderColor", 0x0000FF}};

constexpr DesignProperty kTestTimer[] = {{"Interval", 1000}, {"Enabled", false}};

constexpr std::string_view kTrend = chart::kTrendProgId;
constexpr std::string_view kScale = chart::kScaleProgId;
constexpr int kStatusTop = BuildTraits::kStatusOrigin;
// The panels of the smallest canvas (802 x 600): the status panel at the bottom, the scroll
// strip above it, the trend panel between it and the header.
constexpr int kStatusBackTop = 600 - kStatusPanelHeight - 1;
constexpr int kScrollBackTop = kStatusBackTop - 43 - 1;
constexpr int kTrendHeight = 600 - 5 - 49 - kStatusPanelHeight - 43;

constexpr DesignedControl kEchoDesign[] = {
    // The control itself.
    {"tmrTest", ui::kTimerProgId, {}, 0, 0, 0, 0, kTestTimer},
    {"picBack", ui::kPictureBoxProgId, {}, 0, px(2), px(802), px(600), kBackPanel},
    // The background panel, from the back: the trend panel, the header, the status panel and
    // the scroll strip.
    {"picTrendBack", ui::kPictureBoxProgId, "picBack", px(1), px(51), px(800), px(kTrendHeight),
     kWorkspacePanel},
    {"tmrWorkAround", ui::kTimerProgId, "picBack", 0, 0, 0, 0, kLayoutTimer},
    {"imgListIndicator", ui::kImageListProgId, "picBack", 0, 0, 0, 0},
    {"tmrOffIndicator", ui::kTimerProgId, "picBack", 0, 0, 0, 0, kIndicatorTimer},
    {"picHeaderBack", ui::kPictureBoxProgId, "picBack", px(1), px(1), px(800), px(49),
     kWorkspacePanel},
    {"picStatusBack", ui::kPictureBoxProgId, "picBack", px(1), px(kStatusBackTop), px(800),
     px(kStatusPanelHeight), kWorkspacePanel},
    {"imgListDevice", ui::kImageListProgId, "picBack", 0, 0, 0, 0},
    {"imgListIcon", ui::kImageListProgId, "picBack", 0, 0, 0, 0},
    {"picScrollBack", ui::kPictureBoxProgId, "picBack", px(1), px(kScrollBackTop), px(800), px(43),
     kWorkspacePanel},
    // The scroll strip.
    {"picScroll", ui::kPictureBoxProgId, "picScrollBack", px(1), px(1), px(797), px(40), kPanel},
    {"ctrlHScroll", ui::kHScrollBarProgId, "picScroll", px(16), px(8), px(241), px(18), kScrollBar},
    // The status panel: the legend, the check boxes, the progress and the buttons.
    {"picStatus", ui::kPictureBoxProgId, "picStatusBack", px(kStatusTop), px(kStatusTop), px(797),
     px(BuildTraits::kStatusHeight), kPanel},
    {"Line3", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLine3},
    {"lblPeakThreashold", ui::kLabelProgId, "picStatus", px(216), px(63), px(149), px(33),
     kThresholdLabel},
    {"Line2", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLine2},
    {"lblEchoCurvePoints", ui::kLabelProgId, "picStatus", px(12), px(63), px(121), px(32),
     kEchoCurveLabel},
    {"Line1", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLine1},
    {"lblBlockingDistancePosition", ui::kLabelProgId, "picStatus", px(12), px(95), px(121), px(32),
     kBlockingLabel},
    {"lblMediaPosition", ui::kLabelProgId, "picStatus", px(216), px(95), px(149), px(33),
     kMediaLabel},
    {"lblLevelOffset", ui::kLabelProgId, "picStatus", px(456), px(95), px(137), px(33),
     kLevelOffsetLabel},
    {"lblEchoRejectionCurve", ui::kLabelProgId, "picStatus", px(456), px(63), px(137), px(33),
     kRejectionLabel},
    {"picChecks", ui::kPictureBoxProgId, "picStatus", px(12), px(4), px(313), px(33), kPanel},
    {"chkDisplayEchoRejection", ui::kCheckBoxProgId, "picChecks", px(112), px(8), px(185), px(17),
     kRejection},
    {"chkCyclicUpdate", ui::kCheckBoxProgId, "picChecks", 0, px(8), px(105), px(17), kCyclic},
    {"cmdPrint", ui::kCommandButtonProgId, "picStatus", px(581), px(36), px(97), px(22), kPrint},
    {"cmdSave", ui::kCommandButtonProgId, "picStatus", px(474), px(36), px(97), px(22), kSave},
    {"cmdRefresh", ui::kCommandButtonProgId, "picStatus", px(688), px(36), px(97), px(22),
     kRefresh},
    {"picProgress", ui::kPictureBoxProgId, "picStatus", px(12), px(39), px(432), px(15),
     kWorkspacePanel},
    {"picProgress2", ui::kPictureBoxProgId, "picProgress", px(1), px(1), px(430), px(13), kPanel},
    {"ProgressBar1", ui::kProgressBarProgId, "picProgress2", 0, 0, px(430), px(13)},
    {"picLegMediaPosition", ui::kPictureBoxProgId, "picStatus", px(384), px(96), px(2), px(14),
     kPanel},
    {"picLegBlockingDistance", ui::kPictureBoxProgId, "picStatus", px(152), px(96), px(2), px(14),
     kPanel},
    {"cmdTR", ui::kCommandButtonProgId, "picStatus", px(688), px(8), px(97), px(22), kEchoRej},
    {"cmdComments", ui::kCommandButtonProgId, "picStatus", px(581), px(8), px(97), px(22),
     kComments},
    {"cmdZoomIn", ui::kCommandButtonProgId, "picStatus", px(474), px(8), px(97), px(22), kZoomIn},
    {"cmdZoomOut", ui::kCommandButtonProgId, "picStatus", px(367), px(8), px(97), px(22), kZoomOut},
    {"picLegLevelOffset", ui::kPictureBoxProgId, "picStatus", px(616), px(96), px(2), px(14),
     kPanel},
    // The header.
    {"picHeader2", ui::kPictureBoxProgId, "picHeaderBack", px(749), px(1), px(49), px(46), kPanel},
    {"imgIndicator", ui::kImageProgId, "picHeader2", px(16), px(16), px(16), px(16)},
    {"picHeader", ui::kPictureBoxProgId, "picHeaderBack", px(1), px(1), px(748), px(46), kPanel},
    {"lblHeader", ui::kLabelProgId, "picHeader", px(56), px(14), px(680), px(23), kHeaderLabel},
    {"imgIcon", ui::kImageProgId, "picHeader", px(8), px(8), px(32), px(32), kHiddenIcon},
    // The trend panel, from the back.
    {"picTrendGrayBack", ui::kPictureBoxProgId, "picTrendBack", px(1), px(1), px(797),
     px(kTrendHeight - 3), kPanel},
    {"picTrendScreen", ui::kPictureBoxProgId, "picTrendBack", px(208), px(40), px(49), px(65),
     kHiddenPanel},
    {"trEchoCurveDisplay", kTrend, "picTrendBack", px(79), px(1), px(699), px(kTrendHeight - 3)},
    {"picScreenShot", ui::kPictureBoxProgId, "picTrendBack", px(72), px(152), px(49), px(65),
     kHiddenWindowPanel},
    {"picCrv", ui::kPictureBoxProgId, "picTrendBack", px(1), px(1), px(118), px(kTrendHeight - 3),
     kWindowPanel},
    {"Scale2", kScale, "picTrendBack", px(132), px(1), px(54), px(kTrendHeight - 11),
     kScaleOnChart},
    {"picYLabels", ui::kPictureBoxProgId, "picTrendBack", px(280), 0, px(33), px(401),
     kWorkspacePanel},
    {"Scale1", kScale, "picTrendBack", px(79), px(kTrendHeight - 30), px(693), px(26),
     kScaleOnChart},
    {"picLabelX", ui::kPictureBoxProgId, "picTrendBack", px(349), px(kTrendHeight - 28), px(161),
     px(22), kPanel},
    {"lblXCaption", ui::kLabelProgId, "picLabelX", px(112), px(4), px(14), px(13), kXCaption},
    {"cbxChangeMode", ui::kComboBoxProgId, "picLabelX", 0, 0, px(89), px(21), kModeList},
    {"picTargetAmplitude", ui::kPictureBoxProgId, "picTrendBack", px(272), px(120), px(20), px(2),
     kHiddenPanel},
    {"picLevelOffset", ui::kPictureBoxProgId, "picTrendBack", px(184), px(120), px(2), px(27),
     kHiddenPanel},
    {"picBlockingDistancePosition", ui::kPictureBoxProgId, "picTrendBack", px(128), px(120), px(2),
     px(27), kHiddenPanel},
    {"picMediaPosition", ui::kPictureBoxProgId, "picTrendBack", px(152), px(120), px(2), px(27),
     kHiddenPanel},
};

}  // namespace

std::span<const plat::DesignedControl> echoControlDesign() { return kEchoDesign; }

}  // namespace ECHO_CURVE_GUI
