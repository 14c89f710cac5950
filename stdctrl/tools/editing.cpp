// The editing of a page item, its write-back, the write-as-one tracking of edit display pages,
// the action items, the close of a page and the item information tooltip.
#include "platform/errors/errors.h"
#include "stdctrl/tools/tools_module.h"

namespace VXRHCRVH__000Ctrl::ToolsModule {

namespace {
[[noreturn]] void notYet() { plat::raiseError(plat::E_NOTIMPL); }
}  // namespace

void StartEditing(VXRHartComps::IDDComponents*, plat::ComPtr<VXRControls::_clsVXRParam>&,
                  VXRControls::_VXRDisplayStack*, std::int32_t, std::int32_t,
                  VXRHCRVH__000Vav::IGuiCtrl*, bool) {
  notYet();
}
void StopEditing(VXRHartComps::IDDComponents*, plat::ComPtr<VXRControls::_clsVXRParam>&,
                 VXRControls::_VXRDisplayStack*, VXRHCRVH__000Vav::IGuiCtrl*, bool) {
  notYet();
}
void RefreshParamStateToolTip(VXRControls::_VXRDisplayStack*, std::int32_t, std::int32_t) {
  notYet();
}
void TrackWriteAsOne(VXRHartComps::IDDComponents*, VXRControls::_VXRDisplay*,
                     VXRControls::_clsVXRParam*, bool) {
  notYet();
}
void ExecuteAction(VXRHartComps::IDDComponents*, VXRHCRVH__000Vav::IGuiCtrl*,
                   VXRControls::_VXRDisplayStack*, std::int32_t, std::int32_t) {
  notYet();
}
void ClosePage(VXRHartComps::IDDComponents*, VXRControls::_VXRDisplayStack*,
               plat::ComPtr<VXRControls::_clsVXRParam>&, std::int32_t, bool,
               VXRHCRVH__000Vav::IGuiCtrl*) {
  notYet();
}
void ShowItemInfo(VXRControls::_VXRDisplayStack*, std::int32_t, std::int32_t) { notYet(); }

}  // namespace VXRHCRVH__000Ctrl::ToolsModule
