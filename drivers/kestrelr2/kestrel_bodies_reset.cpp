// The device resets: command 253 with the reset type of each method, after the confirmation
// question; the long form between the loop warning and the loop note. No reset saves values.
#include <cstdint>

#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/kestrelr2/kestrel_bodies.h"

namespace KestrelR2::Bodies {

using namespace DriverFramework;
using ServiceBodies::ResetSpec;

namespace {

constexpr std::int16_t kReset = 253;

// The resets by the values of `reset_type`.
constexpr ResetSpec kTemperatures{kReset, 0, false, false}, kSafeZoneAlarm{kReset, 1, true, false},
    kTotalizer{kReset, 2, false, false}, kConfiguration{kReset, 3, true, false},
    kFactory{kReset, 4, true, false};

}  // namespace

void TempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { ServiceBodies::reset(run, kTemperatures); });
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

}  // namespace KestrelR2::Bodies
