// The state image list control VXRImageList: the pictures of the state and message icons by
// vxrImageId, shared by reference by every page that is handed the list.
//
// Contract:
// - Elements 0 to 18 of the control array "imgList" are made with the control, holding the
//   state pictures; 15 to 18 show in one row (top 75, left 10, 50, 90, 130 pixels), the others
//   are hidden.
// - Image(id) answers the element's picture; an index without an element raises the control
//   array's 340. Assigning a picture loads a missing element first (hidden); assigning null
//   unloads an element added at run time, raises 362 for one of 0 to 18 (which keeps its
//   picture) and does nothing where there is no element.
// - GetNextFreeImageIndex answers the highest index in use plus 1.
// - Paint: the box of the inner size outlined in ForeColor and filled with BackColor, then three
//   white boxes from (3i, 3i) to (width - 13 + 3i, height - 13 + 3i), i = 1 to 3.
#pragma once

#include "ddcontrols/controls.h"
#include "ddcontrols/src/control_base.h"

namespace VXRControls {

class VXRImageList final : public ControlBase<_VXRImageList> {
 public:
  VXRImageList();
  ~VXRImageList() override;

  plat::ComPtr<plat::IPicture> Image(std::int32_t imageId) override;
  void Image(std::int32_t imageId, plat::IPicture* picture) override;
  std::int32_t GetNextFreeImageIndex() override;

  plat::EventTable Events() override { return {}; }
  std::string_view ClassName() override { return "VXRImageList"; }

 private:
  std::span<const plat::DesignedControl> designedControls() const override;
  void UserControl_InitProperties() override;
  void UserControl_ReadProperties(plat::ControlPropertyBag& bag) override;
  void UserControl_Paint(plat::Canvas& canvas) override;
  void fill();
};

}  // namespace VXRControls
