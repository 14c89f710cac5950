// The event history: read and clear. The cancel, the abort methods and the event value copy are
// kept in the shared content (drivers/shared/vireo3xr2_shared_bodies.cpp), as other models bind
// them.
#include <array>

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_bodies.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

using DriverFramework::BodyReference;
using DriverFramework::MethodRun;
using DriverFramework::runBody;
using plat::Variant;

namespace {

constexpr std::string_view kViewer = "CRV_History_Status_viewer";
// The viewer's states.
constexpr std::int16_t kReadFailed = 2, kClearFailed = 3, kReading = 36, kClearing = 37,
                       kReadDone = 129, kCleared = 132, kClearCancelled = 133;
constexpr std::int16_t kNoEvent = 33, kSeconds = 51;
// The response code of 220 after the last earlier event.
constexpr std::int16_t kNoEarlierEvent = 29;
// The events the history arrays show, and the most the read keeps.
constexpr std::int32_t kShown = 19, kKept = 49;

// The six history arrays in the order of their reset, with the value each element takes.
struct HistoryArray {
  std::string_view name;
  float reset;
  bool isFloat;
};
constexpr std::array<HistoryArray, 6> kHistoryArrays{{{"MarkerArray", 0, false},
                                                      {"Status_eventArray", kNoEvent, false},
                                                      {"Time_OccurredArray", 0, true},
                                                      {"Occurred_unitsArray", kSeconds, false},
                                                      {"DurationArray", 0, true},
                                                      {"Duration_unitsArray", kSeconds, false}}};

// The references of the six arrays from the site of the first, one line each.
constexpr std::array<BodyReference, 6> sixSites(std::int32_t firstLine, std::int32_t column) {
  std::array<BodyReference, 6> sites{};
  for (std::size_t a = 0; a < sites.size(); ++a)
    sites[a] = elementAt(kHistoryArrays[a].name, kHistoryInclude,
                         firstLine + static_cast<std::int32_t>(a), column);
  return sites;
}
constexpr auto kReadResetSites = sixSites(618, 60);
constexpr auto kClearResetSites = sixSites(545, 60);

void assignElement(MethodRun& run, const BodyReference& reference, std::int32_t k, float value,
                   bool isFloat) {
  const std::string name = elementName(run, reference, k);
  if (isFloat)
    run.lib().Fassign(name, value);
  else
    run.lib().Iassign(name, static_cast<std::int16_t>(value));
}

// Element K of every history array back to no event.
void resetEvent(MethodRun& run, const std::array<BodyReference, 6>& sites, std::int32_t k) {
  for (std::size_t a = 0; a < kHistoryArrays.size(); ++a)
    assignElement(run, sites[a], k, kHistoryArrays[a].reset, kHistoryArrays[a].isFloat);
}

// The events read, element n the n-th (the most recent first); element 0 unused.
struct EventTables {
  std::array<std::int32_t, kKept + 1> status{}, occurredUnits{}, durationUnits{};
  std::array<float, kKept + 1> occurred{}, duration{};
};

// Reads the present status, then the earlier events one by one, and shows the first nineteen.
void historyRead(MethodRun& run) {
  auto status = charArray(3);
  EventTables events;
  auto& lib = run.lib();
  ignoreAllStatus(lib);
  lib.SetDeviceStatus(0x20, VXRHartComps::ddbhT__ABORT__);  // the device restarted
  lib.AddAbortMethod(AbortMethods::kHistoryRefreshAbort);
  lib.Iassign("EventsFound", 0);
  lib.Iassign("Status_event_local", kNoEvent);
  for (std::int32_t k = 1; k <= kShown; ++k) {
    resetEvent(run, kReadResetSites, k);
    events.status[static_cast<std::size_t>(k)] = kNoEvent;
  }
  const std::int32_t count = lib.IntValue("CRV_History_MaxNumberOfEvents");
  lib.Iassign(kViewer, kReading);

  const auto failed = [&](std::int16_t command, std::int16_t code) {
    run.DisplayResponseStatus(command, code);
    lib.Iassign(kViewer, kReadFailed);
    run.ProcessAbort();
  };
  run.Send(218, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0) failed(218, code);
  const std::int16_t present = lib.IntValue("Status_event");
  std::int32_t n = 0;
  while (true) {
    run.Send(220, status.get());
    const std::int16_t code = statusByte(status.get());
    if (code == kNoEarlierEvent) {
      lib.Iassign(kViewer, kReadDone);
      break;
    }
    if (code != 0) failed(220, code);
    ++n;
    const auto at = static_cast<std::size_t>(n);
    events.status[at] = lib.IntValue("Status_event_local");
    events.occurred[at] = static_cast<float>(lib.FvarValue("Time_Occurred"));
    events.occurredUnits[at] = lib.IntValue("Occurred_units");
    events.duration[at] = static_cast<float>(lib.FvarValue("Duration"));
    events.durationUnits[at] = lib.IntValue("Duration_units");
    lib.Iassign(kViewer, kReading);
    lib.Iassign("EventsFound", static_cast<std::int16_t>(n));
    // The tables hold 49 events: the read ends there whatever the most asked for.
    if (n >= count || n >= kKept) break;
  }
  lib.Iassign("EventsFound", static_cast<std::int16_t>(n));

  constexpr BodyReference kOccurredUnits =
                              elementAt("Occurred_unitsArray", kHistoryInclude, 712, 68),
                          kDurationUnits =
                              elementAt("Duration_unitsArray", kHistoryInclude, 713, 68),
                          kMarker = elementAt("MarkerArray", kHistoryInclude, 714, 68),
                          kStatus = elementAt("Status_eventArray", kHistoryInclude, 715, 68),
                          kOccurred = elementAt("Time_OccurredArray", kHistoryInclude, 716, 68),
                          kDuration = elementAt("DurationArray", kHistoryInclude, 717, 68);
  for (std::int32_t k = 1; k <= kShown; ++k) {
    const auto at = static_cast<std::size_t>(k);
    assignElement(run, kOccurredUnits, k, static_cast<float>(events.occurredUnits[at]), false);
    assignElement(run, kDurationUnits, k, static_cast<float>(events.durationUnits[at]), false);
    assignElement(run, kMarker, k, static_cast<float>(n - k + 1), false);
    assignElement(run, kStatus, k, static_cast<float>(events.status[at]), false);
    assignElement(run, kOccurred, k, events.occurred[at], true);
    assignElement(run, kDuration, k, events.duration[at], true);
  }
  lib.Vassign("Lastread", "RunTime");
  lib.Vassign("Lastreadunit", "Runtime_units");
  lib.Iassign("Status_event_local", present);
  lib.Iassign(kViewer, kReadDone);
  lib.SaveValues();
}

// Confirmed, clears the history in the device and resets the history variables.
void historyClear(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(60);
  std::int32_t slen1 = 0, result = 0, i = 0;
  auto& lib = run.lib();
  slen1 = 60;
  lib.AddAbortMethod(AbortMethods::kHistoryClearAbort);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.Iassign(kViewer, kClearing);
  lib.SetDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  run.methodState({{"status", local(status.get())},
                   {"disp_string1", local(disp_string1.get())},
                   {"slen1", Variant::byRef(&slen1)},
                   {"result", Variant::byRef(&result)},
                   {"i", Variant::byRef(&i)}});
  result = run.SelectFromList("Are You Sure?", kNoIds, "No;Yes");
  if (result == 1) {
    lib.AssignInt("reset_type", 5);
    run.Send(222, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      lib.Iassign(kViewer, kClearFailed);
      run.DisplayResponseStatus(222, code);
    } else {
      lib.Iassign("EventsFound", 0);
      lib.Iassign("Status_event_local", kNoEvent);
      lib.Fassign("RunTime", 0);
      for (i = 1; i <= kShown; ++i) resetEvent(run, kClearResetSites, i);
      lib.Iassign(kViewer, kCleared);
    }
  } else {
    lib.Iassign(kViewer, kClearCancelled);
  }
  lib.SaveValues();
}

// The viewer to one state, saved.
template <std::int16_t State>
void viewerTo(MethodRun& run) {
  run.lib().Iassign(kViewer, State);
  run.lib().SaveValues();
}

}  // namespace

void HistoryClear(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyClear);
}
void HistoryRead(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyRead);
}

}  // namespace Vireo3xR2::Bodies
