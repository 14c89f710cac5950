// The server entries of the standard-code library: its creatable classes, registered and
// created like those of every deliverable.
#include <span>

#include "platform/com/server.h"
#include "stdlib/infra/ini_collection.h"
#include "stdlib/infra/tools.h"

namespace vav {
namespace {

// The creatable classes of the library, in registration order.
const plat::ClassEntry kClasses[] = {
    {"CIniCollection", CLSID_CIniCollection, "VXRHCRVH__000Vav.CIniCollection", "",
     plat::ThreadingModel::Apartment, &plat::createInstance<CIniCollection>},
    {"Tools", CLSID_Tools, "VXRHCRVH__000Vav.Tools", "", plat::ThreadingModel::Apartment,
     &plat::createInstance<Tools>},
};

}  // namespace
}  // namespace vav

PLAT_SERVER(kVavServer, "VXRHCRVH__000Vav", plat::Guid{}, vav::kClasses)
