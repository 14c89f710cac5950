// The loop test, the DAC trim, the way back from a fixed loop current and the loop warning before
// a send: commands 40, 45 and 46 carry the loop current, the variable the reference
// dynamic_variables[1].ANALOG_VALUE names where it is used.
#include "drivers/common/loop_bodies.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/loop_texts.h"
#include "drivers/common/method_locals.h"

namespace DriverFramework::LoopBodies {

using namespace LoopTexts;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kFixedCurrent = 40;
constexpr std::int16_t kValueTooHigh = 3, kValueTooLow = 4;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kErrorDelay = 2, kReturningDelay = 3;
// Refusals of command 40 after which leaving the fixed current gives up: the device may never
// let the loop go, and a run as an abort method must end.
constexpr int kMostRefusals = 20;

constexpr std::int16_t kTrimZero = 45, kTrimGain = 46;
constexpr std::int32_t kNo = 1;

std::string loopCurrent(MethodRun& run, const BodyReference& at) {
  return referencedName(run.context(), at, Variant(std::int32_t{1}));
}

// One trim point: where the device leaves the current.
struct TrimPoint {
  std::int16_t command;
  float milliamps;
  const BodyReference& meter;
  const BodyReference& level;
};

}  // namespace

void loopTest(MethodRun& run, const LoopCurrentSites& sites) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  auto disp_string2 = charArray(kTextSize);
  std::int32_t choice = 0, use_abort_method = 0, slen1 = kTextSize, slen2 = kTextSize;
  Variant var_id = longArray(1);
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"choice", Variant::byRef(&choice)},
                     {"var_id", Variant::byRef(&var_id)},
                     {"use_abort_method", Variant::byRef(&use_abort_method)},
                     {"disp_string1", local(disp_string1.get())},
                     {"disp_string2", local(disp_string2.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"slen2", Variant::byRef(&slen2)}});
  };
  auto prompt = [&](std::string_view text) {
    std::string p = putPrompt(run, disp_string1.get(), text);
    publish();
    return p;
  };
  auto errorExit = [&] {
    run.Delay(kErrorDelay, prompt(kAbortingOnError), kNoIds);
    run.ProcessAbort();
  };
  auto& lib = run.lib();
  run.Acknowledge(prompt(kLoopWarning), kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  use_abort_method = 0;
  do {
    const std::string question = putPrompt(run, disp_string1.get(), kChooseLevel);
    const std::string options = putPrompt(run, disp_string2.get(), kLevels);
    publish();
    choice = run.SelectFromList(question, kNoIds, options);
    switch (choice) {
      case 0: lib.AssignFloat(loopCurrent(run, sites.loopTestAt4mA), 4.0f); break;
      case 1: lib.AssignFloat(loopCurrent(run, sites.loopTestAt20mA), 20.0f); break;
      case 2: {
        putPrompt(run, disp_string1.get(), kOutput);
        const std::string name = loopCurrent(run, sites.loopTestOther);
        publish();
        run.GetDevVarValue(disp_string1->text(), kNoIds, name);
        break;
      }
      default: run.ProcessAbort(); break;
    }
    run.Send(kFixedCurrent, status.get());
    if (use_abort_method == 0) {
      const std::int16_t code = statusByte(status.get());
      if (code != 0 && code != kValueTooHigh && code != kValueTooLow) {
        run.DisplayResponseStatus(kFixedCurrent, code);
        errorExit();
      }
      if (code == 0) {
        lib.RemoveAbortMethod(AbortMethods::kReturnToNormal);
        lib.AddAbortMethod(AbortMethods::kLeaveFixedCurrentMode);
        use_abort_method = 1;
      }
    }
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      run.DisplayResponseStatus(kFixedCurrent, code);
      if (code != kValueTooHigh && code != kValueTooLow) errorExit();
    } else {
      var_id.arrayForWrite().put(
          0, Variant(std::int32_t{run.VARID(loopCurrent(run, sites.loopTestFixed))}));
      run.Acknowledge(prompt(kFixedAt), var_id);
    }
  } while (choice < 3);
  run.ProcessAbort();
}

// Sends command 40 with a loop current of 0 until the device accepts it, a waiting message
// before each attempt. As an abort method it runs on past a cancel, so it also ends when its
// waiting message is cancelled or after the 20th refusal, then without the note: the current
// may still be fixed.
void leaveFixedCurrentMode(MethodRun& run, const LoopCurrentSites& sites) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  Variant var_id = longArray(1);
  std::int32_t slen1 = kTextSize;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {"disp_string1", local(disp_string1.get())},
                     {"slen1", Variant::byRef(&slen1)}});
  };
  auto& lib = run.lib();
  lib.AssignFloat(loopCurrent(run, sites.leave), 0.0f);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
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

