// What the tests of the variable link and of the button display read of a link, which its
// controls never ask for: whether an element is entered, the DD processing it holds and the menu
// id of a slot (null for a slot other than 0 and 1).
#pragma once

#include <cstdint>

#include "guifw/base/sdk_variable_link.h"

namespace GuiFrameworkBase {

struct VariableLinkProbe {
  static bool isEntered(const CSdkVariableLink& l) { return l.entered_ != 0; }
  static SdkTypeCatalog::ISDKDDProcessing* processing(const CSdkVariableLink& l) {
    return l.processing_.get();
  }
  static SdkTypeCatalog::ISDKDDObjectID* menuId(const CSdkVariableLink& l, std::int32_t slot) {
    return slot == 0 || slot == 1 ? l.menuIds_[slot].get() : nullptr;
  }
};

}  // namespace GuiFrameworkBase
