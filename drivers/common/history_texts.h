// The texts of a history event's time of occurrence and its duration that several models give
// in the same words; each is held once.
#pragma once

#include <string_view>

namespace DriverFramework::HistoryTexts {

inline constexpr std::string_view kOccurredHelp =
    "The elapsed time when fault or warning occurred.";
inline constexpr std::string_view kDurationHelp =
    " When a fault or warning is cleared, the difference between the present elapsed time and "
    "the time recorded when the event occurred is recorded as the duration.";

}  // namespace DriverFramework::HistoryTexts
