// The entries of the menu control library: the menu bar and the popup-menu class,
// apartment-threaded controls with their versioned ProgIDs, class texts, the Programmable key,
// Control, Insertable, their toolbox bitmaps (101 and 110), MiscStatus and Version.
#include "platform/com/server.h"
#include "guifw/base/control_server.h"
#include "guifw/menuctrl/src/menu_bar_ctrl.h"
#include "guifw/menuctrl/src/tk_menu.h"

namespace CRVH__000DtmMenuCtrl {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CMenubarControl, lib::IMenuBarCtrl>("MenuBarCtrl", lib::kMenuBarCtrlProgId,
                                                         "CRVH__000Gui.MenuBarCtrl.1"),
    plat::classEntry<CTKMenu, lib::ITKMenu>("TKMenu", lib::kTKMenuProgId, "CRVH__000Gui.TKMenu.1"),
};
constexpr std::string_view kDescriptions[] = {"CRVH__000DTM.MenuBarCtrl Class", "DTMTKMenu Ctrl"};
constexpr std::string_view kToolboxBitmaps[] = {"101", "110"};
const plat::Clsid kClassIds[] = {lib::IMenuBarCtrl::clsid, lib::ITKMenu::clsid};
static_assert(std::size(kClasses) == std::size(kDescriptions));

void registerExtras(plat::RegistryStore& reg, const std::string& serverPath) {
  for (std::size_t i = 0; i < std::size(kClasses); ++i) {
    plat::registerClassDescription(reg, kClasses[i], kDescriptions[i]);
    GuiFrameworkBase::RegisterControlKeys(reg, kClassIds[i], serverPath);
    const std::string key = "HKEY_CLASSES_ROOT\\CLSID\\" + kClassIds[i].toString();
    reg.createKey(key + "\\ToolboxBitmap32")
        .setString("", serverPath + ", " + std::string(kToolboxBitmaps[i]));
  }
}

}  // namespace
}  // namespace CRVH__000DtmMenuCtrl

PLAT_SERVER(kMenuCtrlServer, CRVH__000DTMMENUCTRLLib::kTypeLibName,
            CRVH__000DTMMENUCTRLLib::kTypeLib, CRVH__000DtmMenuCtrl::kClasses,
            &CRVH__000DtmMenuCtrl::registerExtras)
