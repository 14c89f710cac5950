// The entries of the guided-wave radar echo curve display's library: the echo control, created
// by its ProgID.
#include "platform/com/server.h"
#include "sdkmodules/gwrecho/src/gwr_echo_control.h"

namespace TKCRVE5HEchoCurveGUI {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{A4C2E7D1-5B39-4F08-9E6A-3D71C0B5E5F0}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<TKCVEchoCtrl, _TKCVEchoCtrl>("TKCVEchoCtrl", kControlProgId),
};

}  // namespace
}  // namespace TKCRVE5HEchoCurveGUI

PLAT_SERVER(kGwrEchoCurveServer, "TKCRVE5HEchoCurveGUI", TKCRVE5HEchoCurveGUI::kTypeLib,
            TKCRVE5HEchoCurveGUI::kClasses)
