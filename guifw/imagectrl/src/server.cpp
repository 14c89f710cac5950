// The entry of the image control library: the image control, apartment-threaded with its
// versioned ProgID and class text, registered as a control.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/imagectrl/src/image_control.h"

namespace CRVH__000DtmImageCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CImageCtrl, lib::IImageCtrl>("ImageCtrl", lib::kImageCtrlProgId,
                                                  "CRVH__000Gui.ImageCtrl.1"),
};

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  plat::registerClassDescription(reg, kClasses[0], "CRVH__000DTM.ImageCtrl Class");
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IImageCtrl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmImageCtrl

PLAT_SERVER(kImageServer, CRVH__000DTMIMAGECTRLLib::kTypeLibName,
            CRVH__000DTMIMAGECTRLLib::kTypeLib, CRVH__000DtmImageCtrl::kClasses,
            &CRVH__000DtmImageCtrl::registerExtras)
