// The status history: the table of its 19 newest events read from the device (the framework's
// read with this model's commands) and emptied with it, the device's history browsed event by
// event, and its reset in the device alone. The table is six DD arrays of 19 rows, each row's
// variable resolved where it is written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/history_bodies.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/vireo3x2/vireo3x2_bodies.h"

namespace Vireo3x2::Bodies {

using namespace DriverFramework;
using namespace HistoryBodies;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kUnknownStatus = 33, kSystemWarning = 1;
constexpr std::int16_t kReadStatusAndTime = 218, kReadEarlierEvent = 220, kReadLaterEvent = 221,
                       kResetHistory = 222;
// The response code of 220 and 221 when there is no such event.
constexpr std::int16_t kNoSuchEvent = 29;

// The clear's emptying loop, the read's emptying loop and its copying loop.
constexpr Sites kClearSites = sitesOnLines({545, 546, 547, 548, 549, 550}, 60, kHistorySource),
                kEmptySites = sitesOnLines({621, 622, 623, 624, 625, 626}, 60, kHistorySource),
                kCopySites = sitesOnLines({749, 750, 751, 746, 752, 747}, 68, kHistorySource);
constexpr HistoryReadForm kRead{kReadStatusAndTime, kReadEarlierEvent, kUnknownStatus, &kEmptySites,
                                &kCopySites};

void historyRead(MethodRun& run) { readHistory(run, kRead); }
void historyClear(MethodRun& run) { clearHistory(run, kResetHistory, kUnknownStatus, kClearSites); }

// The browser's prompts: a time in seconds shows as a whole number, in other units with one
// decimal; a system warning's duration is its code.
std::string currentText(std::uint8_t runUnits) {
  std::string text = "Current Status:\r\n %{0} \r\nRun Time: ";
  text += runUnits == kSeconds ? "%[.0f]" : "%[.1f]";
  text += "{1} %{2}";
  return text;
}
std::string eventText(std::int32_t statEvent, std::uint8_t occurUnits, std::uint8_t durUnits) {
  std::string text = "Status Event:\r\n %{0} \r\nOccurred: ";
  text += occurUnits == kSeconds ? "%[.0f]" : "%[.1f]";
  text += "{3} %{4} \r\n";
  if (statEvent == kSystemWarning) {
    text += "Code: %[.0f]{5}";
  } else {
    text += "Duration: ";
    text += durUnits == kSeconds ? "%[.0f]" : "%[.1f]";
    text += "{5} %{6}";
  }
  return text;
}

// Walks the device's history from the present status on, one event per answer, earlier or later;
// only a cancel or a cold start ends it, a device without events after its first prompt.
void viewHistory(MethodRun& run) {
  auto status = charArray(3);
  Variant var_id = longArray(7);
  std::uint8_t run_units = 0, occur_units = 0, dur_units = 0;
  std::int32_t stat_event = 0, key_selected = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"run_units", Variant::byRef(&run_units)},
                     {"occur_units", Variant::byRef(&occur_units)},
                     {"dur_units", Variant::byRef(&dur_units)},
                     {"stat_event", Variant::byRef(&stat_event)},
                     {"key_selected", Variant::byRef(&key_selected)}});
  };
  auto& lib = run.lib();
  readHandling(lib);
  constexpr std::array<std::string_view, 7> kShownVariables = {
      "Status_event",   "RunTime",  "Runtime_units", "Time_Occurred",
      "Occurred_units", "Duration", "Duration_units"};
  for (std::int32_t k = 0; k < 7; ++k)
    var_id.arrayForWrite().put(
        k, Variant(std::int32_t{run.VARID(kShownVariables[static_cast<std::size_t>(k)])}));
  run.SendCommand(kReadStatusAndTime);
  run_units = static_cast<std::uint8_t>(lib.IvarValue("Runtime_units") & 0xFF);
  publish();
  run.Acknowledge(currentText(run_units), var_id);
  run.Send(kReadEarlierEvent, status.get());
  if (statusByte(status.get()) == kNoSuchEvent) {
    publish();
    run.Acknowledge("No events in Status History.", kNoIds);
    run.ProcessAbort();
    return;  // only as an abort method, which browses no further
  }
  do {
    stat_event = lib.IvarValue("Status_event");
    occur_units = static_cast<std::uint8_t>(lib.IvarValue("Occurred_units") & 0xFF);
    dur_units = static_cast<std::uint8_t>(lib.IvarValue("Duration_units") & 0xFF);
    const std::string text = eventText(stat_event, occur_units, dur_units);
    publish();
    key_selected = run.SelectFromList(text, var_id, "Get earlier event;Get later event");
    const std::int16_t command = key_selected != 0 ? kReadLaterEvent : kReadEarlierEvent;
    run.Send(command, status.get());
    if (statusByte(status.get()) == kNoSuchEvent) run.DisplayResponseStatus(command, kNoSuchEvent);
    // Only a cancel ends the browsing; as an abort method nothing does.
    if (lib.IsAbort()) return;
  } while (key_selected < 2);
  run.ProcessAbort();
}

// Confirmed, clears the history in the device; nothing is assigned or saved.
void histReset(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(60);
  std::int32_t slen1 = 60, result = 0;
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  run.methodState({{"status", local(status.get())},
                   {"disp_string1", local(disp_string1.get())},
                   {"slen1", Variant::byRef(&slen1)},
                   {"result", Variant::byRef(&result)}});
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result != 1) return;
  run.Send(kResetHistory, status.get());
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
void HistReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &histReset);
}

}  // namespace Vireo3x2::Bodies
