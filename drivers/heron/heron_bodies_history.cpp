// The status history: the viewer that walks the events in the device one at a time, the read
// into the 19 shown entries (the framework's, with this model's commands) and the clear. The
// shown history is six DD arrays of 19 entries, each entry's variable resolved where it is
// written. The read's abort method is kept in the shared content, for other models bind it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/history_bodies.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/heron/heron_bodies.h"

namespace Heron::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kUnknownStatus = 26, kSystemWarning = 1;
constexpr std::int16_t kReadStatusAndTime = 210, kReadEarlierEvent = 212, kReadLaterEvent = 213,
                       kReset = 198;
// The response code of 212 and 213 when there is no such event.
constexpr std::int16_t kNoSuchEvent = 29;
using namespace HistoryBodies;

// The clear loops of the read and of the clear; the copy loop of the read.
constexpr Sites kReadClearSites = sixSites(2841, 21), kClearClearSites = sixSites(2953, 25),
                kReadCopySites = sixSites(2902, 21);
constexpr HistoryReadForm kHistoryRead{kReadStatusAndTime, kReadEarlierEvent, kUnknownStatus,
                                       &kReadClearSites, &kReadCopySites};

void historyRead(MethodRun& run) { readHistory(run, kHistoryRead); }

// Confirmed, clears the history in the device (198 with reset type 5) and the shown entries.
void historyClear(MethodRun& run) { clearHistory(run, kReset, kUnknownStatus, kClearClearSites); }

// The viewer's texts: the present status and run time, then one event; a unit other than seconds
// shows one decimal, a system warning's duration is its code.
constexpr std::string_view kCurrentInSeconds =
    "Current Status:\r\n %{0} \r\nRun Time: %[.0f]{runtime} %{2}";
constexpr std::string_view kCurrentInHours =
    "Current Status:\r\n %{0} \r\nRun Time: %[.1f]{runtime} %{2}";
constexpr std::string_view kNoEvents = "No events in Status History.";
constexpr std::string_view kEventOptions = "Get earlier event;Get later event";

std::string eventText(std::int32_t statEvent, std::uint8_t occurUnits, std::uint8_t durUnits) {
  std::string text = "Status Event:\r\n %{0} \r\nOccurred: ";
  text += occurUnits == kSeconds ? "%[.0f]" : "%[.1f]";
  text += "{timeoccurred} %{4} \r\n";
  if (statEvent == kSystemWarning) {
    text += "Code: %[.0f]{duration}";
  } else {
    text += "Duration: ";
    text += durUnits == kSeconds ? "%[.0f]" : "%[.1f]";
    text += "{duration} %{6}";
  }
  return text;
}

// Walks the device's history from the present status on, one event per answer, earlier or later;
// only a cancel or a cold start ends it.
void viewHistory(MethodRun& run) {
  auto status = charArray(3);
  Variant var_id = longArray(7);
  std::uint8_t run_units = 0, occur_units = 0, dur_units = 0;
  std::int32_t stat_event = 0, key_selected = 0;
  float runtime = 0, timeoccurred = 0, duration = 0;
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
  constexpr std::array<std::string_view, 7> kShownVariables = {
      "Status_event",   "RunTime",  "Runtime_units", "Time_Occurred",
      "Occurred_units", "Duration", "Duration_units"};
  for (std::int32_t k = 0; k < 7; ++k)
    var_id.arrayForWrite().put(
        k, Variant(std::int32_t{run.VARID(kShownVariables[static_cast<std::size_t>(k)])}));
  run.SendCommand(kReadStatusAndTime);
  run_units = static_cast<std::uint8_t>(lib.IvarValue("Runtime_units") & 0xFF);
  runtime = static_cast<float>(lib.FvarValue("RunTime"));
  publish();
  run.Acknowledge(run_units == kSeconds ? kCurrentInSeconds : kCurrentInHours, var_id);
  run.Send(kReadEarlierEvent, status.get());
  if (statusByte(status.get()) == kNoSuchEvent) {
    run.Acknowledge(kNoEvents, kNoIds);
    run.ProcessAbort();
    return;
  }
  do {
    stat_event = lib.IvarValue("Status_event");
    occur_units = static_cast<std::uint8_t>(lib.IvarValue("Occurred_units") & 0xFF);
    dur_units = static_cast<std::uint8_t>(lib.IvarValue("Duration_units") & 0xFF);
    timeoccurred = static_cast<float>(lib.FvarValue("Time_Occurred"));
    duration = static_cast<float>(lib.FvarValue("Duration"));
    const std::string text = eventText(stat_event, occur_units, dur_units);
    publish();
    key_selected = run.SelectFromList(text, var_id, kEventOptions);
    const std::int16_t command = key_selected != 0 ? kReadLaterEvent : kReadEarlierEvent;
    run.Send(command, status.get());
    if (statusByte(status.get()) == kNoSuchEvent) run.DisplayResponseStatus(command, kNoSuchEvent);
  } while (key_selected < 2);
}

}  // namespace

void ViewHistory(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &viewHistory);
}
void HistoryClear(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyClear);
}
void HistoryRead(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &historyRead);
}

}  // namespace Heron::Bodies
