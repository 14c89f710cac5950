// The marker ctrlIndicator: a picture that is also the control's mask, so that its pixels of
// the mask colour are neither drawn nor part of the control.
//
// Contract:
// - Made with a white background, the mask colour red (0x0000FF), a 13 x 13 picture of the
//   mask colour, 585 x 525 twips.
// - Picture (object assignment) sets picture and mask picture alike; MaskColor is the
//   transparent colour of both.
// - Saved properties "Picture" and "MaskColor", always written; read in that order, each with
//   the current value as default.
#pragma once

#include "stdctrl/observe/src/observe_control.h"
#include "stdctrl/observe/src/observe_interfaces.h"

namespace VXRHCRVH__000Ctrl {

class ctrlIndicator final : public ObserveControl<_ctrlIndicator> {
 public:
  ctrlIndicator();

  plat::ComPtr<plat::IPicture> Picture() override { return picture_; }
  void Picture(plat::IPicture* picture) override;
  std::int32_t MaskColor() override {
    return static_cast<std::int32_t>(plat::UserControl::MaskColor());
  }
  void MaskColor(std::int32_t color) override;

 private:
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_WriteProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Paint(plat::Canvas& canvas) override;

  plat::ComPtr<plat::IPicture> picture_;
};

}  // namespace VXRHCRVH__000Ctrl
