#include "sdkmodules/trend/src/chart_calls.h"

#include <cmath>

#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"
#include "platform/win/clock.h"

namespace CRVHARTSDKTrend2::chart {

void put(plat::Unknown* chart, plat::DispId member, const plat::Variant& value) {
  plat::invokeById(chart, member, plat::DISPATCH_PROPERTYPUT, {value});
}

void put(plat::Unknown* chart, plat::DispId member, std::int32_t index,
         const plat::Variant& value) {
  plat::invokeById(chart, member, plat::DISPATCH_PROPERTYPUT, {plat::Variant(index), value});
}

double presentX(plat::Unknown* chart) {
  constexpr double kSecondsADay = 86400;
  const double wholeSecond =
      std::floor(plat::currentClock().now() * kSecondsADay + 1e-6) / kSecondsADay;
  const auto parts = plat::dateToParts(wholeSecond);
  if (!parts) plat::raiseError(plat::rt::InvalidCall, "ctrlStdTrend", "The clock is off the range");
  return call(chart, DateToX,
              {plat::Variant(parts->year), plat::Variant(parts->month), plat::Variant(parts->day),
               plat::Variant(parts->hour), plat::Variant(parts->minute),
               plat::Variant(parts->second), plat::Variant(0)})
      .toR8();
}

UpdateLockBracket::UpdateLockBracket(plat::Unknown* chart) : chart_(chart) {
  put(chart_, LockUpdate, plat::Variant(true));
}

UpdateLockBracket::~UpdateLockBracket() {
  plat::ignoreErrors([&] { put(chart_, LockUpdate, plat::Variant(false)); });
}

}  // namespace CRVHARTSDKTrend2::chart
