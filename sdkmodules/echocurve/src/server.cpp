// The entries of the echo curve display's library: the echo curve control, created by its
// ProgID (the messages reader is described by the type library but created by the control
// alone).
#include <span>

#include "platform/com/server.h"
#include "sdkmodules/echocurve/src/build_traits.h"
#include "sdkmodules/echocurve/src/echo_control.h"

namespace ECHO_CURVE_GUI {
namespace {

constexpr plat::Guid kTypeLib = BuildTraits::kDeviceType == 0xE4
                                    ? plat::guid("{3F6A1D42-9B7E-4C25-8E13-A0D5C7F94E04}")
                                    : plat::guid("{3F6A1D42-9B7E-4C25-8E13-A0D5C7F94E02}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<TKCVEchoCtrl, _TKCVEchoCtrl>("TKCVEchoCtrl", BuildTraits::kControlProgId),
};

}  // namespace
}  // namespace ECHO_CURVE_GUI

PLAT_SERVER(kEchoCurveServer, ECHO_CURVE_GUI::BuildTraits::kProjectName, ECHO_CURVE_GUI::kTypeLib,
            ECHO_CURVE_GUI::kClasses)
