// The device resets (safety-zone alarm, temperatures) and the methods that bring the loop back
// to normal: leaving fixed current mode and reading the trim values back. The reset of the
// configuration-changed flag and the note are kept in the shared content
// (drivers/shared/vireo3xr2_shared_bodies.cpp), as other models bind them.
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/loop_texts.h"
#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_bodies.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

using DriverFramework::MethodRun;
using DriverFramework::runBody;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

using DriverFramework::LoopTexts::kReturningOutput;
constexpr std::int16_t kFixedCurrent = 40, kReadTrims = 163, kResetTemperatures = 205,
                       kClearSZAlarm = 206;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kYes = 1;

using DriverFramework::kAreYouSure;
using DriverFramework::kLoopNote;
using DriverFramework::kNoYes;
using DriverFramework::leaveFixedCurrent;

// The masks of the resets that ask first: every device-status bit and response code ignored.
void ignoreDeviceStatusAndCodes(VXRHartComps::IDDBuiltinLib& lib) {
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
}

// The resets of a latched safety-zone alarm (206, between the loop warning and the note) and of
// the temperatures (205, no texts): asked first, a refusal described.
void resetAfterQuestion(MethodRun& run, std::int16_t command, bool withLoopTexts) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = kTextSize, result = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"result", Variant::byRef(&result)}});
  };
  run.lib().AddAbortMethod(AbortMethods::kReturnToNormal);
  ignoreDeviceStatusAndCodes(run.lib());
  publish();
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result != kYes) return;
  if (withLoopTexts) {
    const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
    publish();
    run.Acknowledge(warning, kNoIds);
  }
  run.Send(command, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0)
    run.DisplayResponseStatus(command, code);
  if (withLoopTexts) {
    const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
    publish();
    run.Acknowledge(note, kNoIds);
  }
}

// Sets the loop current to 0 and leaves the fixed current (leaveFixedCurrent).
void leaveFixedCurrentMode(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  Variant var_id = longArray(1);
  std::int32_t slen1 = kTextSize;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"slen1", Variant::byRef(&slen1)}});
  };
  auto& lib = run.lib();
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.Fassign("pv_analog_value", 0.0f);
  leaveFixedCurrent(run, {kFixedCurrent, kReturningOutput, kLoopNote}, status.get(),
                    disp_string1.get(), publish);
}

}  // namespace

void LeaveFixedCurrentMode(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &leaveFixedCurrentMode);
}
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { resetAfterQuestion(run, kClearSZAlarm, /*withLoopTexts=*/true); });
}
void TempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    resetAfterQuestion(run, kResetTemperatures, /*withLoopTexts=*/false);
  });
}
void ReadDacTrimValues(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { run.SendCommand(kReadTrims); });
}

}  // namespace Vireo3xR2::Bodies
