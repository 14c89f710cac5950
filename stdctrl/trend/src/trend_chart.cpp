#include "stdctrl/trend/src/trend_chart.h"

#include "platform/automation/oledate.h"
#include "platform/errors/errors.h"
#include "platform/win/clock.h"

namespace VXRHCRVH__000Ctrl::trend {

void put(plat::Unknown* chart, plat::DispId member, const plat::Variant& value) {
  plat::invokeById(chart, member, plat::DISPATCH_PROPERTYPUT, {value});
}

void put(plat::Unknown* chart, plat::DispId member, std::int32_t index,
         const plat::Variant& value) {
  plat::invokeById(chart, member, plat::DISPATCH_PROPERTYPUT, {plat::Variant(index), value});
}

std::string titleOfScale(plat::Unknown* chart, int scale) {
  if (scale == 0) return get(chart, id::TimeTitle).toText();
  return get(chart, id::ScaleTitle, {plat::Variant(scale)}).toText();
}

void setTitleOfScale(plat::Unknown* chart, int scale, std::string_view title) {
  if (scale == 0)
    put(chart, id::TimeTitle, plat::Variant(std::string(title)));
  else
    put(chart, id::ScaleTitle, scale, plat::Variant(std::string(title)));
}

double presentChartTime(plat::Unknown* chart) {
  const auto parts = plat::dateToParts(plat::currentClock().now());
  if (!parts) plat::raiseError(plat::rt::InvalidCall);
  return call(chart, id::ToChartTime,
              {plat::Variant(parts->year), plat::Variant(parts->month), plat::Variant(parts->day),
               plat::Variant(parts->hour), plat::Variant(parts->minute),
               plat::Variant(parts->second), plat::Variant(0)})
      .toR8();
}

ChartUpdateLock::ChartUpdateLock(plat::Unknown* chart) : chart_(chart) {
  put(chart_, id::UpdateLock, plat::Variant(true));
}

ChartUpdateLock::~ChartUpdateLock() {
  plat::ignoreErrors([&] { put(chart_, id::UpdateLock, plat::Variant(false)); });
}

}  // namespace VXRHCRVH__000Ctrl::trend
