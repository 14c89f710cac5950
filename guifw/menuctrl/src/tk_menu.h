// The popup-menu class: a composite control on dialog template 112 with the stock Enabled
// property only. Putting it marks the control changed, tells the site the property changed and
// redraws the window.
#pragma once

#include "guifw/menuctrl/menu_ctrl.h"
#include "platform/ui/composite_control.h"

namespace CRVH__000DtmMenuCtrl {

class CTKMenu final : public plat::ui::CompositeControlFaces<CRVH__000DTMMENUCTRLLib::ITKMenu> {
 public:
  CTKMenu();
  plat::HRESULT put_Enabled(std::int16_t enabled) override;
  plat::HRESULT get_Enabled(std::int16_t* enabled) override;
  bool changed() const { return changed_; }

 private:
  std::int16_t enabled_ = -1;
  bool changed_ = false;
};

}  // namespace CRVH__000DtmMenuCtrl
