// The loop warning before a send.
#include "drivers/common/loop_bodies.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "drivers/common/method_locals.h"
#include "drivers/common/method_run.h"

namespace DriverFramework::LoopBodies {

using plat::Variant;

namespace {

// The warning's buffer holds 126 characters (the text is cut there); its length local says 125.
constexpr std::int32_t kWarningSize = 126, kWarningLength = 125;
constexpr std::string_view kSendingWarning =
    "WARN-Remove loop from automatic control before sending. You may return loop to automatic "
    "control after sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de "
    "transmettre. vous|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden "
    "autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno "
    "o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi "
    "modositekudasai.";

void warningMessage(MethodRun& run) {
  auto disp_string1 = charArray(kWarningSize);
  std::int32_t slen1 = kWarningLength;
  const std::string prompt = putPrompt(run, disp_string1.get(), kSendingWarning);
  run.methodState({{"disp_string1", local(disp_string1.get())}, {"slen1", Variant::byRef(&slen1)}});
  run.Acknowledge(prompt, kNoIds);
}

}  // namespace

void WarningMessage(const Context& c, VXRHartTypes::_CObject* obj, bool inAbort) {
  runBody(c, obj, inAbort, &warningMessage);
}

}  // namespace DriverFramework::LoopBodies
