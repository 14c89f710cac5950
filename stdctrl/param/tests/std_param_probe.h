// What the page control's tests and benchmark read of its stack, edited item and menu names,
// which nothing outside the control asks for.
#pragma once

#include "stdctrl/param/src/std_param.h"

namespace VXRHCRVH__000Ctrl {

struct StdParamProbe {
  static VXRControls::_VXRDisplayStack* Stack(const ctrlStdParam& m) { return m.stack_.get(); }
  static plat::ComPtr<VXRControls::_clsVXRParam> CurrentItem(const ctrlStdParam& m) {
    return m.currentItem_;
  }
  static const std::string& EnteredMenuName(const ctrlStdParam& m) { return m.enteredMenuName_; }
  static const std::string& StartMenuName(const ctrlStdParam& m) { return m.startMenuName_; }
};

}  // namespace VXRHCRVH__000Ctrl
