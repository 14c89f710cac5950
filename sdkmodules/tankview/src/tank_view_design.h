// The numbers the tank view's window and its rules use, and the number of a value.
#pragma once

#include <cstdint>

#include "platform/automation/variant.h"
#include "platform/win/win.h"

namespace CRVTankView_E4 {

// The system colours the panels take: inactive border, application workspace, window.
inline constexpr plat::COLORREF kSystemColour11 = 0x8000000B, kSystemColour12 = 0x8000000C,
                                kSystemColour5 = 0x80000005;
// The content panel scrolls below its design size: ranges of the bars, their small step.
inline constexpr std::int32_t kScrollMin = 3, kScrollWidth = 650, kScrollHeight = 460,
                              kScrollStep = 10;

// The value as a number: Empty, Null and a text that is no number raise (13, 94).
double numberOf(const plat::Variant& v);

}  // namespace CRVTankView_E4
