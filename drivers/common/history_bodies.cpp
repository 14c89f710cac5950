// The shown history's entries and the status handling of its reads.
#include "drivers/common/history_bodies.h"

#include <string>

#include "drivers/common/method_locals.h"

namespace DriverFramework::HistoryBodies {

using plat::Variant;

namespace {

constexpr std::int32_t kColdStart = 0x20;

void assignEntry(MethodRun& run, const BodyReference& at, std::int32_t k, float value,
                 bool isFloat) {
  const std::string name = referencedName(run.context(), at, Variant(k));
  if (isFloat)
    run.lib().Fassign(name, value);
  else
    run.lib().Iassign(name, static_cast<std::int16_t>(value));
}

}  // namespace

void clearEntry(MethodRun& run, const Sites& sites, std::int32_t k, std::int16_t unknownStatus) {
  assignEntry(run, sites[kMarker], k, 0, false);
  assignEntry(run, sites[kStatus], k, unknownStatus, false);
  assignEntry(run, sites[kOccurred], k, 0, true);
  assignEntry(run, sites[kOccurredUnits], k, kSeconds, false);
  assignEntry(run, sites[kDuration], k, 0, true);
  assignEntry(run, sites[kDurationUnits], k, kSeconds, false);
}

void copyEntries(MethodRun& run, const Sites& sites, const EventStore& store, std::int32_t count) {
  for (std::int32_t k = 1; k <= kShown; ++k) {
    const auto at = static_cast<std::size_t>(k);
    assignEntry(run, sites[kOccurredUnits], k, static_cast<float>(store.occurredUnits[at]), false);
    assignEntry(run, sites[kDurationUnits], k, static_cast<float>(store.durationUnits[at]), false);
    assignEntry(run, sites[kMarker], k, static_cast<float>(count - k + 1), false);
    assignEntry(run, sites[kStatus], k, static_cast<float>(store.status[at]), false);
    assignEntry(run, sites[kOccurred], k, store.occurred[at], true);
    assignEntry(run, sites[kDuration], k, store.duration[at], true);
  }
}

void readHandling(VXRHartComps::IDDBuiltinLib& lib) {
  ignoreAllStatus(lib);
  lib.SetDeviceStatus(kColdStart, VXRHartComps::ddbhT__ABORT__);
}

}  // namespace DriverFramework::HistoryBodies
