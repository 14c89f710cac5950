// Locals, prompts and status bytes of the method bodies.
#include "drivers/common/method_locals.h"

namespace DriverFramework {

using namespace VXRHartTypes;

void ignoreAllStatus(VXRHartComps::IDDBuiltinLib& lib) {
  lib.SetDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(VXRHartComps::ddbhT__IGNORE__);
}

ComPtr<_CCharArray> charArray(std::int32_t size) {
  auto a = create<_CCharArray>();
  a->Size(size);
  return a;
}

plat::Variant local(_CCharArray* array) {
  return plat::Variant::dispatch(ComPtr<plat::Unknown>(array));
}

plat::Variant longArray(std::uint32_t count) {
  plat::Variant a = plat::Variant::array(plat::VT_I4, 0, count);
  for (std::uint32_t i = 0; i < count; ++i)
    a.arrayForWrite().put(static_cast<std::int32_t>(i), plat::Variant(std::int32_t{0}));
  return a;
}

std::string putPrompt(MethodRun& run, _CCharArray* local, std::string_view text) {
  local->text(run.lib().LangText(text));
  return local->text();
}

std::int16_t statusByte(_CCharArray* status, std::int32_t index) {
  return static_cast<std::int16_t>(status->Char(index));
}

void leaveFixedCurrent(MethodRun& run, const LeavePasses& passes, _CCharArray* status,
                       _CCharArray* text, const std::function<void()>& publish) {
  constexpr std::int32_t kReturningDelay = 3;
  // The device may never let the loop go, and a run as an abort method must end.
  constexpr int kMostRefusals = 20;
  auto& lib = run.lib();
  int refusals = 0;
  std::int16_t code = 0;
  do {
    const std::string waiting = putPrompt(run, text, passes.returning);
    publish();
    const bool abortedBefore = lib.IsAbort();
    run.Delay(kReturningDelay, waiting, kNoIds);
    if (!abortedBefore && lib.IsAbort()) return;
    run.Send(passes.fixedCurrent, status);
    code = statusByte(status);
    if (code != 0) {
      run.DisplayResponseStatus(passes.fixedCurrent, code);
      if (++refusals == kMostRefusals) return;
    }
  } while (code != 0);
  const std::string note = putPrompt(run, text, passes.note);
  publish();
  run.Acknowledge(note, kNoIds);
}

}  // namespace DriverFramework
