#include "stdlib/infra/online_state.h"

namespace VXRHCRVH__000Vav {

std::string_view OnlineStateName(std::int32_t state) noexcept {
  switch (state) {
    case 0: return "DTMOnlineStateNoConnection";
    case 1: return "DTMOnlineStateNotConnected";
    case 2: return "DTMOnlineStateNoDevice";
    case 3: return "DTMOnlineStateWrongDevice";
    case 10: return "DTMOnlineStatePrepareDisonnect";
    case 11: return "DTMOnlineStateDisconnecting";
    case 20: return "DTMOnlineStateConnecting";
    case 21: return "DTMOnlineStateCheckConnection";
    case 100: return "DTMOnlineStateConnected";
    default: return {};
  }
}

}  // namespace VXRHCRVH__000Vav
