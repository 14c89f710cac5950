// The echo list and the echo rejection profile: the user names the echo at the media (or enters
// the location), the device builds a new rejection profile (153), reports its progress (154)
// and the echo list is read back.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/kestrelr2/kestrel_bodies.h"
#include "drivers/kestrelr2/kestrel_body_forms.h"

namespace KestrelR2::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__ABORT__;

namespace {

constexpr std::int16_t kCopyEchoList = 149, kReadListLength = 150, kReadListMode = 151,
                       kRequestProfile = 153, kReadMaturity = 154, kReadLocations = 155,
                       kReadStrengths = 156;
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kComplete = 100;
// Progress polls after which the method goes on as after a complete profile: the device may
// never report 100, and the run must end.
constexpr int kMostPolls = 600;

constexpr std::string_view kEchoNumberPrompt =
    "Enter the echo list number corresponding to the actual media"
    " location.  Enter 0 if the correct media location is not listed or for"
    " an empty vessel.";
constexpr std::string_view kEchoNumberRange =
    "The echo number must be between 0 and %{number_of_echos}.";
constexpr std::string_view kDistancePrompt =
    "Enter the distance from the sensor reference point"
    " (units of %{0}.) corresponding to the actual media"
    " location.  The default value presented is the value"
    " for an empty tank.";
constexpr std::string_view kLevelPrompt =
    "Enter the level (units of %{0}.) corresponding"
    " to the actual media location including the Trim Level"
    " value.  The default value presented is the value for"
    " an empty tank.";
constexpr std::string_view kSelectedLocation =
    "The selected media location is: %[0.3f]{location} %{0}. "
    "If this is correct, press 'OK' to store a new "
    "echo rejection profile.";
constexpr std::int16_t kStrengthsReadBack[] = {1};
constexpr EchoProfileForm kEchoProfile{"The echo rejection process is: %{maturity}%% complete.", 5,
                                       kStrengthsReadBack};
constexpr std::string_view kListUpdated = "Echo list has been updated.";

constexpr std::array<std::string_view, 9> kEchoLevels = {
    "echo1_level", "echo2_level", "echo3_level", "echo4_level", "echo5_level",
    "echo6_level", "echo7_level", "echo8_level", "echo9_level"};

}  // namespace

void newEchoRejectionProfile(MethodRun& run, const EchoProfileForm& form) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = 0, good_echo_number = 0, list_mode = 0, number_of_echos = 0, maturity = 0;
  Variant var_id = longArray(1);
  Variant echo_number{std::int32_t{0}};
  Variant location{0.0f};
  auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"disp_string1", local(disp_string1.get())},
                     {"slen1", Variant::byRef(&slen1)},
                     {"var_id", Variant::byRef(&var_id)},
                     {"good_echo_number", Variant::byRef(&good_echo_number)},
                     {"list_mode", Variant::byRef(&list_mode)},
                     {"echo_number", Variant::byRef(&echo_number)},
                     {"number_of_echos", Variant::byRef(&number_of_echos)},
                     {"maturity", Variant::byRef(&maturity)},
                     {"location", Variant::byRef(&location)}});
  };
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  ignoreAllStatus(lib);
  lib.SetDeviceStatus(32, ddbhT__ABORT__);
  slen1 = kTextSize;
  number_of_echos = lib.IntValue("echo_list_length");
  list_mode = lib.IntValue("echo_list_mode");
  var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("level_units")}));
  const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
  publish();
  run.Acknowledge(warning, kNoIds);
  while (good_echo_number == 0) {
    publish();
    run.GetLocalVarValue(kEchoNumberPrompt, var_id, echo_number);
    const std::int32_t number = echo_number.toI4();
    if (number < 0 || number > number_of_echos) {
      publish();
      run.Acknowledge(kEchoNumberRange, var_id);
    } else {
      good_echo_number = 1;
    }
  }
  const std::int32_t number = echo_number.toI4();
  if (number >= 1 && number <= 9) {
    location = Variant(static_cast<float>(lib.FvarValue(kEchoLevels[number - 1])));
  } else if (list_mode != 0) {
    location =
        Variant(static_cast<float>(lib.FloatValue("TankHeight") + lib.FloatValue("SensorOffset")));
    publish();
    run.GetLocalVarValue(kDistancePrompt, var_id, location);
  } else {
    location = Variant(static_cast<float>(lib.FloatValue("TrimLevel")));
    publish();
    run.GetLocalVarValue(kLevelPrompt, var_id, location);
  }
  publish();
  run.Acknowledge(kSelectedLocation, var_id);
  lib.AssignFloat("new_saved_location", static_cast<float>(location.toR8()));
  run.Send(kRequestProfile, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0) {
    run.DisplayResponseStatus(kRequestProfile, code);
  } else {
    publish();
    run.Delay(1, form.progress, var_id);
    for (int polls = 0; polls < kMostPolls && maturity < kComplete; ++polls) {
      run.Send(kReadMaturity, status.get());
      maturity = lib.IntValue("echo_profile_maturity");
      publish();
      run.Delay(1, form.progress, var_id);
    }
    run.Send(kReadMaturity, status.get());
    publish();
    run.Delay(3, "", kNoIds);
    run.SendCommandTrans(kCopyEchoList, 0);
    publish();
    run.Delay(1, "", kNoIds);
    run.SendCommand(kReadListLength);
    run.SendCommand(kReadListMode);
    run.Send(kReadMaturity, status.get());
    for (std::int16_t t = 0; t <= form.lastLocations; ++t) run.SendCommandTrans(kReadLocations, t);
    for (std::int16_t t : form.strengths) run.SendCommandTrans(kReadStrengths, t);
  }
  const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
  publish();
  run.Acknowledge(note, kNoIds);
}

namespace {

void copyEchoList(MethodRun& run) {
  ignoreAllStatus(run.lib());
  run.SendCommandTrans(kCopyEchoList, 0);
  run.methodState({});
  run.Delay(1, "", kNoIds);
  run.SendCommand(kReadListLength);
  run.SendCommand(kReadListMode);
  for (std::int16_t t = 0; t <= 2; ++t) run.SendCommandTrans(kReadLocations, t);
  run.methodState({});
  run.Acknowledge(kListUpdated, kNoIds);
}

}  // namespace

void NewEchoRejectionProfile(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) { newEchoRejectionProfile(run, kEchoProfile); });
}
void CopyEchoList(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &copyEchoList);
}

}  // namespace KestrelR2::Bodies
