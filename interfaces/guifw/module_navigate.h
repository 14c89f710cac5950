// What a page or a hosted module may ask of the frame that shows it: open a path of the
// navigation tree ("module/item/item..."). Declared in no type library; result-code interface.
#pragma once

#include <string_view>

#include "platform/objects/unknown.h"

namespace GuiFrameworkContracts {

struct ISTDGUIModuleNavigateCB : plat::Unknown {
  PLAT_INTERFACE(plat::Unknown, "{264ecc40-5e85-46af-99d4-52bdcc1412ba}");
  // Nothing; S_OK.
  virtual plat::HRESULT NavigateDetach() = 0;
  // The path goes to the navigation tree.
  virtual plat::HRESULT NavigateTreePath(std::string_view path) = 0;
};

}  // namespace GuiFrameworkContracts
