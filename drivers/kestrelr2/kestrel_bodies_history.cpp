// The status history: read, clear, cancel, their abort methods and the event value copy. The
// shown history is six DD arrays of 19 entries, each entry's variable resolved where it is
// written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/history_bodies.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/kestrelr2/kestrel_bodies.h"

namespace KestrelR2::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::string_view kViewer = "CRV_History_Status_viewer";
// The viewer's states.
constexpr std::int32_t kReadFailed = 2, kClearFailed = 3, kReading = 36, kClearing = 37,
                       kReadDone = 129, kReadCancelled = 130, kCleared = 132, kClearCancelled = 133;
constexpr std::int16_t kUnknownEvent = 50, kNoEvent = 51;
constexpr std::int16_t kReadStatusAndTime = 249, kReadEarlierEvent = 251, kReset = 253;
constexpr std::int16_t kHistoryReset = 5;
constexpr std::int32_t kYes = 1;
using namespace HistoryBodies;

// The clear loops of the read, of the clear and of the clear's re-read; the copy loops of the
// read and of the re-read.
constexpr Sites kReadClearSites = sixSites(3412, 33), kClearClearSites = sixSites(3471, 33),
                kRereadClearSites = sixSites(3496, 33), kReadCopySites = sixSites(3441, 33),
                kRereadCopySites = sixSites(3525, 33);

// The read from its abort method on: the present status and run time, then the earlier events
// one by one until the device has none or the most asked for (or the store's 49) are taken.
void readHistory(MethodRun& run, const Sites& clearSites, const Sites& copySites) {
  auto status = charArray(3);
  EventStore store;
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kHistoryRefreshAbort);
  lib.Iassign("EventsFound", 0);
  lib.Lassign("Status_event_local", kUnknownEvent);
  for (std::int32_t k = 1; k <= kShown; ++k) {
    clearEntry(run, clearSites, k, kUnknownEvent);
    store.status[static_cast<std::size_t>(k)] = kUnknownEvent;
  }
  lib.SaveValues();
  const std::int32_t most = lib.IvarValue("CRV_History_MaxNumberOfEvents");
  lib.Lassign(kViewer, kReading);
  const auto failed = [&](std::int16_t command, std::int16_t code) {
    run.DisplayResponseStatus(command, code);
    lib.Lassign(kViewer, kReadFailed);
    run.ProcessAbort();
  };
  run.Send(kReadStatusAndTime, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0)
    failed(kReadStatusAndTime, code);
  std::int32_t n = 0;
  for (bool done = false; !done;) {
    run.Send(kReadEarlierEvent, status.get());
    if (lib.LvarValue("Status_event") == kNoEvent) {
      lib.Lassign(kViewer, kReadDone);
      break;
    }
    if (const std::int16_t code = statusByte(status.get()); code != 0)
      failed(kReadEarlierEvent, code);
    ++n;
    const auto at = static_cast<std::size_t>(n);
    store.status[at] = lib.IvarValue("Status_event");
    store.occurred[at] = static_cast<float>(lib.FvarValue("Time_Occurred"));
    store.occurredUnits[at] = lib.IvarValue("Occurred_units");
    store.duration[at] = static_cast<float>(lib.FvarValue("Duration"));
    store.durationUnits[at] = lib.IvarValue("Duration_units");
    lib.Lassign(kViewer, kReading);
    lib.Iassign("EventsFound", static_cast<std::int16_t>(n));
    // The store ends at entry 49: a read stops there as if the most asked for were taken.
    done = n >= most || n >= kStored;
  }
  lib.Iassign("EventsFound", static_cast<std::int16_t>(n));
  copyEntries(run, copySites, store, n);
  lib.SaveValues();
  lib.Vassign("Lastread", "RunTime");
  lib.Vassign("Lastreadunit", "Runtime_units");
  lib.Lassign(kViewer, kReadDone);
  lib.SaveValues();
}

void historyRead(MethodRun& run) {
  readHandling(run.lib());
  readHistory(run, kReadClearSites, kReadCopySites);
}

