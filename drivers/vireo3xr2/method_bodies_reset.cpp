// The device resets (configuration-changed flag, safety-zone alarm, temperatures) and the
// methods that bring the loop back to normal: the note, leaving fixed current mode and reading
// the trim values back.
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
constexpr std::int16_t kResetConfigChanged = 38, kFixedCurrent = 40, kReadTrims = 163,
                       kResetTemperatures = 205, kClearSZAlarm = 206;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kYes = 1;

using DriverFramework::kAreYouSure;
using DriverFramework::kLoopNote;
using DriverFramework::kNoYes;

constexpr std::string_view kClearFlagQuestion =
    "|en|Clear Configuration Changed Flag?|de|Löschen des Konfigurationsmerkers?";
constexpr std::string_view kClearFlagOptions = "|en|No;Yes|de|Nein;Ja";
constexpr std::string_view kFlagCleared =
    "|en|Configuration Changed Flag cleared.|de|Der Konfigurationsmerker wurde zurückgesetzt!";
constexpr std::string_view kFlagNotCleared =
    "|en|Configuration Changed Flag NOT cleared.|de|Der Konfigurationsmerker wurde nicht "
    "zurückgesetzt!";

// How long the waiting message of leaving fixed current mode stays, and how many refusals of
// command 40 end the attempts: the device may never let the loop go, and the run must end.
constexpr std::int32_t kReturningDelay = 3;
constexpr int kMostRefusals = 20;

// The masks of the resets that ask first: every device-status bit and response code ignored.
void ignoreDeviceStatusAndCodes(VXRHartComps::IDDBuiltinLib& lib) {
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
}

void resetConfigChanged(MethodRun& run) {
  std::int32_t result = 0;
  run.lib().AddAbortMethod(AbortMethods::kReturnToNormal);
  ignoreDeviceStatusAndCodes(run.lib());
  run.methodState({{"result", Variant::byRef(&result)}});
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result == kYes) run.SendCommand(kResetConfigChanged);
}

void resetCCF(MethodRun& run) {
  auto status = charArray(3);
  std::int32_t rc = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())}, {"rc", Variant::byRef(&rc)}});
  };
  auto& lib = run.lib();
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  publish();
  rc = run.SelectFromList(kClearFlagQuestion, kNoIds, kClearFlagOptions);
  if (rc == kYes) {
    run.Send(kResetConfigChanged, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      run.DisplayResponseStatus(kResetConfigChanged, code);
      rc = 0;
    }
  }
  publish();
  run.Acknowledge(rc != 0 ? kFlagCleared : kFlagNotCleared, kNoIds);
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

void returnToNormal(MethodRun& run) {
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = kTextSize;
  const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(note, kNoIds);
}

// Sends command 40 with a loop current of 0 until the device accepts it, a waiting message
// before each attempt. As an abort method it runs on past a cancel, so it also ends when its
// waiting message is cancelled or after the 20th refusal, then without the note: the current
// may still be fixed.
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
  int refusals = 0;
  std::int16_t code = 0;
  do {
    const std::string waiting = putPrompt(run, disp_string1.get(), kReturningOutput);
    publish();
    const bool abortedBefore = lib.IsAbort();
    run.Delay(kReturningDelay, waiting, kNoIds);
    if (!abortedBefore && lib.IsAbort()) return;
    run.Send(kFixedCurrent, status.get());
    code = statusByte(status.get());
    if (code != 0) {
      run.DisplayResponseStatus(kFixedCurrent, code);
      if (++refusals == kMostRefusals) return;
    }
  } while (code != 0);
  const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
  publish();
  run.Acknowledge(note, kNoIds);
}

}  // namespace

void ReturnToNormal(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &returnToNormal);
}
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
void ResetConfigChanged(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &resetConfigChanged);
}
void ReadDacTrimValues(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { run.SendCommand(kReadTrims); });
}
void ResetCCF(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &resetCCF);
}

}  // namespace Vireo3xR2::Bodies
