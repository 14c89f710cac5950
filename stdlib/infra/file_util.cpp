#include "stdlib/infra/file_util.h"

#include <string>

#include "platform/sys/files.h"

namespace VXRHCRVH__000Vav {

namespace FileUtil {

bool FileExists(std::string_view path) noexcept {
  if (path.empty()) return false;
  bool found = false;
  plat::ignoreErrors([&] { found = plat::fileExists(path); });
  return found;
}

namespace {
std::size_t lastSeparator(std::string_view path) {
  std::size_t p = path.rfind('\\');
  return p != std::string_view::npos ? p : path.rfind('/');
}
}  // namespace

std::string FileNamePart(std::string_view path) {
  std::size_t p = lastSeparator(path);
  return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::string FolderPart(std::string_view path) {
  std::size_t p = lastSeparator(path);
  return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

}  // namespace FileUtil

}  // namespace VXRHCRVH__000Vav