void dacTrim(MethodRun& run, const LoopCurrentSites& sites) {
  std::int32_t retry = 0, slen1 = kTextSize, slen2 = kTextSize;
  auto status = charArray(3);
  Variant var_ids = longArray(2);
  auto disp_string1 = charArray(kTextSize);
  auto disp_string2 = charArray(kTextSize);
  auto publish = [&] {
    run.methodState({{"retry", Variant::byRef(&retry)},
                     {"status", local(status.get())},
                     {"var_ids", Variant::byRef(&var_ids)},
                     {"disp_string1", local(disp_string1.get())},
                     {"disp_string2", local(disp_string2.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"slen2", Variant::byRef(&slen2)}});
  };
  auto prompt = [&](std::string_view text) {
    std::string p = putPrompt(run, disp_string1.get(), text);
    publish();
    return p;
  };
  auto errorExit = [&](std::int16_t command, std::int16_t code) {
    run.DisplayResponseStatus(command, code);
    run.Delay(kErrorDelay, prompt(kAbortingOnError), kNoIds);
    run.ProcessAbort();
  };
  // The level fixed; any refusal ends the run.
  auto fixCurrent = [&](const BodyReference& at, float milliamps) {
    run.lib().AssignFloat(loopCurrent(run, at), milliamps);
    run.Send(kFixedCurrent, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0)
      errorExit(kFixedCurrent, code);
  };
  // The meter's reading sent until the user finds the output equal to the meter; 3 and 4 ask
  // for the reading again without the question.
  auto trim = [&](const TrimPoint& point) {
    do {
      putPrompt(run, disp_string1.get(), kEnterMeterValue);
      const std::string name = loopCurrent(run, point.meter);
      publish();
      run.GetDevVarValue(disp_string1->text(), kNoIds, name);
      run.Send(point.command, status.get());
      run.lib().AssignFloat(loopCurrent(run, point.level), point.milliamps);
      const std::int16_t code = statusByte(status.get());
      if (code == kValueTooHigh || code == kValueTooLow) {
        run.DisplayResponseStatus(point.command, code);
        retry = kNo;
      } else if (code != 0) {
        errorExit(point.command, code);
      } else {
        const std::string question = putPrompt(run, disp_string1.get(), kEqualToMeter);
        const std::string options = putPrompt(run, disp_string2.get(), kYesNo);
        publish();
        retry = run.SelectFromList(question, var_ids, options);
      }
    } while (retry != 0);
  };
  auto& lib = run.lib();
  run.Acknowledge(prompt(kLoopWarning), kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  run.Acknowledge(prompt(kConnectMeter), kNoIds);
  ignoreAllStatus(lib);
  run.Acknowledge(prompt(kSetting4mA), kNoIds);
  fixCurrent(sites.trimAt4mA, 4.0f);
  lib.RemoveAbortMethod(AbortMethods::kReturnToNormal);
  lib.AddAbortMethod(AbortMethods::kLeaveFixedCurrentMode);
  var_ids.arrayForWrite().put(0, Variant(std::int32_t{run.VARID(loopCurrent(run, sites.trimId))}));
  trim({kTrimZero, 4.0f, sites.zeroMeter, sites.zeroLevel});
  run.Acknowledge(prompt(kSetting20mA), kNoIds);
  fixCurrent(sites.trimAt20mA, 20.0f);
  trim({kTrimGain, 20.0f, sites.gainMeter, sites.gainLevel});
  run.ProcessAbort();
}

namespace {

// The warning's buffer holds 126 characters (the text is cut there); its length local says 125.
constexpr std::int32_t kWarningSize = 126, kWarningLength = 125;
constexpr std::string_view kSendingWarning =
    "WARN-Remove loop from automatic control before sending. You may return loop to automatic "
    "control after sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de "
    "transmettre. vous|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden "
    "autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno "
    "o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi "
    "modositekudasai.";

void warningMessage(MethodRun& run) {
  auto disp_string1 = charArray(kWarningSize);
  std::int32_t slen1 = kWarningLength;
  const std::string prompt = putPrompt(run, disp_string1.get(), kSendingWarning);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(prompt, kNoIds);
}

}  // namespace

void WarningMessage(const Context& c, VXRHartTypes::_CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &warningMessage);
}

}  // namespace DriverFramework::LoopBodies
