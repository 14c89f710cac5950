// The download password check: the download hook and the online entry. Its abort method is kept
// in the shared content (drivers/shared/vireo3xr2_shared_bodies.cpp), as other models bind it.
#include "drivers/vireo3xr2/method_bodies.h"

#include "drivers/common/method_run.h"
#include "drivers/vireo3xr2/method_body_support.h"

namespace Vireo3xR2::Bodies {

using DriverFramework::MethodRun;
using DriverFramework::runBody;
using plat::Variant;

namespace {

// The download job reads this after its hook: 0 goes on, 2 a refused password (3, an abort, is
// the download check's abort method's).
constexpr std::string_view kAbortProcess = "__VXR__abort_process";
constexpr std::int16_t kPasswordRefused = 2;

// Sends the entered password, then writes the sensitivity back unchanged as a test: a refused
// write means a wrong password and stops the download.
void preDownload(MethodRun& run) {
  auto status = charArray(3);
  std::int32_t test = 0, dl = 0, old_pw = 0, new_pw = 0, result = 0;
  ignoreAllStatus(run.lib());
  run.lib().AddAbortMethod(AbortMethods::kInitDownloadAbort);
  run.Send(171, status.get());
  run.SendTrans(159, 2, status.get());
  if (statusByte(status.get()) == 0) {
    run.SendTrans(160, 2, status.get());
    if (statusByte(status.get()) != 0) {
      run.methodState({{"status", local(status.get())},
                       {"test", Variant::byRef(&test)},
                       {"dl", Variant::byRef(&dl)},
                       {"old_pw", Variant::byRef(&old_pw)},
                       {"new_pw", Variant::byRef(&new_pw)},
                       {"result", Variant::byRef(&result)}});
      run.Acknowledge(
          "The password set in the offline menu is wrong! The download will NOT be executed.",
          kNoIds);
      run.lib().Iassign(kAbortProcess, kPasswordRefused);
      run.lib().SaveValues();
    }
  }
  run.lib().SaveValues();
}

// Sends the password just typed and clears the entry; a refused one is shown and ends the run.
void clearEnteredPassword(MethodRun& run) {
  auto status = charArray(3);
  std::int32_t lpassword = 0;
  auto& lib = run.lib();
  lib.SetDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, VXRHartComps::ddbhT__IGNORE__);
  lib.SetAllRespCode(VXRHartComps::ddbhT__IGNORE__);
  lpassword = lib.LvarValue("local_EnteredPassword");
  lib.Lassign("EnteredPassword", lpassword);
  run.Send(171, status.get());
  const std::int16_t code = statusByte(status.get());
  if (code == 0) {
    lib.Lassign("local_EnteredPassword", 0);
    lib.SaveValues();
    return;
  }
  run.DisplayResponseStatus(171, code);
  run.methodState({{"status", local(status.get())}, {"lpassword", Variant::byRef(&lpassword)}});
  run.Acknowledge("Value was too high|fr|Val trop haute|de|Wert war zu hoch", kNoIds);
  lib.Lassign("local_EnteredPassword", 0);
  // Saved before the run ends: the library puts back what a run leaves unsaved, and the refused
  // entry is to be cleared all the same.
  lib.SaveValues();
  run.ProcessAbort();
}

}  // namespace

void PreDownload(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &preDownload);
}

void ClearEnteredPassword(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &clearEnteredPassword);
}

}  // namespace Vireo3xR2::Bodies
