// The look-ups in the online state machine's tables.
#include "stdlib/comm/online_transitions.h"

#include <algorithm>

namespace VXRHCRVH__000Vav {

namespace {

constexpr std::array<std::string_view, 8> kCheckStateNames{
    "ccsInitial",         "ccsNotActive", "ccsConnecting",  "ccsCheckRequest",
    "ccsCheckInProgress", "ccsChecked",   "ccsWrongDevice", "ccsNoDevice"};

}  // namespace

const OnlineTransition* findOnlineTransition(std::int32_t from, std::int32_t to) noexcept {
  for (const OnlineTransition& row : kOnlineTransitions) {
    if (row.target != to) continue;
    if (row.from[0] == kAnySource || row.from[0] == from || row.from[1] == from) return &row;
  }
  return nullptr;
}

bool CheckStateChangeAllowed(std::int32_t from, std::int32_t to) noexcept {
  if (to < ccsNotActive || to > ccsNoDevice) return false;
  const auto& sources = kCheckStateChanges[static_cast<std::size_t>(to)].from;
  return std::find(sources.begin(), sources.end(), from) != sources.end();
}

std::string_view CheckStateName(std::int32_t state) noexcept {
  if (state < ccsInitial || state > ccsNoDevice) return {};
  return kCheckStateNames[static_cast<std::size_t>(state + 1)];
}

}  // namespace VXRHCRVH__000Vav
