// The entry of the toolbar control: its one class, hosted by ProgID.
#include "platform/com/server.h"
#include "standins/toolbar/src/hosted_toolbar_control.h"

namespace KWToolbarControl {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{6FE0E792-79C0-4BFE-BA5B-60E12140DA96}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<ToolbarControl, IToolbarControl>("ToolbarControl", kToolbarControlProgId),
};

}  // namespace
}  // namespace KWToolbarControl

PLAT_SERVER(kToolbarControlServer, "KWToolbarControl", KWToolbarControl::kTypeLib,
            KWToolbarControl::kClasses)
