// The bodies of the Vireo 3x R2's DD methods that other models bind: the status history's value
// copy, cancel and abort methods, the online flag, the device id's edits, the loop warning and
// the way back to normal, the resets of the configuration-changed flag and the download check's
// abort method, each as the Vireo 3x R2's DD gives it. The Vireo 3x R2 takes them back as shared
// entries; each runs on the builtin library of the driver that runs it.
#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/loop_texts.h"
#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"
#include "drivers/shared/shared_content.h"

namespace SharedContent {

using DriverFramework::Context;
using DriverFramework::MethodRun;
using DriverFramework::runBody;
using plat::Variant;
using VXRHartComps::ddbhT__IGNORE__;
using VXRHartTypes::_CObject;

namespace {

using DriverFramework::charArray;
using DriverFramework::kAreYouSure;
using DriverFramework::kLoopNote;
using DriverFramework::kNoIds;
using DriverFramework::kNoYes;
using DriverFramework::local;
using DriverFramework::putPrompt;
using DriverFramework::statusByte;

// ---- the status history -------------------------------------------------------------------

constexpr std::string_view kViewer = "CRV_History_Status_viewer";
// The viewer's states.
constexpr std::int16_t kReadFailed = 2, kClearFailed = 3, kReading = 36, kReadCancelled = 130;

// The viewer to one state, saved.
template <std::int16_t State>
void viewerTo(MethodRun& run) {
  run.lib().Iassign(kViewer, State);
  run.lib().SaveValues();
}

void copyStatusEventValue(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    auto& lib = run.lib();
    if (lib.IntValue("EventsFound") != 0) lib.Iassign("Status_event_local", lib.Igetval());
    lib.SaveValues();
  });
}
void historyClearAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &viewerTo<kClearFailed>);
}
void historyCancel(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, [](MethodRun& run) {
    if (run.lib().IntValue(kViewer) == kReading) run.lib().Iassign(kViewer, kReadCancelled);
    run.lib().SaveValues();
  });
}
void historyRefreshAbort(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &viewerTo<kReadFailed>);
}

// ---- online flag and device id --------------------------------------------------------------

void setOnlineFlag(MethodRun& run) {
  run.lib().Iassign("online_flag", 1);
  run.lib().SaveValues();
}

void assignDevIdLcl(MethodRun& run) {
  run.lib().Lassign("device_id_lcl", run.lib().LvarValue("device_id"));
  run.lib().SaveValues();
}

// The device's id takes the edited one, which is shown and sent with command 164. When the
// command did not go out or the device refused it (the run aborted: a model without command 164,
// a refusal the status handling aborts on, a cancelled message), the device's id gets its
// previous value back, so that the data set never holds an id the device does not.
void assignDevId(MethodRun& run) {
  auto& lib = run.lib();
  std::int32_t l_dev_id_lcl = lib.LvarValue("device_id_lcl");
  const std::int32_t previous = lib.LvarValue("device_id");
  lib.Lassign("device_id", l_dev_id_lcl);
  bool sent = false;
  try {
    run.methodState({{"l_dev_id_lcl", Variant::byRef(&l_dev_id_lcl)}});
    run.Acknowledge(std::to_string(l_dev_id_lcl), kNoIds);
    sent = run.SendCommand(164) == VXRHartComps::BI_SUCCESS && !lib.IsAbort();
  } catch (const MethodRun::Aborted&) {
  }
  if (!sent) lib.Lassign("device_id", previous);
  lib.SaveValues();
}

// ---- the loop warning and the way back ----------------------------------------------------

constexpr std::int32_t kWarningLength = 125;
constexpr std::string_view kSendingWarning =
    "WARN-Remove loop from automatic control before sending. You may return loop to automatic "
    "control after sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de "
    "transmettre. vous|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden "
    "autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno "
    "o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi "
    "modositekudasai.";

void warningMessage(MethodRun& run) {
  auto disp_string1 = charArray(kWarningLength);
  std::int32_t slen1 = kWarningLength;
  const std::string prompt = putPrompt(run, disp_string1.get(), kSendingWarning);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(prompt, kNoIds);
}

constexpr std::int32_t kTextSize = 60;

