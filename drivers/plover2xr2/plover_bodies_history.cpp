// The status history: read, clear, cancel and their abort methods. The table shows ten rows,
// six DD arrays of variables whose element k is row k, each row's variable resolved where it is
// written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/history_bodies.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/plover2xr2/plover_bodies.h"

namespace Plover2xR2::Bodies {

using namespace DriverFramework;
using namespace DriverFramework::HistoryBodies;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

// The source that defines the history's arrays and methods: the running driver's (the same
// lines in each revision's).
constexpr std::string_view kHistorySource = kRunningHistorySource;

constexpr std::string_view kViewer = "CRV_History_Status_viewer";
// The viewer's states.
constexpr std::int32_t kReadFailed = 2, kClearFailed = 3, kReading = 36, kClearing = 37,
                       kReadDone = 129, kReadCancelled = 130, kCleared = 132, kClearCancelled = 133;
constexpr std::int16_t kUnknownEvent = 40, kNoEvent = 42;
constexpr std::int16_t kReadStatusAndTime = 240, kReadEvent = 241, kReset = 253;
constexpr std::int16_t kHistoryReset = 3;
constexpr std::int32_t kYes = 1;
// The rows the table shows; the lists are the shared store (events 1 to 49).
constexpr std::int32_t kRows = 10, kMostEvents = kStored;

constexpr BodyReference rowAt(Array column, std::int32_t line, std::int32_t at) {
  return BodyReference{.array = kArrayNames[column], .element = {line, at, kHistorySource}};
}
// A row's six variables in the order a loop writes them, each at its own line.
using RowSites = Sites;
constexpr RowSites clearingAt(std::int32_t firstLine, std::int32_t column) {
  RowSites sites{};
  for (std::size_t a = 0; a < sites.size(); ++a)
    sites[a] = rowAt(static_cast<Array>(a), firstLine + static_cast<std::int32_t>(a), column);
  return sites;
}
constexpr RowSites kReadClearing = clearingAt(648, 60), kClearClearing = clearingAt(566, 68);
// The read's filling: units first, then marker, status, times.
constexpr RowSites kReadFilling = {rowAt(kOccurredUnits, 778, 68), rowAt(kDurationUnits, 779, 68),
                                   rowAt(kMarker, 781, 68),        rowAt(kStatus, 782, 68),
                                   rowAt(kOccurred, 783, 68),      rowAt(kDuration, 784, 68)};

std::string rowVariable(MethodRun& run, const BodyReference& at, std::int32_t k) {
  return referencedName(run.context(), at, Variant(k));
}

void clearRow(MethodRun& run, const RowSites& sites, std::int32_t k) {
  clearEntry(run, sites, k, kUnknownEvent);
}

void readHistory(MethodRun& run) {
  auto status = charArray(3);
  EventStore lists;
  auto& lib = run.lib();
  readHandling(lib);
  lib.AddAbortMethod(AbortMethods::kHistoryRefreshAbort);
  lib.Iassign("EventsFound", 0);
  lib.Lassign("Status_event_local", kUnknownEvent);
  for (std::int32_t k = 1; k <= kRows; ++k) {
    clearRow(run, kReadClearing, k);
    lists.status[static_cast<std::size_t>(k)] = kUnknownEvent;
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
  std::int32_t n = 0;
  for (bool done = false; !done;) {
    run.Send(kReadEvent, status.get());
    if (lib.LvarValue("Status_event") == kNoEvent) {
      lib.Lassign(kViewer, kReadDone);
      break;
    }
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      failed(kReadEvent, code);
      continue;
    }
    ++n;
    const auto at = static_cast<std::size_t>(n);
    lists.status[at] = lib.IvarValue("Status_event");
    lists.occurred[at] = static_cast<float>(lib.FvarValue("Time_Occurred"));
    lists.occurredUnits[at] = lib.IvarValue("Occurred_units");
    lists.duration[at] = static_cast<float>(lib.FvarValue("Duration"));
    lists.durationUnits[at] = lib.IvarValue("Duration_units");
    lib.Lassign(kViewer, kReading);
    lib.Iassign("EventsFound", static_cast<std::int16_t>(n));
    // The lists end at entry 49: a read stops there as if the most asked for were taken.
    done = n >= most || n >= kMostEvents;
  }
  lib.Iassign("EventsFound", static_cast<std::int16_t>(n));
  for (std::int32_t k = 1; k <= kRows; ++k) {
    const auto at = static_cast<std::size_t>(k);
    lib.Iassign(rowVariable(run, kReadFilling[0], k),
                static_cast<std::int16_t>(lists.occurredUnits[at]));
    lib.Iassign(rowVariable(run, kReadFilling[1], k),
                static_cast<std::int16_t>(lists.durationUnits[at]));
    lib.Iassign(rowVariable(run, kReadFilling[2], k), static_cast<std::int16_t>(n - k + 1));
    lib.Iassign(rowVariable(run, kReadFilling[3], k), static_cast<std::int16_t>(lists.status[at]));
    lib.Fassign(rowVariable(run, kReadFilling[4], k), lists.occurred[at]);
    lib.Fassign(rowVariable(run, kReadFilling[5], k), lists.duration[at]);
  }
  lib.Vassign("Lastread", "RunTime");
  lib.Vassign("Lastreadunit", "Runtime_units");
  lib.Lassign(kViewer, kReadDone);
  lib.SaveValues();
}

constexpr std::string_view kAreYouSureRu = "Are You Sure?|ru|Вы уверены?";
constexpr std::string_view kNoYesRu = "No;Yes|ru|Нет;Да";

void clearHistory(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(60);
  std::int32_t slen1 = 60, result = 0, i = 0;
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kHistoryClearAbort);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.Lassign(kViewer, kClearing);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  run.methodState({{"status", local(status.get())},
                   {"disp_string1", local(disp_string1.get())},
                   {"slen1", Variant::byRef(&slen1)},
                   {"result", Variant::byRef(&result)},
                   {"i", Variant::byRef(&i)}});
  result = run.SelectFromList(kAreYouSureRu, kNoIds, kNoYesRu);
  if (result == kYes) {
    lib.AssignInt("reset_type", kHistoryReset);
    run.SendTrans(kReset, kHistoryReset, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      lib.Lassign(kViewer, kClearFailed);
      run.DisplayResponseStatus(kReset, code);
    } else {
      lib.Iassign("EventsFound", 0);
      for (i = 1; i <= kRows; ++i) clearRow(run, kClearClearing, i);
      run.Send(kReadStatusAndTime, status.get());
      if (const std::int16_t reread = statusByte(status.get()); reread != 0) {
        run.DisplayResponseStatus(kReadStatusAndTime, reread);
        lib.Lassign(kViewer, kClearFailed);
        run.ProcessAbort();
      }
      lib.Lassign(kViewer, kCleared);
    }
  } else {
    lib.Lassign(kViewer, kClearCancelled);
  }
  lib.SaveValues();
}

void setViewer(MethodRun& run, std::int32_t state) {
  run.lib().Lassign(kViewer, state);
  run.lib().SaveValues();
}

}  // namespace

void HistoryClearAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { setViewer(run, kClearFailed); });
}
void HistoryCancel(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    if (run.lib().LvarValue(kViewer) == kReading) run.lib().Lassign(kViewer, kReadCancelled);
    run.lib().SaveValues();
  });
}
void HistoryRefreshAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { setViewer(run, kReadFailed); });
}
void HistoryClear(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &clearHistory);
}
void HistoryRead(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &readHistory);
}

}  // namespace Plover2xR2::Bodies
