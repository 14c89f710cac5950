#include "stdctrl/trend/src/std_trend.h"

#include <algorithm>

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/kernel.h"
#include "interfaces/hartcomps/workerdb.h"
#include "interfaces/library/gui_manager_class.h"
#include "platform/automation/text.h"
#include "platform/com/classes.h"
#include "platform/draw/emf_writer.h"
#include "platform/draw/image_picture.h"
#include "platform/draw/picture_files.h"
#include "platform/errors/errors.h"
#include "platform/sys/files.h"
#include "platform/ui/intrinsic_controls.h"
#include "platform/win/win.h"
#include "stdctrl/progress/progress_title.h"
#include "stdctrl/tools/shared_tools.h"
#include "stdctrl/tools/tools_module.h"
#include "stdctrl/trend/src/curve_assignment.h"
#include "stdctrl/trend/src/curve_scale.h"
#include "stdctrl/trend/src/trend_chart.h"
#include "stdctrl/trend/src/trend_data_file.h"
#include "stdctrl/trend/src/trend_picture.h"
#include "stdctrl/trend/src/trend_pictures.h"
#include "stdctrl/trend/src/trend_view.h"

namespace VXRHCRVH__000Ctrl {
namespace {

using plat::ComPtr;
using plat::Variant;
using VXRHartComps::IDDComponents;
using VXRHartTypes::_CDefinition;
using VXRHartTypes::_CObject;
using VXRHartTypes::_CVariable;

constexpr std::int32_t kTrendNotImplemented = static_cast<std::int32_t>(0x80004001u);
constexpr std::string_view kTrendChartName = "Trend";
constexpr std::string_view kDialogVariable = "__VXR__PRIVATEDIALOGENABLED";
constexpr std::int16_t kProgressTitleText = 2112;
constexpr std::int32_t kBreakStatus = -1;
constexpr std::int32_t kTimeTitleText = 2100, kSaveQuestionText = 2118, kTrendCaptionText = 2119,
                       kSaveDataTitleText = 2114, kLoadDataTitleText = 2116,
                       kSavePictureTitleText = 2112, kDataNotSavedText = 2120,
                       kPictureNotSavedText = 2121, kDataNotLoadedText = 2122;
// What is wrong with a file refused, by fault (from Empty on).
constexpr std::int32_t kFaultTexts[] = {2123, 2124, 2125, 2126, 2127};
constexpr std::string_view kTrendDataFilter = "*.txt|*.txt|*.*|*.*";
constexpr std::string_view kTrendPictureFilter =
    "Windows Bitmap(*.bmp)|*.bmp|Enhanced Windows Metafile(*.emf)|*.emf";

// The tool controls: name, tooltip text and picture, in the order the page refreshes them.
struct TrendToolRow {
  std::string_view name;
  std::int32_t tooltip;
  TrendTool picture;
};
constexpr TrendToolRow kTrendTools[] = {
    {"cmdVHOptimize", 2103, TrendTool::FitAll}, {"cmdVOptimize", 2101, TrendTool::FitValues},
    {"cmdYScOpti", 2111, TrendTool::FitCurves}, {"cmdHOptimize", 2102, TrendTool::FitTime},
    {"chkLoop", 2104, TrendTool::LoopZoom},     {"cmdZoomM2", 2107, TrendTool::ZoomOut2},
    {"cmdZoomM5", 2108, TrendTool::ZoomOut5},   {"cmdZoomP2", 2106, TrendTool::ZoomIn2},
    {"cmdZoomP5", 2105, TrendTool::ZoomIn5},    {"cmdSave", 2112, TrendTool::SavePicture},
    {"cmdSaveCSV", 2114, TrendTool::SaveData},  {"cmdLoadCSV", 2116, TrendTool::LoadData},
    {"cmdConfig", 2109, TrendTool::Configure},  {"cmdAssignment", 2110, TrendTool::Assign},
};
// The controls a refresh enables only while the page's dialogs are allowed.
constexpr std::string_view kTrendDialogTools[] = {"cmdAssignment", "cmdConfig", "cmdSave",
                                                  "cmdSaveCSV", "cmdLoadCSV"};

constexpr plat::DesignProperty kTrendGraphical[] = {{"Style", 1}};
constexpr plat::DesignProperty kTrendHiddenBox[] = {{"Visible", false}, {"BorderStyle", 0}};
constexpr plat::DesignedControl kTrendPageDesign[] = {
    {"cmdConfig", plat::ui::kCommandButtonProgId, {}, 0, 0, 300, 300, kTrendGraphical},
    {"cmdAssignment", plat::ui::kCommandButtonProgId, {}, 0, 300, 300, 300, kTrendGraphical},
    {"cmdSave", plat::ui::kCommandButtonProgId, {}, 0, 600, 300, 300, kTrendGraphical},
    {"cmdSaveCSV", plat::ui::kCommandButtonProgId, {}, 0, 900, 300, 300, kTrendGraphical},
    {"cmdLoadCSV", plat::ui::kCommandButtonProgId, {}, 0, 1200, 300, 300, kTrendGraphical},
    {"cmdYScOpti", plat::ui::kCommandButtonProgId, {}, 0, 2400, 300, 300, kTrendGraphical},
    {"cmdVOptimize", plat::ui::kCommandButtonProgId, {}, 0, 2700, 300, 300, kTrendGraphical},
    {"cmdVHOptimize", plat::ui::kCommandButtonProgId, {}, 0, 3000, 300, 300, kTrendGraphical},
    {"cmdHOptimize", plat::ui::kCommandButtonProgId, {}, 300, 3000, 300, 300, kTrendGraphical},
    {"cmdZoomM5", plat::ui::kCommandButtonProgId, {}, 1200, 3000, 300, 300, kTrendGraphical},
    {"cmdZoomM2", plat::ui::kCommandButtonProgId, {}, 1500, 3000, 300, 300, kTrendGraphical},
    {"chkLoop", plat::ui::kCheckBoxProgId, {}, 1800, 3000, 300, 300, kTrendGraphical},
    {"cmdZoomP2", plat::ui::kCommandButtonProgId, {}, 2100, 3000, 300, 300, kTrendGraphical},
    {"cmdZoomP5", plat::ui::kCommandButtonProgId, {}, 2400, 3000, 300, 300, kTrendGraphical},
    {kTrendChartName, trend::kTrendProgId, {}, 300, 0, 4500, 3000},
    {"picScreenShot", plat::ui::kPictureBoxProgId, {}, 300, 0, 4500, 3000, kTrendHiddenBox},
    {"PrintPic", plat::ui::kPictureBoxProgId, {}, 0, 0, 300, 300, kTrendHiddenBox},
};

std::string trendText(std::int32_t id) {
  return ToolsModule::GetLangText(ToolsModule::controlLibraryString(id));
}

ComPtr<_CDefinition> trendDefinition(std::string_view name, VXRHartTypes::enumDDObjectKind kind) {
  auto d = VXRHartTypes::create<_CDefinition>();
  d->Initialize(name, kind);
  return d;
}

bool sameCurveDefinition(_CVariable* a, _CDefinition* b) {
  if (!a || !b) return false;
  ComPtr<_CDefinition> d = a->Definition();
  return d && d->Compare(b);
}

// The label text and the scale title of a variable: "Label [unit]", the variable unit before
// the constant one, without the blanks a unit text may carry ("% " gives "[%]").
std::string curveLabelText(_CVariable* var) { return ToolsModule::GetLangText(var->Label()); }
std::string curveScaleTitle(_CVariable* var) {
  std::string unit = var->VariableUnit();
  if (unit.empty()) unit = var->ConstantUnit();
  const std::string label = curveLabelText(var);
  return unit.empty() ? label : label + " [" + plat::Trim(ToolsModule::GetLangText(unit)) + "]";
}

}  // namespace

ctrlStdTrend::ctrlStdTrend() = default;

plat::HRESULT createStdTrend(const plat::Iid& iid, void** out) {
  return plat::createInstance<ctrlStdTrend>(iid, out);
}

std::span<const plat::DesignedControl> ctrlStdTrend::designedControls() const {
  return kTrendPageDesign;
}

plat::Unknown* ctrlStdTrend::chart() { return Controls().Item(kTrendChartName); }

void ctrlStdTrend::setToolProperty(std::string_view control, std::string_view property,
                                   const Variant& value) {
  plat::putProperty(Controls().Extender(control).get(), property, value);
}

void ctrlStdTrend::UserControl_InitProperties() {
  plat::ControlHost& c = Controls();
  for (const TrendToolRow& tool : kTrendTools)
    plat::putProperty(c.Item(tool.name), "Picture",
                      Variant::dispatch(ComPtr<plat::Unknown>(trendToolPicture(tool.picture))));
  // Clicks of the tools.
  const auto on = [&](std::string_view name, auto command) {
    c.setHandler(name, "Click", [this, command](std::span<Variant>) { (this->*command)(); });
  };
  on("cmdHOptimize", &ctrlStdTrend::fitTimeRange);
  on("cmdVOptimize", &ctrlStdTrend::fitValueRanges);
  on("cmdVHOptimize", &ctrlStdTrend::fitAllRanges);
  on("cmdYScOpti", &ctrlStdTrend::fitCurveScales);
  on("chkLoop", &ctrlStdTrend::loopZoomClicked);
  on("cmdConfig", &ctrlStdTrend::showConfiguration);
  on("cmdAssignment", &ctrlStdTrend::assignCurves);
  on("cmdSave", &ctrlStdTrend::savePicture);
  c.setHandler("cmdSaveCSV", "Click", [this](std::span<Variant>) { saveTrendData(); });
  on("cmdLoadCSV", &ctrlStdTrend::loadTrendData);
  c.setHandler("cmdZoomP5", "Click", [this](std::span<Variant>) { zoomBy(1.0 / 5); });
  c.setHandler("cmdZoomP2", "Click", [this](std::span<Variant>) { zoomBy(1.0 / 2); });
  c.setHandler("cmdZoomM2", "Click", [this](std::span<Variant>) { zoomBy(2); });
  c.setHandler("cmdZoomM5", "Click", [this](std::span<Variant>) { zoomBy(5); });
  // A curve and its value scale keep one colour.
  c.setHandler(kTrendChartName, "CurveColorChanged", [this](std::span<Variant> a) {
    const std::int32_t curve = a[0].toI4();
    trend::put(chart(), trend::id::ScaleColor, curve + 1,
               trend::get(chart(), trend::id::CurveColor, {Variant(curve)}));
  });
  c.setHandler(kTrendChartName, "ScaleColorChanged", [this](std::span<Variant> a) {
    const std::int32_t scale = a[0].toI4();
    trend::put(chart(), trend::id::CurveColor, scale - 1,
               trend::get(chart(), trend::id::ScaleColor, {Variant(scale)}));
  });
  // The chart tells its parent nothing of its own windows.
  if (const plat::HWND w = c.windowOf(kTrendChartName))
    plat::SetWindowLongPtr(
        w, plat::GWL_EXSTYLE,
        plat::GetWindowLongPtr(w, plat::GWL_EXSTYLE) ^ plat::WS_EX_NOPARENTNOTIFY);
  dataLoaded_ = false;
}

void ctrlStdTrend::UserControl_Paint(plat::Canvas&) {
  for (const TrendToolRow& tool : kTrendTools)
    plat::callByName(Controls().Item(tool.name), "Refresh");
}

void ctrlStdTrend::UserControl_Resize() {
  plat::ControlHost& c = Controls();
  const double width = ScaleWidth(), height = ScaleHeight();
  const auto moveTo = [&](std::string_view name, double left, double top) {
    c.Move(name, left, top, c.Width(name), c.Height(name));
  };
  const auto bottomOf = [&](std::string_view name) { return c.Top(name) + c.Height(name); };
  moveTo("cmdConfig", 0, 0);
  moveTo("cmdAssignment", 0, bottomOf("cmdConfig"));
  for (auto [name, above] :
       {std::pair<std::string_view, std::string_view>{"cmdSave", "cmdAssignment"},
        {"cmdSaveCSV", "cmdSave"},
        {"cmdLoadCSV", "cmdSaveCSV"}}) {
    c.Visible(name, true);
    moveTo(name, 0, bottomOf(above));
  }
  const double cornerWidth = c.Width("cmdVHOptimize"), cornerHeight = c.Height("cmdVHOptimize");
  moveTo("cmdVHOptimize", 0, height - cornerHeight);
  const double row = c.Top("cmdVHOptimize");
  moveTo("cmdVOptimize", 0, row - c.Height("cmdVOptimize"));
  moveTo("cmdYScOpti", 0, c.Top("cmdVOptimize") - c.Height("cmdYScOpti"));
  moveTo("cmdHOptimize", cornerWidth, row);
  moveTo("chkLoop", (width - cornerWidth) / 2, row);
  moveTo("cmdZoomM2", c.Left("chkLoop") - c.Width("cmdZoomM2"), row);
  moveTo("cmdZoomM5", c.Left("cmdZoomM2") - c.Width("cmdZoomM5"), row);
  moveTo("cmdZoomP2", c.Left("chkLoop") + c.Width("chkLoop"), row);
  moveTo("cmdZoomP5", c.Left("cmdZoomP2") + c.Width("cmdZoomP2"), row);
  if (width - cornerWidth > 0 && height - cornerHeight > 0) {
    if (!c.Visible(kTrendChartName)) c.Visible(kTrendChartName, true);
    c.Move(kTrendChartName, cornerWidth, 0, width - cornerWidth, height - cornerHeight);
  } else {
    c.Visible(kTrendChartName, false);
  }
}

// ---- the component model ---------------------------------------------------------------------

ComPtr<IDDComponents> ctrlStdTrend::componentModel() {
  const Variant parent = plat::UserControl::Parent();
  ComPtr<VXRHCRVH__000Vav::IGuiContainer> container = plat::query<VXRHCRVH__000Vav::IGuiContainer>(
      parent.isObject() ? parent.objectPtr() : nullptr);
  if (!container) return nullptr;
  return container->GetComponentModel(true);
}

void ctrlStdTrend::SetStartMenu(std::string_view vNewValue) {
  ComPtr<IDDComponents> model = componentModel();
  if (!model) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<_CDefinition> wanted = trendDefinition(vNewValue, VXRHartTypes::ddoKMenuDef);
  ComPtr<_CObject> found = trend::objectOf(model->DDWorkerDB())->ReadObject(wanted.get());
  ComPtr<_CDefinition> definition = found ? found->ObjectDefinition() : nullptr;
  if (!definition || !definition->Compare(wanted.get()))
    plat::raiseError(kTrendNotImplemented, "OCX",
                     "DD-Object " + std::string(vNewValue) + " not found");
  startMenu_ = std::string(vNewValue);
}

std::string ctrlStdTrend::Title() {
  std::string title;
  plat::ignoreErrors([&] {
    ComPtr<IDDComponents> model = componentModel();
    if (!model) return;
    title = "\"" + startMenu_ + "\"";
    ComPtr<VXRHartTypes::_CMenu> menu =
        trend::objectOf(model->DDKernelExtension())
            ->GetMenu(trendDefinition(startMenu_, VXRHartTypes::ddoKMenuDef).get());
    if (menu) title = ToolsModule::GetLangText(menu->Label());
  });
  return title;
}

void ctrlStdTrend::Title(std::string_view) { plat::raiseError(kTrendNotImplemented); }

bool ctrlStdTrend::closingAsks() {
  if (dataLoaded_ || closeAnswered_ || savedUnchanged_ || !dialogsEnabled_) return false;
  // The host may have withdrawn its permission since the last refresh (a frame drawing the
  // window has no user to answer): the question needs it still.
  bool allowed = true;
  plat::ignoreErrors([&] {
    if (ComPtr<IDDComponents> model = componentModel())
      allowed = isPrivateDialogEnabled(model.get());
  });
  return allowed;
}

bool ctrlStdTrend::askToSave(bool cancellable) {
  for (;;) {
    const int answer =
        plat::MsgBox(trendText(kSaveQuestionText),
                     (cancellable ? plat::MB_YESNOCANCEL : plat::MB_YESNO) | plat::MB_ICONQUESTION,
                     trendText(kTrendCaptionText));
    if (answer == plat::IDCANCEL) return false;
    if (answer != plat::IDYES) return true;
    switch (saveTrendData()) {
      case SaveOutcome::Written: return true;
      // A cancelled save dialog keeps a window that may stay; one that goes anyway goes unsaved.
      case SaveOutcome::Cancelled: return !cancellable;
      // The failure was said: the question again, to save elsewhere or not at all.
      case SaveOutcome::Failed: break;
    }
  }
}

bool ctrlStdTrend::askBeforeClosing() {
  if (!closingAsks()) return true;
  if (!askToSave(true)) return false;
  closeAnswered_ = true;
  return true;
}

bool ctrlStdTrend::QueryClose() {
  if (closingAsks()) {
    askToSave(false);
    closeAnswered_ = true;
  }
  return true;
}

void ctrlStdTrend::ComponentModel(IDDComponents* Model) {
  if (!Model) return;
  plat::ignoreErrors([&] {
    if (auto update = plat::query<VXRHartComps::IDDDTMGUIUpdateControl>(Model->DDGUI().get()))
      lockUpdate_ = update->LockUpdate();
  });
}

std::string ctrlStdTrend::LanguageID() { plat::raiseError(kTrendNotImplemented); }
void ctrlStdTrend::ObjectError(_CObject*, std::int32_t) { plat::raiseError(kTrendNotImplemented); }
void ctrlStdTrend::ResponseCodeError(std::span<const std::uint8_t>,
                                     VXRHartTypes::_CTransactionDef*) {
  plat::raiseError(kTrendNotImplemented);
}
void ctrlStdTrend::EvaluationError(std::string_view) { plat::raiseError(kTrendNotImplemented); }
VXRHartComps::enumDDBuiltinResponses ctrlStdTrend::ShowUserMessage(
    std::int32_t&, VXRHartComps::enumDDMessageIcon, std::string_view, std::string_view,
    std::string_view, std::int32_t, _CVariable*) {
  plat::raiseError(kTrendNotImplemented);
}
void ctrlStdTrend::HideUserMessage(std::int32_t) { plat::raiseError(kTrendNotImplemented); }

// ---- recording -------------------------------------------------------------------------------

bool ctrlStdTrend::isPrivateDialogEnabled(IDDComponents* model) {
  ComPtr<_CVariable> var;
  plat::ignoreErrors([&] {
    var = trend::objectOf(model->DDKernel())
              ->GetVariable(trendDefinition(kDialogVariable, VXRHartTypes::ddoKVariableDef).get());
  });
  if (!var) return true;
  bool enabled = true;
  plat::ignoreErrors([&] { enabled = var->Value().toR8() != 0; });
  return enabled;
}

void ctrlStdTrend::showProgressTitle(IDDComponents* model, bool setValue) {
  plat::ignoreErrors([&] {
    ComPtr<_CObject> title =
        trend::objectOf(model->DDWorkerDB())
            ->ReadObject(
                trendDefinition(kProgressTitleVariable, VXRHartTypes::ddoKVariableDef).get());
    if (!title) return;
    if (setValue)
      trend::objectOf(ComPtr<_CVariable>(title->MakeVariable()))
          ->Value(Variant(kProgressTitleText));
    if (ComPtr<ToolsModule::GuiManager> gui = ToolsModule::guiManagerOf(model))
      if (ComPtr<VXRHartComps::IDDDTMGUI> active = gui->ActiveControl())
        active->ShowObject(title.get());
  });
}

void ctrlStdTrend::readStartMenu(IDDComponents* model) {
  showProgressTitle(model, true);
  for (auto& var : curveVar_) var = nullptr;
  ComPtr<VXRHartComps::IDDKernel> kernel = model->DDKernelExtension();
  ComPtr<VXRHartTypes::_CMenu> menu = trend::objectOf(kernel)->GetMenu(
      trendDefinition(startMenu_, VXRHartTypes::ddoKMenuDef).get());
  if (!menu) plat::raiseError(plat::rt::ObjectNotSet);
  ComPtr<VXRHartTypes::_CMenuItemList> items = menu->Items();
  const std::int32_t count = trend::objectOf(items)->Count();
  std::size_t next = 0;
  for (std::int32_t k = 1; k <= count && next < curveVar_.size(); ++k) {
    ComPtr<_CDefinition> item =
        trend::objectOf(trend::objectOf(items->Item(Variant(k)))->Definition());
    if (item->Kind() != VXRHartTypes::ddoKVariableDef) continue;
    ComPtr<_CVariable> var = kernel->GetVariable(item.get());
    if (var && var->Validity()) curveVar_[next++] = var->GetCopy();
  }
  menuRead_ = true;
  showProgressTitle(model, false);
}

void ctrlStdTrend::labelCurve(int curve, _CVariable* var) {
  trend::put(chart(), trend::id::CurveLabel, curve, Variant(curveLabelText(var)));
  trend::put(chart(), trend::id::ScaleTitle, curve + 1, Variant(curveScaleTitle(var)));
}

void ctrlStdTrend::setUpCurve(int i) {
  plat::Unknown* trendChart = chart();
  const ComPtr<_CVariable> var = curveVar_[static_cast<std::size_t>(i)];
  if (!var || !var->Validity()) {
    trend::call(trendChart, trend::id::ClearCurve, {Variant(i)});
    trend::put(trendChart, trend::id::CurveScale, i, Variant(0));
    curveVar_[static_cast<std::size_t>(i)] = nullptr;
    return;
  }
  const ComPtr<_CVariable>& previous = prevCurveVar_[static_cast<std::size_t>(i)];
  if (previous && !sameCurveDefinition(previous.get(), var->Definition().get())) {
    trend::call(trendChart, trend::id::ClearCurve, {Variant(i)});
    savedUnchanged_ = false;
  }
  prevCurveVar_[static_cast<std::size_t>(i)] = var;
  trend::put(trendChart, trend::id::CurveScale, i, Variant(i + 1));
  labelCurve(i, var.get());
  if (!var->Available()) return;
  // The object shown is the stored copy itself, whose LastSetTime ShowObject finds unchanged:
  // a curve without points takes the value as its first sample here, so that a trend shows
  // its variables from the moment it opens.
  if (isOnline_ && !lockUpdate_ && !dataLoaded_ &&
      trend::get(trendChart, trend::id::CurvePointCount, {Variant(i)}).toI4() <= 0)
    sample(i, var.get());
  ShowObject(var->MakeObject().get());
}

// One point of the variable on the curve: its scaled value at the present time to the second,
// at most one a second (a read within the second of the curve's last sample draws nothing, so a
// recording holds each sample once; a break point does not count); the label and the scale
// title again; the curve's first sample fits its scale.
void ctrlStdTrend::sample(int i, _CVariable* var) {
  plat::Unknown* trendChart = chart();
  const double at = trend::presentChartTime(trendChart);
  if (const std::int32_t n =
          trend::get(trendChart, trend::id::CurvePointCount, {Variant(i)}).toI4();
      n > 0) {
    double last = 0, value = 0;
    std::int32_t status = 0;
    trend::call(trendChart, trend::id::GetPointTime,
                {Variant(i), Variant(n), Variant::byRef(&last), Variant(1)});
    trend::call(trendChart, trend::id::GetPointValue,
                {Variant(i), Variant(n), Variant::byRef(&value), Variant::byRef(&status),
                 Variant(false), Variant(1)});
    if (status != kBreakStatus && at <= last) return;
  }
  trend::put(trendChart, trend::id::NewPointValue, i, Variant(trend::ScaledValue(var)));
  trend::put(trendChart, trend::id::NewPointTime, i, Variant(at));
  savedUnchanged_ = false;
  labelCurve(i, var);
  if (trend::get(trendChart, trend::id::CurveSampleCount, {Variant(i)}).toI4() == 1)
    trend::AdjustCurveScale(trendChart, i, var);
}

void ctrlStdTrend::RefreshAllData() {
  ComPtr<IDDComponents> model = componentModel();
  if (!model) return;
  plat::Unknown* trendChart = chart();
  dialogsEnabled_ = isPrivateDialogEnabled(model.get());
  for (std::string_view tool : kTrendDialogTools)
    setToolProperty(tool, "Enabled", Variant(dialogsEnabled_));
  trend::put(trendChart, trend::id::DialogsAllowed, Variant(dialogsEnabled_));
  for (const TrendToolRow& tool : kTrendTools)
    setToolProperty(tool.name, "ToolTipText", Variant(trendText(tool.tooltip)));
  const std::string language = plat::UCase(trend::objectOf(model->DDGUI())->LanguageID());
  trend::put(trendChart, trend::id::LanguageId,
             Variant(language == "DE"   ? 7
                     : language == "FR" ? 12
                                        : 9));
  trend::put(trendChart, trend::id::TimeTitle, Variant(trendText(kTimeTitleText)));
  // A recording loaded from a file keeps its curves, captions and points; the variables set up
  // nothing over it.
  if (!startMenu_.empty() && !dataLoaded_) {
    if (!menuRead_) readStartMenu(model.get());
    for (int i = 0; i < trend::kCurves; ++i) setUpCurve(i);
  }
  plat::ignoreErrors([&] {
    if (auto manager = plat::query<VXRHCRVH__000Vav::IGuiManager>(model->DDGUI().get()))
      manager->ObservedDataChangeEvent();
  });
}

void ctrlStdTrend::ShowObject(_CObject* DDObject) {
  if (lockUpdate_ || !isOnline_ || dataLoaded_ || !DDObject) return;
  ComPtr<_CDefinition> definition = DDObject->ObjectDefinition();
  for (int i = 0; i < trend::kCurves; ++i) {
    ComPtr<_CVariable>& stored = curveVar_[static_cast<std::size_t>(i)];
    if (!sameCurveDefinition(stored.get(), definition.get())) continue;
    const ComPtr<_CVariable> var = DDObject->MakeVariable();
    trend::objectOf(var);
    if (var->LastSetTime() != stored->LastSetTime() && var->Available()) sample(i, var.get());
    stored = var->GetCopy();
  }
}

void ctrlStdTrend::HideObject(_CObject* DDObject) {
  if (lockUpdate_ || !DDObject) return;
  ComPtr<_CDefinition> definition = DDObject->ObjectDefinition();
  for (int i = 0; i < trend::kCurves; ++i) {
    ComPtr<_CVariable>& stored = curveVar_[static_cast<std::size_t>(i)];
    if (!sameCurveDefinition(stored.get(), definition.get())) continue;
    trend::put(chart(), trend::id::CurveScale, i, Variant(0));
    stored = nullptr;
  }
}

void ctrlStdTrend::collectCurveDefinitions(bool onlyExpired, VXRHartTypes::_CDefinitionSet* defs) {
  if (isOnline_) {
    for (const ComPtr<_CVariable>& var : curveVar_) {
      if (!var) continue;
      if (onlyExpired && (!var->Validity() || var->Available())) continue;
      defs->Insert(var->Definition().get());
    }
    return;
  }
  breakDrawnCurves();
}

void ctrlStdTrend::breakDrawnCurves() {
  // A recording loaded from a file holds what was recorded; no break is added to it.
  if (dataLoaded_) return;
  plat::Unknown* trendChart = chart();
  for (int i = 0; i < trend::kCurves; ++i) {
    if (trend::get(trendChart, trend::id::CurveScale, {Variant(i)}).toI4() == 0) continue;
    if (trend::get(trendChart, trend::id::NewPointStatus, {Variant(i)}).toI4() == -1) continue;
    trend::put(trendChart, trend::id::NewPointStatus, i, Variant(-1));
    trend::put(trendChart, trend::id::NewPointTime, i,
               Variant(trend::presentChartTime(trendChart)));
    savedUnchanged_ = false;
  }
}

void ctrlStdTrend::IsOnline(bool v) {
  const bool wasOnline = isOnline_;
  isOnline_ = v;
  if (wasOnline && !v) plat::ignoreErrors([&] { breakDrawnCurves(); });
}

void ctrlStdTrend::CollectRefreshData(VXRHartTypes::_CDefinitionSet* DynData) {
  collectCurveDefinitions(true, DynData);
}

void ctrlStdTrend::CollectObservedData(VXRHartTypes::_CDefinitionSet* ObsData) {
  collectCurveDefinitions(false, ObsData);
}

// ---- the tools -------------------------------------------------------------------------------

void ctrlStdTrend::zoomBy(double factor) { trend::zoom(chart(), factor); }
void ctrlStdTrend::fitTimeRange() { trend::fitTime(chart()); }
void ctrlStdTrend::fitValueRanges() { trend::fitValues(chart()); }
void ctrlStdTrend::fitAllRanges() { trend::fitAll(chart()); }

void ctrlStdTrend::fitCurveScales() {
  for (int i = 0; i < trend::kCurves; ++i)
    if (const ComPtr<_CVariable>& var = curveVar_[static_cast<std::size_t>(i)])
      trend::AdjustCurveScale(chart(), i, var.get());
}

void ctrlStdTrend::loopZoomClicked() {
  const std::int32_t state = plat::getProperty(Controls().Item("chkLoop"), "Value").toI4();
  trend::put(chart(), trend::id::LoopZoom, Variant(state != 0));
}

void ctrlStdTrend::showConfiguration() { trend::call(chart(), trend::id::ShowConfigDialog); }

std::string ctrlStdTrend::askFileName(const std::string& title, std::string_view filter,
                                      std::string_view defaultExt, bool save) {
  dSaveLoad_.DialogTitle = title;
  dSaveLoad_.Filter = std::string(filter);
  dSaveLoad_.DefaultExt = std::string(defaultExt);
  dSaveLoad_.FileName.clear();
  dSaveLoad_.hWndOwner = hWnd();
  if (save)
    dSaveLoad_.ShowSave();
  else
    dSaveLoad_.ShowOpen();
  return dSaveLoad_.FileName;
}

void ctrlStdTrend::fileFailed(std::int32_t what, const std::string& file,
                              const std::string& reason) {
  plat::FileFailureBox(hWnd(), trendText(kTrendCaptionText), trendText(what), file, reason);
}

ctrlStdTrend::SaveOutcome ctrlStdTrend::saveTrendData() {
  const std::string name =
      askFileName(trendText(kSaveDataTitleText), kTrendDataFilter, "txt", true);
  if (name.empty()) return SaveOutcome::Cancelled;
  const std::string reason = trend::SaveTrendData(chart(), name);
  if (!reason.empty()) {
    fileFailed(kDataNotSavedText, name, reason);
    return SaveOutcome::Failed;
  }
  savedUnchanged_ = true;
  return SaveOutcome::Written;
}

void ctrlStdTrend::loadTrendData() {
  const std::string name =
      askFileName(trendText(kLoadDataTitleText), kTrendDataFilter, "txt", false);
  if (name.empty()) return;
  const int answer =
      plat::MsgBox(trendText(kSaveQuestionText), plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION,
                   trendText(kTrendCaptionText));
  if (answer == plat::IDCANCEL) return;
  // A recording that was to be kept and could not be written is not replaced.
  if (answer == plat::IDYES && saveTrendData() == SaveOutcome::Failed) return;
  plat::Unknown* trendChart = chart();
  trend::TrendDataRead read;
  plat::ignoreErrors(
      [&] { read = trend::LoadTrendData(trendChart, name, [&] { dataLoaded_ = true; }); });
  if (read.fault != trend::TrendDataFault::None) {
    std::string reason = read.detail;
    if (read.fault != trend::TrendDataFault::Unreadable)
      reason = plat::Replace(trendText(kFaultTexts[static_cast<int>(read.fault) -
                                                   static_cast<int>(trend::TrendDataFault::Empty)]),
                             "%1", read.detail);
    fileFailed(kDataNotLoadedText, name, reason);
    return;
  }
  // The recording shown as loaded: its curves on their scales, the chart fitted to it.
  plat::ignoreErrors([&] {
    trend::ShowRecording(trendChart);
    trend::fitRecording(trendChart);
  });
}

void ctrlStdTrend::savePicture() {
  plat::ControlHost& c = Controls();
  plat::Unknown* trendChart = chart();
  // An error up to the dialog ends the command silently.
  const bool ready = plat::ignoreErrors([&] {
                       const Variant picture = trend::get(trendChart, trend::id::Picture);
                       c.Move("picScreenShot", c.Left(kTrendChartName), c.Top(kTrendChartName),
                              c.Width(kTrendChartName), c.Height(kTrendChartName));
                       plat::putProperty(c.Item("picScreenShot"), "Picture", picture);
                     }) == 0;
  if (!ready) return;
  dSaveLoad_.FilterIndex = 1;
  const std::string name =
      askFileName(trendText(kSavePictureTitleText), kTrendPictureFilter, "bmp", true);
  if (name.empty()) return;
  const int filter = dSaveLoad_.FilterIndex;
  std::vector<std::uint8_t> bytes;
  std::string reason;
  try {
    const Variant shown = trend::get(trendChart, trend::id::Picture);
    ComPtr<plat::IPicture> image = plat::query<plat::IPicture>(shown.objectPtr());
    if (filter <= 1) {
      const std::shared_ptr<const plat::Pixmap> pixels = plat::picturePixels(image.get());
      if (!pixels) plat::raiseError(plat::kErrInvalidPicture, "ctrlStdTrend", "Invalid picture");
      bytes = plat::writeBmp(*pixels);
    } else {
      plat::RECT r{};
      plat::GetClientRect(c.windowOf(kTrendChartName), &r);
      bytes = plat::pictureEmf(image.get(), r.right - r.left, r.bottom - r.top);
    }
    reason = plat::writeFileOrReason(
        name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  } catch (const plat::ComError& e) {
    reason = e.description();
  }
  if (!reason.empty()) fileFailed(kPictureNotSavedText, name, reason);
}

void ctrlStdTrend::assignCurves() {
  ComPtr<IDDComponents> model = componentModel();
  if (!model) return;
  ComPtr<VXRHartTypes::_CMenu> menu;
  ComPtr<VXRHartComps::IDDKernel> kernel;
  plat::ignoreErrors([&] {
    kernel = model->DDKernel();
    menu = trend::objectOf(kernel)->GetMenu(
        trendDefinition(startMenu_, VXRHartTypes::ddoKMenuDef).get());
  });
  if (!menu) return;
  ComPtr<VXRHartTypes::_CMenuItemList> items = menu->Items();
  const std::int32_t count = trend::objectOf(items)->Count();
  for (std::int32_t k = 1; k <= count; ++k) {
    ComPtr<VXRHartTypes::_CMenuItem> item = items->Item(Variant(k));
    ComPtr<_CDefinition> d = trend::objectOf(trend::objectOf(item)->Definition());
    if (d->Kind() != VXRHartTypes::ddoKVariableDef) continue;
    ComPtr<_CVariable> var = kernel->GetVariable(d.get());
    if (!var) plat::raiseError(plat::rt::ObjectNotSet);
    item->obj(var->MakeObject().get());
  }
  frmCurveAssignment dialog;
  dialog.menu(menu.get());
  for (int i = 0; i < trend::kCurves; ++i)
    dialog.VarField(i, curveVar_[static_cast<std::size_t>(i)].get());
  dialog.Show(1, hWnd());
  if (!dialog.OkPressed()) return;
  for (int i = 0; i < trend::kCurves; ++i)
    curveVar_[static_cast<std::size_t>(i)] = dialog.VarField(i);
  kernel = nullptr;
  model = nullptr;
  RefreshAllData();
}

bool ctrlStdTrend::DoPrint(std::string_view, std::string_view PrintType, Variant& PrintResult) {
  return trend::printChart(chart(), PrintType, PrintResult);
}

}  // namespace VXRHCRVH__000Ctrl
