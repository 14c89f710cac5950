#include "sdkmodules/gwrecho/src/gwr_echo_design.h"

#include <cstdint>

#include "platform/ui/intrinsic_controls.h"
#include "sdkmodules/gwrecho/src/gwr_chart.h"
#include "sdkmodules/support/echo_design_parts.h"

namespace TKCRVE5HEchoCurveGUI {
namespace {

using plat::DesignedControl;
using plat::DesignProperty;
using namespace SdkModuleSupport::echo_design;
namespace ui = plat::ui;

constexpr std::int32_t kButtonFace = systemColour(0x8000000Fu);

constexpr DesignProperty kYNumbersPanel[] = {
    {"BorderStyle", 0}, {"ScaleMode", kPixels}, {"BackColor", kButtonFace}};

// The markers: thin bars in their colours (0x00BBGGRR), hidden until laid out.
constexpr DesignProperty kFiducialMarker[] = {
    {"BorderStyle", 0}, {"BackColor", 0x000000}, {"Visible", false}};
constexpr DesignProperty kBlockingMarker[] = {
    {"BorderStyle", 0}, {"BackColor", 0x3366CC}, {"Visible", false}};
constexpr DesignProperty kLevelMarker[] = {
    {"BorderStyle", 0}, {"BackColor", 0xFF0000}, {"Visible", false}};
constexpr DesignProperty kInterfaceMarker[] = {
    {"BorderStyle", 0}, {"BackColor", 0x0099FF}, {"Visible", false}};

constexpr DesignProperty kComments[] = {{"Caption", "Comments"}, {"Visible", false}};
constexpr DesignProperty kRefresh[] = {{"Caption", "Refresh"}};
constexpr DesignProperty kInterfaceBox[] = {{"Caption", "Interface Indicators"}};

constexpr DesignProperty kEchoCurveLabel[] = {{"Caption", "Echo Curve"}};
constexpr DesignProperty kThresholdLabel[] = {{"Caption", "Threshold"}};
constexpr DesignProperty kInterfaceThresholdLabel[] = {{"Caption", "Interface Threshold"}};
constexpr DesignProperty kEoPThresholdLabel[] = {{"Caption", "End of Probe Threshold"}};
constexpr DesignProperty kFiducialLabel[] = {{"Caption", "Fiducial"}};
constexpr DesignProperty kBlockingLabel[] = {{"Caption", "Blocking Distance"}};
constexpr DesignProperty kLevelLabel[] = {{"Caption", "Level"}};
constexpr DesignProperty kInterfaceLevelLabel[] = {{"Caption", "Interface Level"}};

// The legend's lines: 2 pixels wide, in the colours of what they stand for.
#define GWR_HLINE(NAME, X1, COLOUR)                                                       \
  constexpr DesignProperty NAME[] = {{"X1", X1},   {"Y1", 71.0},       {"X2", X1 + 30.0}, \
                                     {"Y2", 71.0}, {"BorderWidth", 2}, {"BorderColor", COLOUR}}
#define GWR_VLINE(NAME, X, COLOUR)                                                 \
  constexpr DesignProperty NAME[] = {{"X1", X},     {"Y1", 88.0},       {"X2", X}, \
                                     {"Y2", 104.0}, {"BorderWidth", 2}, {"BorderColor", COLOUR}}
GWR_HLINE(kLineEchoCurve, 80.0, 0x000000);
GWR_HLINE(kLineThreshold, 220.0, 0xFF0000);
GWR_HLINE(kLineInterfaceThreshold, 380.0, 0x0080FF);
GWR_HLINE(kLineEoPThreshold, 560.0, 0x00FF00);
GWR_VLINE(kLineFiducial, 70.0, 0x000000);
GWR_VLINE(kLineBlocking, 200.0, 0x004080);
GWR_VLINE(kLineLevel, 280.0, 0xFF0000);
GWR_VLINE(kLineInterfaceLevel, 400.0, 0x0080FF);
#undef GWR_HLINE
#undef GWR_VLINE

constexpr DesignProperty kYNumber0[] = {{"Caption", "255"}, {"Alignment", 1}};
constexpr DesignProperty kYNumber1[] = {{"Caption", "204"}, {"Alignment", 1}};
constexpr DesignProperty kYNumber2[] = {{"Caption", "153"}, {"Alignment", 1}};
constexpr DesignProperty kYNumber3[] = {{"Caption", "102"}, {"Alignment", 1}};
constexpr DesignProperty kYNumber4[] = {{"Caption", "  51"}, {"Alignment", 1}};
constexpr DesignProperty kYNumber5[] = {{"Caption", "    0"}, {"Alignment", 1}};

// The chart's value axis band: the plot starts 45 pixels into the chart (its 1-pixel border, 6
// of margin and the band), where the 44-pixel signal scale laid over the chart's left edge
// ends, so the scale and the Y numbers fill the band.
constexpr DesignProperty kEchoChart[] = {{"PositionAxisWidth", 38}};

constexpr std::string_view kTrend = chart::kTrendProgId;
constexpr std::string_view kScale = chart::kScaleProgId;
// The panels of the smallest canvas (702 x 600).
constexpr int kStatusBackTop = 600 - 119 - 1;
constexpr int kScrollBackTop = kStatusBackTop - 43 - 1;
constexpr int kTrendHeight = 600 - 5 - 49 - 119 - 43;

constexpr DesignedControl kEchoDesign[] = {
    {"picBack", ui::kPictureBoxProgId, {}, 0, px(2), px(702), px(600), kBackPanel},
    {"picTrendBack", ui::kPictureBoxProgId, "picBack", 0, px(51), px(700), px(kTrendHeight),
     kWorkspacePanel},
    {"tmrWorkAround", ui::kTimerProgId, "picBack", 0, 0, 0, 0, kLayoutTimer},
    {"imgListIndicator", ui::kImageListProgId, "picBack", 0, 0, 0, 0},
    {"ImgListDevice", ui::kImageListProgId, "picBack", 0, 0, 0, 0},
    {"tmrOffIndicator", ui::kTimerProgId, "picBack", 0, 0, 0, 0, kIndicatorTimer},
    {"picHeaderBack", ui::kPictureBoxProgId, "picBack", px(1), px(1), px(700), px(49),
     kWorkspacePanel},
    {"picStatusBack", ui::kPictureBoxProgId, "picBack", px(1), px(kStatusBackTop), px(700), px(119),
     kWorkspacePanel},
    {"picScrollBack", ui::kPictureBoxProgId, "picBack", px(1), px(kScrollBackTop), px(700), px(43),
     kWorkspacePanel},
    // The scroll strip.
    {"picScroll", ui::kPictureBoxProgId, "picScrollBack", px(1), px(1), px(697), px(40), kPanel},
    {"ctrlHScroll", ui::kHScrollBarProgId, "picScroll", px(16), px(8), px(241), px(18), kScrollBar},
    // The status panel.
    {"picStatus", ui::kPictureBoxProgId, "picStatusBack", px(1), px(1), px(697), px(116), kPanel},
    {"lblEchoCurve", ui::kLabelProgId, "picStatus", px(12), px(63), px(60), px(16),
     kEchoCurveLabel},
    {"lineEchoCurve", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineEchoCurve},
    {"lblThreshold", ui::kLabelProgId, "picStatus", px(150), px(63), px(60), px(16),
     kThresholdLabel},
    {"lineThreshold", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineThreshold},
    {"lblInterfaceThreshold", ui::kLabelProgId, "picStatus", px(290), px(63), px(80), px(16),
     kInterfaceThresholdLabel},
    {"lineInterfaceThreshold", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineInterfaceThreshold},
    {"lblEoPThreshold", ui::kLabelProgId, "picStatus", px(450), px(63), px(100), px(16),
     kEoPThresholdLabel},
    {"lineEoPThreshold", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineEoPThreshold},
    {"lblFiducialPosition", ui::kLabelProgId, "picStatus", px(12), px(88), px(50), px(16),
     kFiducialLabel},
    {"lineFiducialPosition", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineFiducial},
    {"lblBlockingDistancePosition", ui::kLabelProgId, "picStatus", px(100), px(88), px(90), px(16),
     kBlockingLabel},
    {"lineBlockingDistancePosition", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineBlocking},
    {"lblLevelPosition", ui::kLabelProgId, "picStatus", px(230), px(88), px(40), px(16),
     kLevelLabel},
    {"lineLevelPosition", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineLevel},
    {"lblInterfaceLevelPosition", ui::kLabelProgId, "picStatus", px(320), px(88), px(70), px(16),
     kInterfaceLevelLabel},
    {"lineInterfaceLevelPosition", ui::kLineProgId, "picStatus", 0, 0, 0, 0, kLineInterfaceLevel},
    {"picChecks", ui::kPictureBoxProgId, "picStatus", px(12), px(4), px(350), px(33), kPanel},
    {"chkCyclicUpdate", ui::kCheckBoxProgId, "picChecks", 0, px(7), px(115), px(17), kCyclic},
    {"chkInterfaceIndicators", ui::kCheckBoxProgId, "picChecks", px(122), px(7), px(200), px(17),
     kInterfaceBox},
    {"picProgress", ui::kPictureBoxProgId, "picStatus", px(12), px(39), px(360), px(15),
     kWorkspacePanel},
    {"picProgress2", ui::kPictureBoxProgId, "picProgress", px(1), px(1), px(358), px(13), kPanel},
    {"ProgressBar1", ui::kProgressBarProgId, "picProgress2", 0, 0, px(358), px(13)},
    {"cmdSave", ui::kCommandButtonProgId, "picStatus", px(370), px(36), px(97), px(22), kSave},
    {"cmdPrint", ui::kCommandButtonProgId, "picStatus", px(479), px(36), px(97), px(22), kPrint},
    {"cmdRefresh", ui::kCommandButtonProgId, "picStatus", px(588), px(36), px(97), px(22),
     kRefresh},
    {"cmdZoomOut", ui::kCommandButtonProgId, "picStatus", px(370), px(8), px(97), px(22), kZoomOut},
    {"cmdZoomIn", ui::kCommandButtonProgId, "picStatus", px(479), px(8), px(97), px(22), kZoomIn},
    {"cmdComments", ui::kCommandButtonProgId, "picStatus", px(588), px(8), px(97), px(22),
     kComments},
    // The header.
    {"picHeader2", ui::kPictureBoxProgId, "picHeaderBack", px(650), px(1), px(49), px(46), kPanel},
    {"imgIndicator", ui::kImageProgId, "picHeader2", px(16), px(16), px(16), px(16)},
    {"picHeader", ui::kPictureBoxProgId, "picHeaderBack", px(1), px(1), px(649), px(46), kPanel},
    {"lblHeader", ui::kLabelProgId, "picHeader", px(56), px(14), px(580), px(23), kHeaderLabel},
    {"imgIcon", ui::kImageProgId, "picHeader", px(8), px(8), px(32), px(32), kHiddenIcon},
    // The trend panel, from the back.
    {"picTrendScreen", ui::kPictureBoxProgId, "picTrendBack", px(19), px(1), px(49), px(65),
     kHiddenPanel},
    {"picScreenShot", ui::kPictureBoxProgId, "picTrendBack", px(19), px(1), px(49), px(65),
     kHiddenPanel},
    {"picCrv", ui::kPictureBoxProgId, "picTrendBack", px(1), px(1), px(18), px(kTrendHeight - 3),
     kPanel},
    {"trEchoCurveDisplay", kTrend, "picTrendBack", px(19), px(1), px(679), px(kTrendHeight - 2),
     kEchoChart},
    {"Scale2", kScale, "picTrendBack", px(20), px(1), px(44), px(kTrendHeight - 10)},
    {"Scale1", kScale, "picTrendBack", px(19), px(kTrendHeight - 30), px(673), px(26)},
    {"picScaleYNums", ui::kPictureBoxProgId, "picTrendBack", px(40), px(1), px(24), px(350),
     kYNumbersPanel},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber0, 0},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber1, 1},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber2, 2},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber3, 3},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber4, 4},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber5, 5},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber4, 6},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber3, 7},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber2, 8},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber1, 9},
    {"lbl255", ui::kLabelProgId, "picScaleYNums", 0, 0, px(24), px(13), kYNumber0, 10},
    {"picFiducialPosition", ui::kPictureBoxProgId, "picTrendBack", px(100), px(100), px(2), px(27),
     kFiducialMarker},
    {"picBlockingDistancePosition", ui::kPictureBoxProgId, "picTrendBack", px(110), px(100), px(2),
     px(27), kBlockingMarker},
    {"picLevelPosition", ui::kPictureBoxProgId, "picTrendBack", px(120), px(100), px(2), px(27),
     kLevelMarker},
    {"picInterfaceLevelPosition", ui::kPictureBoxProgId, "picTrendBack", px(130), px(100), px(2),
     px(27), kInterfaceMarker},
};

}  // namespace

std::span<const plat::DesignedControl> echoControlDesign() { return kEchoDesign; }

}  // namespace TKCRVE5HEchoCurveGUI
