// The bodies of the methods around the loop current that several models carry step for step:
// the loop test, the DAC trim, the way back from a fixed loop current and the warning before a
// send. Each model binds them under its own DD names in its method block, with the places in
// its DD sources where the loop current is named; they run with the running driver's context.
//
// A model with a second loop, or texts of its own, describes each loop once (Loop: its element
// of dynamic_variables, its commands, its leave method, its sites and texts); the forms that take
// the sites alone run loop 1 with commands 40, 45 and 46 and the texts of kLoopPrompts.
//
// Contract:
// - The loop current is the variable dynamic_variables[element].ANALOG_VALUE names, resolved
//   anew at each of the places of LoopCurrentSites (referencedName: a failed reference reports
//   at that place and hands the builtin "!Nothing!").
// - A loop with statusFirst sets its status handling before its warning; one with a read-back
//   command sends it before showing the fixed level, which it names by readBackVariable.
// - loopTest and dacTrim register return_to_normal first and exchange it for
//   leave_fixed_current_mode once the device has taken a fixed current (the loop test on the first
//   command 40 answered 0, the trim after its first command 40); they end with ProcessAbort, which
//   runs the abort method registered. A refused command gives up: "Aborting method due to last
//   error" for 2 seconds, then ProcessAbort.
// - leaveFixedCurrentMode sends command 40 with 0 mA, a 3-second waiting message before each
//   attempt, until the device accepts it, then shows the loop note. It also ends, without the
//   note, when its waiting message is cancelled (as an abort method too) or after the 20th refusal:
//   the device may never let the loop go, and the run must end.
// - WarningMessage acknowledges the multi-language loop warning before a send through a
//   character-array local of 126 characters (the text is cut there), its length local 125.
#pragma once

#include <cstdint>
#include <string_view>

#include "drivers/common/driver_frame.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/references.h"

namespace DriverFramework::LoopBodies {

// The HART foundation's common tables, where some models' methods name the loop current.
inline constexpr std::string_view kCommonTablesSource = "C:\\Corvane\\DD\\HCF\\common_tables.ddl";

// The loop current's reference at one place: the element checked at ElementColumn, the member at
// MemberColumn of the same line (Source empty: the driver's own DD).
constexpr BodyReference loopCurrentAt(std::int32_t line, std::int32_t elementColumn,
                                      std::int32_t memberColumn, std::string_view source = {}) {
  return BodyReference{.array = "dynamic_variables",
                       .element = {line, elementColumn, source},
                       .member = "ANALOG_VALUE",
                       .memberSite = {line, memberColumn, source}};
}

// Every place the three bodies name the loop current.
struct LoopCurrentSites {
  // loop_test: 4 mA, 20 mA, Other, and the confirmation.
  BodyReference loopTestAt4mA, loopTestAt20mA, loopTestOther, loopTestFixed;
  // leave_fixed_current_mode.
  BodyReference leave;
  // dac_trim: the 4 mA level, the question's id, the 20 mA level, and per trim point the meter
  // entry and the level put back.
  BodyReference trimAt4mA, trimId, trimAt20mA, zeroMeter, zeroLevel, gainMeter, gainLevel;
};

// The texts of the three bodies and of return_to_normal's note.
struct LoopPrompts {
  std::string_view warning, chooseLevel, levels, output, abortingOnError, fixedAt, returning, note,
      connectMeter, setting4mA, setting20mA, enterMeterValue, equalToMeter, yesNo;
};
// Their texts in English, French, German and Japanese (loop_texts.h).
extern const LoopPrompts kLoopPrompts;

struct Loop {
  const LoopCurrentSites* sites;
  const LoopPrompts* texts = &kLoopPrompts;
  std::int16_t element = 1;  // of dynamic_variables
  std::int16_t fixedCurrent = 40, trimZero = 45, trimGain = 46;
  std::int16_t readBack = 0;               // sent before the fixed level is shown; 0: none
  std::string_view readBackVariable = {};  // shown then, in place of the reference
  std::string_view leaveMethod = AbortMethods::kLeaveFixedCurrentMode;
  bool statusFirst = false;              // the status handling before the warning
  std::string_view trimIds = "var_ids";  // the trim's id array local, and its size
  std::uint32_t trimIdCount = 2;
};

void dacTrim(MethodRun& run, const Loop& loop);
void loopTest(MethodRun& run, const Loop& loop);
void leaveFixedCurrentMode(MethodRun& run, const Loop& loop);
// return_to_normal: the note that the loop may go back to automatic control.
void returnToNormal(MethodRun& run, const LoopPrompts& texts);

inline void dacTrim(MethodRun& run, const LoopCurrentSites& sites) { dacTrim(run, Loop{&sites}); }
inline void loopTest(MethodRun& run, const LoopCurrentSites& sites) { loopTest(run, Loop{&sites}); }
inline void leaveFixedCurrentMode(MethodRun& run, const LoopCurrentSites& sites) {
  leaveFixedCurrentMode(run, Loop{&sites});
}

void WarningMessage(const Context& c, VXRHartTypes::_CObject* obj, bool inAbort);

}  // namespace DriverFramework::LoopBodies
