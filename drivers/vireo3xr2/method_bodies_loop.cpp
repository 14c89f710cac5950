// The loop test and the DAC trim of the analog output: the loop current fixed with command 40,
// trimmed at 4 and 20 mA with commands 45 and 46, and put back to normal by the abort methods.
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
using VXRHartTypes::_CCharArray;

namespace {

// The loop texts every model that carries these methods shares.
using namespace DriverFramework::LoopTexts;

constexpr std::int16_t kFixedCurrent = 40, kTrimZero = 45, kTrimGain = 46;
constexpr std::string_view kLoopCurrent = "pv_analog_value";
constexpr std::int16_t kValueTooHigh = 3, kValueTooLow = 4;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kErrorDelay = 2;

// The locals every prompt of these two bodies publishes, in their declared order; `flag` is
// `use_abort_method` and `choice` in the loop test, `retry` in the DAC trim.
struct LoopLocals {
  explicit LoopLocals(MethodRun& r) : run(r) {}

  void publish() {
    if (choiceName.empty()) {
      run.methodState({{"status", local(status.get())},
                       {"disp_string1", local(disp_string1.get())},
                       {"disp_string2", local(disp_string2.get())},
                       {"var_id", Variant::byRef(&var_id)},
                       {flagName, Variant::byRef(&flag)},
                       {"slen1", Variant::byRef(&slen1)},
                       {"slen2", Variant::byRef(&slen2)}});
      return;
    }
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"disp_string2", local(disp_string2.get())},
                     {"var_id", Variant::byRef(&var_id)},
                     {flagName, Variant::byRef(&flag)},
                     {choiceName, Variant::byRef(&choice)},
                     {"slen1", Variant::byRef(&slen1)},
                     {"slen2", Variant::byRef(&slen2)}});
  }
  // Sets disp_string1 to Text, publishes and answers the prompt.
  std::string prompt(std::string_view text) {
    std::string p = putPrompt(run, disp_string1.get(), text);
    publish();
    return p;
  }
  // The response code of the last command.
  std::int16_t code() { return statusByte(status.get()); }
  // Ends the run through the abort methods: a last message, then the abort.
  void errorExit() {
    run.Delay(kErrorDelay, prompt(kAbortingOnError), kNoIds);
    run.ProcessAbort();
  }

  MethodRun& run;
  plat::ComPtr<_CCharArray> status = charArray(3);
  plat::ComPtr<_CCharArray> disp_string1 = charArray(kTextSize);
  plat::ComPtr<_CCharArray> disp_string2 = charArray(kTextSize);
  Variant var_id = longArray(1);
  std::int32_t flag = 0, choice = 0, slen1 = kTextSize, slen2 = kTextSize;
  std::string_view flagName, choiceName;
};

void loopTest(MethodRun& run) {
  LoopLocals l(run);
  l.flagName = "use_abort_method";
  l.choiceName = "choice";
  std::int32_t& use_abort_method = l.flag;
  std::int32_t& choice = l.choice;
  auto& lib = run.lib();
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  run.Acknowledge(l.prompt(kLoopWarning), kNoIds);
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  use_abort_method = 0;
  do {
    const std::string question = putPrompt(run, l.disp_string1.get(), kChooseLevel);
    const std::string options = putPrompt(run, l.disp_string2.get(), kLevels);
    l.publish();
    choice = run.SelectFromList(question, kNoIds, options);
    switch (choice) {
      case 0: lib.Fassign(kLoopCurrent, 4.0f); break;
      case 1: lib.Fassign(kLoopCurrent, 20.0f); break;
      case 2: run.GetDevVarValue(l.prompt(kOutput), kNoIds, kLoopCurrent); break;
      default: run.ProcessAbort(); break;
    }
    run.Send(kFixedCurrent, l.status.get());
    if (use_abort_method == 0) {
      const std::int16_t code = l.code();
      if (code != 0 && code != kValueTooHigh && code != kValueTooLow) {
        run.DisplayResponseStatus(kFixedCurrent, code);
        l.errorExit();
      }
      if (code == 0) {
        lib.RemoveAbortMethod(AbortMethods::kReturnToNormal);
        lib.AddAbortMethod(AbortMethods::kLeaveFixedCurrentMode);
        use_abort_method = 1;
      }
    }
    if (const std::int16_t code = l.code(); code != 0) {
      run.DisplayResponseStatus(kFixedCurrent, code);
      if (code != kValueTooHigh && code != kValueTooLow) l.errorExit();
    } else {
      l.var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID(kLoopCurrent)}));
      run.Acknowledge(l.prompt(kFixedAt), l.var_id);
    }
  } while (choice < 3);
  run.ProcessAbort();
}

// One trim point: the meter reading sent with Command until the user finds the output equal to
// the meter; 3 and 4 ask for the reading again, any other refusal ends the run.
void trimPoint(LoopLocals& l, std::int16_t command, float milliamps) {
  MethodRun& run = l.run;
  std::int32_t& retry = l.flag;
  do {
    run.GetDevVarValue(l.prompt(kEnterMeterValue), kNoIds, kLoopCurrent);
    run.Send(command, l.status.get());
    run.lib().AssignFloat(kLoopCurrent, milliamps);
    const std::int16_t code = l.code();
    if (code == kValueTooHigh || code == kValueTooLow) {
      run.DisplayResponseStatus(command, code);
      retry = 1;
    } else if (code != 0) {
      run.DisplayResponseStatus(command, code);
      l.errorExit();
    } else {
      const std::string question = putPrompt(run, l.disp_string1.get(), kEqualToMeter);
      const std::string options = putPrompt(run, l.disp_string2.get(), kYesNo);
      l.publish();
      retry = run.SelectFromList(question, l.var_id, options);
    }
  } while (retry != 0);
}

// Fixes the loop current at Milliamps; any refusal ends the run.
void fixCurrent(LoopLocals& l, float milliamps) {
  l.run.lib().AssignFloat(kLoopCurrent, milliamps);
  l.run.Send(kFixedCurrent, l.status.get());
  if (const std::int16_t code = l.code(); code != 0) {
    l.run.DisplayResponseStatus(kFixedCurrent, code);
    l.errorExit();
  }
}

void dacTrim(MethodRun& run) {
  LoopLocals l(run);
  l.flagName = "retry";
  ignoreAllStatus(run.lib());
  run.Acknowledge(l.prompt(kLoopWarning), kNoIds);
  run.lib().AddAbortMethod(AbortMethods::kReturnToNormal);
  run.lib().AddAbortMethod(AbortMethods::kReadDacTrimValues);
  run.Acknowledge(l.prompt(kConnectMeter), kNoIds);
  run.Acknowledge(l.prompt(kSetting4mA), kNoIds);
  fixCurrent(l, 4);
  run.lib().RemoveAbortMethod(AbortMethods::kReturnToNormal);
  run.lib().AddAbortMethod(AbortMethods::kLeaveFixedCurrentMode);
  l.var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID(kLoopCurrent)}));
  trimPoint(l, kTrimZero, 4);
  run.Acknowledge(l.prompt(kSetting20mA), kNoIds);
  fixCurrent(l, 20);
  trimPoint(l, kTrimGain, 20);
  run.ProcessAbort();
}

}  // namespace

void TransmitterLoopTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &loopTest);
}
void TransmitterDacTrim(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &dacTrim);
}

}  // namespace Vireo3xR2::Bodies
