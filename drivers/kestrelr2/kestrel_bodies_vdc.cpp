// The low supply voltage check: the device drives its lower and higher loop currents on command
// 200, estimates the terminal voltage at 22 mA itself and answers its rating on command 201,
// which the method shows.
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/kestrelr2/kestrel_bodies.h"

namespace KestrelR2::Bodies {

using namespace DriverFramework;
using plat::Variant;

namespace {

constexpr std::int16_t kRequestCheck = 200, kReadCheck = 201;
constexpr std::int16_t kLowerCurrent = 0, kHigherCurrent = 1, kCheckDone = 2;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kStepDelay = 2;

constexpr std::string_view kLowerStep = "Performing test at lower current setting.";
constexpr std::string_view kHigherStep = "Performing test at higher current setting.";
constexpr std::string_view kResult =
    "The state of the VDC Check is: %{0}. \r\n"
    "The estimated voltage at 22 mA loop current is: %[0.2f]{1} VDC.";

void lowVdcCheck(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = 0;
  Variant var_id = longArray(2);
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"var_id", Variant::byRef(&var_id)}});
  };
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  ignoreAllStatus(lib);
  slen1 = kTextSize;
  var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("lowVDCcheckState")}));
  var_id.arrayForWrite().put(1, Variant(std::int32_t{run.VARID("lowVDCcheckVoltage")}));
  const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
  publish();
  run.Acknowledge(warning, kNoIds);
  run.SendCommandTrans(kRequestCheck, kLowerCurrent);
  publish();
  run.Delay(kStepDelay, kLowerStep, var_id);
  run.SendCommandTrans(kRequestCheck, kHigherCurrent);
  publish();
  run.Delay(kStepDelay, kHigherStep, var_id);
  run.SendCommand(kReadCheck);
  publish();
  run.Acknowledge(kResult, var_id);
  run.SendCommandTrans(kRequestCheck, kCheckDone);
  const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
  publish();
  run.Acknowledge(note, kNoIds);
}

}  // namespace

void LowVdcCheck(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &lowVdcCheck);
}

}  // namespace KestrelR2::Bodies
