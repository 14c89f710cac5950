// The entries of the control library: its controls, created by ProgID.
#include "platform/com/server.h"
#include "ddcontrols/src/display_page.h"
#include "ddcontrols/src/display_stack.h"
#include "ddcontrols/src/edit_item.h"
#include "ddcontrols/src/menu_item.h"
#include "ddcontrols/src/state_image_list.h"
#include "ddcontrols/src/tooltip_control.h"

namespace VXRControls {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{4C0A2B00-7784-11D4-85B9-0080AD38DE26}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<VXRImageList, _VXRImageList>("VXRImageList", kImageListProgId),
    plat::classEntry<VXRMenuItem, _VXRMenuItem>("VXRMenuItem", kMenuItemProgId),
    plat::classEntry<VXRToolTip, _VXRToolTip>("VXRToolTip", kToolTipProgId),
    plat::classEntry<VXREdit, _VXREdit>("VXREdit", kEditProgId),
    plat::classEntry<VXRDisplay, _VXRDisplay>("VXRDisplay", kDisplayProgId),
    plat::classEntry<VXRDisplayStack, _VXRDisplayStack>("VXRDisplayStack", kDisplayStackProgId),
};

// The edit item's editor hosts: in the class table of the process that loads the library, never
// in the registry.
const plat::ClassEntry kPrivateClasses[] = {
    plat::classEntry<VXRCheck, _VXRCheck>("VXRCheck", kCheckHostProgId),
    plat::classEntry<VXRDropList, _VXRDropList>("VXRDropList", kDropListHostProgId),
    plat::classEntry<VXRBitList, _VXRBitList>("VXRBitList", kBitListHostProgId),
};
const bool kPrivateClassesAdded = (plat::addClasses(kPrivateClasses), true);

}  // namespace
}  // namespace VXRControls

PLAT_SERVER(kControlsServer, "VXRControls", VXRControls::kTypeLib, VXRControls::kClasses)
