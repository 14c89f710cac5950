// The tables of a component model's online state machine and of the connection check beside it.
// - OnlineStateCategory: 0 for "no connection" (0), 1 for the states up to 9 (negative ones
//   included), 2 for 10 to 99, 3 for 100 and above; the frame hears of a change of category.
// - findOnlineTransition: the first row whose target is the new state and whose sources hold
//   the old one, or null for a refused change. A change to 0 is found from every state; only
//   from 1 it counts as valid (OnlineTransition::validFromNotConnectedOnly).
// - CheckStateChangeAllowed: whether the connection check may move from one state to another;
//   every value outside -1..6 is refused as a target.
// Pure data and look-ups: nothing here fails.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace VXRHCRVH__000Vav {

// The online states.
enum OnlineState : std::int32_t {
  osNoConnection = 0,
  osNotConnected = 1,
  osNoDevice = 2,
  osWrongDevice = 3,
  osPrepareDisconnect = 10,
  osDisconnecting = 11,
  osConnecting = 20,
  osCheckConnection = 21,
  osConnected = 100,
};

// The states of the connection check.
enum CheckState : std::int32_t {
  ccsInitial = -1,
  ccsNotActive = 0,
  ccsConnecting = 1,
  ccsCheckRequest = 2,
  ccsCheckInProgress = 3,
  ccsChecked = 4,
  ccsWrongDevice = 5,
  ccsNoDevice = 6,
};

// What the state machine does on an accepted change; one value per row of the table.
enum class OnlineAction : std::uint8_t {
  ReleaseCommunication,         // -> 0
  DisconnectDone,               // 11 -> 1
  CommunicationSet,             // 0 -> 1
  ConnectAbandoned,             // 20 -> 1
  ConnectionEnded,              // 100, 21 -> 1
  ConnectFailed,                // 20 -> 2
  LostWhileChecking,            // 21 -> 2
  LostWhileConnected,           // 100 -> 2
  WrongDeviceFound,             // 21 -> 3
  PrepareDisconnect,            // 100, 21 -> 10
  PrepareDisconnectAfterLoss,   // 3, 2 -> 10
  PrepareDisconnectConnecting,  // 20 -> 10
  SendDisconnect,               // 10 -> 11
  SendConnect,                  // 1 -> 20
  EnterCheck,                   // 20 -> 21
  CheckPassed,                  // 21 -> 100
  DisconnectFailed,             // 11 -> 100
};

struct OnlineTransition {
  std::int32_t target;
  // The sources; kAnySource in the first place accepts every state.
  std::array<std::int32_t, 2> from;
  OnlineAction action;
  bool validFromNotConnectedOnly = false;
};

inline constexpr std::int32_t kAnySource = INT32_MIN;
inline constexpr std::int32_t kNoSource = INT32_MIN + 1;

inline constexpr std::array<OnlineTransition, 17> kOnlineTransitions{{
    {osNoConnection, {kAnySource, kNoSource}, OnlineAction::ReleaseCommunication, true},
    {osNotConnected, {osDisconnecting, kNoSource}, OnlineAction::DisconnectDone},
    {osNotConnected, {osNoConnection, kNoSource}, OnlineAction::CommunicationSet},
    {osNotConnected, {osConnecting, kNoSource}, OnlineAction::ConnectAbandoned},
    {osNotConnected, {osConnected, osCheckConnection}, OnlineAction::ConnectionEnded},
    {osNoDevice, {osConnecting, kNoSource}, OnlineAction::ConnectFailed},
    {osNoDevice, {osCheckConnection, kNoSource}, OnlineAction::LostWhileChecking},
    {osNoDevice, {osConnected, kNoSource}, OnlineAction::LostWhileConnected},
    {osWrongDevice, {osCheckConnection, kNoSource}, OnlineAction::WrongDeviceFound},
    {osPrepareDisconnect, {osConnected, osCheckConnection}, OnlineAction::PrepareDisconnect},
    {osPrepareDisconnect, {osWrongDevice, osNoDevice}, OnlineAction::PrepareDisconnectAfterLoss},
    {osPrepareDisconnect, {osConnecting, kNoSource}, OnlineAction::PrepareDisconnectConnecting},
    {osDisconnecting, {osPrepareDisconnect, kNoSource}, OnlineAction::SendDisconnect},
    {osConnecting, {osNotConnected, kNoSource}, OnlineAction::SendConnect},
    {osCheckConnection, {osConnecting, kNoSource}, OnlineAction::EnterCheck},
    {osConnected, {osCheckConnection, kNoSource}, OnlineAction::CheckPassed},
    {osConnected, {osDisconnecting, kNoSource}, OnlineAction::DisconnectFailed},
}};

// Each action belongs to exactly one row, in the order of the enumeration.
constexpr bool actionsInRowOrder() {
  for (std::size_t i = 0; i < kOnlineTransitions.size(); ++i)
    if (static_cast<std::size_t>(kOnlineTransitions[i].action) != i) return false;
  return true;
}
static_assert(actionsInRowOrder());

// The connection check's allowed sources per target state (0..6).
struct CheckStateChange {
  std::int32_t target;
  std::array<std::int32_t, 5> from;  // kNoSource fills the unused places
};

inline constexpr std::array<CheckStateChange, 7> kCheckStateChanges{{
    {ccsNotActive, {ccsInitial, ccsConnecting, ccsChecked, ccsWrongDevice, ccsNoDevice}},
    {ccsConnecting, {ccsNotActive, ccsWrongDevice, ccsNoDevice, kNoSource, kNoSource}},
    {ccsCheckRequest, {ccsConnecting, ccsChecked, kNoSource, kNoSource, kNoSource}},
    {ccsCheckInProgress, {ccsCheckRequest, kNoSource, kNoSource, kNoSource, kNoSource}},
    {ccsChecked, {ccsCheckInProgress, kNoSource, kNoSource, kNoSource, kNoSource}},
    {ccsWrongDevice, {ccsCheckInProgress, kNoSource, kNoSource, kNoSource, kNoSource}},
    {ccsNoDevice, {ccsConnecting, ccsCheckRequest, ccsChecked, kNoSource, kNoSource}},
}};

constexpr bool checkTargetsInOrder() {
  for (std::size_t i = 0; i < kCheckStateChanges.size(); ++i)
    if (kCheckStateChanges[i].target != static_cast<std::int32_t>(i)) return false;
  return true;
}
static_assert(checkTargetsInOrder());

constexpr std::int32_t OnlineStateCategory(std::int32_t state) noexcept {
  if (state == 0) return 0;
  if (state <= 9) return 1;
  if (state <= 99) return 2;
  return 3;
}

const OnlineTransition* findOnlineTransition(std::int32_t from, std::int32_t to) noexcept;
bool CheckStateChangeAllowed(std::int32_t from, std::int32_t to) noexcept;
// The name of a check state ("ccsChecked"); empty for a value without one.
std::string_view CheckStateName(std::int32_t state) noexcept;

}  // namespace VXRHCRVH__000Vav
