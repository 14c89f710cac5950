// The entries of the tank view's library: its one control, registered with the library; the SDK
// manager creates it by its ProgID as the module UI of a driver's tank view function.
#include <span>

#include "platform/com/server.h"
#include "sdkmodules/tankview/src/tank_view.h"

namespace CRVTankView_E4 {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{DBF1ECA0-43A4-4014-BB70-3EC0BD28C757}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<ctlTankView, _ctlTankView>("ctlTankView", kTankViewProgId),
};

}  // namespace
}  // namespace CRVTankView_E4

PLAT_SERVER(kTankViewServer, "CRVTankViewE4", CRVTankView_E4::kTypeLib, CRVTankView_E4::kClasses)
