// The control library's App object.
#include "stdctrl/support/ctrl_app.h"

#include "interfaces/library/library_versions.h"

namespace VXRHCRVH__000Ctrl {
namespace {

constexpr const LibraryVersions::Row& kVersion =
    *LibraryVersions::libraryVersion("VXRHCRVH__000Ctrl");

}  // namespace

const plat::AppObject& App() {
  static const plat::AppObject app(reinterpret_cast<const void*>(&App),
                                   plat::AppVersion{static_cast<std::int16_t>(kVersion.major),
                                                    static_cast<std::int16_t>(kVersion.minor),
                                                    static_cast<std::int16_t>(kVersion.revision)});
  return app;
}

}  // namespace VXRHCRVH__000Ctrl
