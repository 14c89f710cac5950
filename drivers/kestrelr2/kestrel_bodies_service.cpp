// The post-read and post-edit actions of variables: the derived maximum, the header's value and
// status LED, the measurement type's re-reads, the revision check.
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

constexpr std::string_view kLocalMaximum = "var_local_TankHeight_or_Range_max_value";

void updateRangeMaximum(MethodRun& run) {
  auto& lib = run.lib();
  lib.Fassign(kLocalMaximum, static_cast<float>(lib.FvarValue("Range")));
  lib.SaveValues();
}

// The sum is formed of the two values as 32-bit floats.
void updateTankHeightMaximum(MethodRun& run) {
  auto& lib = run.lib();
  const float height = static_cast<float>(lib.FvarValue("TankHeight"));
  const float offset = static_cast<float>(lib.FvarValue("SensorOffset"));
  lib.Fassign(kLocalMaximum, height + offset);
  lib.SaveValues();
}

// The measurement types (`measure_type`).
constexpr std::int16_t kLevelOnly = 0, kVolumeAndLevel = 1, kFlowAndLevel = 2;

// The header shows the volume or the flow where the device measures one; level only leaves it.
void updateHeader(MethodRun& run) {
  auto& lib = run.lib();
  const std::int16_t type = lib.IvarValue("measure_type");
  if (type == kVolumeAndLevel) {
    lib.Vassign("header_meas_value", "volume_value");
    lib.Vassign("header_unit", "volume_units");
  }
  if (type == kFlowAndLevel) {
    lib.Vassign("header_meas_value", "flow_value");
    lib.Vassign("header_unit", "flow_units");
  }
  lib.SaveValues();
}

// DTM_LED_Handling: red for a fault, yellow for a warning, green for neither.
constexpr std::int16_t kRed = 1, kGreen = 2, kYellow = 3;
// DTM_Header_LED: 0 OK, 1 to 16 the faults by bit, 17 to 31 the warnings by bit.
constexpr std::int16_t kFirstFault = 1, kFirstWarning = 17;

// The highest set bit among bits 0 to Top of the word; -1 for none.
constexpr int highestBit(std::int32_t word, int top) {
  for (int bit = top; bit >= 0; --bit)
    if (word & (1 << bit)) return bit;
  return -1;
}
static_assert(highestBit(0x0012, 15) == 4 && highestBit(0x8000, 14) == -1);

// A warning word of bit 15 alone is yellow with the status OK: that bit has no header status.
void triggerHeaderLed(MethodRun& run) {
  auto& lib = run.lib();
  const std::int32_t faults = lib.LvarValue("xmtr_specific_status_0");
  const std::int32_t warnings = lib.LvarValue("xmtr_specific_status_1");
  std::int16_t handling = kGreen, led = 0;
  if (faults != 0) {
    handling = kRed;
    if (const int bit = highestBit(faults, 15); bit >= 0)
      led = static_cast<std::int16_t>(kFirstFault + bit);
  } else if (warnings != 0) {
    handling = kYellow;
    if (const int bit = highestBit(warnings, 14); bit >= 0)
      led = static_cast<std::int16_t>(kFirstWarning + bit);
  }
  lib.Iassign("DTM_LED_Handling", handling);
  lib.Iassign("DTM_Header_LED", led);
  lib.SaveValues();
}

constexpr std::int16_t kReadTankHeight = 193, kReadSensorOffset = 139, kReadFlowParameters = 130;

// Online only: the device's dimensions (level, volume) or flow parameters are read again, with
// the library's default status handling.
void updateMeasureTypeChange(MethodRun& run) {
  auto& lib = run.lib();
  if (lib.IvarValue("online_flag") != 1) return;
  const std::int16_t type = lib.IvarValue("measure_type");
  if (type == kLevelOnly || type == kVolumeAndLevel) {
    run.SendCommand(kReadTankHeight);
    run.SendCommand(kReadSensorOffset);
  } else if (type == kFlowAndLevel) {
    run.SendCommandTrans(kReadFlowParameters, 0);
  }
  lib.SaveValues();
}

constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 1 - 3. Your device shows device rev. %{0} "
    "|de|Dieser DTM passt zu Geräten mit Geräte Rev. 1 - 3. Ihr Gerät zeigt Geräte Rev. %{0} an.";
constexpr std::int32_t kHighestMatchingRevision = 3;

void checkTransmitterRev(MethodRun& run) {
  Variant ids = longArray(2);
  std::int32_t t_rev = 0;
  ids.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("transmitter_revision")}));
  t_rev = run.lib().IvarValue("transmitter_revision");
  if (t_rev > kHighestMatchingRevision) {
    run.methodState({{"ids", Variant::byRef(&ids)}, {"t_rev", Variant::byRef(&t_rev)}});
    run.Acknowledge(kRevisionMismatch, ids);
  }
  run.lib().SaveValues();
}

}  // namespace

void UpdateRangeMaximum(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &updateRangeMaximum);
}
void UpdateTankHeightMaximum(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &updateTankHeightMaximum);
}
void UpdateHeader(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &updateHeader);
}
void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &triggerHeaderLed);
}
void UpdateMeasureTypeChange(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &updateMeasureTypeChange);
}
void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &checkTransmitterRev);
}

}  // namespace KestrelR2::Bodies
