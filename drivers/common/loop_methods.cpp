// The loop test, the D/A trim and the way back from a fixed loop current.
#include "drivers/common/loop_methods.h"

#include <string>

#include "drivers/common/method_locals.h"

namespace DriverFramework {

using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kValueTooHigh = 3, kValueTooLow = 4;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kErrorDelay = 2, kReturningDelay = 3;

std::string loopCurrent(MethodRun& run, const LoopMethods& loop, const LoopSite& at) {
  const BodyReference reference{.array = "dynamic_variables",
                                .element = {at.line, at.elementColumn, loop.source},
                                .member = "ANALOG_VALUE",
                                .memberSite = {at.line, at.memberColumn, loop.source}};
  return referencedName(run.context(), reference, Variant(std::int32_t{loop.element}));
}

}  // namespace

void loopTest(MethodRun& run, const LoopMethods& loop) {
  const LoopTexts& t = *loop.texts;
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
  lib.AddAbortMethod(loop.returnToNormal);
  if (!loop.statusFirst) statusHandling();
  use_abort_method = 0;
  do {
    const std::string question = putPrompt(run, disp_string1.get(), t.chooseLevel);
    const std::string options = putPrompt(run, disp_string2.get(), t.levels);
    publish();
    choice = run.SelectFromList(question, kNoIds, options);
    switch (choice) {
      case 0: lib.AssignFloat(loopCurrent(run, loop, loop.testAt4mA), 4.0f); break;
      case 1: lib.AssignFloat(loopCurrent(run, loop, loop.testAt20mA), 20.0f); break;
      case 2: {
        putPrompt(run, disp_string1.get(), t.output);
        const std::string name = loopCurrent(run, loop, loop.testOther);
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
        lib.RemoveAbortMethod(loop.returnToNormal);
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
        shown = loopCurrent(run, loop, loop.testFixed);
      }
      var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID(shown)}));
      run.Acknowledge(prompt(t.fixedAt), var_id);
    }
  } while (choice < 3);
  run.ProcessAbort();
}

void leaveFixedCurrent(MethodRun& run, const LoopMethods& loop) {
  const LoopTexts& t = *loop.texts;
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
  lib.AssignFloat(loopCurrent(run, loop, loop.leaveAt), 0.0f);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  int refusals = 0;
  std::int16_t code = 0;
  do {
    const std::string waiting = putPrompt(run, disp_string1.get(), t.returning);
    publish();
    const bool abortedBefore = lib.IsAbort();
    run.Delay(kReturningDelay, waiting, kNoIds);
    if (!abortedBefore && lib.IsAbort()) return;
    run.Send(loop.fixedCurrent, status.get());
    code = statusByte(status.get());
    if (code != 0) {
      run.DisplayResponseStatus(loop.fixedCurrent, code);
      if (++refusals == kMostFixedCurrentRefusals) return;
    }
  } while (code != 0);
  const std::string note = putPrompt(run, disp_string1.get(), t.note);
  publish();
  run.Acknowledge(note, kNoIds);
}

void dacTrim(MethodRun& run, const LoopMethods& loop) {
  const LoopTexts& t = *loop.texts;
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
  auto fixCurrent = [&](const LoopSite& at, float milliamps) {
    run.lib().AssignFloat(loopCurrent(run, loop, at), milliamps);
    run.Send(loop.fixedCurrent, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0)
      errorExit(loop.fixedCurrent, code);
  };
  // The meter's reading sent until the user finds the output equal to the meter; 3 and 4 ask
  // for the reading again without the question.
  auto trim = [&](std::int16_t command, float milliamps, const LoopSite& meter,
                  const LoopSite& level) {
    do {
      putPrompt(run, disp_string1.get(), t.enterMeterValue);
      const std::string name = loopCurrent(run, loop, meter);
      publish();
      run.GetDevVarValue(disp_string1->text(), kNoIds, name);
      run.Send(command, status.get());
      run.lib().AssignFloat(loopCurrent(run, loop, level), milliamps);
      const std::int16_t code = statusByte(status.get());
      if (code == kValueTooHigh || code == kValueTooLow) {
        run.DisplayResponseStatus(command, code);
        retry = 1;
      } else if (code != 0) {
        errorExit(command, code);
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
  lib.AddAbortMethod(loop.returnToNormal);
  run.Acknowledge(prompt(t.connectMeter), kNoIds);
  if (!loop.statusFirst) ignoreAllStatus(lib);
  run.Acknowledge(prompt(t.setting4mA), kNoIds);
  fixCurrent(loop.trimAt4mA, 4.0f);
  lib.RemoveAbortMethod(loop.returnToNormal);
  lib.AddAbortMethod(loop.leaveMethod);
  ids.arrayForWrite().put(0, Variant(std::int32_t{run.VARID(loopCurrent(run, loop, loop.trimId))}));
  trim(loop.trimZero, 4.0f, loop.zeroMeter, loop.zeroLevel);
  run.Acknowledge(prompt(t.setting20mA), kNoIds);
  fixCurrent(loop.trimAt20mA, 20.0f);
  trim(loop.trimGain, 20.0f, loop.gainMeter, loop.gainLevel);
  run.ProcessAbort();
}

void returnToNormal(MethodRun& run, const LoopTexts& texts) {
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = kTextSize;
  const std::string note = putPrompt(run, disp_string1.get(), texts.note);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(note, kNoIds);
}

}  // namespace DriverFramework
