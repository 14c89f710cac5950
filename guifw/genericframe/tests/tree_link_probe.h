// What the tree's observation link tests read of a link's registrations, which the tree itself
// never asks for: a slot's handles, whether its attribute observer is there, its object id, the
// manager held and the attribute observed.
#pragma once

#include <cstdint>

#include "guifw/base/base_dtm_object.h"

namespace GuiFrameworkBase {

struct TreeLinkProbe {
  using Link = CBaseDtmObject;
  static Link::SDKHANDLE observerHandle(const Link& l, std::int32_t slot) {
    return Link::isSlot(slot) ? l.slots_[slot].observerHandle : 0;
  }
  static Link::SDKHANDLE callbackHandle(const Link& l, std::int32_t slot) {
    return Link::isSlot(slot) ? l.slots_[slot].callbackHandle : 0;
  }
  static bool isAttached(const Link& l, std::int32_t slot) {
    return Link::isSlot(slot) && l.slots_[slot].attributeObserver;
  }
  static SdkTypeCatalog::ISDKDDObjectID* objectId(const Link& l, std::int32_t slot) {
    return Link::isSlot(slot) ? l.slots_[slot].objectId.get() : nullptr;
  }
  static SdkTypeCatalog::ISDKManager* manager(const Link& l) { return l.manager_.get(); }
  static Link::Attribute attribute(const Link& l) { return l.attribute_; }
};

}  // namespace GuiFrameworkBase
