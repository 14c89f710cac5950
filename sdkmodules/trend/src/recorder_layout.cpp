// The trend control's window: its children as designed, their arrangement at every size, the
// dialog buttons' permission, the toolbar's repaint and what the tool buttons run.
#include <array>

#include "platform/errors/errors.h"
#include "platform/ui/intrinsic_controls.h"
#include "sdkmodules/trend/src/chart_calls.h"
#include "sdkmodules/trend/src/tool_pictures.h"
#include "sdkmodules/trend/src/trend_recorder.h"

namespace CRVHARTSDKTrend2 {
namespace {

using plat::Variant;
namespace ui = plat::ui;

// The system colour of the application workspace.
constexpr plat::COLORREF kWorkspaceColour = 0x8000000Cu;
constexpr std::int32_t kButton = 300;

constexpr plat::DesignProperty kGraphical[] = {{"Style", 1}};
constexpr plat::DesignProperty kGraphicalMasked[] = {
    {"Style", 1},
    {"MaskColor", static_cast<std::int32_t>(kTransparentMagenta)},
    {"UseMaskColor", true}};
constexpr plat::DesignProperty kSaveRecordingButton[] = {
    {"Style", 1},
    {"MaskColor", static_cast<std::int32_t>(kTransparentMagenta)},
    {"UseMaskColor", true},
    {"ToolTipText", "Save trend data to file"}};
constexpr plat::DesignProperty kLoadRecordingButton[] = {
    {"Style", 1},
    {"MaskColor", static_cast<std::int32_t>(kTransparentMagenta)},
    {"UseMaskColor", true},
    {"ToolTipText", "Load trend data from file"}};
constexpr plat::DesignProperty kHiddenPicture[] = {{"Visible", false}};
constexpr plat::DesignProperty kLabel[] = {{"Caption", "Label1"}};

// In the focus order; the three that take no focus last.
constexpr plat::DesignedControl kTrendDesign[] = {
    {"cmdVOptimize", ui::kCommandButtonProgId, {}, 0, 2700, kButton, kButton, kGraphical},
    {"cmdHOptimize", ui::kCommandButtonProgId, {}, 300, 3000, kButton, kButton, kGraphical},
    {"cmdVHOptimize", ui::kCommandButtonProgId, {}, 0, 3000, kButton, kButton, kGraphical},
    {"chkLoop", ui::kCheckBoxProgId, {}, 1800, 3000, kButton, kButton, kGraphical},
    {"cmdZoomP5", ui::kCommandButtonProgId, {}, 2400, 3000, kButton, kButton, kGraphical},
    {"cmdZoomP2", ui::kCommandButtonProgId, {}, 2100, 3000, kButton, kButton, kGraphical},
    {"cmdZoomM2", ui::kCommandButtonProgId, {}, 1500, 3000, kButton, kButton, kGraphical},
    {"cmdZoomM5", ui::kCommandButtonProgId, {}, 1200, 3000, kButton, kButton, kGraphical},
    {"cmdConfig", ui::kCommandButtonProgId, {}, 0, 0, kButton, kButton, kGraphical},
    {"cmdAssignment", ui::kCommandButtonProgId, {}, 0, 300, kButton, kButton, kGraphical},
    {"cmdYScOpti", ui::kCommandButtonProgId, {}, 0, 2400, kButton, kButton, kGraphical},
    {kChartName, chart::kTrendProgId, {}, 300, 0, 4500, 3000},
    {"cmdSave", ui::kCommandButtonProgId, {}, 0, 600, kButton, kButton, kGraphicalMasked},
    {"cmdSaveCSV", ui::kCommandButtonProgId, {}, 0, 900, kButton, kButton, kSaveRecordingButton},
    {"cmdLoadCSV", ui::kCommandButtonProgId, {}, 0, 1200, kButton, kButton, kLoadRecordingButton},
    {"picScreenShot", ui::kPictureBoxProgId, {}, 2280, 600, 2055, 1935, kHiddenPicture},
    {"Label1", ui::kLabelProgId, {}, 3240, 2040, 4215, 255, kLabel, 0},
};

// The toolbar in the order it is repainted, with each button's picture.
struct ToolButton {
  std::string_view name;
  ToolPicture picture;
};
constexpr ToolButton kToolbar[] = {
    {"cmdConfig", ToolPicture::Config},           {"cmdAssignment", ToolPicture::Assignment},
    {"cmdSave", ToolPicture::SavePicture},        {"cmdSaveCSV", ToolPicture::SaveRecording},
    {"cmdLoadCSV", ToolPicture::LoadRecording},   {"cmdVHOptimize", ToolPicture::FitBoth},
    {"cmdVOptimize", ToolPicture::FitVertical},   {"cmdYScOpti", ToolPicture::FitToVariables},
    {"cmdHOptimize", ToolPicture::FitHorizontal}, {"chkLoop", ToolPicture::MouseZoom},
    {"cmdZoomM2", ToolPicture::ZoomOutTwo},       {"cmdZoomM5", ToolPicture::ZoomOutFive},
    {"cmdZoomP2", ToolPicture::ZoomInTwo},        {"cmdZoomP5", ToolPicture::ZoomInFive},
};

// The zoom buttons and their factors.
struct ZoomButton {
  std::string_view name;
  double factor;
};
constexpr ZoomButton kZoomButtons[] = {
    {"cmdZoomP2", 0.5}, {"cmdZoomP5", 0.2}, {"cmdZoomM2", 2}, {"cmdZoomM5", 5}};

// The dialog buttons that also need the device, and those that need the permission alone.
constexpr std::string_view kOnlineDialogButtons[] = {"cmdAssignment", "cmdSave", "cmdSaveCSV"};
constexpr std::string_view kDialogButtons[] = {"cmdConfig", "cmdLoadCSV"};

}  // namespace

std::span<const plat::DesignedControl> ctrlStdTrend::designedControls() const {
  return kTrendDesign;
}

// A new control and one read from saved properties (it keeps none of its own) start alike.
void ctrlStdTrend::UserControl_InitProperties() { startWindow(); }
void ctrlStdTrend::UserControl_ReadProperties(plat::ControlPropertyBag&) { startWindow(); }

void ctrlStdTrend::startWindow() {
  BackColor(kWorkspaceColour);
  plat::ControlHost& c = Controls();
  plat::Unknown* trend = chartObject();
  for (std::int32_t i = 0; i < kTrendCurves; ++i)
    m_CurveColors[static_cast<std::size_t>(i)] =
        chart::get(trend, chart::CurveColor, {Variant(i)}).toI4();
  for (const ToolButton& b : kToolbar)
    plat::putProperty(c.Item(b.name), "Picture",
                      Variant::dispatch(plat::ComPtr<plat::Unknown>(toolPicture(b.picture))));
  dSaveLoad.DefaultExt = "bmp";
  wireToolButtons();
}

void ctrlStdTrend::wireToolButtons() {
  plat::ControlHost& c = Controls();
  for (const ZoomButton& z : kZoomButtons) {
    const double factor = z.factor;
    c.setHandler(z.name, "Click", [this, factor](std::span<Variant>) { ZoomScales(factor); });
  }
  const auto on = [&](std::string_view name, void (ctrlStdTrend::*command)()) {
    c.setHandler(name, "Click", [this, command](std::span<Variant>) { (this->*command)(); });
  };
  on("cmdHOptimize", &ctrlStdTrend::FitXScale);
  on("cmdVOptimize", &ctrlStdTrend::FitYScalesToData);
  on("cmdVHOptimize", &ctrlStdTrend::FitAllScales);
  on("cmdYScOpti", &ctrlStdTrend::FitYScalesToVariables);
  on("chkLoop", &ctrlStdTrend::SetMouseZoom);
  on("cmdAssignment", &ctrlStdTrend::AssignCurves);
  on("cmdConfig", &ctrlStdTrend::ShowChartSettings);
  on("cmdSave", &ctrlStdTrend::SavePicture);
  on("cmdLoadCSV", &ctrlStdTrend::LoadRecording);
  // The save button does not look at the answer.
  c.setHandler("cmdSaveCSV", "Click", [this](std::span<Variant>) { SaveTrendDataAs(); });
}

void ctrlStdTrend::UserControl_Resize() { ArrangeControls(); }

void ctrlStdTrend::UserControl_Paint(plat::Canvas&) { RepaintToolbar(); }

void ctrlStdTrend::RepaintToolbar() {
  for (const ToolButton& b : kToolbar) plat::callByName(Controls().Item(b.name), "Refresh");
}

void ctrlStdTrend::ArrangeControls() {
  plat::ControlHost& c = Controls();
  const double width = ScaleWidth(), height = ScaleHeight();
  const auto moveTo = [&](std::string_view name, double left, double top) {
    c.Move(name, left, top, c.Width(name), c.Height(name));
  };
  const auto below = [&](std::string_view name) { return c.Top(name) + c.Height(name); };
  moveTo("cmdConfig", 0, 0);
  moveTo("cmdAssignment", 0, below("cmdConfig"));
  moveTo("cmdSave", 0, below("cmdAssignment"));
  moveTo("cmdSaveCSV", 0, below("cmdSave"));
  moveTo("cmdLoadCSV", 0, below("cmdSaveCSV"));
  const double buttonWidth = c.Width("cmdVHOptimize"), buttonHeight = c.Height("cmdVHOptimize");
  moveTo("cmdVHOptimize", 0, height - buttonHeight);
  const double row = c.Top("cmdVHOptimize");
  moveTo("cmdVOptimize", 0, row - c.Height("cmdVOptimize"));
  moveTo("cmdYScOpti", 0, c.Top("cmdVOptimize") - c.Height("cmdYScOpti"));
  moveTo("cmdHOptimize", buttonWidth, row);
  moveTo("chkLoop", (width - buttonWidth) / 2, row);
  moveTo("cmdZoomM2", c.Left("chkLoop") - c.Width("cmdZoomM2"), row);
  moveTo("cmdZoomM5", c.Left("cmdZoomM2") - c.Width("cmdZoomM5"), row);
  moveTo("cmdZoomP2", c.Left("chkLoop") + c.Width("chkLoop"), row);
  moveTo("cmdZoomP5", c.Left("cmdZoomP2") + c.Width("cmdZoomP5"), row);
  if (static_cast<float>(width - buttonWidth) > 0 &&
      static_cast<float>(height - buttonHeight) > 0) {
    if (!c.Visible(kChartName)) c.Visible(kChartName, true);
    c.Move(kChartName, buttonWidth, 0, width - buttonWidth, height - buttonHeight);
  } else {
    c.Visible(kChartName, false);
  }
  enableDialogButtons(dialogsAllowed());
}

bool ctrlStdTrend::dialogsAllowed() {
  if (!m_UserInteraction) return true;
  std::int16_t enabled = 0;
  // A manager that cannot answer allows no dialog of the module's own.
  if (plat::failed(m_UserInteraction->PrivateDialogEnabled(&enabled))) return false;
  return enabled != 0;
}

void ctrlStdTrend::setEnabled(std::string_view control, bool on) {
  plat::putProperty(Controls().Extender(control).get(), "Enabled", Variant(on));
}

void ctrlStdTrend::enableDialogButtons(bool allowed) {
  for (std::string_view name : kOnlineDialogButtons) setEnabled(name, allowed && m_IsOnline);
  for (std::string_view name : kDialogButtons) setEnabled(name, allowed);
  chart::put(chartObject(), chart::UserDialogEnabled, Variant(allowed));
}

}  // namespace CRVHARTSDKTrend2
