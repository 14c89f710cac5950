// The device resets, the header status LED and the revision warning.
#include "drivers/common/service_bodies.h"

#include <cstdint>
#include <string>

#include "drivers/common/method_locals.h"

namespace DriverFramework::ServiceBodies {

using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kYes = 1;

// DTM_LED_Handling: red for a fault, yellow for a warning, green for neither.
constexpr std::int16_t kRed = 1, kGreen = 2, kYellow = 3;
// DTM_Header_LED: 0 OK, 1 to 16 the faults by bit, 17 on the warnings by bit.
constexpr std::int16_t kFirstFault = 1, kFirstWarning = 17;
constexpr int kTopFault = 15;

// The highest set bit among bits 0 to Top of the word; -1 for none.
constexpr int highestBit(std::int32_t word, int top) {
  for (int bit = top; bit >= 0; --bit)
    if (word & (1 << bit)) return bit;
  return -1;
}
static_assert(highestBit(0x0012, 15) == 4 && highestBit(0x8000, 14) == -1);

}  // namespace

void reset(MethodRun& run, const ResetSpec& spec) {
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
  if (result == kYes) {
    if (spec.withLoopTexts) {
      const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
      publish();
      run.Acknowledge(warning, kNoIds);
    }
    lib.AssignInt("reset_type", spec.type);
    run.Send(spec.command, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0)
      run.DisplayResponseStatus(spec.command, code);
    if (spec.withLoopTexts) {
      const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
      publish();
      run.Acknowledge(note, kNoIds);
    }
  }
  if (spec.saveValues) lib.SaveValues();
}

void triggerHeaderLed(MethodRun& run, int warningTop) {
  auto& lib = run.lib();
  const std::int32_t faults = lib.LvarValue("xmtr_specific_status_0");
  const std::int32_t warnings = lib.LvarValue("xmtr_specific_status_1");
  std::int16_t handling = kGreen, led = 0;
  if (faults != 0) {
    handling = kRed;
    if (const int bit = highestBit(faults, kTopFault); bit >= 0)
      led = static_cast<std::int16_t>(kFirstFault + bit);
  } else if (warnings != 0) {
    handling = kYellow;
    if (const int bit = highestBit(warnings, warningTop); bit >= 0)
      led = static_cast<std::int16_t>(kFirstWarning + bit);
  }
  lib.Iassign("DTM_LED_Handling", handling);
  lib.Iassign("DTM_Header_LED", led);
  lib.SaveValues();
}

void checkTransmitterRev(MethodRun& run, std::int32_t highest, std::string_view text) {
  Variant ids = longArray(2);
  std::int32_t t_rev = 0;
  ids.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("transmitter_revision")}));
  t_rev = run.lib().IvarValue("transmitter_revision");
  if (t_rev > highest) {
    run.methodState({{"ids", Variant::byRef(&ids)}, {"t_rev", Variant::byRef(&t_rev)}});
    run.Acknowledge(text, ids);
  }
  run.lib().SaveValues();
}

}  // namespace DriverFramework::ServiceBodies
