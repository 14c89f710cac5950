// The device resets: the three behind the password (command 253 with the reset's transaction,
// tried once more after the password), and the two clears of the configuration-changed flag
// (command 38).
#include <cstdint>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/plover2xr2/plover_bodies.h"

namespace Plover2xR2::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kReset = 253, kSetEnteredPassword = 172, kResetConfigChanged = 38;
constexpr std::int16_t kAccessRestricted = 16;
constexpr std::int32_t kYes = 1;

constexpr std::string_view kSure = "Are You Sure?|ru|Вы уверены?";
constexpr std::string_view kNoYes = "No;Yes|ru|Нет;Да";
constexpr std::string_view kEnterPassword = "Enter Password|ru|Введите пароль";
constexpr std::string_view kIncorrectPassword =
    "Incorrect password. Method aborting.|ru|Неверный пароль. Метод прерван.";
constexpr std::string_view kClearFlag =
    "Clear Configuration Changed Flag?|ru|Сбросить флаг изменения конфигурации?";
constexpr std::string_view kFlagCleared =
    "Configuration Changed Flag cleared.|ru|Флаг изменения конфигурации сброшен.";
constexpr std::string_view kFlagNotCleared =
    "Configuration Changed Flag NOT cleared.|ru|Флаг изменения конфигурации НЕ сброшен.";

struct PasswordReset {
  std::int16_t transaction;
  bool returnsToNormal;
};

void passwordReset(MethodRun& run, const PasswordReset& reset) {
  auto status = charArray(3);
  std::int32_t result = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())}, {"result", Variant::byRef(&result)}});
  };
  auto& lib = run.lib();
  if (reset.returnsToNormal) lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  publish();
  result = run.SelectFromList(kSure, kNoIds, kNoYes);
  if (result != kYes) return;
  run.SendTrans(kReset, reset.transaction, status.get());
  if (statusByte(status.get()) != kAccessRestricted) return;
  publish();
  run.GetDevVarValue(kEnterPassword, kNoIds, "entered_password");
  run.SendCommand(kSetEnteredPassword);
  run.SendTrans(kReset, reset.transaction, status.get());
  if (statusByte(status.get()) != kAccessRestricted) return;
  publish();
  run.Acknowledge(kIncorrectPassword, kNoIds);
  run.ProcessAbort();
}

void resetConfigChanged(MethodRun& run) {
  std::int32_t result = 0;
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetAllRespCode(ddbhT__IGNORE__);
  run.methodState({{"result", Variant::byRef(&result)}});
  result = run.SelectFromList(kSure, kNoIds, kNoYes);
  if (result == kYes) run.SendCommand(kResetConfigChanged);
}

void resetCcf(MethodRun& run) {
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
  rc = run.SelectFromList(kClearFlag, kNoIds, kNoYes);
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

}  // namespace

void TotalizerReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { passwordReset(run, {2, false}); });
}
void TempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { passwordReset(run, {0, true}); });
}
void ProcessTempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { passwordReset(run, {1, true}); });
}
void ResetConfigChanged(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &resetConfigChanged);
}
void ResetCcf(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &resetCcf);
}

}  // namespace Plover2xR2::Bodies
