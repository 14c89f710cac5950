// The server entries of the standard-code library: its creatable classes, registered and
// created like those of every deliverable.
#include <span>

#include "platform/com/server.h"
#include "stdlib/infra/empty_error_handler.h"
#include "stdlib/infra/ext_trace_conn.h"
#include "stdlib/infra/ini_collection.h"
#include "stdlib/infra/tools.h"
#include "stdlib/infra/trace_object.h"

namespace vav {
namespace {

// The creatable classes of the library, in registration order.
const plat::ClassEntry kClasses[] = {
    {"CIniCollection", CLSID_CIniCollection, "VXRHCRVH__000Vav.CIniCollection", "",
     plat::ThreadingModel::Apartment, &plat::createInstance<CIniCollection>},
    {"Tools", CLSID_Tools, "VXRHCRVH__000Vav.Tools", "", plat::ThreadingModel::Apartment,
     &plat::createInstance<Tools>},
    {"CTraceObj", CLSID_CTraceObj, "VXRHCRVH__000Vav.CTraceObj", "",
     plat::ThreadingModel::Apartment, &plat::createInstance<CTraceObj>},
    {"CExtTraceConn", CLSID_CExtTraceConn, "VXRHCRVH__000Vav.CExtTraceConn", "",
     plat::ThreadingModel::Apartment, &plat::createInstance<CExtTraceConn>},
    {"CEmptyErrorHandler", CLSID_CEmptyErrorHandler, "VXRHCRVH__000Vav.CEmptyErrorHandler", "",
     plat::ThreadingModel::Apartment, &plat::createInstance<CEmptyErrorHandler>},
};

}  // namespace
}  // namespace vav

PLAT_SERVER(kVavServer, "VXRHCRVH__000Vav", plat::Guid{}, vav::kClasses)
