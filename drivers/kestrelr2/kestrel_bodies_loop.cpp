// The loop test, the DAC trim and the way back from a fixed loop current: the shared bodies with
// the places of this model's DD source where they name the loop current.
#include "drivers/common/loop_bodies.h"
#include "drivers/common/method_run.h"
#include "drivers/kestrelr2/kestrel_bodies.h"

namespace KestrelR2::Bodies {

using namespace DriverFramework;
using LoopBodies::loopCurrentAt;

namespace {

// Each place checks the element and the member at the same column.
constexpr BodyReference at(std::int32_t line, std::int32_t column) {
  return loopCurrentAt(line, column, column);
}

constexpr LoopBodies::LoopCurrentSites kSites{
    .loopTestAt4mA = at(2127, 32),
    .loopTestAt20mA = at(2130, 32),
    .loopTestOther = at(2134, 54),
    .loopTestFixed = at(2156, 34),
    .leave = at(2187, 17),
    .trimAt4mA = at(2262, 29),
    .trimId = at(2272, 27),
    .trimAt20mA = at(2301, 29),
    .zeroMeter = at(2280, 57),
    .zeroLevel = at(2284, 29),
    .gainMeter = at(2309, 57),
    .gainLevel = at(2313, 29),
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

}  // namespace KestrelR2::Bodies
