#include "stdctrl/observe/src/bar_holder.h"

#include "interfaces/hartcomps/components.h"
#include "interfaces/hartcomps/gui.h"
#include "interfaces/hartcomps/kernel.h"
#include "platform/errors/errors.h"
#include "stdctrl/observe/src/page_support.h"
#include "stdctrl/observe/src/range_calc.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr std::string_view kHolderGraph = pages::kBarGraphName;

}  // namespace

void ctrlBarHolder::UserControl_InitProperties() {
  graph_ = pages::addBarGraph(Controls());
  barVisible_ = true;
  graph_->Label("");
  graph_->Unit("");
  graph_->IndicatorsVisible(true);
}

void ctrlBarHolder::RefreshVariable(VXRHartTypes::_CVariable* variable) {
  if (!variable) plat::raiseError(plat::rt::ObjectNotSet);
  if (variable->Available() && !rangeSet_) {
    double low = 0, high = 0, limitLow = 0, limitHigh = 0;
    modRangeCalc::CalcRange(variable, low, high, limitLow, limitHigh);
    graph_->SetRange(low, high);
    rangeSet_ = true;
  }
  current_ = variable;
  const std::string language = pages::parentLanguage(*this);
  graph_->Label(pages::langText(variable->Label(), language));
  if (variable->GetAvailablePlain()) graph_->Value(modRangeCalc::GetScaledValue(variable));
  const std::string unit = variable->VariableUnit();
  graph_->Unit(pages::langText(unit.empty() ? variable->ConstantUnit() : unit, language));
  help_ = pages::langText(variable->Help(), language);
  graph_->SliderVisible(false);
  layout();
}

std::string ctrlBarHolder::Caption() { return graph_->Label(); }

void ctrlBarHolder::GetRange(double& min, double& max) { graph_->GetRange(min, max); }

void ctrlBarHolder::SetRange(double min, double max) { graph_->SetRange(min, max); }

std::int32_t ctrlBarHolder::BarColor() { return graph_->BarColor(); }

void ctrlBarHolder::BarColor(std::int32_t color) { graph_->BarColor(color); }

plat::ComPtr<VXRHartTypes::_CVariable> ctrlBarHolder::Variable() {
  plat::ComPtr<VXRHartComps::IDDComponents> model;
  if (auto page = plat::query<VXRHartComps::IDDDTMGUI>(plat::UserControl::Parent().objectPtr()))
    model = page->ComponentModel();
  if (!model) plat::raiseError(plat::rt::ObjectNotSet);
  return model->DDKernel()->ReadVariable(
      pages::definition(index_, VXRHartTypes::ddoKVariableDef).get());
}

void ctrlBarHolder::BarVisible(bool on) {
  if (on == barVisible_) return;
  barVisible_ = on;
  layout();
}

void ctrlBarHolder::UserControl_Resize() { layout(); }

void ctrlBarHolder::layout() {
  if (!graph_) return;
  const bool shown = barVisible_ && (!current_ || current_->Validity());
  std::int32_t h = 0, w = 0;
  if (shown) {
    plat::ControlHost& c = Controls();
    c.Move(kHolderGraph, 0, 0, ScaleWidth(), c.Height(kHolderGraph));
    h = roundToLong(c.Height(kHolderGraph));
    w = roundToLong(c.Width(kHolderGraph));
  }
  if (Height() != h)
    Size(Width(), h);
  else if (Width() != w)
    Size(w, Height());
}

}  // namespace VXRHCRVH__000Ctrl
