// The identity answers of KernelInformation that need more than a constant.
#include "drivers/common/driver_classes.h"

#include <dlfcn.h>

#include "platform/sys/files.h"
#include "platform/win/picture.h"

namespace DriverFramework {

std::string loadedLibraryFolder(const void* addressInLibrary) {
  Dl_info info{};
  if (!dladdr(addressInLibrary, &info) || !info.dli_fname) return {};
  std::string path = info.dli_fname;
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

plat::ComPtr<plat::Unknown> iconOf(const plat::PictureImage* image) {
  if (!image) return {};
  return plat::makePicture(plat::PictureType::Icon, *image);
}

std::string serverName(const Identity& identity) {
  if (!identity.fixedServerName.empty()) return std::string(identity.fixedServerName);
  return std::string(identity.project) + ".dll";
}

std::string helpFilePath(const Identity& identity, std::string_view serverPath) {
  if (identity.helpFile.empty()) return {};
  return plat::resolvePath(plat::joinPath(serverPath, identity.helpFile));
}

std::string standardMenu(const Identity& identity, std::int32_t id) {
  if (id < 0 || id >= static_cast<std::int32_t>(identity.standardMenus.size())) return {};
  return std::string(identity.standardMenus[static_cast<std::size_t>(id)]);
}

}  // namespace DriverFramework
