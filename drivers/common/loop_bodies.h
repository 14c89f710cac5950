// The bodies of the methods around the loop current that several models carry step for step:
// the loop test, the DAC trim, the way back from a fixed loop current and the warning before a
// send. Each model binds them under its own DD names in its method block, with the places in
// its DD sources where the loop current is named; they run with the running driver's context.
//
// Contract:
// - The loop current is the variable dynamic_variables[1].ANALOG_VALUE names, resolved anew at
//   each of the places of LoopCurrentSites (referencedName: a failed reference reports at that
//   place and hands the builtin "!Nothing!").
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

void dacTrim(MethodRun& run, const LoopCurrentSites& sites);
void loopTest(MethodRun& run, const LoopCurrentSites& sites);
void leaveFixedCurrentMode(MethodRun& run, const LoopCurrentSites& sites);

void WarningMessage(const Context& c, VXRHartTypes::_CObject* obj, bool inAbort);

}  // namespace DriverFramework::LoopBodies
