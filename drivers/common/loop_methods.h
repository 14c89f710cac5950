// The methods that fix an analog output's loop current, as every model with current loops has
// them: the loop test, the D/A trim at 4 and 20 mA, the way back from a fixed current and the
// note that the loop may go back to automatic control. A model describes each loop once (its
// commands, its leave method, the places of its DD source where the loop current's reference
// stands, its texts) and binds its bodies to these steps.
//
// Contract:
// - The loop current is the variable member ANALOG_VALUE of element `element` of
//   dynamic_variables names, resolved anew at every step that uses it, each step at its own
//   site (referencedName: a failed reference gives the builtin "!Nothing!").
// - loopTest: the warning (a Cancel ends the run silently), return_to_normal registered, then
//   the level list until "End"; the first level the device accepts swaps return_to_normal for the
//   loop's leave method; 3 and 4 are shown and the list comes again, any other refusal is shown
//   with "Aborting method due to last error" for 2 s and aborts. The run always ends through
//   its abort methods.
// - dacTrim: the warning, the meter prompt, 4 mA fixed (any refusal aborts), the meter reading
//   trimmed until the user finds the output (shown at its nominal value) equal to the meter, 3
//   and 4 asking for the reading again; the same at 20 mA; then it ends through the leave
//   method.
// - leaveFixedCurrent: the loop current 0 sent until the device accepts it, a 3 s waiting
//   message before each attempt, then the note. It also ends, without the note (the current may
//   still be fixed), when its waiting message is cancelled, even as an abort method, or after the
//   kMostRefusals-th refusal.
// - Locals are published in the methods' declared order before every prompt; prompts pass
//   through a character array of 60 (putPrompt).
#pragma once

#include <cstdint>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace DriverFramework {

struct LoopTexts {
  std::string_view warning, chooseLevel, levels, output, abortingOnError, fixedAt, returning, note,
      connectMeter, setting4mA, setting20mA, enterMeterValue, equalToMeter, yesNo;
};

// The loop current's reference at one place of a body.
struct LoopSite {
  std::int32_t line = 0, elementColumn = 0, memberColumn = 0;
};

struct LoopMethods {
  std::int16_t element;  // of dynamic_variables
  std::int16_t fixedCurrent, trimZero, trimGain;
  std::int16_t readBack = 0;               // sent before the fixed level is shown; 0: none
  std::string_view readBackVariable = {};  // shown then, by name, in place of the reference
  std::string_view leaveMethod;
  std::string_view returnToNormal;
  bool statusFirst = false;  // the status handling before the warning
  std::string_view trimIds = "var_ids";
  std::uint32_t trimIdCount = 2;
  const LoopTexts* texts;
  std::string_view source = {};  // of the sites; empty: the model's own
  LoopSite testAt4mA, testAt20mA, testOther, testFixed, leaveAt;
  LoopSite trimAt4mA, trimId, zeroMeter, zeroLevel, trimAt20mA, gainMeter, gainLevel;
};

inline constexpr int kMostFixedCurrentRefusals = 20;

void loopTest(MethodRun& run, const LoopMethods& loop);
void dacTrim(MethodRun& run, const LoopMethods& loop);
void leaveFixedCurrent(MethodRun& run, const LoopMethods& loop);
// Shows the note: the loop may be returned to automatic control.
void returnToNormal(MethodRun& run, const LoopTexts& texts);

}  // namespace DriverFramework
