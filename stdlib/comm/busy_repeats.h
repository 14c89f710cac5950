// How often, and how far apart, a command is sent again while the device answers busy
// (response code 32). The synchronous execution sends its attempts back to back; a job's
// transactions wait the busy time between two attempts.
//
// - busyAttempts: the attempts a command gets in all, the component model's "__VXR__RETRYNO"
//   (5 when it has none or it cannot be read); 0 or below gives one attempt.
// - busyTimeSetting: the value "BusyTimeout" of "SOFTWARE\Vexor\HART" in milliseconds, read as
//   a 32-bit number; kDefaultBusyTimeMs when it is missing, unreadable or negative.
#pragma once

#include <cstdint>

#include "interfaces/hartcomps/components.h"

namespace VXRHCRVH__000Vav {

inline constexpr std::int16_t kDefaultRetries = 5;
inline constexpr std::int32_t kDefaultBusyTimeMs = 500;

std::int16_t busyAttempts(VXRHartComps::IDDComponents* model);
std::int32_t busyTimeSetting();

}  // namespace VXRHCRVH__000Vav
