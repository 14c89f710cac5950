// The dispatch identifiers of the chart component's value axis ("CURVIXLib.Scale"), an
// outside component the slider and the bar graph place and call late bound.
#pragma once

#include <string_view>

#include "platform/dispatch/dispatch.h"

namespace VXRHCRVH__000Ctrl::chart {

inline constexpr std::string_view kScaleProgId = "CURVIXLib.Scale";
inline constexpr plat::DispId kFont = -512, kCaption = -518, kTickSize = 9, kMarginRight = 13,
                              kMarginLeft = 14, kRangeMin = 15, kRangeMax = 16, kResolution = 17,
                              kActualMin = 18, kActualMax = 19, kInteractive = 27,
                              kValueToPoint = 43;

inline plat::Variant get(plat::Unknown* scale, plat::DispId id) {
  return plat::invokeById(scale, id, plat::DISPATCH_PROPERTYGET, {});
}
inline void put(plat::Unknown* scale, plat::DispId id, const plat::Variant& v) {
  plat::invokeById(scale, id, plat::DISPATCH_PROPERTYPUT, {v});
}

}  // namespace VXRHCRVH__000Ctrl::chart
