// The post-read and post-edit actions of variables: copies that keep pairs of variables in step,
// the header's status LED and the revision check. The online flag, the device id's edits and the
// loop warning are kept in the shared content (drivers/shared/vireo3xr2_shared_bodies.cpp), as
// other models bind them.
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_bodies.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

using DriverFramework::MethodRun;
using DriverFramework::runBody;
using plat::Variant;

namespace {

// ---- copies ---------------------------------------------------------------------------------

// One copy action: each destination takes the source's value, then the values are saved.
struct Copy {
  std::string_view destination, source;
  std::string_view alsoDestination = {};  // a second destination of the same source
};
constexpr Copy kCopies[] = {
    {"upperRange_value", "upperRange_value_1"},
    {"lowerRange_value", "lowerRange_value_1"},
    {"upperRange_value", "upperRange_value_2"},
    {"lowerRange_value", "lowerRange_value_2"},
    {"upperRange_value_1", "upperRange_value", "upperRange_value_2"},
    {"lowerRange_value_1", "lowerRange_value", "lowerRange_value_2"},
    {"volume_value_header", "volume_value"},
};
enum CopyIndex : std::size_t {
  kUpperFrom1,
  kLowerFrom1,
  kUpperFrom2,
  kLowerFrom2,
  kUpperToLocals,
  kLowerToLocals,
  kVolumeHeader,
  kCopyCount
};
static_assert(std::size(kCopies) == kCopyCount);
static_assert(kCopies[kUpperToLocals].alsoDestination == "upperRange_value_2" &&
              kCopies[kLowerToLocals].alsoDestination == "lowerRange_value_2");

void copy(MethodRun& run, const Copy& c) {
  run.lib().Vassign(c.destination, c.source);
  if (!c.alsoDestination.empty()) run.lib().Vassign(c.alsoDestination, c.source);
  run.lib().SaveValues();
}

// The range copies after a read set the status masks first, although they send nothing.
void maskedCopy(MethodRun& run, const Copy& c) {
  ignoreAllStatus(run.lib());
  copy(run, c);
}

// ---- the header's status LED ----------------------------------------------------------------

// DTM_LED_Handling: red for a fault, yellow for a warning, green for neither.
constexpr std::int16_t kRed = 1, kGreen = 2, kYellow = 3;
// DTM_Header_LED: 0 OK, 1 to 16 the faults by bit, 17 to 32 the warnings by bit.
constexpr std::int16_t kFirstFault = 1, kFirstWarning = 17;

// The highest of the word's 16 bits that is set; -1 for none.
constexpr int highestBit(std::int32_t word) {
  for (int bit = 15; bit >= 0; --bit)
    if (word & (1 << bit)) return bit;
  return -1;
}
static_assert(highestBit(0x0005) == 2 && highestBit(0x8000) == 15 && highestBit(0x10000) == -1);

void triggerHeaderLed(MethodRun& run) {
  auto& lib = run.lib();
  const std::int32_t faults = lib.LvarValue("device_specific_status_0");
  const std::int32_t warnings = lib.LvarValue("device_specific_status_1");
  std::int16_t handling = kGreen, led = 0;
  if (faults != 0) {
    handling = kRed;
    led = static_cast<std::int16_t>(kFirstFault + highestBit(faults));
  } else if (warnings != 0) {
    handling = kYellow;
    led = static_cast<std::int16_t>(kFirstWarning + highestBit(warnings));
  }
  lib.Iassign("DTM_LED_Handling", handling);
  lib.Iassign("DTM_Header_LED", led);
  lib.SaveValues();
}

// ---- revision, online flag and device id ----------------------------------------------------

constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 2. Your device shows device rev. %{0} "
    "|de|Dieser DTM passt zu Geräten mit Geräte Rev. 2. Ihr Gerät zeigt Geräte Rev. %{0} an.";
constexpr std::int32_t kMatchingRevision = 2;

void checkTransmitterRev(MethodRun& run) {
  Variant ids = longArray(2);
  std::int32_t t_rev = 0;
  ids.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("transmitter_revision")}));
  t_rev = run.lib().IvarValue("transmitter_revision");
  if (t_rev > kMatchingRevision) {
    run.methodState({{"ids", Variant::byRef(&ids)}, {"t_rev", Variant::byRef(&t_rev)}});
    run.Acknowledge(kRevisionMismatch, ids);
  }
  run.lib().SaveValues();
}

// ---- the loop warning -----------------------------------------------------------------------

}  // namespace

void UpdateVolumeValueHeader(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { copy(run, kCopies[kVolumeHeader]); });
}
void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &triggerHeaderLed);
}
void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &checkTransmitterRev);
}
void PostEditUpperRangeValue1(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { copy(run, kCopies[kUpperFrom1]); });
}
void PostEditLowerRangeValue1(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { copy(run, kCopies[kLowerFrom1]); });
}
void PostEditUpperRangeValue2(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { copy(run, kCopies[kUpperFrom2]); });
}
void PostEditLowerRangeValue2(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { copy(run, kCopies[kLowerFrom2]); });
}
void SetLocalUpperRangeValue(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { maskedCopy(run, kCopies[kUpperToLocals]); });
}
void SetLocalLowerRangeValue(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { maskedCopy(run, kCopies[kLowerToLocals]); });
}

}  // namespace Vireo3xR2::Bodies
