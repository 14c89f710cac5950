// The model's own method bodies but the history's: the resets, the loop test, the DAC trim and
// the way back from a fixed loop current (the Kestrel R2's forms with this model's reference
// sites), the new echo rejection profile, the revision check and the two value copies.
#include <cstdint>
#include <string_view>

#include "drivers/common/method_run.h"
#include "drivers/common/references.h"
#include "drivers/kestrel/kestrel1_bodies.h"
#include "drivers/kestrelr2/kestrel_body_forms.h"

namespace Kestrel::Bodies {

using namespace DriverFramework;
using KestrelR2::Bodies::DacTrimSites;
using KestrelR2::Bodies::EchoProfileForm;
using KestrelR2::Bodies::LoopTestSites;

namespace {

// The reset types (`reset_type`) and the form of each reset.
constexpr std::int16_t kTemperatures = 0, kSafeZoneAlarm = 1, kConfiguration = 3, kFactory = 4,
                       kHistory = 5, kEchoWarning = 6;
constexpr bool kLong = true, kShort = false;

template <std::int16_t Type, bool WithLoopTexts>
void reset(MethodRun& run) {
  KestrelR2::Bodies::reset(run, Type, WithLoopTexts);
}

// The loop current dynamic_variables[1].ANALOG_VALUE at one place of the common-practice
// methods: the element's site and the member's, six columns on.
constexpr BodyReference loopCurrentAt(std::string_view source, std::int32_t line,
                                      std::int32_t column) {
  return BodyReference{.array = "dynamic_variables",
                       .element = {line, column, source},
                       .member = "ANALOG_VALUE",
                       .memberSite = {line, column + 6, source}};
}
constexpr BodyReference methodsAt(std::int32_t line, std::int32_t column) {
  return loopCurrentAt(kCommonMethodsSource, line, column);
}
constexpr LoopTestSites kLoopTestSites{methodsAt(64, 79), methodsAt(68, 79), methodsAt(73, 103),
                                       methodsAt(107, 84)};
constexpr DacTrimSites kDacTrimSites{methodsAt(152, 63), methodsAt(165, 69), methodsAt(191, 63),
                                     methodsAt(169, 95), methodsAt(171, 71), methodsAt(203, 95),
                                     methodsAt(205, 71)};
constexpr BodyReference kLeaveAt = loopCurrentAt(kCommonTablesSource, 435, 63);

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
  runBody(c, obj, inAbort, &reset<kTemperatures, kShort>);
}
void SZAlarmReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kSafeZoneAlarm, kLong>);
}
void ConfigReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kConfiguration, kLong>);
}
void FactoryReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kFactory, kLong>);
}
void HistReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kHistory, kShort>);
}
void EchoWarningReset(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &reset<kEchoWarning, kLong>);
}

void DacTrim(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { KestrelR2::Bodies::dacTrim(run, kDacTrimSites); });
}
void LoopTest(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { KestrelR2::Bodies::loopTest(run, kLoopTestSites); });
}
void LeaveFixedCurrentMode(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { KestrelR2::Bodies::leaveFixedCurrentMode(run, kLeaveAt); });
}

void NewEchoRejectionProfile(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { KestrelR2::Bodies::newEchoRejectionProfile(run, kEchoProfile); });
}

void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    KestrelR2::Bodies::checkTransmitterRev(run, kHighestMatchingRevision, kRevisionMismatch);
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
