// The public face of the control library VXRHCRVH__000Ctrl: the ProgIDs of its classes and the
// interfaces its callers see.
//
// Contract:
// - ISubclass is the callback of window subclassing: a client registered for a message of a
//   window gets that message in WindowProc and answers the window procedure's result. Its own
//   class answers 0 and is in the class table only, never in the registry.
// - The library's error source is kLibraryName followed by the failing member's name.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/com/unknown.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kLibraryName = "VXRHCRVH__000Ctrl";
inline constexpr std::string_view kSubclassProgId = "VXRHCRVH__000Ctrl.ISubclass";

struct ISubclass : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{0CB1F553-8C63-47DB-BFF5-2373D0BE4961}",
                       "{AC90AD4A-4225-43EF-80CF-D701BF8849BA}");
  virtual std::int32_t WindowProc(std::int32_t hwnd, std::int32_t iMsg, std::int32_t wParam,
                                  std::int32_t lParam) = 0;
};

}  // namespace VXRHCRVH__000Ctrl
