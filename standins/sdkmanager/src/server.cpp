// The entries of the SDK manager: its one public class, created by ProgID.
#include "platform/com/server.h"
#include "standins/sdkmanager/src/sdk_manager_class.h"

namespace VXRHSDKCRVH__000Manager {
namespace {

constexpr plat::Guid kTypeLib = plat::guid("{8E1C4A72-3D55-4B9A-A0C6-71F2E94B5D11}");

const plat::ClassEntry kClasses[] = {
    plat::classEntry<SDKManager>("SDKManager", kSdkManagerProgId),
};

}  // namespace
}  // namespace VXRHSDKCRVH__000Manager

PLAT_SERVER(kSdkManagerServer, "VXRHSDKCRVH__000Manager", VXRHSDKCRVH__000Manager::kTypeLib,
            VXRHSDKCRVH__000Manager::kClasses)
