// The entries of the generic frame library: the frame control (apartment-threaded, its
// versioned ProgID, its description) registered as a control with the "Control", "Insertable"
// and "Programmable" keys, its miscellaneous status and its toolbox picture; the eight callback
// classes of the navigation tree, each with its versioned ProgID. The type library's other
// class, the DTM manager, is neither implemented nor registered.
#include "platform/com/server.h"
#include "guifw/base/control_registration.h"
#include "guifw/genericframe/src/frame_resources.h"
#include "guifw/genericframe/src/generic_dtm_gui.h"
#include "guifw/genericframe/src/tree_callbacks.h"

namespace CRVH__000GenericDtmFrame {
namespace {

constexpr std::string_view kDescription = "CRVH__000DTM.KWGenericDtmGui Ctrl";

const plat::ClassEntry kClasses[] = {
    plat::classEntry<KWGenericDtmGui, IKWGenericDtmGui>("KWGenericDtmGui", kGenericDtmGuiProgId,
                                                        kGenericDtmGuiVersionedProgId),
    plat::classEntry<KWObserverCallbackGui, IKWObserverCallbackGui>(
        "KWObserverCallbackGui", "CRVH__000Gui.KWObserverCallbackGui",
        "CRVH__000Gui.KWObserverCallbackGui.1"),
    plat::classEntry<KWUnitCallback, IKWUnitCallback>(
        "KWUnitCallback", "CRVH__000Gui.KWUnitCallback", "CRVH__000Gui.KWUnitCallback.1"),
    plat::classEntry<KWValidityCallback, IKWValidityCallback>("KWValidityCallback",
                                                              "CRVH__000Gui.KWValidityCallback",
                                                              "CRVH__000Gui.KWValidityCallback.1"),
    plat::classEntry<KWMenuCallback, IKWMenuCallback>(
        "KWMenuCallback", "CRVH__000Gui.KWMenuCallback", "CRVH__000Gui.KWMenuCallback.1"),
    plat::classEntry<KWLabelRefCallback, IKWLabelRefCallback>("KWLabelRefCallback",
                                                              "CRVH__000Gui.KWLabelRefCallback",
                                                              "CRVH__000Gui.KWLabelRefCallback.1"),
    plat::classEntry<KWCondEnumCallback, IKWCondEnumCallback>("KWCondEnumCallback",
                                                              "CRVH__000Gui.KWCondEnumCallback",
                                                              "CRVH__000Gui.KWCondEnumCallback.1"),
    plat::classEntry<KWLabelCallback, IKWLabelCallback>(
        "KWLabelCallback", "CRVH__000Gui.KWLabelCallback", "CRVH__000Gui.KWLabelCallback.1"),
    plat::classEntry<KWIconCallback, IKWIconCallback>(
        "KWIconCallback", "CRVH__000Gui.KWIconCallback", "CRVH__000Gui.KWIconCallback.1"),
};

void registerControl(plat::RegistryStore& reg, const std::string& serverPath) {
  GuiFrameworkBase::registerControlClass(reg, kClasses[0], kDescription, serverPath,
                                         kToolboxBitmap);
}

}  // namespace
}  // namespace CRVH__000GenericDtmFrame

PLAT_SERVER(kGenericFrameServer, CRVH__000GenericDtmFrame::kTypeLibName,
            CRVH__000GenericDtmFrame::kTypeLib, CRVH__000GenericDtmFrame::kClasses,
            &CRVH__000GenericDtmFrame::registerControl)
