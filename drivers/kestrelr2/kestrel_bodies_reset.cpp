// The device resets: one procedure sending command 253 with the reset type of each method, after
// the confirmation question; the long form between the loop warning and the loop note.
#include <cstdint>
#include <string>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/kestrelr2/kestrel_bodies.h"
#include "drivers/kestrelr2/kestrel_body_forms.h"

namespace KestrelR2::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kReset = 253;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kYes = 1;

// The reset types of the methods (the values of `reset_type`).
enum ResetType : std::int16_t {
  kTemperatures = 0,
  kSafeZoneAlarm = 1,
  kTotalizer = 2,
  kConfiguration = 3,
  kFactory = 4
};

}  // namespace

void reset(MethodRun& run, std::int16_t type, bool withLoopTexts) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = kTextSize, result = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"result", Variant::byRef(&result)}});
  };
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  publish();
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result != kYes) return;
  if (withLoopTexts) {
    const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
    publish();
    run.Acknowledge(warning, kNoIds);
  }
  lib.AssignInt("reset_type", type);
  run.Send(kReset, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0)
    run.DisplayResponseStatus(kReset, code);
  if (withLoopTexts) {
    const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
    publish();
    run.Acknowledge(note, kNoIds);
  }
}

void TempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { reset(run, kTemperatures, false); });
}
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { reset(run, kSafeZoneAlarm, true); });
}
void TotalizerReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { reset(run, kTotalizer, false); });
}
void ConfigReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { reset(run, kConfiguration, true); });
}
void FactoryReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { reset(run, kFactory, true); });
}

}  // namespace KestrelR2::Bodies
