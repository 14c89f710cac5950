// The entry of the module host control library: the module host, apartment-threaded with its
// versioned ProgID and class text, registered as a control.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/modulectrl/src/page_module_host.h"

namespace CRVH__000DtmModuleCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CModuleCtrl, lib::IModuleCtrl>("ModuleCtrl", lib::kModuleCtrlProgId,
                                                    "CRVH__000Gui.ModuleCtrl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.ModuleCtrl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IModuleCtrl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmModuleCtrl

PLAT_SERVER(kModuleServer, CRVH__000DTMMODULECTRLLib::kTypeLibName,
            CRVH__000DTMMODULECTRLLib::kTypeLib, CRVH__000DtmModuleCtrl::kClasses,
            &CRVH__000DtmModuleCtrl::registerExtras)
