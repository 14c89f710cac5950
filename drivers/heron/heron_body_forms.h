// The forms of the Heron's bodies that later models run as their own with their own figures: the
// status history's read from the present status through the earlier events into the 19 shown
// entries.
//
// Contract:
// - Each form is the whole body of its DD method on the run it is given; the parameters are
//   what the models' DD methods differ in (the commands, the unknown status, the places of the
//   entries' references), nothing else.
// - readHistory: every entry emptied, the present status and run time, then the earlier events
//   one by one until the device has none (response code 29), the most asked for
//   (CRV_History_MaxNumberOfEvents) or the store's 49 are taken; a refused command shows its
//   response text, puts the viewer at 2 and ends the run as aborted.
#pragma once

#include <cstdint>

#include "drivers/common/history_bodies.h"
#include "drivers/common/method_run.h"

namespace Heron::Bodies {

struct HistoryReadForm {
  std::int16_t readStatusAndTime, readEarlierEvent;
  std::int16_t unknownStatus;
  const DriverFramework::HistoryBodies::Sites* emptySites;  // the loop that empties the entries
  const DriverFramework::HistoryBodies::Sites* copySites;   // the loop that fills them
};
void readHistory(DriverFramework::MethodRun& run, const HistoryReadForm& form);

}  // namespace Heron::Bodies
