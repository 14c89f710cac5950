// The entries of the static display control library: the static display control and the four
// attribute callback classes, apartment-threaded with their versioned ProgIDs, class texts and
// the Programmable key; the control also as a control (Control, Insertable, its toolbox bitmap,
// MiscStatus and Version). The range callback of the type library is declared only.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/staticdisplay/src/attribute_callbacks.h"
#include "guifw/staticdisplay/src/static_display_ctrl.h"

namespace CRVH__000DtmStaticDisplayCtrl {
namespace {

struct ClassText {
  std::string_view progId;
  std::string_view description;
};

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CStaticDisplayCtrl, lib::IStaticDisplayCtrl>(
        "StaticDisplayCtrl", lib::kStaticDisplayCtrlProgId, "CRVH__000Gui.StaticDisplayCtrl.1"),
    plat::classEntry<StaticUnitCallback, lib::IStaticUnitCallback>(
        "StaticUnitCallback", lib::kStaticUnitCallbackProgId, "CRVH__000Gui.StaticUnitCallback.1"),
    plat::classEntry<StaticStatusCallback, lib::IStaticStatusCallback>(
        "StaticStatusCallback", lib::kStaticStatusCallbackProgId,
        "CRVH__000Gui.StaticStatusCallback.1"),
    plat::classEntry<StaticValidityCallback, lib::IStaticValidityCallback>(
        "StaticValidityCallback", lib::kStaticValidityCallbackProgId,
        "CRVH__000Gui.StaticValidityCallback.1"),
    plat::classEntry<StaticAvailableCallback, lib::IStaticAvailableCallback>(
        "StaticAvailableCallback", lib::kStaticAvailableCallbackProgId,
        "CRVH__000Gui.StaticAvailableCallback.1"),
};
constexpr std::string_view kDescriptions[] = {
    "CRVH__000DTM.StaticDisplayCtrl Class", "CRVH__000DTM.StaticUnitCallback Class",
    "CRVH__000DTM.StaticStatusCallback Class", "CRVH__000DTM.StaticValidityCallback Class",
    "CRVH__000DTM.StaticAvailableCallback Class"};
static_assert(std::size(kClasses) == std::size(kDescriptions));

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  for (std::size_t i = 0; i < std::size(kClasses); ++i)
    plat::registerClassDescription(reg, kClasses[i], kDescriptions[i]);
  GuiFrameworkBase::RegisterControlKeys(reg, lib::IStaticDisplayCtrl::clsid, serverPath);
}

}  // namespace
}  // namespace CRVH__000DtmStaticDisplayCtrl

PLAT_SERVER(kStaticDisplayServer, CRVH__000DTMSTATICDISPLAYCTRLLib::kTypeLibName,
            CRVH__000DTMSTATICDISPLAYCTRLLib::kTypeLib, CRVH__000DtmStaticDisplayCtrl::kClasses,
            &CRVH__000DtmStaticDisplayCtrl::registerExtras)
