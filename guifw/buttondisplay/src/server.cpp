// The entries of the button display control library: the button display control,
// apartment-threaded with its versioned ProgID, class text, the Programmable key and the keys
// of a control.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/buttondisplay/src/button_display_ctrl.h"

namespace CRVH__000DtmButtonDisplayCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CButtonDisplayCtrl, lib::IButtonDisplayCtrl>(
        "ButtonDisplayCtrl", lib::kButtonDisplayCtrlProgId, "CRVH__000Gui.ButtonDisplayCtrl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.ButtonDisplayCtrl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IButtonDisplayCtrl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmButtonDisplayCtrl

PLAT_SERVER(kButtonDisplayServer, CRVH__000DTMBUTTONDISPLAYCTRLLib::kTypeLibName,
            CRVH__000DTMBUTTONDISPLAYCTRLLib::kTypeLib, CRVH__000DtmButtonDisplayCtrl::kClasses,
            &CRVH__000DtmButtonDisplayCtrl::registerExtras)
