// The entries of the control library: its public classes in the registry, its private ones in
// the class table of the process that loads it.
#include <span>

#include "platform/com/server.h"
#include "stdctrl/ctrl_interfaces.h"
#include "stdctrl/observe/src/bar_control.h"
#include "stdctrl/observe/src/bar_graph.h"
#include "stdctrl/observe/src/bar_holder.h"
#include "stdctrl/observe/src/indicator_control.h"
#include "stdctrl/observe/src/observe_page.h"
#include "stdctrl/observe/src/page_support.h"
#include "stdctrl/observe/src/simulation_page.h"
#include "stdctrl/observe/src/slider_button.h"
#include "stdctrl/observe/src/slider_control.h"
#include "stdctrl/src/browser_subclass.h"
#include "stdctrl/src/gui_container.h"
#include "stdctrl/src/sync_access.h"
#include "stdctrl/support/ctrl_strings.h"
#include "stdctrl/support/dtm_status.h"
#include "stdctrl/trend/trend_class.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{E0507BAE-33DE-4326-9D44-6EB60287C734}");

// The interface class of subclassing: its own member does nothing and answers 0.
class SubclassInterfaceClass final : public plat::Implements<ISubclass> {
 public:
  std::int32_t WindowProc(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    return 0;
  }
};

// Public classes: registered with the library.
const plat::ClassEntry kClasses[] = {
    plat::classEntry<ctrlGUIContainer, _ctrlGUIContainer>("ctrlGUIContainer", kGuiContainerProgId),
    stdParamClassEntry(),
    plat::classEntry<ctrlObserve, _ctrlObserve>("ctrlObserve", kObserveProgId),
    plat::classEntry<ctrlSimulation, _ctrlSimulation>("ctrlSimulation", kSimulationProgId),
    plat::classEntry<_ctrlStdTrend>("ctrlStdTrend", kStdTrendProgId, &createStdTrend),
    // The user messages of DD methods.
    msgBoxClassEntry(),
    modalMessageClassEntry(),
    // The about page.
    aboutClassEntry(),
};

// Private classes: in the class table of the process that loads the library, never in the
// registry.
const plat::ClassEntry kPrivateClasses[] = {
    plat::classEntry<SubclassInterfaceClass, ISubclass>("ISubclass", kSubclassProgId),
    plat::classEntry<clsIESubclass, _clsIESubclass>("clsIESubclass", kIESubclassProgId),
    plat::classEntry<clsSyncAccess, _clsSyncAccess>("clsSyncAccess", kSyncAccessProgId),
    plat::classEntry<ctrlBar, _ctrlBar>("ctrlBar", kBarProgId),
    plat::classEntry<ctrlIndicator, _ctrlIndicator>("ctrlIndicator", kIndicatorProgId),
    plat::classEntry<ctrlSliderButton, _ctrlSliderButton>("ctrlSliderButton", kSliderButtonProgId),
    plat::classEntry<ctrlSlider, _ctrlSlider>("ctrlSlider", kSliderProgId),
    plat::classEntry<ctrlBarGraph, _ctrlBarGraph>("ctrlBarGraph", kBarGraphProgId),
    plat::classEntry<ctrlBarHolder, _ctrlBarHolder>("ctrlBarHolder", kBarHolderProgId),
    plat::classEntry<ctrlDTMStatus, _ctrlDTMStatus>("ctrlDTMStatus", kDtmStatusProgId),
};
const bool kPrivateClassesAdded = (plat::addClasses(kPrivateClasses), true);
// The pages read the library's strings through the table the library hands them.
const bool kPageStringsSet = (pages::setLibraryStrings(&findCtrlString), true);

}  // namespace
}  // namespace VXRHCRVH__000Ctrl

PLAT_SERVER(kCtrlServer, "VXRHCRVH__000Ctrl", VXRHCRVH__000Ctrl::kTypeLib,
            VXRHCRVH__000Ctrl::kClasses)
