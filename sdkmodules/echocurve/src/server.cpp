// The entries of the echo curve display's library. Its classes so far are the module's own
// (the messages reader is described by the type library but created by the module alone); the
// echo curve control comes with the display itself.
#include <span>

#include "platform/com/server.h"
#include "sdkmodules/echocurve/src/build_traits.h"

namespace ECHO_CURVE_GUI {
namespace {

constexpr plat::Guid kTypeLib = BuildTraits::kDeviceType == 0xE4
                                    ? plat::guid("{3F6A1D42-9B7E-4C25-8E13-A0D5C7F94E04}")
                                    : plat::guid("{3F6A1D42-9B7E-4C25-8E13-A0D5C7F94E02}");

}  // namespace
}  // namespace ECHO_CURVE_GUI

PLAT_SERVER(kEchoCurveServer, ECHO_CURVE_GUI::BuildTraits::kProjectName, ECHO_CURVE_GUI::kTypeLib,
            std::span<const plat::ClassEntry>())
