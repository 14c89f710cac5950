// The loop test, the DAC trim, the way back from a fixed loop current and the loop warning before
// a send: the loop's commands carry the loop current, the variable the reference
// dynamic_variables[element].ANALOG_VALUE names where it is used.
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

constexpr std::int16_t kValueTooHigh = 3, kValueTooLow = 4;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kErrorDelay = 2;

std::string loopCurrent(MethodRun& run, const Loop& loop, const BodyReference& at) {
  return referencedName(run.context(), at, Variant(std::int32_t{loop.element}));
}

// One trim point: where the device leaves the current.
struct TrimPoint {
  std::int16_t command;
  float milliamps;
  const BodyReference& meter;
  const BodyReference& level;
};

}  // namespace

const LoopPrompts kLoopPrompts{.warning = kLoopWarning,
                               .chooseLevel = kChooseLevel,
                               .levels = kLevels,
                               .output = kOutput,
                               .abortingOnError = kAbortingOnError,
                               .fixedAt = kFixedAt,
                               .returning = kReturningOutput,
                               .note = kLoopNote,
                               .connectMeter = kConnectMeter,
                               .setting4mA = kSetting4mA,
                               .setting20mA = kSetting20mA,
                               .enterMeterValue = kEnterMeterValue,
                               .equalToMeter = kEqualToMeter,
                               .yesNo = kYesNo};

void loopTest(MethodRun& run, const Loop& loop) {
  const LoopPrompts& t = *loop.texts;
  const LoopCurrentSites& sites = *loop.sites;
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
    run.Delay(kErrorDelay, prompt(t.abortingOnError), kNoIds);
    run.ProcessAbort();
  };
  auto& lib = run.lib();
  auto statusHandling = [&] {
    lib.SetAllRespCode(ddbhT__IGNORE__);
    lib.SetDeviceStatus(255, ddbhT__IGNORE__);
    lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
    lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  };
  if (loop.statusFirst) statusHandling();
  run.Acknowledge(prompt(t.warning), kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  if (!loop.statusFirst) statusHandling();
  use_abort_method = 0;
  do {
    const std::string question = putPrompt(run, disp_string1.get(), t.chooseLevel);
    const std::string options = putPrompt(run, disp_string2.get(), t.levels);
    publish();
    choice = run.SelectFromList(question, kNoIds, options);
    switch (choice) {
      case 0: lib.AssignFloat(loopCurrent(run, loop, sites.loopTestAt4mA), 4.0f); break;
      case 1: lib.AssignFloat(loopCurrent(run, loop, sites.loopTestAt20mA), 20.0f); break;
      case 2: {
        putPrompt(run, disp_string1.get(), t.output);
        const std::string name = loopCurrent(run, loop, sites.loopTestOther);
        publish();
        run.GetDevVarValue(disp_string1->text(), kNoIds, name);
        break;
      }
      default: run.ProcessAbort(); break;
    }
    run.Send(loop.fixedCurrent, status.get());
    if (use_abort_method == 0) {
      const std::int16_t code = statusByte(status.get());
      if (code != 0 && code != kValueTooHigh && code != kValueTooLow) {
        run.DisplayResponseStatus(loop.fixedCurrent, code);
        errorExit();
      }
      if (code == 0) {
        lib.RemoveAbortMethod(AbortMethods::kReturnToNormal);
        lib.AddAbortMethod(loop.leaveMethod);
        use_abort_method = 1;
      }
    }
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      run.DisplayResponseStatus(loop.fixedCurrent, code);
      if (code != kValueTooHigh && code != kValueTooLow) errorExit();
    } else {
      std::string shown;
      if (loop.readBack != 0) {
        run.Send(loop.readBack, status.get());
        shown = std::string(loop.readBackVariable);
      } else {
        shown = loopCurrent(run, loop, sites.loopTestFixed);
      }
      var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID(shown)}));
      run.Acknowledge(prompt(t.fixedAt), var_id);
    }
  } while (choice < 3);
  run.ProcessAbort();
}

