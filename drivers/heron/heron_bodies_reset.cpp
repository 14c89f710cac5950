// The device resets: command 198 with the reset type of each method, after the confirmation
// question; the long form between the loop warning and the loop note. Every reset ends with
// SaveValues (a cancel ends it before, through return_to_normal).
#include <cstdint>

#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/heron/heron_bodies.h"

namespace Heron::Bodies {

using namespace DriverFramework;
using ServiceBodies::ResetSpec;

namespace {

constexpr std::int16_t kReset = 198;

// The resets by the values of `reset_type`; 6 has no enumerator and is sent as it stands.
constexpr ResetSpec kTemperatures{kReset, 0, false, true}, kSafeZoneAlarm{kReset, 1, true, true},
    kTotalizer{kReset, 2, false, true}, kConfiguration{kReset, 3, true, true},
    kFactory{kReset, 4, true, true}, kHistory{kReset, 5, false, true},
    kEchoProfileWarning{kReset, 6, true, true};

}  // namespace

void TempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kTemperatures); });
}
void EchoProfileWarningReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kEchoProfileWarning); });
}
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kSafeZoneAlarm); });
}
void TotalizerReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kTotalizer); });
}
void ConfigReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kConfiguration); });
}
void FactoryReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kFactory); });
}
void HistReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kHistory); });
}

}  // namespace Heron::Bodies
