#include "stdlib/infra/process_info.h"

#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/errors/errors.h"

namespace VXRHCRVH__000Vav {

namespace Process {

std::string GetProcessExeName(std::int32_t threadId) noexcept {
  std::string name;
  plat::ignoreErrors([&] {
    if (threadId <= 0) return;
    // Every thread of the system answers under its own id, whichever process it belongs to.
    std::string link = "/proc/" + std::to_string(threadId) + "/exe";
    char buf[4096];
    ssize_t n = ::readlink(link.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return;
    std::string path(buf, static_cast<std::size_t>(n));
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.size() > kDeleted.size() && path.ends_with(kDeleted))
      path.resize(path.size() - kDeleted.size());
    std::size_t p = path.rfind('\\');
    if (p == std::string::npos) p = path.rfind('/');
    name = p == std::string::npos ? path : path.substr(p + 1);
  });
  return name;
}

}  // namespace Process

}  // namespace VXRHCRVH__000Vav
