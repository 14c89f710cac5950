// What the library's controls name alike: the system colours they use, the keys they test,
// the context menu's entries, the hover poll and the event arguments of keys and menu choices.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/automation/variant.h"
#include "platform/ui/control_events.h"

namespace VXRControls::shared {

inline constexpr std::uint32_t kButtonFace = 0x8000000F, kButtonText = 0x80000012,
                               kGrayText = 0x80000011, kWindowColor = 0x80000005,
                               kWindowText = 0x80000008;
inline constexpr int kVkSpace = 32, kVkEnter = 13, kVkTab = 9, kVkF10 = 121, kShiftBit = 1;
// The context menu's control array (element 0 the hidden "&Help" placeholder) and the child
// timer of the hover poll.
inline constexpr std::string_view kContextEntries = "mnuContextItem";
inline constexpr std::string_view kHitTimer = "tmrHit";
inline constexpr std::int32_t kHitInterval = 70;

inline constexpr plat::EventArgument kIndexArgument[] = {{"Index", plat::VT_I2, true}};
inline constexpr plat::EventArgument kKeyArguments[] = {{"KeyCode", plat::VT_I2, true},
                                                        {"Shift", plat::VT_I2, true}};
inline constexpr plat::EventArgument kKeyAsciiArgument[] = {{"KeyAscii", plat::VT_I2, true}};

// An Integer (16-bit) as events and check states carry it.
inline plat::Variant integer(int v) { return plat::Variant(static_cast<std::int16_t>(v)); }

}  // namespace VXRControls::shared