// The loop current set to 0, then the passes of leaveFixedCurrent (method_locals.h).
void leaveFixedCurrentMode(MethodRun& run, const Loop& loop) {
  const LoopPrompts& t = *loop.texts;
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
  lib.AssignFloat(loopCurrent(run, loop, loop.sites->leave), 0.0f);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  leaveFixedCurrent(run, {loop.fixedCurrent, t.returning, t.note}, status.get(), disp_string1.get(),
                    publish);
}

void dacTrim(MethodRun& run, const Loop& loop) {
  const LoopPrompts& t = *loop.texts;
  const LoopCurrentSites& sites = *loop.sites;
  std::int32_t retry = 0, slen1 = kTextSize, slen2 = kTextSize;
  auto status = charArray(3);
  Variant ids = longArray(loop.trimIdCount);
  auto disp_string1 = charArray(kTextSize);
  auto disp_string2 = charArray(kTextSize);
  auto publish = [&] {
    run.methodState({{"retry", Variant::byRef(&retry)},
                     {"status", local(status.get())},
                     {loop.trimIds, Variant::byRef(&ids)},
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
    run.Delay(kErrorDelay, prompt(t.abortingOnError), kNoIds);
    run.ProcessAbort();
  };
  // The level fixed; any refusal ends the run.
  auto fixCurrent = [&](const BodyReference& at, float milliamps) {
    run.lib().AssignFloat(loopCurrent(run, loop, at), milliamps);
    run.Send(loop.fixedCurrent, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0)
      errorExit(loop.fixedCurrent, code);
  };
  // The meter's reading sent until the user finds the output equal to the meter; 3 and 4 ask
  // for the reading again without the question.
  auto trim = [&](const TrimPoint& point) {
    do {
      putPrompt(run, disp_string1.get(), t.enterMeterValue);
      const std::string name = loopCurrent(run, loop, point.meter);
      publish();
      run.GetDevVarValue(disp_string1->text(), kNoIds, name);
      run.Send(point.command, status.get());
      run.lib().AssignFloat(loopCurrent(run, loop, point.level), point.milliamps);
      const std::int16_t code = statusByte(status.get());
      if (code == kValueTooHigh || code == kValueTooLow) {
        run.DisplayResponseStatus(point.command, code);
        retry = 1;
      } else if (code != 0) {
        errorExit(point.command, code);
      } else {
        const std::string question = putPrompt(run, disp_string1.get(), t.equalToMeter);
        const std::string options = putPrompt(run, disp_string2.get(), t.yesNo);
        publish();
        retry = run.SelectFromList(question, ids, options);
      }
    } while (retry != 0);
  };
  auto& lib = run.lib();
  if (loop.statusFirst) ignoreAllStatus(lib);
  run.Acknowledge(prompt(t.warning), kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  run.Acknowledge(prompt(t.connectMeter), kNoIds);
  if (!loop.statusFirst) ignoreAllStatus(lib);
  run.Acknowledge(prompt(t.setting4mA), kNoIds);
  fixCurrent(sites.trimAt4mA, 4.0f);
  lib.RemoveAbortMethod(AbortMethods::kReturnToNormal);
  lib.AddAbortMethod(loop.leaveMethod);
  ids.arrayForWrite().put(0,
                          Variant(std::int32_t{run.VARID(loopCurrent(run, loop, sites.trimId))}));
  trim({loop.trimZero, 4.0f, sites.zeroMeter, sites.zeroLevel});
  run.Acknowledge(prompt(t.setting20mA), kNoIds);
  fixCurrent(sites.trimAt20mA, 20.0f);
  trim({loop.trimGain, 20.0f, sites.gainMeter, sites.gainLevel});
  run.ProcessAbort();
}

void returnToNormal(MethodRun& run, const LoopPrompts& texts) {
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = kTextSize;
  const std::string note = putPrompt(run, disp_string1.get(), texts.note);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(note, kNoIds);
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
