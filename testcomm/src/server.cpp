// VXRHartLib's server: the test communication wrapper.
#include "platform/com/server.h"
#include "testcomm/src/internal.h"

namespace VXRHartLib {
namespace {

const plat::ClassEntry kClasses[] = {
    plat::classEntry<CDDTestCommWrapper, _CDDTestCommWrapper>("CDDTestCommWrapper",
                                                              kTestCommWrapperProgId),
};

}  // namespace
}  // namespace VXRHartLib

PLAT_SERVER(kVXRHartLibServer, "VXRHartLib", plat::guid("{01EE02E5-A002-11D6-8ADA-0002B362028A}"),
            VXRHartLib::kClasses)
