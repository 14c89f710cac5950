// The download check, the password entry, the two specific-model copies, the revision check and
// the header lamp.
#include <cstdint>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/common/service_bodies.h"
#include "drivers/plover2xr2/plover_bodies.h"

namespace Plover2xR2::Bodies {

using namespace DriverFramework;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;

namespace {

constexpr std::int16_t kSetEnteredPassword = 172, kReadSpecificModel = 143;
// The download job reads this after its hook: 0 goes on, 4 a model that does not match.
constexpr std::string_view kAbortProcess = "__VXR__abort_process";
constexpr std::int16_t kModelMismatch = 4;

// Hands the device the data set's password (its answer is not looked at), then refuses the
// download when the device's model is not the data set's.
void preDownload(MethodRun& run) {
  auto status = charArray(3);
  auto& lib = run.lib();
  ignoreAllStatus(lib);
  lib.AddAbortMethod(AbortMethods::kInitDownloadAbort);
  run.Send(kSetEnteredPassword, status.get());
  refuseAnotherModel(run);
}

// Sends the password just typed and clears the entry; a refused one is shown and ends the run.
void clearEnteredPassword(MethodRun& run) {
  auto status = charArray(3);
  auto& lib = run.lib();
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  lib.Lassign("entered_password", lib.LvarValue("local_entered_password"));
  run.Send(kSetEnteredPassword, status.get());
  const std::int16_t code = statusByte(status.get());
  if (code == 0) {
    lib.Lassign("local_entered_password", 0);
    lib.SaveValues();
    return;
  }
  run.DisplayResponseStatus(kSetEnteredPassword, code);
  lib.Lassign("local_entered_password", 0);
  // Saved before the run ends: the library puts back what an aborted run leaves unsaved, and the
  // refused entry is to be cleared all the same.
  lib.SaveValues();
  run.ProcessAbort();
}

void copyModel(MethodRun& run, std::string_view destination, std::string_view source) {
  run.lib().Vassign(destination, source);
  run.lib().SaveValues();
}

constexpr std::string_view kRevisionMismatch =
    "This DTM matches to devices with device rev. 2. Your device shows device rev. "
    "%{0}.|ru|Этот DTM подходит к приборам с версией 2. Ваш прибор показывает версию %{0}.";
constexpr std::int32_t kMatchingRevision = 2;

}  // namespace

// The data set's model is taken before the device's is read: the read's own post-read action
// copies the device's model into the data set's, and it stays there, a mismatch or not (the
// download job hands the data set's model anew to every check).
void refuseAnotherModel(MethodRun& run) {
  auto& lib = run.lib();
  const std::int16_t dataSetModel = lib.IvarValue("local_specific_model");
  run.SendCommandTrans(kReadSpecificModel, 1);
  if (lib.IvarValue("specific_model") == dataSetModel) return;
  lib.Iassign(kAbortProcess, kModelMismatch);
  lib.SaveValues();
}

void PreDownload(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &preDownload);
}
void ClearEnteredPassword(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &clearEnteredPassword);
}
void SyncLocalSpecificModel(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { copyModel(run, "local_specific_model", "specific_model"); });
}
void SyncDeviceSpecificModel(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort,
          [](MethodRun& run) { copyModel(run, "specific_model", "local_specific_model"); });
}
void CheckTransmitterRev(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    ServiceBodies::checkTransmitterRev(run, kMatchingRevision, kRevisionMismatch);
  });
}

}  // namespace Plover2xR2::Bodies
