// The library's empty class of the function windows' callback interface (IActiveXCallBack of
// interfaces/library/fdt_callbacks.h): its members do nothing and answer False. The library's
// class table registers it under the name of its interface; the business object is the
// object that really answers the interface.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaces/library/fdt_callbacks.h"
#include "platform/com/unknown.h"

namespace VXRHCRVH__000Vav {

class EmptyActiveXCallBack final : public plat::Implements<IActiveXCallBack> {
 public:
  bool ActiveXControlInit(std::int32_t) override { return false; }
  bool ActiveXControlRelease(std::int32_t) override { return false; }
  void ActiveXControlOpened(std::string_view) override {}
  void ActiveXControlClosed(std::string_view) override {}
};

}  // namespace VXRHCRVH__000Vav
