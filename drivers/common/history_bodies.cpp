// The shown history's entries, its clear and read, and the status handling of its reads.
#include "drivers/common/history_bodies.h"

#include <string>

#include "drivers/common/method_locals.h"

namespace DriverFramework::HistoryBodies {

using plat::Variant;

namespace {

constexpr std::int32_t kColdStart = 0x20;
constexpr std::string_view kViewer = "CRV_History_Status_viewer";
// The viewer's states of a clear.
constexpr std::int32_t kClearFailed = 3, kClearing = 37, kCleared = 132, kClearCancelled = 133;
// The viewer's states of a read.
constexpr std::int32_t kReadFailed = 2, kReading = 36, kReadDone = 129;
// The response code of the read of an earlier event when there is no such event.
constexpr std::int16_t kNoSuchEvent = 29;
constexpr std::int16_t kHistoryReset = 5;
constexpr std::int32_t kYes = 1;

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

void takeEvent(VXRHartComps::IDDBuiltinLib& lib, EventStore& store, std::int32_t n) {
  const auto at = static_cast<std::size_t>(n);
  store.status[at] = lib.IvarValue("Status_event");
  store.occurred[at] = static_cast<float>(lib.FvarValue("Time_Occurred"));
  store.occurredUnits[at] = lib.IvarValue("Occurred_units");
  store.duration[at] = static_cast<float>(lib.FvarValue("Duration"));
  store.durationUnits[at] = lib.IvarValue("Duration_units");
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

void clearHistory(MethodRun& run, std::int16_t resetCommand, std::int16_t unknownStatus,
                  const Sites& sites) {
  auto status = charArray(3);
  auto disp_string1 = charArray(60);
  std::int32_t slen1 = 60, result = 0, i = 0;
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kHistoryClearAbort);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.Lassign(kViewer, kClearing);
  lib.SetDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  run.methodState({{"status", local(status.get())},
                   {"disp_string1", local(disp_string1.get())},
                   {"slen1", Variant::byRef(&slen1)},
                   {"result", Variant::byRef(&result)},
                   {"i", Variant::byRef(&i)}});
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result == kYes) {
    lib.AssignInt("reset_type", kHistoryReset);
    run.Send(resetCommand, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      lib.Lassign(kViewer, kClearFailed);
      run.DisplayResponseStatus(resetCommand, code);
    } else {
      lib.Iassign("EventsFound", 0);
      lib.Lassign("Status_event_local", unknownStatus);
      lib.Fassign("RunTime", 0.0f);
      for (i = 1; i <= kShown; ++i) clearEntry(run, sites, i, unknownStatus);
      lib.Lassign(kViewer, kCleared);
    }
  } else {
    lib.Lassign(kViewer, kClearCancelled);
  }
  lib.SaveValues();
}

// The present status and run time, then the earlier events one by one until the device has
// none or the most asked for (or the store's 49) are taken; the first 19 are shown.
void readHistory(MethodRun& run, const HistoryReadForm& form) {
  auto status = charArray(3);
  EventStore store;
  auto& lib = run.lib();
  readHandling(lib);
  lib.AddAbortMethod(AbortMethods::kHistoryRefreshAbort);
  lib.Iassign("EventsFound", 0);
  lib.Lassign("Status_event_local", form.unknownStatus);
  for (std::int32_t k = 1; k <= kShown; ++k) {
    clearEntry(run, *form.emptySites, k, form.unknownStatus);
    store.status[static_cast<std::size_t>(k)] = form.unknownStatus;
  }
  const std::int32_t most = lib.IvarValue("CRV_History_MaxNumberOfEvents");
  lib.Lassign(kViewer, kReading);
  const auto failed = [&](std::int16_t command, std::int16_t code) {
    run.DisplayResponseStatus(command, code);
    lib.Lassign(kViewer, kReadFailed);
    run.ProcessAbort();
  };
  run.Send(form.readStatusAndTime, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0)
    failed(form.readStatusAndTime, code);
  const std::int32_t current = lib.IvarValue("Status_event");
  lib.Vassign("Status_event_local", "Status_event");
  std::int32_t count = 0;
  for (bool done = false; !done;) {
    run.Send(form.readEarlierEvent, status.get());
    const std::int16_t code = statusByte(status.get());
    if (code == kNoSuchEvent) {
      lib.Lassign(kViewer, kReadDone);
      lib.Vassign("Status_event_local", "Status_event");
      break;
    }
    if (code != 0) failed(form.readEarlierEvent, code);
    ++count;
    takeEvent(lib, store, count);
    lib.Vassign("Status_event_local", "Status_event");
    lib.Lassign(kViewer, kReading);
    lib.Iassign("EventsFound", static_cast<std::int16_t>(count));
    // The store ends at entry 49: a read stops there as if the most asked for were taken.
    done = count >= most || count >= kStored;
  }
  lib.Iassign("EventsFound", static_cast<std::int16_t>(count));
  lib.Vassign("Status_event_local", "Status_event");
  copyEntries(run, *form.copySites, store, count);
  lib.Vassign("Lastread", "RunTime");
  lib.Vassign("Lastreadunit", "Runtime_units");
  lib.Lassign("Status_event_local", current);
  lib.Lassign(kViewer, kReadDone);
  lib.SaveValues();
}

void readHandling(VXRHartComps::IDDBuiltinLib& lib) {
  ignoreAllStatus(lib);
  lib.SetDeviceStatus(kColdStart, VXRHartComps::ddbhT__ABORT__);
}

}  // namespace DriverFramework::HistoryBodies
