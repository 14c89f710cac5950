// The model's own method bodies but the history's: the resets, the new echo rejection profile
// (the Kestrel R2's form), the revision check and the two value copies. Its loop test, DAC trim
// and way back from a fixed loop current are kept in the shared content, for other models bind
// them.
#include <cstdint>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/common/service_bodies.h"
#include "drivers/kestrel/kestrel1_bodies.h"
#include "drivers/kestrelr2/kestrel_body_forms.h"

namespace Kestrel::Bodies {

using namespace DriverFramework;
using KestrelR2::Bodies::EchoProfileForm;
using ServiceBodies::ResetSpec;

namespace {

// The resets by the values of `reset_type`, each with command 253; none saves values.
constexpr std::int16_t kReset = 253;
constexpr ResetSpec kTemperatures{kReset, 0, false, false}, kSafeZoneAlarm{kReset, 1, true, false},
    kConfiguration{kReset, 3, true, false}, kFactory{kReset, 4, true, false},
    kHistory{kReset, 5, false, false}, kEchoWarning{kReset, 6, true, false};

template <const ResetSpec& Spec>
void reset(MethodRun& run) {
  ServiceBodies::reset(run, Spec);
}

// The progress text as the method gives it ("% %%" and all); the read-back takes every
// location transaction and the strengths of the echo rejection and factory profiles.
constexpr std::int16_t kStrengthsReadBack[] = {1, 3};
constexpr EchoProfileForm kEchoProfile{"The echo rejection process is: %{maturity}% %% complete.",
                                       8, kStrengthsReadBack};

constexpr std::int32_t kHighestMatchingRevision = 2;
constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 1 and 2. Your device shows device rev. %{0} "
    "|de|Dieser DTM passt zu Geräten mit Geräte Rev. 1 und 2. Ihr Gerät zeigt Geräte Rev. %{0} "
    "an.";

}  // namespace

void TempReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kTemperatures>);
}
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kSafeZoneAlarm>);
}
void ConfigReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kConfiguration>);
}
void FactoryReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kFactory>);
}
void HistReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kHistory>);
}
void EchoWarningReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kEchoWarning>);
}

void NewEchoRejectionProfile(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { KestrelR2::Bodies::newEchoRejectionProfile(run, kEchoProfile); });
}

void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ServiceBodies::checkTransmitterRev(run, kHighestMatchingRevision, kRevisionMismatch);
  });
}

// The second tank height takes the first's value.
void Sync1(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    run.lib().Vassign("TankHeight2", "TankHeight");
    run.lib().SaveValues();
  });
}

// The header shows the volume (the local the value is read into is not used further).
void UpdateHeader(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    auto& lib = run.lib();
    [[maybe_unused]] const float volume = static_cast<float>(lib.FvarValue("volume_value"));
    lib.Vassign("header_meas_value", "volume_value");
    lib.SaveValues();
  });
}

}  // namespace Kestrel::Bodies
