// The echo list and the echo rejection profile: the user names the echo at the media (or enters
// the location), the device builds a new rejection profile (183), reports its progress (187) and
// the echo list is copied (190) and read back (191, 181, 184 to 186). Beside them the actions of
// variables: the echo list mode written, the revision checked, the header's read index and
// status LED.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/heron/heron_bodies.h"

namespace Heron::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__ABORT__;

namespace {

constexpr std::int16_t kReadListMode = 181, kSetListMode = 182, kRequestProfile = 183,
                       kReadMaturity = 187, kCopyList = 190, kReadListLength = 191;
// The three reads of the echo list, echoes 1 to 3, 4 to 6 and 7 to 9.
constexpr std::array<std::int16_t, 3> kReadLists = {184, 185, 186};
constexpr std::int32_t kTextSize = 60;
constexpr std::int32_t kComplete = 100;
// Progress polls (one a second) after which the method goes on as after a complete profile:
// the device may never report 100, and the run must end.
constexpr int kMostPolls = 600;
constexpr std::int32_t kColdStart = 0x20;

constexpr std::string_view kEchoNumberPrompt =
    "Enter the echo list number corresponding to the actual media location.  Enter 0 if the "
    "correct media location is not listed or for an empty vessel.";
constexpr std::string_view kEchoNumberRange =
    "The echo number must be between 0 and %{number_of_echoes}.";
constexpr std::string_view kLevelPrompt =
    "Enter the level (units of %{0}.) corresponding to the actual media location.";
constexpr std::string_view kDistancePrompt =
    "Enter the distance from the transducer face (units of %{0}.) corresponding to the actual "
    "media location.";
constexpr std::string_view kSelectedLocation =
    "The selected media location is: %[0.3f]{location} %{0}. If this is correct, press 'OK' to "
    "store a new echo rejection profile.";
constexpr std::string_view kProgress = "The echo rejection process is: %{maturity}%% complete.";
constexpr std::string_view kListUpdated = "Echo list has been updated.";

constexpr std::array<std::string_view, 9> kEchoLevels = {
    "echo1_level", "echo2_level", "echo3_level", "echo4_level", "echo5_level",
    "echo6_level", "echo7_level", "echo8_level", "echo9_level"};

// The echo list copied in the device, a second's wait, then read back.
void copyAndReadList(MethodRun& run, const std::function<void()>& publish) {
  run.SendCommand(kCopyList);
  publish();
  run.Delay(1, "", kNoIds);
  run.SendCommand(kReadListLength);
  run.SendCommand(kReadListMode);
  for (std::int16_t command : kReadLists) run.SendCommand(command);
}

void newEchoRejectionProfile(MethodRun& run) {
  auto status = charArray(3);
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = 0, good_echo_number = 0, list_mode = 0, number_of_echoes = 0, maturity = 0;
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
                     {"number_of_echoes", Variant::byRef(&number_of_echoes)},
                     {"maturity", Variant::byRef(&maturity)},
                     {"location", Variant::byRef(&location)}});
  };
  auto& lib = run.lib();
  lib.AddAbortMethod(AbortMethods::kReturnToNormal);
  ignoreAllStatus(lib);
  lib.SetDeviceStatus(kColdStart, ddbhT__ABORT__);
  slen1 = kTextSize;
  number_of_echoes = lib.IntValue("echo_list_length");
  list_mode = lib.IntValue("echo_list_mode");
  maturity = 0;
  var_id.arrayForWrite().put(0, Variant(std::int32_t{run.VARID("level_units")}));
  const std::string warning = putPrompt(run, disp_string1.get(), kLoopWarning);
  publish();
  run.Acknowledge(warning, kNoIds);
  while (good_echo_number == 0) {
    publish();
    run.GetLocalVarValue(kEchoNumberPrompt, var_id, echo_number);
    number_of_echoes = lib.IntValue("echo_list_length");
    const std::int32_t number = echo_number.toI4();
    if (number < 0 || number > number_of_echoes) {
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
    location = Variant(0.0f);
    publish();
    run.GetLocalVarValue(kLevelPrompt, var_id, location);
  } else {
    location = Variant(static_cast<float>(lib.FloatValue("Range")));
    publish();
    run.GetLocalVarValue(kDistancePrompt, var_id, location);
  }
  publish();
  run.Acknowledge(kSelectedLocation, var_id);
  lib.AssignFloat("new_saved_location", static_cast<float>(location.toR8()));
  run.Send(kRequestProfile, status.get());
  if (const std::int16_t code = statusByte(status.get()); code != 0) {
    run.DisplayResponseStatus(kRequestProfile, code);
  } else {
    publish();
    run.Delay(1, kProgress, var_id);
    for (int polls = 0; polls < kMostPolls; ++polls) {
      run.Send(kReadMaturity, status.get());
      maturity = lib.IntValue("echo_profile_maturity");
      publish();
      run.Delay(1, kProgress, var_id);
      if (maturity >= kComplete) break;
    }
    copyAndReadList(run, publish);
  }
  const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
  publish();
  run.Acknowledge(note, kNoIds);
  lib.SaveValues();
}

// Registers no abort method: an abort ends it at the next test.
void copyEchoList(MethodRun& run) {
  ignoreAllStatus(run.lib());
  const auto publishNone = [&run] { run.methodState({}); };
  copyAndReadList(run, publishNone);
  publishNone();
  run.Acknowledge(kListUpdated, kNoIds);
  run.lib().SaveValues();
}

void writeEchoListMode(MethodRun& run) {
  auto& lib = run.lib();
  lib.Iassign("echo_list_mode", lib.IvarValue("echo_list_mode_helper"));
  lib.SaveValues();
  run.SendCommand(kSetListMode);
}

constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 1. Your device shows device rev. %{0} "
    "|de|Dieser DTM passt zu Geräten mit Geräte Rev. 1. Ihr Gerät zeigt Geräte Rev. %{0} an.";
constexpr std::int32_t kHighestMatchingRevision = 1;

// The header reads the value the measurement type names (the codes agree: 0 level, 1 flow,
// 2 volume); an equal index is left without SaveValues. No abort test.
void setHeaderReadIndex(MethodRun& run) {
  auto& lib = run.lib();
  const std::int16_t type = lib.IvarValue("measure_type");
  if (type == lib.IvarValue("header_read_index")) return;
  lib.Iassign("header_read_index", type);
  lib.SaveValues();
}

// Warning bits 0 to 8 have a header status.
constexpr int kTopWarning = 8;

}  // namespace

void WriteEchoListMode(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &writeEchoListMode);
}
void NewEchoRejectionProfile(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &newEchoRejectionProfile);
}
void CopyEchoList(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &copyEchoList);
}
void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ServiceBodies::checkTransmitterRev(run, kHighestMatchingRevision, kRevisionMismatch);
  });
}
void SetHeaderReadIndex(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &setHeaderReadIndex);
}
void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { ServiceBodies::triggerHeaderLed(run, kTopWarning); });
}

}  // namespace Heron::Bodies
