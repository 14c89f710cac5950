// The entry of the header control library: the header control, apartment-threaded with its
// versioned ProgID and class text, registered as a control.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/headerctrl/src/header_control.h"

namespace CRVH__000DtmHeaderCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CHeaderControl, lib::IHeaderControl>(
        "HeaderControl", lib::kHeaderControlProgId, "CRVH__000Gui.HeaderControl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.HeaderControl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IHeaderControl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmHeaderCtrl

PLAT_SERVER(kHeaderServer, CRVH__000DTMHEADERCTRLLib::kTypeLibName,
            CRVH__000DTMHEADERCTRLLib::kTypeLib, CRVH__000DtmHeaderCtrl::kClasses,
            &CRVH__000DtmHeaderCtrl::registerExtras)