// Confirmed, clears the history in the device (253 with reset type 5) and reads it again.
void historyClear(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(60);
  std::int32_t slen1 = 60, result = 0, i = 0, event_counter = 0, event_counter_internal = 0,
               max_counter = 0, iloopcounter = 0, escape = 0, devstatus = 0;
  Variant var_id = longArray(7);
  auto& lib = run.lib();
  readHandling(lib);
  lib.AddAbortMethod(AbortMethods::kHistoryClearAbort);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.Lassign(kViewer, kClearing);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  // The local store is all 0 here.
  Variant iMarker = longArray(kStore), iStatus_event = longArray(kStore),
          iOccurred_units = longArray(kStore), iDuration_units = longArray(kStore);
  Variant fTime_Occurred = plat::Variant::array(plat::VT_R4, 0, kStore),
          fDuration = plat::Variant::array(plat::VT_R4, 0, kStore);
  run.methodState({{"status", local(status.get())},
                   {"disp_string1", local(disp_string1.get())},
                   {"slen1", Variant::byRef(&slen1)},
                   {"result", Variant::byRef(&result)},
                   {"i", Variant::byRef(&i)},
                   {"var_id", Variant::byRef(&var_id)},
                   {"event_counter", Variant::byRef(&event_counter)},
                   {"event_counter_internal", Variant::byRef(&event_counter_internal)},
                   {"max_counter", Variant::byRef(&max_counter)},
                   {"iloopcounter", Variant::byRef(&iloopcounter)},
                   {"escape", Variant::byRef(&escape)},
                   {"devstatus", Variant::byRef(&devstatus)},
                   {"iMarker", Variant::byRef(&iMarker)},
                   {"iStatus_event", Variant::byRef(&iStatus_event)},
                   {"fTime_Occurred", Variant::byRef(&fTime_Occurred)},
                   {"iOccurred_units", Variant::byRef(&iOccurred_units)},
                   {"fDuration", Variant::byRef(&fDuration)},
                   {"iDuration_units", Variant::byRef(&iDuration_units)}});
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result == kYes) {
    lib.AssignInt("reset_type", kHistoryReset);
    run.Send(kReset, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      lib.Lassign(kViewer, kClearFailed);
      run.DisplayResponseStatus(kReset, code);
    } else {
      lib.Iassign("EventsFound", 0);
      for (i = 1; i <= kShown; ++i) clearEntry(run, kClearClearSites, i, kUnknownEvent);
      lib.SaveValues();
      run.Send(kReadStatusAndTime, status.get());
      if (const std::int16_t code = statusByte(status.get()); code != 0) {
        run.DisplayResponseStatus(kReadStatusAndTime, code);
        lib.Lassign(kViewer, kClearFailed);
        run.ProcessAbort();
      }
      lib.Lassign(kViewer, kCleared);
    }
  } else {
    lib.Lassign(kViewer, kClearCancelled);
    lib.SaveValues();
    run.ProcessAbort();
  }
  lib.SaveValues();
  readHistory(run, kRereadClearSites, kRereadCopySites);
}

// The viewer to one state, saved.
template <std::int32_t State>
void viewerTo(MethodRun& run) {
  run.lib().Lassign(kViewer, State);
  run.lib().SaveValues();
}

}  // namespace

void CopyStatusEventValue(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    auto& lib = run.lib();
    if (lib.IvarValue("EventsFound") != 0) lib.Iassign("Status_event_local", lib.Igetval());
    lib.SaveValues();
  });
}
void HistoryClearAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &viewerTo<kClearFailed>);
}
void HistoryCancel(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    if (run.lib().LvarValue(kViewer) == kReading) run.lib().Lassign(kViewer, kReadCancelled);
    run.lib().SaveValues();
  });
}
void HistoryRefreshAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &viewerTo<kReadFailed>);
}
void HistoryClear(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyClear);
}
void HistoryRead(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyRead);
}

}  // namespace KestrelR2::Bodies
