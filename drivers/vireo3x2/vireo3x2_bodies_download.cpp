// The extended download: the hook before it that hands the offline password to the device and
// lets the device judge it, the hook after it, the abort method of the first, the switch's
// warning; and the variable actions: the revision check and the probe length's copy.
#include <cstdint>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/vireo3x2/vireo3x2_bodies.h"

namespace Vireo3x2::Bodies {

using namespace DriverFramework;
using plat::Variant;

namespace {

constexpr std::string_view kSwitch = "VXRsingleStorage___ExtendedDownload";
constexpr std::string_view kMode = "VXRsingleStorage___ExtendedDownload_mode";
constexpr std::string_view kMarker = "VXRsingleStorage___ExtendedDownload_marker";
constexpr std::string_view kReadOnlyMarker = "VXRsingleStorage___ExtendedDownload_rw_marker";
constexpr std::string_view kInUse = "var_use_ExtendedDownloadParameters";
// The download job reads this after its hook: 0 goes on, 1 and 2 the user's "No" to a right
// and to a wrong password, 3 an aborted check.
constexpr std::string_view kAbortProcess = "__VXR__abort_process";
constexpr std::int16_t kStopRightPassword = 1, kStopWrongPassword = 2, kCheckAborted = 3;
constexpr std::int16_t kExtendedParameters = 2;
constexpr std::string_view kInitDownloadAbort = "init_download_abort";

constexpr std::int16_t kSetPassword = 171, kReadSensitivity = 159, kSetSensitivity = 160,
                       kTestTransaction = 2;

constexpr std::string_view kWrongPassword =
    "The password set in the offline menu is wrong! The download will NOT include the extended "
    "part. Start download?";
constexpr std::string_view kRightPassword =
    "The download will also include the extended part. Start download?";
constexpr std::string_view kExtendedOn =
    "The download will now include password protected parameters! Be sure to set the correct "
    "password in the Offline parameterization!";
constexpr std::string_view kExtendedOff = "Standard download is now activated again.";

constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 1. Your device shows device rev. %{0} "
    "|de|Dieser DTM passt zu Geräten mit Geräte Rev. 1. Ihr Gerät zeigt Geräte Rev. %{0} an.";
constexpr std::int32_t kHighestMatchingRevision = 1;

// With the extended download switched on: the offline password to the device, then the
// sensitivity read and written back unchanged with the protected transaction; a refused write is
// a wrong password. The user decides whether the download starts.
void preDownload(MethodRun& run) {
  auto status = charArray(3);
  std::int32_t test = 0, dl = 0, old_pw = 0, new_pw = 0, result = 0;
  const auto publish = [&] {
    run.methodState({{"status", local(status.get())},
                     {"test", Variant::byRef(&test)},
                     {"dl", Variant::byRef(&dl)},
                     {"old_pw", Variant::byRef(&old_pw)},
                     {"new_pw", Variant::byRef(&new_pw)},
                     {"result", Variant::byRef(&result)}});
  };
  auto& lib = run.lib();
  ignoreAllStatus(lib);
  lib.AddAbortMethod(kInitDownloadAbort);
  lib.Iassign(kInUse, 0);
  dl = lib.IvarValue(kSwitch);
  if (dl != 1) return;  // a standard download: the twins stay read only
  old_pw = lib.LvarValue("EnteredPassword");
  lib.Lassign("var_old_pw", old_pw);
  new_pw = lib.LvarValue("VXRsingleStorage___EnteredPassword");
  lib.Lassign("EnteredPassword", new_pw);
  run.Send(kSetPassword, status.get());
  lib.Iassign(kMode, 0);
  lib.Iassign(kMarker, 1);
  run.SendTrans(kReadSensitivity, kTestTransaction, status.get());
  if (statusByte(status.get()) != 0) {
    // No test possible: a standard download.
    lib.Iassign(kMode, 0);
    lib.Iassign(kMarker, 1);
    lib.Iassign(kReadOnlyMarker, 0);
    lib.SaveValues();
    return;
  }
  run.SendTrans(kSetSensitivity, kTestTransaction, status.get());
  if (statusByte(status.get()) != 0) {
    publish();
    result = run.SelectFromList(kWrongPassword, kNoIds, "No;Yes");
    if (result != 0) lib.Iassign(kReadOnlyMarker, 1);
    if (result == 0) {
      lib.Iassign(kSwitch, 1);
      lib.Iassign(kReadOnlyMarker, 0);
      lib.Iassign(kAbortProcess, kStopWrongPassword);
      lib.SaveValues();
    }
    lib.Iassign(kMarker, 1);
    lib.Iassign(kMode, 0);
    lib.SaveValues();
    return;
  }
  publish();
  result = run.SelectFromList(kRightPassword, kNoIds, "Yes;No");
  if (result == 1) {
    lib.Iassign(kSwitch, 1);
    lib.Iassign(kReadOnlyMarker, 0);
    lib.Iassign(kAbortProcess, kStopRightPassword);
    lib.SaveValues();
  }
  lib.Iassign(kMode, 1);
  lib.Iassign(kMarker, 2);
  lib.Iassign(kReadOnlyMarker, 0);
  lib.Iassign(kInUse, kExtendedParameters);
  lib.SaveValues();
}

// After a download the twins are listed and writable again.
void postDownload(MethodRun& run) {
  auto& lib = run.lib();
  lib.Iassign(kInUse, kExtendedParameters);
  lib.Iassign(kReadOnlyMarker, 0);
  lib.SaveValues();
}

// The check was aborted: the switch stays on, the download stops.
void initDownloadAbort(MethodRun& run) {
  auto& lib = run.lib();
  lib.Iassign(kSwitch, 1);
  lib.Iassign(kReadOnlyMarker, 0);
  lib.SaveValues();
  lib.Iassign(kAbortProcess, kCheckAborted);
  lib.SaveValues();
}

// The switch just edited: the warning for the extended download or the note for the standard
// one, and the device variable takes the switch's value.
void extDownloadWarning(MethodRun& run) {
  auto& lib = run.lib();
  std::int32_t i = lib.Igetval();
  run.methodState({{"i", Variant::byRef(&i)}});
  run.Acknowledge(i == 1 ? kExtendedOn : kExtendedOff, kNoIds);
  lib.Iassign("ExtendedDownload", static_cast<std::int16_t>(i));
  lib.SaveValues();
}

}  // namespace

void PreDownload(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &preDownload);
}
void PostDownload(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &postDownload);
}
void InitDownloadAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &initDownloadAbort);
}
void ExtDownloadWarning(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &extDownloadWarning);
}

void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ServiceBodies::checkTransmitterRev(run, kHighestMatchingRevision, kRevisionMismatch);
  });
}

// The probe length's read-only copy takes its value.
void Sync1(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    run.lib().Vassign("ProbeLength2", "ProbeLength");
    run.lib().SaveValues();
  });
}

}  // namespace Vireo3x2::Bodies
