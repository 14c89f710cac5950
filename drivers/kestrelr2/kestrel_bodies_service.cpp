// The post-read and post-edit actions of variables: the derived maximum, the header's value and
// status LED, the measurement type's re-reads, the revision check.
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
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

// Warning bits 0 to 14 have a header status; bit 15 shows yellow with the status OK.
constexpr int kTopWarning = 14;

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
  runBody(c, obj, inAbort,
          [](MethodRun& run) { ServiceBodies::triggerHeaderLed(run, kTopWarning); });
}
void UpdateMeasureTypeChange(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &updateMeasureTypeChange);
}
void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ServiceBodies::checkTransmitterRev(run, kHighestMatchingRevision, kRevisionMismatch);
  });
}

}  // namespace KestrelR2::Bodies
