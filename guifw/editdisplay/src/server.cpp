// The entries of the edit display control library: the edit display control, apartment-threaded
// with its versioned ProgID, class text, the Programmable key and the keys of a control. The
// type library's AtlEdit is declared only.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/editdisplay/src/edit_display_ctrl.h"

namespace CRVH__000DtmEditDisplayCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CEditDisplayCtrl, lib::IEditDisplayCtrl>(
        "EditDisplayCtrl", lib::kEditDisplayCtrlProgId, "CRVH__000Gui.EditDisplayCtrl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.EditDisplayCtrl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IEditDisplayCtrl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmEditDisplayCtrl

PLAT_SERVER(kEditDisplayServer, CRVH__000DTMEDITDISPLAYCTRLLib::kTypeLibName,
            CRVH__000DTMEDITDISPLAYCTRLLib::kTypeLib, CRVH__000DtmEditDisplayCtrl::kClasses,
            &CRVH__000DtmEditDisplayCtrl::registerExtras)
