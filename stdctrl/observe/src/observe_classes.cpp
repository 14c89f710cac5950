// The observe part's private controls in the class table of the process that loads the library,
// never in the registry: their owners create them by ProgID.
#include "platform/com/server.h"
#include "stdctrl/observe/src/bar_control.h"
#include "stdctrl/observe/src/indicator_control.h"
#include "stdctrl/observe/src/slider_button.h"
#include "stdctrl/observe/src/slider_control.h"

namespace VXRHCRVH__000Ctrl {
namespace {

const plat::ClassEntry kObservePrivateClasses[] = {
    plat::classEntry<ctrlBar, _ctrlBar>("ctrlBar", kBarProgId),
    plat::classEntry<ctrlIndicator, _ctrlIndicator>("ctrlIndicator", kIndicatorProgId),
    plat::classEntry<ctrlSliderButton, _ctrlSliderButton>("ctrlSliderButton", kSliderButtonProgId),
    plat::classEntry<ctrlSlider, _ctrlSlider>("ctrlSlider", kSliderProgId),
};
const bool kObserveClassesAdded = (plat::addClasses(kObservePrivateClasses), true);

}  // namespace
}  // namespace VXRHCRVH__000Ctrl
