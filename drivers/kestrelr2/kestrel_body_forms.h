// The forms of the Kestrel R2's bodies that the earlier Kestrel runs as its own with its own
// parameters: the new echo rejection profile with its progress text and read-back, and the
// history table's rows written and emptied, with the events a read takes.
//
// Contract:
// - Each form is the whole body of its DD method on the run it is given; the parameters are
//   what the two models' DD methods differ in, nothing else.
// - The history table is six DD arrays of 19 rows (kHistoryArrays, in the order of the emptying
//   loops); a row of an array is written through its reference at the writing place's site.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace KestrelR2::Bodies {

using DriverFramework::BodyReference;
using DriverFramework::MethodRun;

// What the new echo rejection profile's DD methods differ in: the progress text and the
// transactions of commands 155 and 156 that read the echo list back.
struct EchoProfileForm {
  std::string_view progress;
  std::int16_t lastLocations;               // 155 transactions 0 to this
  std::span<const std::int16_t> strengths;  // 156 transactions, in order
};
void newEchoRejectionProfile(MethodRun& run, const EchoProfileForm& form);

// The history table's arrays, with the value each row takes when it is emptied (marker 0, event
// 50 "BC Unknown", times 0, units 51 "s").
struct HistoryArray {
  std::string_view name;
  float emptied;
  bool isFloat;
};
enum HistoryArrayIndex : std::size_t {
  kMarker,
  kStatus,
  kOccurred,
  kOccurredUnits,
  kDuration,
  kDurationUnits
};
inline constexpr std::array<HistoryArray, 6> kHistoryArrays{{{"MarkerArray", 0, false},
                                                             {"Status_eventArray", 50, false},
                                                             {"Time_OccurredArray", 0, true},
                                                             {"Occurred_unitsArray", 51, false},
                                                             {"DurationArray", 0, true},
                                                             {"Duration_unitsArray", 51, false}}};
// A row's reference in each array at one writing place, by HistoryArrayIndex.
using HistorySites = std::array<BodyReference, 6>;

// Row Row of the array At names set to Value (Fassign or Iassign by the array's type).
void assignHistoryRow(MethodRun& run, const BodyReference& at, std::int32_t row, float value,
                      bool isFloat);
// Row Row of every array emptied, in the arrays' order.
void emptyHistoryRow(MethodRun& run, const HistorySites& sites, std::int32_t row);
// Every status bit and code ignored but the device's Cold Start, on which a send aborts.
void historyHandling(VXRHartComps::IDDBuiltinLib& lib);

// A read's working tables of the events taken, entry n the n-th (newest first); entry 0 unused,
// entries 1 to 49 held. The event codes of the rows start at 50, every other entry at 0.
inline constexpr std::int32_t kHistoryStore = 50;
struct HistoryEventStore {
  HistoryEventStore() {
    for (std::size_t row = 1; row <= 19; ++row) status[row] = 50;
  }
  std::array<std::int32_t, kHistoryStore> status{}, occurredUnits{}, durationUnits{};
  std::array<float, kHistoryStore> occurred{}, duration{};
};
// The event the last command 251 brought (Status_event, Time_Occurred, Occurred_units, Duration,
// Duration_units) into entry N.
void takeHistoryEvent(VXRHartComps::IDDBuiltinLib& lib, HistoryEventStore& store, std::int32_t n);
// Rows 1 to 19 written from the store, marker Count - row + 1, in the order occurrence unit,
// duration unit, marker, event, occurrence time, duration.
void copyHistoryRows(MethodRun& run, const HistoryEventStore& store, const HistorySites& sites,
                     std::int32_t count);

}  // namespace KestrelR2::Bodies
