// The entries of the navigation tree library: the control's class (apartment-threaded, its
// versioned ProgID, its description) registered as a control: the "Control", "Insertable" and
// "Programmable" keys, its miscellaneous status and its toolbox picture.
#include "platform/com/server.h"
#include "guifw/base/control_registration.h"
#include "guifw/navigation/src/navigation_ctrl_object.h"
#include "guifw/navigation/src/navigation_resources.h"

namespace CRVH__000DtmNavigationCtrl {
namespace {

constexpr std::string_view kDescription = "CRVH__000DTM.NavigationCtrl Class";

const plat::ClassEntry kClasses[] = {
    plat::classEntry<NavigationCtrl, INavigationCtrl>("NavigationCtrl", kNavigationCtrlProgId,
                                                      kNavigationCtrlVersionedProgId),
};

void registerControl(plat::RegistryStore& reg, const std::string& serverPath) {
  GuiFrameworkBase::registerControlClass(reg, kClasses[0], kDescription, serverPath,
                                         kToolboxBitmap);
}

}  // namespace
}  // namespace CRVH__000DtmNavigationCtrl

PLAT_SERVER(kNavigationServer, CRVH__000DtmNavigationCtrl::kTypeLibName,
            CRVH__000DtmNavigationCtrl::kTypeLib, CRVH__000DtmNavigationCtrl::kClasses,
            &CRVH__000DtmNavigationCtrl::registerControl)
