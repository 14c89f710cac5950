// The status history: the table of its 19 newest events read from the device and emptied with
// it, and the device's history browsed event by event. The table is six DD arrays of 19 rows,
// each row's variable resolved where it is written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/history_bodies.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/kestrel/kestrel1_bodies.h"

namespace Kestrel::Bodies {

using namespace DriverFramework;
using namespace HistoryBodies;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::string_view kViewer = "CRV_History_Status_viewer";
// The viewer's states.
constexpr std::int32_t kReadFailed = 2, kReading = 36, kReadDone = 129;
constexpr std::int16_t kNoEvent = 50, kSystemCode = 1;
constexpr std::int16_t kReadStatusAndTime = 249, kReadEarlierEvent = 251, kReadLaterEvent = 252,
                       kReset = 253;
constexpr std::int16_t kNoFurtherEvent = 29;

// The clear's emptying loop, the read's emptying loop and its copying loop.
constexpr Sites kClearSites = sitesOnLines({545, 546, 547, 548, 549, 550}, 60, kHistorySource),
                kEmptySites = sitesOnLines({621, 622, 623, 624, 625, 626}, 60, kHistorySource),
                kCopySites = sitesOnLines({749, 750, 751, 746, 752, 747}, 68, kHistorySource);

// The present status and run time, then the earlier events one by one until the device has
// none or the most asked for are taken; the working tables end at entry 49, where a read stops
// as if the most asked for were taken.
void historyRead(MethodRun& run) {
  auto status = charArray(3);
  EventStore store;
  auto& lib = run.lib();
  readHandling(lib);
  lib.AddAbortMethod(AbortMethods::kHistoryRefreshAbort);
  lib.Iassign("EventsFound", 0);
  lib.Lassign("Status_event_local", kNoEvent);
  for (std::int32_t row = 1; row <= kShown; ++row) {
    clearEntry(run, kEmptySites, row, kNoEvent);
    store.status[static_cast<std::size_t>(row)] = kNoEvent;
  }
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
  const std::int32_t saved = lib.IvarValue("Status_event");
  lib.Vassign("Status_event_local", "Status_event");
  std::int32_t count = 0;
  for (;;) {
    run.Send(kReadEarlierEvent, status.get());
    const std::int16_t code = statusByte(status.get());
    if (code == kNoFurtherEvent) {
      lib.Lassign(kViewer, kReadDone);
      lib.Vassign("Status_event_local", "Status_event");
      break;
    }
    if (code != 0) {
      failed(kReadEarlierEvent, code);
      break;  // only as an abort method, which reads no further
    }
    ++count;
    takeEvent(lib, store, count);
    lib.Vassign("Status_event_local", "Status_event");
    lib.Lassign(kViewer, kReading);
    lib.Iassign("EventsFound", static_cast<std::int16_t>(count));
    if (count >= most || count >= kStored) break;
  }
  lib.Iassign("EventsFound", static_cast<std::int16_t>(count));
  lib.Vassign("Status_event_local", "Status_event");
  copyEntries(run, kCopySites, store, count);
  lib.Vassign("Lastread", "RunTime");
  lib.Vassign("Lastreadunit", "Runtime_units");
  lib.Lassign("Status_event_local", saved);
  lib.Lassign(kViewer, kReadDone);
  lib.SaveValues();
}

// Confirmed, clears the history in the device (253 with reset type 5) and empties the table.
void historyClear(MethodRun& run) { clearHistory(run, kReset, kNoEvent, kClearSites); }

// The browser's prompts: a time in seconds shows as a whole number, in hours with one decimal.
constexpr std::string_view kNoEvents = "No events in Status History.";
constexpr std::string_view kEarlierOrLater = "Get earlier event;Get later event";

std::string currentStatusPrompt(std::int32_t runUnits) {
  return std::string("Current Status:\r\n %{0} \r\n") + (runUnits == kSeconds
                                                             ? "Run Time: %[#.0f]{runtime} %{2}"
                                                             : "Run Time: %[.1f]{runtime} %{2}");
}

std::string eventPrompt(std::int32_t event, std::int32_t occurUnits, std::int32_t durUnits) {
  const bool occurSeconds = occurUnits == kSeconds, durSeconds = durUnits == kSeconds;
  std::string occurred, third;
  if (event == kSystemCode) {
    occurred = occurSeconds ? "Occurred: %[#.0f]{timeoccurred} %{4} "
                            : "Occurred: %[.1f]{timeoccurred} %{4} ";
    third = occurSeconds ? "Code: %[#.0f]{duration}" : "Code: %[.0f]{duration}";
  } else {
    if (occurSeconds)
      occurred = durSeconds ? "Occurred: %[#.0f]{timeoccurred} %{4} "
                            : "Occurred: %[.0f]{timeoccurred} %{4} ";
    else
      occurred = "Occurred: %[.1f]{timeoccurred} %{4} ";
    third = durSeconds ? "Duration: %[#.0f]{duration} %{6}" : "Duration: %[.1f]{duration} %{6}";
  }
  return "Status Event:\r\n %{0} \r\n" + occurred + "\r\n" + third;
}

// The present status and run time, then the newest event and the earlier and later ones as the
// user asks, until the user cancels (or a reply reports Cold Start).
void viewHistory(MethodRun& run) {
  auto status = charArray(3);
  Variant var_id = longArray(7);
  std::int32_t run_units = 0, occur_units = 0, dur_units = 0, stat_event = 0, key_selected = 0;
  Variant runtime{0.0f}, timeoccurred{0.0f}, duration{0.0f};
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"run_units", Variant::byRef(&run_units)},
                     {"occur_units", Variant::byRef(&occur_units)},
                     {"dur_units", Variant::byRef(&dur_units)},
                     {"stat_event", Variant::byRef(&stat_event)},
                     {"key_selected", Variant::byRef(&key_selected)},
                     {"runtime", Variant::byRef(&runtime)},
                     {"timeoccurred", Variant::byRef(&timeoccurred)},
                     {"duration", Variant::byRef(&duration)}});
  };
  auto& lib = run.lib();
  readHandling(lib);
  constexpr std::string_view kPrompted[] = {"Status_event",  "RunTime",        "Runtime_units",
                                            "Time_Occurred", "Occurred_units", "Duration",
                                            "Duration_units"};
  for (std::int32_t k = 0; k < 7; ++k)
    var_id.arrayForWrite().put(k, Variant(std::int32_t{run.VARID(kPrompted[k])}));
  run.SendCommand(kReadStatusAndTime);
  run_units = lib.IvarValue("Runtime_units") & 0xFF;
  runtime = Variant(static_cast<float>(lib.FvarValue("RunTime")));
  publish();
  run.Acknowledge(currentStatusPrompt(run_units), var_id);
  run.Send(kReadEarlierEvent, status.get());
  if (statusByte(status.get()) == kNoFurtherEvent) {
    publish();
    run.Acknowledge(kNoEvents, kNoIds);
    run.ProcessAbort();
  }
  do {
    stat_event = lib.IvarValue("Status_event");
    occur_units = lib.IvarValue("Occurred_units") & 0xFF;
    dur_units = lib.IvarValue("Duration_units") & 0xFF;
    timeoccurred = Variant(static_cast<float>(lib.FvarValue("Time_Occurred")));
    duration = Variant(static_cast<float>(lib.FvarValue("Duration")));
    publish();
    key_selected = run.SelectFromList(eventPrompt(stat_event, occur_units, dur_units), var_id,
                                      kEarlierOrLater);
    const std::int16_t command = key_selected != 0 ? kReadLaterEvent : kReadEarlierEvent;
    run.Send(command, status.get());
    if (statusByte(status.get()) == kNoFurtherEvent)
      run.DisplayResponseStatus(command, kNoFurtherEvent);
    // Only a cancel ends the browsing; as an abort method nothing does.
    if (lib.IsAbort()) return;
  } while (key_selected < 2);
}

}  // namespace

void HistoryRead(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyRead);
}
void HistoryClear(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyClear);
}
void ViewHistory(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &viewHistory);
}

}  // namespace Kestrel::Bodies
