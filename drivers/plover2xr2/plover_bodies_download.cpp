// The download check, the password entry, the two specific-model copies and the revision check.
#include <cstdint>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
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
// download when the device's model is not the data set's. Reading the device's model copies it
// into the data set's (the read's own action): after a mismatch the data set's model is put
// back, so that a second download is refused as well.
void preDownload(MethodRun& run) {
  auto status = charArray(3);
  auto& lib = run.lib();
  ignoreAllStatus(lib);
  lib.AddAbortMethod(AbortMethods::kInitDownloadAbort);
  run.Send(kSetEnteredPassword, status.get());
  const std::int16_t dataSetModel = lib.IvarValue("local_specific_model");
  run.SendCommandTrans(kReadSpecificModel, 1);
  if (lib.IvarValue("specific_model") == dataSetModel) return;
  lib.Iassign(kAbortProcess, kModelMismatch);
  lib.Iassign("local_specific_model", dataSetModel);
  lib.SaveValues();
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

// DTM_LED_Handling: red for a fault, yellow for a warning, green for neither; DTM_Header_LED: 0
// OK, 1 to 16 the faults by bit, 17 to 32 the warnings by bit, the highest bit set.
constexpr std::int16_t kRed = 1, kGreen = 2, kYellow = 3;
constexpr std::int16_t kFirstFault = 1, kFirstWarning = 17;

// The highest of the word's 16 bits that is set; -1 for none.
constexpr int highestBit(std::int32_t word) {
  for (int bit = 15; bit >= 0; --bit)
    if (word & (1 << bit)) return bit;
  return -1;
}
static_assert(highestBit(0x0005) == 2 && highestBit(0x8001) == 15 && highestBit(0x10000) == -1);

void triggerHeaderLed(MethodRun& run) {
  auto& lib = run.lib();
  const std::int32_t faults = lib.LvarValue("xmtr_specific_status_0");
  const std::int32_t warnings = lib.LvarValue("xmtr_specific_status_1");
  std::int16_t lamp = kGreen, event = 0;
  if (faults != 0) {
    lamp = kRed;
    if (const int bit = highestBit(faults); bit >= 0)
      event = static_cast<std::int16_t>(kFirstFault + bit);
  } else if (warnings != 0) {
    lamp = kYellow;
    if (const int bit = highestBit(warnings); bit >= 0)
      event = static_cast<std::int16_t>(kFirstWarning + bit);
  }
  lib.Iassign("DTM_LED_Handling", lamp);
  lib.Iassign("DTM_Header_LED", event);
  lib.SaveValues();
}

}  // namespace

void TriggerHeaderLed(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &triggerHeaderLed);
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
  runBody(c, obj, inAbort, &checkTransmitterRev);
}

}  // namespace Plover2xR2::Bodies
