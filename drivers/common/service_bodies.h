// The bodies of small service methods that several models carry with the same steps and
// their own numbers: the device resets after a confirmation, the header status LED from the
// fault and warning words, and the warning when the device's revision is above the driver's.
// Each model calls them from its own bodies with its figures; they run with the running driver's
// context.
//
// Contract:
// - reset: registers return_to_normal, ignores every device-status bit and command response code
//   (SetDeviceStatus 255, SetXmtrDeviceStatus 255, SetAllRespCode), asks "Are You Sure?" with
//   "No;Yes"; on Yes (the long form between the loop warning and the loop note) puts the reset
//   type into `reset_type`, sends the command and shows a non-zero response code; then, where the
//   model's reset says so, SaveValues. A cancel ends the run through return_to_normal.
// - triggerHeaderLed: DTM_LED_Handling 1 (red) when the fault word is not 0, 3 (yellow) when only
//   the warning word is not 0, 2 (green) else; DTM_Header_LED 1 plus the highest set fault bit
//   among bits 0 to 15, or 17 plus the highest set warning bit among 0 to WarningTop, 0 when
//   none of those bits is set; then SaveValues. No abort test.
// - checkTransmitterRev: shows Text (naming the revision through its id) when
//   transmitter_revision is above Highest, then SaveValues.
#pragma once

#include <cstdint>
#include <string_view>

#include "drivers/common/method_run.h"

namespace DriverFramework::ServiceBodies {

struct ResetSpec {
  std::int16_t command;
  std::int16_t type;   // the value of `reset_type`
  bool withLoopTexts;  // the loop warning before the send, the loop note after it
  bool saveValues;     // SaveValues at the end
};
void reset(MethodRun& run, const ResetSpec& spec);

void triggerHeaderLed(MethodRun& run, int warningTop);

void checkTransmitterRev(MethodRun& run, std::int32_t highest, std::string_view text);

}  // namespace DriverFramework::ServiceBodies
