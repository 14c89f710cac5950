// frmCurveAssignment: the modal dialog of the trend page in which the user chooses the
// variable of each of the six curves among the valid variables of the page's start menu.
//
// Contract:
// - The caller sets menu (its variable items' obj holding the variables) and VarField(0..5),
//   shows the form modally and reads OkPressed and VarField afterwards. VarField outside 0 to 5
//   raises E_INVALIDARG.
// - Each row i lists entry 0 " - not assigned - " (item data 0) and one entry per valid
//   variable of the menu, "Label [unit]" (the constant unit before the variable unit), with the
//   item's position in the menu as item data; the row's current variable is preselected by
//   definition. The row labels read "&1. Curve" to "&6. Curve" in the current language.
// - OK sets every VarField from its row (entry 0: none) and OkPressed; Cancel and the window's
//   close button change nothing.
#pragma once

#include <array>

#include "ddtypes/ddtypes.h"
#include "platform/ui/form.h"

namespace VXRHCRVH__000Ctrl {

class frmCurveAssignment final : public plat::Form {
 public:
  frmCurveAssignment();

  void menu(VXRHartTypes::_CMenu* m) { menu_ = m; }
  plat::ComPtr<VXRHartTypes::_CMenu> menu() const { return menu_; }
  plat::ComPtr<VXRHartTypes::_CVariable> VarField(int index) const;
  void VarField(int index, VXRHartTypes::_CVariable* var);
  bool OkPressed() const { return okPressed_; }

 protected:
  std::span<const plat::DesignedControl> designedControls() const override;
  void Form_Load() override;

 private:
  void okClicked();

  plat::ComPtr<VXRHartTypes::_CMenu> menu_;
  std::array<plat::ComPtr<VXRHartTypes::_CVariable>, 6> vars_;
  bool okPressed_ = false;
};

}  // namespace VXRHCRVH__000Ctrl
