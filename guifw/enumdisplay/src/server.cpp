// The entries of the enumeration display control library: the enumeration display control,
// apartment-threaded with its versioned ProgID, class text, the Programmable key and the keys
// of a control.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/enumdisplay/src/enum_display_ctrl.h"

namespace CRVH__000DtmEnumDisplayCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CEnumDisplayCtrl, lib::IEnumDisplayCtrl>(
        "EnumDisplayCtrl", lib::kEnumDisplayCtrlProgId, "CRVH__000Gui.EnumDisplayCtrl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.EnumDisplayCtrl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IEnumDisplayCtrl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmEnumDisplayCtrl

PLAT_SERVER(kEnumDisplayServer, CRVH__000DTMENUMDISPLAYCTRLLib::kTypeLibName,
            CRVH__000DTMENUMDISPLAYCTRLLib::kTypeLib, CRVH__000DtmEnumDisplayCtrl::kClasses,
            &CRVH__000DtmEnumDisplayCtrl::registerExtras)
