// The loop test, the DAC trim and the way back from a fixed loop current: the shared bodies with
// the places of the HART foundation's common tables where this model's methods name the loop
// current; and the post-edit action that does nothing.
#include <cstdint>

#include "drivers/common/loop_bodies.h"
#include "drivers/common/method_run.h"
#include "drivers/heron/heron_bodies.h"

namespace Heron::Bodies {

using namespace DriverFramework;

namespace {

// The element is checked at the array's column, the member 21 columns on, past
// "dynamic_variables[1].".
constexpr BodyReference at(std::int32_t line, std::int32_t column) {
  return LoopBodies::loopCurrentAt(line, column, column + 21, LoopBodies::kCommonTablesSource);
}

constexpr LoopBodies::LoopCurrentSites kSites{
    .loopTestAt4mA = at(1416, 30),
    .loopTestAt20mA = at(1419, 30),
    .loopTestOther = at(1423, 52),
    .loopTestFixed = at(1445, 32),
    .leave = at(1476, 15),
    .trimAt4mA = at(1551, 27),
    .trimId = at(1561, 25),
    .trimAt20mA = at(1590, 27),
    .zeroMeter = at(1569, 55),
    .zeroLevel = at(1573, 27),
    .gainMeter = at(1598, 55),
    .gainLevel = at(1602, 27),
};

}  // namespace

void DacTrim(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { LoopBodies::dacTrim(run, kSites); });
}
void LoopTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { LoopBodies::loopTest(run, kSites); });
}
void LeaveFixedCurrentMode(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { LoopBodies::leaveFixedCurrentMode(run, kSites); });
}
// Takes its builtin library and ends: it sends, shows and changes nothing.
void PostEditDummy(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun&) {});
}

}  // namespace Heron::Bodies
