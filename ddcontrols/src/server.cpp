// The entries of the control library: its three controls, created by ProgID.
#include "platform/com/server.h"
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
};

}  // namespace
}  // namespace VXRControls

PLAT_SERVER(kControlsServer, "VXRControls", VXRControls::kTypeLib, VXRControls::kClasses)
