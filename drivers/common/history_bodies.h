// What the status history's method bodies of several models share: the six DD arrays of the 19
// shown entries, each entry's variable resolved where it is written, the local store of the
// events a read takes, and the status handling of the reads.
//
// Contract:
// - An entry's reference names array[k] at its site, without a collection step (referencedName):
//   no array gives "!Nothing!" silently, a missing element or one that is no variable reports at
//   the site; the assignment to "!Nothing!" is lost and the body goes on.
// - clearEntry puts entry K back to no event: marker 0, the model's unknown status, times 0 and
//   both units seconds (51), in the order of the arrays.
// - copyEntries puts the store's events 1 to 19 into the entries, marker k the count - k + 1, in
//   the order units of occurrence, units of duration, marker, status, time, duration; an entry
//   past the events read takes the store's own values (status as the read set it, the rest 0).
// - takeEvent puts the event the last command 251 brought (Status_event, Time_Occurred,
//   Occurred_units, Duration, Duration_units) into the store's entry N.
// - clearHistory asks "Are You Sure?" (the clear's and return_to_normal's abort methods
//   registered, every status bit and response code ignored); confirmed, it sends the model's
//   reset command with reset type 5 and, accepted, empties every entry at the clear loop's
//   sites, the viewer at 132; refused, the response text and the viewer at 3; declined, the
//   viewer at 133. It saves the values in every case.
// - readHistory: every entry emptied, the present status and run time, then the earlier events
//   one by one until the device has none (response code 29), the most asked for
//   (CRV_History_MaxNumberOfEvents) or the store's 49 are taken; a refused command shows its
//   response text, puts the viewer at 2 and ends the run as aborted. The form's parameters are
//   what the models' DD methods differ in (the commands, the unknown status, the places of the
//   entries' references), nothing else.
// - readHandling ignores every device-status bit and response code, the transmitter's too, but
//   the cold start, on which a send aborts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace DriverFramework::HistoryBodies {

// The entries the arrays show, and the events the local store holds (entries 1 to 49).
inline constexpr std::int32_t kShown = 19, kStore = 50, kStored = kStore - 1;
inline constexpr std::int16_t kSeconds = 51;

enum Array : std::size_t { kMarker, kStatus, kOccurred, kOccurredUnits, kDuration, kDurationUnits };
inline constexpr std::array<std::string_view, 6> kArrayNames = {
    "MarkerArray",         "Status_eventArray", "Time_OccurredArray",
    "Occurred_unitsArray", "DurationArray",     "Duration_unitsArray"};

// An entry's reference at its place in the model's DD source, one line per array, in the order
// of the arrays.
using Sites = std::array<BodyReference, 6>;
constexpr Sites sixSites(std::int32_t firstLine, std::int32_t column) {
  Sites sites{};
  for (std::size_t a = 0; a < sites.size(); ++a)
    sites[a] = BodyReference{.array = kArrayNames[a],
                             .element = {firstLine + static_cast<std::int32_t>(a), column}};
  return sites;
}
// The same with each array's line of its own (the arrays in their order) in the DD include
// Source.
constexpr Sites sitesOnLines(const std::array<std::int32_t, 6>& lines, std::int32_t column,
                             std::string_view source) {
  Sites sites{};
  for (std::size_t a = 0; a < sites.size(); ++a)
    sites[a] = BodyReference{.array = kArrayNames[a], .element = {lines[a], column, source}};
  return sites;
}

// The events read, entry n the n-th (the most recent first); entry 0 unused.
struct EventStore {
  std::array<std::int32_t, kStore> status{}, occurredUnits{}, durationUnits{};
  std::array<float, kStore> occurred{}, duration{};
};

void clearEntry(MethodRun& run, const Sites& sites, std::int32_t k, std::int16_t unknownStatus);
void takeEvent(VXRHartComps::IDDBuiltinLib& lib, EventStore& store, std::int32_t n);
void copyEntries(MethodRun& run, const Sites& sites, const EventStore& store, std::int32_t count);
// The clear of the history in the device and of the shown entries.
void clearHistory(MethodRun& run, std::int16_t resetCommand, std::int16_t unknownStatus,
                  const Sites& sites);
// The read of the device's history into the shown entries, in a model's commands and places.
struct HistoryReadForm {
  std::int16_t readStatusAndTime, readEarlierEvent;
  std::int16_t unknownStatus;
  const Sites* emptySites;  // the loop that empties the entries
  const Sites* copySites;   // the loop that fills them
};
void readHistory(MethodRun& run, const HistoryReadForm& form);
void readHandling(VXRHartComps::IDDBuiltinLib& lib);

}  // namespace DriverFramework::HistoryBodies