void returnToNormal(MethodRun& run) {
  auto disp_string1 = charArray(kTextSize);
  std::int32_t slen1 = kTextSize;
  const std::string note = putPrompt(run, disp_string1.get(), kLoopNote);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(note, kNoIds);
}

// ---- the configuration-changed flag -----------------------------------------------------------

constexpr std::int16_t kResetConfigChanged = 38;
constexpr std::int32_t kYes = 1;
constexpr std::string_view kReturnToNormal = "return_to_normal";

constexpr std::string_view kClearFlagQuestion =
    "|en|Clear Configuration Changed Flag?|de|Löschen des Konfigurationsmerkers?";
constexpr std::string_view kClearFlagOptions = "|en|No;Yes|de|Nein;Ja";
constexpr std::string_view kFlagCleared =
    "|en|Configuration Changed Flag cleared.|de|Der Konfigurationsmerker wurde zurückgesetzt!";
constexpr std::string_view kFlagNotCleared =
    "|en|Configuration Changed Flag NOT cleared.|de|Der Konfigurationsmerker wurde nicht "
    "zurückgesetzt!";

void resetConfigChanged(MethodRun& run) {
  std::int32_t result = 0;
  run.lib().AddAbortMethod(kReturnToNormal);
  // Every device-status bit and response code ignored.
  run.lib().SetDeviceStatus(255, ddbhT__IGNORE__);
  run.lib().SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  run.lib().SetAllRespCode(ddbhT__IGNORE__);
  run.methodState({{"result", Variant::byRef(&result)}});
  result = run.SelectFromList(kAreYouSure, kNoIds, kNoYes);
  if (result == kYes) run.SendCommand(kResetConfigChanged);
}

void resetCCF(MethodRun& run) {
  auto status = charArray(3);
  std::int32_t rc = 0;
  auto publish = [&] {
    run.methodState({{"status", local(status.get())}, {"rc", Variant::byRef(&rc)}});
  };
  auto& lib = run.lib();
  lib.SetAllRespCode(ddbhT__IGNORE__);
  lib.SetXmtrAllRespCode(ddbhT__IGNORE__);
  lib.SetDeviceStatus(255, ddbhT__IGNORE__);
  lib.SetXmtrDeviceStatus(255, ddbhT__IGNORE__);
  publish();
  rc = run.SelectFromList(kClearFlagQuestion, kNoIds, kClearFlagOptions);
  if (rc == kYes) {
    run.Send(kResetConfigChanged, status.get());
    if (const std::int16_t code = statusByte(status.get()); code != 0) {
      run.DisplayResponseStatus(kResetConfigChanged, code);
      rc = 0;
    }
  }
  publish();
  run.Acknowledge(rc != 0 ? kFlagCleared : kFlagNotCleared, kNoIds);
}

// ---- the download check's abort ---------------------------------------------------------------

// The download job reads this after its hook: 3 an abort.
constexpr std::string_view kAbortProcess = "__VXR__abort_process";
constexpr std::int16_t kCheckAborted = 3;

void initDownloadAbort(MethodRun& run) {
  run.lib().Iassign(kAbortProcess, kCheckAborted);
  run.lib().SaveValues();
}

template <void (*Steps)(MethodRun&)>
void body(const Context& c, _CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, Steps);
}

constexpr DriverFramework::BodyBinding kBodyBindings[] = {
    {"copy_status_event_value", &copyStatusEventValue},
    {"return_to_normal", &body<&returnToNormal>},
    {"warning_message", &body<&warningMessage>},
    {"reset_config_changed", &body<&resetConfigChanged>},
    {"CRV_HISTORY_CLEAR_ABORT_METHOD", &historyClearAbort},
    {"__VXR__CRV_History_Cancel_Method", &historyCancel},
    {"CRV_HISTORY_REFRESH_ABORT_METHOD", &historyRefreshAbort},
    {"__VXR__ResetCCFMethod", &body<&resetCCF>},
    {"set_online_flag", &body<&setOnlineFlag>},
    {"assign_dev_id", &body<&assignDevId>},
    {"assign_dev_id_lcl", &body<&assignDevIdLcl>},
    {"init_download_abort", &body<&initDownloadAbort>},
};
static_assert(bindsExactly(kBodyBindings, kVireo3xR2BodyNames));

}  // namespace

constinit const Bodies kVireo3xR2Bodies = kBodyBindings;

}  // namespace SharedContent
