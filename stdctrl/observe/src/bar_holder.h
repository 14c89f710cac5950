// The bar holder ctrlBarHolder: one DD variable on a bar graph (ctrlBarGraph) of its own, for
// the observe page and its configuration dialog. Twips.
//
// Contract:
// - Made with the bar graph "ctrlBarGraph" visible and in front, its markers on, label and
//   unit empty; BarVisible True, RangeSet False.
// - RefreshVariable(v): the first time v is available, the bar graph's range becomes
//   CalcRange's display range (later ranges only by SetRange); then v becomes the current
//   variable, the label, unit (VariableUnit, else ConstantUnit) and help text the parts of the
//   page's language, the value (scaled by the type's factor, as the range is) is shown while v's
//   stored availability holds, the slider is hidden and the holder laid out. An error goes to
//   the caller with the steps before it done; CalcRange's (a type that is not numeric) leaves
//   RangeSet False and the current variable as it was.
// - Layout: shown while BarVisible and (no variable yet or the current one valid): the bar
//   graph takes the inner width and the holder its height and width; not shown: zero height and
//   width.
// - Variable reads Index through the kernel of the parent's component model (raises 91 without
//   one). The page's language is the parent's LanguageID as a GUI.
#pragma once

#include <string>

#include "ddtypes/ddtypes.h"
#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlBarHolder final : public ObserveControl<_ctrlBarHolder> {
 public:
  void RefreshVariable(VXRHartTypes::_CVariable* variable) override;
  std::string Caption() override;
  void GetRange(double& min, double& max) override;
  void SetRange(double min, double max) override;
  std::int32_t BarColor() override;
  void BarColor(std::int32_t color) override;
  plat::ComPtr<VXRHartTypes::_CVariable> Variable() override;
  plat::ComPtr<VXRHartTypes::_CVariable> CurrentVariable() override { return current_; }
  void CurrentVariable(VXRHartTypes::_CVariable* variable) override { RefreshVariable(variable); }
  bool BarVisible() override { return barVisible_; }
  void BarVisible(bool on) override;
  std::string Index() override { return index_; }
  void Index(std::string_view name) override { index_ = std::string(name); }
  std::string Help() override { return help_; }
  void Help(std::string_view text) override { help_ = std::string(text); }

  bool RangeSet() const { return rangeSet_; }

 private:
  friend struct BarHolderProbe;

  void UserControl_InitProperties() override;
  void UserControl_Resize() override;
  void layout();

  plat::ComPtr<_ctrlBarGraph> graph_;
  plat::ComPtr<VXRHartTypes::_CVariable> current_;
  std::string index_, help_;
  bool barVisible_ = true;
  bool rangeSet_ = false;
};

}  // namespace VXRHCRVH__000Ctrl
