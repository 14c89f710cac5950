#include "guifw/menuctrl/src/tk_menu.h"

#include "guifw/menuctrl/src/menu_templates.h"
#include "platform/win/win.h"

namespace CRVH__000DtmMenuCtrl {

CTKMenu::CTKMenu() : ControlFaces(MenuLibraryInstance(), kTKMenuDialog) {}

plat::HRESULT CTKMenu::put_Enabled(std::int16_t enabled) {
  enabled_ = enabled ? -1 : 0;
  changed_ = true;
  if (auto* s = site()) s->PropertyChanged("Enabled");
  if (hWnd()) plat::InvalidateRect(hWnd(), nullptr);
  return plat::S_OK;
}

plat::HRESULT CTKMenu::get_Enabled(std::int16_t* enabled) {
  if (!enabled) return plat::E_POINTER;
  *enabled = enabled_;
  return plat::S_OK;
}

}  // namespace CRVH__000DtmMenuCtrl
