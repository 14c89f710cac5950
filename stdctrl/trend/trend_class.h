// The trend page's class as the control library's class table names it: its ProgID, its
// default interface (which carries the class identifier) and the function that makes one. The
// page itself is stdctrl/trend/src/std_trend.h.
#pragma once

#include <string_view>

#include "platform/objects/unknown.h"

namespace VXRHCRVH__000Ctrl {

inline constexpr std::string_view kStdTrendProgId = "VXRHCRVH__000Ctrl.ctrlStdTrend";

struct _ctrlStdTrend : plat::Unknown {
  PLAT_CLASS_INTERFACE(plat::Unknown, "{6B3F1E42-8C2D-4A57-9E10-3D4C5B6A7F81}",
                       "{0D7CA5DF-F2B3-435B-92E0-BFFF86B29E04}");
};

// A new trend page asked for the interface.
plat::HRESULT createStdTrend(const plat::Iid& iid, void** out);

}  // namespace VXRHCRVH__000Ctrl
