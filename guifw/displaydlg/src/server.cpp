// The entries of the display dialog library: the display dialog, apartment-threaded with its
// versioned ProgID, class text, the Programmable key and the keys of a control.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/displaydlg/src/display_dialog_ctrl.h"

namespace CRVH__000DtmDisplayDlgCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CDisplayDlgControl, lib::IDisplayDlgControl>(
        "DisplayDlgControl", lib::kDisplayDlgControlProgId, "CRVH__000Gui.DisplayDlgControl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.DisplayDlgControl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IDisplayDlgControl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmDisplayDlgCtrl

PLAT_SERVER(kDisplayDlgServer, CRVH__000DTMDISPLAYDLGCTRLLib::kTypeLibName,
            CRVH__000DTMDISPLAYDLGCTRLLib::kTypeLib, CRVH__000DtmDisplayDlgCtrl::kClasses,
            &CRVH__000DtmDisplayDlgCtrl::registerExtras)
